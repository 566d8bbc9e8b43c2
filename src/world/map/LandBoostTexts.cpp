/*
 * Picks one of three wordings from a boost overview: infinite boost alone, no boost, or a timed
 * boost, where an infinite one running alongside changes just the colour.
 */
#include "world/map/LandBoostTexts.h"

#include "core/values/Calculations.h"
#include "ui/localisation/Translator.h"

namespace game {

LandBoostTexts LandBoostTexts::From(const BoostItemGroup::BoostFactorOverview& overview, engine::Color32 infinite,
                                    engine::Color32 active, engine::Color32 inactive) {
    Translator& t = Translator::Instance();
    const std::string prefix = "x" + Calculations::ToGeneralString(overview.BoostFactor) + " ";
    // Tested before Seconds, because an infinite boost with no time left would otherwise read as
    // not boosted.
    if (overview.IsInfiniteIncomeBoostOnlyActive) {
        // The factor shown in this line is always 2, whatever the boost's factor is.
        return {prefix + t.T("forever"), t.T("Boosted {0} forever", {int32_t{2}}), infinite};
    }
    if (overview.Seconds <= 0) return {t.T("Boost your income"), t.T("Not boosted"), inactive};
    const std::string time = Calculations::ToTimeString(overview.Seconds);
    return {prefix + time, t.T("Boost for") + " " + time, overview.IsInfiniteIncomeBoostActive ? infinite : active};
}

}  // namespace game
