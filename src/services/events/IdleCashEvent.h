/*
 * Carries the data of one idle cash collection in public fields filled by the constructor, while
 * type, event class and params go on to the GameEvent base.
 */
#pragma once

#include <optional>
#include <utility>

#include "core/values/GigaNumber.h"
#include "services/events/GameEvent.h"
#include "core/values/PcIdCore.h"

namespace game {

// Idle cash collected on return.
class IdleCashEvent : public GameEvent {
public:
    // The pcId has no default, so a caller without one passes std::nullopt.
    IdleCashEvent(EventType type, double idleTime, bool wasIncreasedByAd, bool wasAdAvailable, GigaNumber idleCash,
                  std::optional<PcId> pcId, std::optional<Params> params = std::nullopt)
        : GameEvent(type, EventClass::IdleCashEvent, std::move(params)),
          idleTime(idleTime),
          wasIncreasedByAd(wasIncreasedByAd),
          wasAdAvailable(wasAdAvailable),
          idleCash(idleCash),
          pcId(std::move(pcId)) {}

    double idleTime;
    bool wasIncreasedByAd;
    bool wasAdAvailable;
    GigaNumber idleCash;
    std::optional<PcId> pcId;
};

}  // namespace game
