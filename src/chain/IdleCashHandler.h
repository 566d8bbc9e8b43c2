#pragma once

#include <cstdint>

#include "core/state/Singleton.h"
#include "core/values/EnumNames.h"

namespace game {

// The collect-idle-cash dialog's presenter.
// Still lacks: the collect dialog, the root's IapManager and VipManager it takes, AD_FACTOR and the
// collect paths.
class IdleCashHandler : public Singleton<IdleCashHandler> {
public:
    enum class CollectMode : int32_t { WithAd = 0, WithBottlecaps = 1, Default = 2 };

    void OnLoaded();
};

template <>
struct EnumNames<IdleCashHandler::CollectMode> {
    static constexpr EnumEntry<IdleCashHandler::CollectMode> entries[] = {
        {IdleCashHandler::CollectMode::WithAd, "WithAd"},
        {IdleCashHandler::CollectMode::WithBottlecaps, "WithBottlecaps"},
        {IdleCashHandler::CollectMode::Default, "Default"},
    };
};

}  // namespace game
