#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Rx.h"

namespace game {

class StateMachine;

// What the guidance machines share: running a machine only while no dialog is open, and the show
// and hide halves of the click hint.
class OnboardingStateMachineTools {
public:
    static constexpr float POINTER_STAY_SECONDS = 2.0f;
    static constexpr float RING_STAY_SECONDS = 2.0f;
    static constexpr double HIDE_AFTER_SHOW_SECONDS = 1.0;
    static constexpr double NEXT_AFTER_HIDE_SECONDS = 3.0;

    // Runs the machine from IDLE whenever no dialog is open and stops it, withdrawing hand and ring at
    // once, whenever one opens, until any of the cancel signals emits. The machine is held weakly:
    // once its owner dropped or destroyed it, nothing more happens to it.
    static void RunStateMachineWhenModalIsClosed(const std::shared_ptr<StateMachine>& stateMachine,
                                                 std::vector<engine::rx::Observable<bool>> cancelObservables);

    // Shows the hand at the object (and the ring when asked); nextState follows 1 s after the hand's
    // stay ended. Everything waiting ends when stopSubject emits.
    static void HandleShowClick(StateMachine& stateMachine, engine::GameObject* clickableObject, int32_t nextState,
                                engine::rx::Observable<bool> stopSubject, bool showFocusRing);
    // Moves the hand out (and the ring when asked); nextState follows 3 s after the move-out ended.
    static void HandleHideClick(StateMachine& stateMachine, engine::GameObject* clickableObject, int32_t nextState,
                                engine::rx::Observable<bool> stopSubject, bool showFocusRing);

    // Takes hand and ring away at once, without animation.
    static void WithdrawPointerAndRing();
};

}  // namespace game
