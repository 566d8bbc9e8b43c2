#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The upgrade dialog's choices that the entities' logic reads, apart from the dialog.
class UpgradeTypes {
public:
    // How many levels the next upgrade buys: 1, 10, 50, or the largest affordable number (at least 1).
    enum class UpgradeFactor : int32_t { Upgrade1x = 0, Upgrade10x = 1, Upgrade50x = 2, UpgradeMax = 3 };
    // The kind of reward shown for the next boost level.
    enum class BoostLevelItem : int32_t { Boost = 0, Cash = 1, Supercash = 2, Chips = 3 };
};

template <>
struct EnumNames<UpgradeTypes::UpgradeFactor> {
    static constexpr EnumEntry<UpgradeTypes::UpgradeFactor> entries[] = {
        {UpgradeTypes::UpgradeFactor::Upgrade1x, "Upgrade1x"},
        {UpgradeTypes::UpgradeFactor::Upgrade10x, "Upgrade10x"},
        {UpgradeTypes::UpgradeFactor::Upgrade50x, "Upgrade50x"},
        {UpgradeTypes::UpgradeFactor::UpgradeMax, "UpgradeMax"},
    };
};

template <>
struct EnumNames<UpgradeTypes::BoostLevelItem> {
    static constexpr EnumEntry<UpgradeTypes::BoostLevelItem> entries[] = {
        {UpgradeTypes::BoostLevelItem::Boost, "Boost"},
        {UpgradeTypes::BoostLevelItem::Cash, "Cash"},
        {UpgradeTypes::BoostLevelItem::Supercash, "Supercash"},
        {UpgradeTypes::BoostLevelItem::Chips, "Chips"},
    };
};

}  // namespace game
