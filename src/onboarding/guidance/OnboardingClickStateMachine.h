#pragma once

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"
#include "onboarding/guidance/StateMachine.h"

namespace game {

// The click hint: the hand moves in over an object, stays, moves out and, after a pause, comes
// again, for as long as the machine runs (optionally with the focus ring).
class OnboardingClickStateMachine : public StateMachine {
public:
    enum ClickState : int32_t {
        RESET = 0,
        IDLE = 1,
        WAIT_FOR_MANUAL_START = 2,
        MANUAL_START = 3,
        START = 4,
        HANDLE_OPEN_MODAL = 5,  // never entered
        SHOW_CLICK = 6,
        HIDE_CLICK = 7,
    };
    static constexpr double SHOW_AFTER_START_SECONDS = 1.0;

    OnboardingClickStateMachine(engine::GameObject* clickableObject, bool showFocusRing, bool isLooping);

    void SetClickableObject(engine::GameObject* object) { clickableObject = object; }
    engine::GameObject* GetClickableObject() const { return clickableObject.get(); }
    bool ShowsFocusRing() const { return showFocusRing; }

protected:
    void handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) override;

private:
    engine::WeakRef<engine::GameObject> clickableObject;
    bool showFocusRing;
};

}  // namespace game
