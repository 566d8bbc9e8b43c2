/*
 * Runs every stage change through one coroutine, Step, which checks the current stage, marks the
 * part InProgress, awaits the virtual body and then takes on the target stage. The eight public
 * steps supply the two stages, the body and, on the way back, the subject that publishes the end.
 * BringToLifeTimeState chains these steps, first down and then up, until the target is reached or
 * a step is refused.
 */
#include "chain/PcLifetimeHook.h"

#include <string>

#include "engine/Log.h"

namespace game {

using State = PcLifetimeHook::LifeTimeState;

// InProgress is 100, so a plain comparison would report every stage as reached while a step runs.
// During a step only the question for InProgress itself gets a yes.
bool PcLifetimeHook::HasLifeTimeStateReached(LifeTimeState state) const {
    if (lifeTimeState == State::InProgress) return state == State::InProgress;
    return static_cast<int32_t>(lifeTimeState) >= static_cast<int32_t>(state);
}

bool PcLifetimeHook::isNextStep(LifeTimeState nextState) const {
    return static_cast<int32_t>(nextState) == static_cast<int32_t>(lifeTimeState) + 1;
}

engine::Task<void> PcLifetimeHook::Step(LifeTimeState from, LifeTimeState to,
                                        std::function<engine::Task<void>()> run,
                                        engine::rx::Subject<bool>* finished) {
    const bool forward = static_cast<int32_t>(to) > static_cast<int32_t>(from);
    // A forward step compares numbers: Load passes at IsCreated because 1 == 0 + 1. A backward
    // step needs the exact stage it starts from. A refused step ends without an error, so a caller
    // sees the refusal only in the unchanged stage.
    const bool accepted = enableLifeTimeStateSwitch && (forward ? isNextStep(to) : lifeTimeState == from);
    if (!accepted) co_return;
    lifeTimeState = State::InProgress;
    nextLifeTimeState = to;
    // A failure leaves the part InProgress: every later step on it is refused.
    try {
        co_await run();
    } catch (...) {
        // Lets a walk tell a failed step from one still running, as both read InProgress. The
        // exception still goes on to whoever awaits the step.
        lifeTimeStepFailed = true;
        throw;
    }
    // Published while the stage still reads InProgress: a listener that asks for another step
    // right here is refused.
    if (finished) finished->OnNext(true);
    lifeTimeState = nextLifeTimeState;
}

engine::Task<void> PcLifetimeHook::Load() {
    return Step(State::IsCreated, State::IsLoaded, [this] { return load(); }, nullptr);
}
engine::Task<void> PcLifetimeHook::StartWorker() {
    return Step(State::IsLoaded, State::WorkerIsStarted, [this] { return startWorker(); }, nullptr);
}
engine::Task<void> PcLifetimeHook::StartRendering(WorldControl* control) {
    return Step(State::WorkerIsStarted, State::IsRendered, [this, control] { return startRendering(control); },
                nullptr);
}
engine::Task<void> PcLifetimeHook::Show() {
    return Step(State::IsRendered, State::IsShown, [this] { return show(); }, nullptr);
}
engine::Task<void> PcLifetimeHook::Hide() {
    return Step(State::IsShown, State::IsRendered, [this] { return hide(); }, &onHide);
}
engine::Task<void> PcLifetimeHook::StopRendering() {
    return Step(State::IsRendered, State::WorkerIsStarted, [this] { return stopRendering(); }, &onStopRendering);
}
engine::Task<void> PcLifetimeHook::StopWorker() {
    return Step(State::WorkerIsStarted, State::IsLoaded, [this] { return stopWorker(); }, &onStopWorker);
}
engine::Task<void> PcLifetimeHook::UnLoad() {
    return Step(State::IsLoaded, State::IsCreated, [this] { return unLoad(); }, &onUnloaded);
}

engine::Task<void> PcLifetimeHook::BringToLifeTimeState(LifeTimeState targetState, WorldControl* control) {
    if (targetState == State::InProgress) {
        engine::Log::Error("ERROR - Potential race condition: Cannot bring to life time state InProgress");
        co_return;
    }
    const auto above = [&] { return static_cast<int32_t>(lifeTimeState) > static_cast<int32_t>(targetState); };
    const auto below = [&] { return static_cast<int32_t>(lifeTimeState) < static_cast<int32_t>(targetState); };
    // A part whose steps are switched off would never move: the walk gives up instead of spinning.
    const auto refused = [&](State before) {
        if (lifeTimeState != before) return false;
        engine::Log::Warning("PcLifetimeHook: the walk to " + EnumToString(targetState) +
                             " stops: a step was refused at " + EnumToString(before));
        return true;
    };
    // InProgress lies above every target, so a step already running, even a forward one, is waited
    // for in this loop.
    while (above()) {
        const State before = lifeTimeState;
        switch (before) {
            case State::InProgress:
                // A step that threw never ends: looking again would poll for ever.
                if (lifeTimeStepFailed) {
                    engine::Log::Warning("PcLifetimeHook: the walk to " + EnumToString(targetState) +
                                         " stops: a step of this part failed and left it InProgress");
                    co_return;
                }
                co_await engine::Delay(IN_PROGRESS_POLL_SECONDS);
                // Goes straight back to the loop condition. Falling through to the refusal check
                // would take a step that is still running for a refused one.
                continue;
            case State::IsShown:
                co_await Hide();
                break;
            case State::IsRendered:
                co_await StopRendering();
                break;
            case State::WorkerIsStarted:
                co_await StopWorker();
                break;
            case State::IsLoaded:
                co_await UnLoad();
                break;
            case State::IsCreated:
                break;
        }
        if (refused(before)) co_return;
    }
    // From IsCreated to IsRendered this awaits Load, StartWorker and StartRendering in turn and
    // looks at the stage after each.
    while (below()) {
        const State before = lifeTimeState;
        switch (before) {
            case State::IsCreated:
                co_await Load();
                break;
            case State::IsLoaded:
                co_await StartWorker();
                break;
            case State::WorkerIsStarted:
                co_await StartRendering(control);
                break;
            case State::IsRendered:
                co_await Show();
                break;
            case State::IsShown:
            case State::InProgress:
                break;
        }
        if (refused(before)) co_return;
    }
}

}  // namespace game
