#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The view of the entity upgrade dialog.
// Still lacks: the dialog itself (a StandardModal) with SwipeLeft and SwipeRight; only the reward kinds exist.
class UpgradeModalControl {
public:
    // The kind of reward shown for the next boost level.
    enum class BoostLevelItem : int32_t { Boost = 0, Cash = 1, Supercash = 2, Chips = 3 };
};

template <>
struct EnumNames<UpgradeModalControl::BoostLevelItem> {
    static constexpr EnumEntry<UpgradeModalControl::BoostLevelItem> entries[] = {
        {UpgradeModalControl::BoostLevelItem::Boost, "Boost"},
        {UpgradeModalControl::BoostLevelItem::Cash, "Cash"},
        {UpgradeModalControl::BoostLevelItem::Supercash, "Supercash"},
        {UpgradeModalControl::BoostLevelItem::Chips, "Chips"},
    };
};

}  // namespace game
