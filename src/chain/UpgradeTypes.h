#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The upgrade step, shared by the entities that buy it and the dialog that offers it.
struct UpgradeTypes {
    // How many levels the next upgrade buys: 1, 10, 50, or the largest affordable number (at least 1).
    enum class UpgradeFactor : int32_t { Upgrade1x = 0, Upgrade10x = 1, Upgrade50x = 2, UpgradeMax = 3 };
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

}  // namespace game
