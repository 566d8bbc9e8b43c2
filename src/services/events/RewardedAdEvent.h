#pragma once

#include <optional>
#include <utility>

#include "ads/AdManager.h"
#include "services/events/GameEvent.h"

namespace game {

// One step in the life of a rewarded ad. Load steps carry no request: their context stays
// AdBoostIncome and their duration 0.
class RewardedAdEvent : public GameEvent {
public:
    explicit RewardedAdEvent(EventType type, std::optional<Params> params = std::nullopt)
        : GameEvent(type, EventClass::RewardedAdEvent, std::move(params)) {}
    RewardedAdEvent(EventType type, AdManager::AdContext adContext, std::optional<Params> params = std::nullopt)
        : GameEvent(type, EventClass::RewardedAdEvent, std::move(params)), adContext(adContext) {}
    RewardedAdEvent(EventType type, AdManager::AdContext adContext, double durationInSeconds,
                    std::optional<Params> params = std::nullopt)
        : GameEvent(type, EventClass::RewardedAdEvent, std::move(params)),
          durationInSeconds(durationInSeconds),
          adContext(adContext) {}

    // Seconds from the ad's opening to this step.
    double durationInSeconds = 0;
    AdManager::AdContext adContext = AdManager::AdContext::AdBoostIncome;
};

}  // namespace game
