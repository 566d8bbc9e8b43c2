#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The income boost's payment, shared by the chain that boosts and the dialog that offers it.
struct AdBoostTypes {
    // How the player pays for the boost; the argument of the chain's BoostIncome.
    enum class BoostMode : int32_t { WithAd = 0, WithBottleCaps = 1 };

    static constexpr int64_t BOTTLECAPS_PRICE = 300;
};

template <>
struct EnumNames<AdBoostTypes::BoostMode> {
    static constexpr EnumEntry<AdBoostTypes::BoostMode> entries[] = {
        {AdBoostTypes::BoostMode::WithAd, "WithAd"},
        {AdBoostTypes::BoostMode::WithBottleCaps, "WithBottleCaps"},
    };
};

}  // namespace game
