#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// What the chains and the income-boost dialog share about a boost, apart from the dialog.
class AdBoostTypes {
public:
    // How the player pays for the boost; the argument of the chain's BoostIncome.
    enum class BoostMode : int32_t { WithAd = 0, WithBottleCaps = 1 };
};

template <>
struct EnumNames<AdBoostTypes::BoostMode> {
    static constexpr EnumEntry<AdBoostTypes::BoostMode> entries[] = {
        {AdBoostTypes::BoostMode::WithAd, "WithAd"},
        {AdBoostTypes::BoostMode::WithBottleCaps, "WithBottleCaps"},
    };
};

}  // namespace game
