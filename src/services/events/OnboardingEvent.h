#pragma once

#include <optional>
#include <string>
#include <utility>

#include "services/events/GameEvent.h"
#include "core/values/PcIdCore.h"

namespace game {

// A step of a chain's onboarding: begun, completed, one step completed.
class OnboardingEvent : public GameEvent {
public:
    OnboardingEvent(EventType type, std::string onboardingStep, std::optional<PcId> pcId = std::nullopt,
                    std::optional<Params> params = std::nullopt)
        : GameEvent(type, EventClass::OnboardingEvent, std::move(params)),
          onboardingStep(std::move(onboardingStep)),
          pcId(std::move(pcId)) {}

    std::string onboardingStep;
    std::optional<PcId> pcId;
};

}  // namespace game
