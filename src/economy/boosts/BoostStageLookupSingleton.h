#pragma once

#include <map>
#include <string>

#include "core/state/Singleton.h"
#include "economy/boosts/BoostItem.h"
#include "economy/boosts/BoostStage.h"

namespace game {

// The game-wide stage tables of the boost kinds, by kind and base factor. Factors that agree to two
// decimals share one table.
class BoostStageLookupSingleton : public Singleton<BoostStageLookupSingleton> {
public:
    // Sets or replaces the table of the kind and factor.
    void AddBoostStageList(BoostItem::BoostItemType boostItemType, float boostFactor, BoostStageList boostStageList);
    // Null when the kind and factor have no table.
    const BoostStageList* FindBoostStageList(BoostItem::BoostItemType boostItemType, float boostFactor) const;

    // The kind's name, "_", and the factor with exactly two decimals ("IncomeBoost_2.00").
    static std::string LookupId(BoostItem::BoostItemType boostItemType, float boostFactor);

    std::map<std::string, BoostStageList> lookup;
};

}  // namespace game
