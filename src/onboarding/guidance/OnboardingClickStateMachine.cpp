/*
 * Alternates between showing and hiding the hand at one object. OnboardingStateMachineTools does
 * the work of both states and schedules the state passed to it, so HIDE_CLICK ends in IDLE, where
 * the base handler loops or rests.
 */
#include "onboarding/guidance/OnboardingClickStateMachine.h"

#include "onboarding/guidance/OnboardingStateMachineTools.h"

namespace game {

OnboardingClickStateMachine::OnboardingClickStateMachine(engine::GameObject* clickableObject, bool showFocusRing,
                                                         bool isLooping)
    : StateMachine(isLooping), clickableObject(clickableObject), showFocusRing(showFocusRing) {}

void OnboardingClickStateMachine::handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) {
    StateMachine::handleWorkStateMachineStep(previousStep, currentStep);
    switch (currentStep) {
        case START:
            TriggerStep(SHOW_CLICK, SHOW_AFTER_START_SECONDS);
            break;
        case SHOW_CLICK:
            // The object is read from the weak reference on each pass, so one set by
            // SetClickableObject counts from the next SHOW_CLICK. If it is null, the timing goes
            // on without a hand.
            OnboardingStateMachineTools::HandleShowClick(*this, clickableObject.get(), HIDE_CLICK, StopSignal(),
                                                         showFocusRing);
            break;
        case HIDE_CLICK:
            OnboardingStateMachineTools::HandleHideClick(*this, clickableObject.get(), IDLE, StopSignal(),
                                                         showFocusRing);
            break;
        default:
            break;
    }
}

}  // namespace game
