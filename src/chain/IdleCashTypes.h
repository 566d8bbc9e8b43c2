#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The idle-cash enumerations, apart from their presenter so that the chain header stays light.
struct IdleCashTypes {
    // How a collect pays: after an ad (x2), for bottle caps (x3), or plain (x1).
    enum class CollectMode : int32_t { WithAd = 0, WithBottlecaps = 1, Default = 2 };
    // The look of the dialog's ad button.
    enum class MainButtonFunction : int32_t { None = 0, Loading = 1, Collect = 2, CollectBoosted = 3 };
};

template <>
struct EnumNames<IdleCashTypes::CollectMode> {
    static constexpr EnumEntry<IdleCashTypes::CollectMode> entries[] = {
        {IdleCashTypes::CollectMode::WithAd, "WithAd"},
        {IdleCashTypes::CollectMode::WithBottlecaps, "WithBottlecaps"},
        {IdleCashTypes::CollectMode::Default, "Default"},
    };
};

template <>
struct EnumNames<IdleCashTypes::MainButtonFunction> {
    static constexpr EnumEntry<IdleCashTypes::MainButtonFunction> entries[] = {
        {IdleCashTypes::MainButtonFunction::None, "None"},
        {IdleCashTypes::MainButtonFunction::Loading, "Loading"},
        {IdleCashTypes::MainButtonFunction::Collect, "Collect"},
        {IdleCashTypes::MainButtonFunction::CollectBoosted, "CollectBoosted"},
    };
};

}  // namespace game
