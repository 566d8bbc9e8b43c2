/*
 * Drives guidance machines from outside and supplies the steps of their click hint. The show and
 * hide halves both start an action on the current Guidance, then hand its completion signal to
 * ThenTrigger, which schedules the next state unless the run stops first. Subscriptions are
 * detached, so they end through their signals and not through a handle kept by the caller.
 */
#include "onboarding/guidance/OnboardingStateMachineTools.h"

#include <utility>

#include "onboarding/guidance/Guidance.h"
#include "onboarding/guidance/OneShotSignal.h"
#include "onboarding/guidance/StateMachine.h"
#include "ui/dialogs/OpenDialogs.h"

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
    if (!stateMachine) return;
    auto cancel = engine::rx::Observable<bool>::Merge(std::move(cancelObservables));
    // A strong reference in the detached subscription would keep the machine alive after its owner
    // let go of it.
    std::weak_ptr<StateMachine> weak = stateMachine;
    OpenDialogs::AnyOpen().ChangeAsObservable(true)
        .TakeUntil(cancel)
        .Subscribe([weak](const bool& modalOpen) {
            auto machine = weak.lock();
            // Start and Stop throw on a destroyed machine, so this check has to come before both.
            if (!machine || machine->IsDestroyed()) return;
            if (!modalOpen) {
                machine->Start();
            } else {
                // Stopping first cancels the pending transitions, so none of them can bring the
                // hand back after it is withdrawn.
                machine->Stop();
                WithdrawPointerAndRing();
            }
        })
        .Detach();
}

void OnboardingStateMachineTools::HandleShowClick(StateMachine& stateMachine, engine::GameObject* clickableObject,
                                                  int32_t nextState, engine::rx::Observable<bool> stopSubject,
                                                  bool showFocusRing) {
    Guidance* guidance = Guidance::Current();
    // Without a hand on screen the rhythm goes on as if it had been shown.
    engine::rx::Observable<bool> shown =
        guidance && clickableObject ? guidance->ShowClickAt(clickableObject, true, POINTER_STAY_SECONDS)
                                    : OneShotSignal::Delivered(false);
    // The ring runs beside the hand and its result is ignored; the hand's signal alone sets the
    // pace.
    if (showFocusRing && clickableObject && guidance) {
        guidance->StartRing(clickableObject, RING_STAY_SECONDS).Subscribe([](const bool&) {}).Detach();
    }
    ThenTrigger(stateMachine, shown, std::move(stopSubject), nextState, HIDE_AFTER_SHOW_SECONDS);
}

void OnboardingStateMachineTools::HandleHideClick(StateMachine& stateMachine, engine::GameObject* /*clickableObject*/,
                                                  int32_t nextState, engine::rx::Observable<bool> stopSubject,
                                                  bool showFocusRing) {
    Guidance* guidance = Guidance::Current();
    // With no Guidance the signal is delivered at once and just the pauses remain: a looping click
    // machine then needs about 1 s to SHOW_CLICK, 1 s to HIDE_CLICK and 3 s to IDLE, some 5 s a
    // round.
    engine::rx::Observable<bool> hidden = guidance ? guidance->StopClick(true) : OneShotSignal::Delivered(false);
    if (showFocusRing && guidance) guidance->StopRing(true).Subscribe([](const bool&) {}).Detach();
    ThenTrigger(stateMachine, hidden, std::move(stopSubject), nextState, NEXT_AFTER_HIDE_SECONDS);
}

void OnboardingStateMachineTools::WithdrawPointerAndRing() {
    // Nothing waits for either result, so this can be called whether or not a hint is showing.
    if (Guidance* guidance = Guidance::Current()) {
        guidance->StopClick(false).Subscribe([](const bool&) {}).Detach();
        guidance->StopRing(false).Subscribe([](const bool&) {}).Detach();
    }
}

}  // namespace game
