#include "onboarding/guidance/OnboardingStateMachineTools.h"

#include <utility>

#include "onboarding/views/FocusOverlay.h"
#include "onboarding/views/FocusPointer.h"
#include "onboarding/views/FocusRing.h"
#include "onboarding/guidance/OneShotSignal.h"
#include "onboarding/guidance/StateMachine.h"
#include "ui/views/dialogs/ModalHandler.h"

namespace game {

namespace {

// The first value of the signal, unless the stop comes first; then nextState after the delay.
void ThenTrigger(StateMachine& machine, engine::rx::Observable<bool> signal, engine::rx::Observable<bool> stop,
                 int32_t nextState, double delaySeconds) {
    StateMachine* m = &machine;
    signal.First()
        .TakeUntil(std::move(stop))
        .Subscribe([m, nextState, delaySeconds](const bool&) {
            // The stop ends this subscription before a machine is destroyed, so m is alive here.
            if (!m->IsDestroyed()) m->TriggerStep(nextState, delaySeconds);
        })
        .Detach();
}

}  // namespace

void OnboardingStateMachineTools::RunStateMachineWhenModalIsClosed(
    const std::shared_ptr<StateMachine>& stateMachine, std::vector<engine::rx::Observable<bool>> cancelObservables) {
    ModalHandler* modals = ModalHandler::Instance();
    if (!modals || !stateMachine) return;
    auto cancel = engine::rx::Observable<bool>::Merge(std::move(cancelObservables));
    std::weak_ptr<StateMachine> weak = stateMachine;
    modals->isAnyModalActive.ChangeAsObservable(true)
        .TakeUntil(cancel)
        .Subscribe([weak](const bool& modalOpen) {
            auto machine = weak.lock();
            if (!machine || machine->IsDestroyed()) return;
            if (!modalOpen) {
                machine->Start();
            } else {
                machine->Stop();
                WithdrawPointerAndRing();
            }
        })
        .Detach();
}

void OnboardingStateMachineTools::HandleShowClick(StateMachine& stateMachine, engine::GameObject* clickableObject,
                                                  int32_t nextState, engine::rx::Observable<bool> stopSubject,
                                                  bool showFocusRing) {
    FocusPointer* pointer = FocusOverlay::CurrentPointer();
    // Without a hand on screen the rhythm goes on as if it had been shown.
    engine::rx::Observable<bool> shown =
        pointer && clickableObject ? pointer->BetterShowClickAt(clickableObject, true, POINTER_STAY_SECONDS)
                                   : OneShotSignal::Delivered(false);
    if (showFocusRing && clickableObject) {
        if (FocusRing* ring = FocusOverlay::CurrentRing()) {
            ring->BetterStartRing(clickableObject, RING_STAY_SECONDS).Subscribe([](const bool&) {}).Detach();
        }
    }
    ThenTrigger(stateMachine, shown, std::move(stopSubject), nextState, HIDE_AFTER_SHOW_SECONDS);
}

void OnboardingStateMachineTools::HandleHideClick(StateMachine& stateMachine, engine::GameObject* /*clickableObject*/,
                                                  int32_t nextState, engine::rx::Observable<bool> stopSubject,
                                                  bool showFocusRing) {
    FocusPointer* pointer = FocusOverlay::CurrentPointer();
    engine::rx::Observable<bool> hidden = pointer ? pointer->BetterStopClick(true) : OneShotSignal::Delivered(false);
    if (showFocusRing) {
        if (FocusRing* ring = FocusOverlay::CurrentRing()) {
            ring->BetterStopRing(true).Subscribe([](const bool&) {}).Detach();
        }
    }
    ThenTrigger(stateMachine, hidden, std::move(stopSubject), nextState, NEXT_AFTER_HIDE_SECONDS);
}

void OnboardingStateMachineTools::WithdrawPointerAndRing() {
    if (FocusPointer* pointer = FocusOverlay::CurrentPointer()) {
        pointer->BetterStopClick(false).Subscribe([](const bool&) {}).Detach();
    }
    if (FocusRing* ring = FocusOverlay::CurrentRing()) {
        ring->BetterStopRing(false).Subscribe([](const bool&) {}).Detach();
    }
}

}  // namespace game
