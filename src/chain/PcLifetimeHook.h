#pragma once

#include <cstdint>
#include <functional>

#include "core/values/EnumNames.h"
#include "engine/Rx.h"
#include "engine/Task.h"

namespace game {

class WorldControl;

// The staged lifecycle that a chain and every one of its parts walk. A step acts only from the stage
// next to its target; while it runs the stage reads InProgress, so every other step is refused.
// Backward steps publish their end, which is where subscriptions made by the mirroring forward step end.
class PcLifetimeHook {
public:
    enum class LifeTimeState : int32_t {
        IsCreated = 0,
        IsLoaded = 1,
        WorkerIsStarted = 2,
        IsRendered = 3,
        IsShown = 4,
        InProgress = 100
    };
    // How long a walk waits before it looks again at a part whose step is running.
    static constexpr double IN_PROGRESS_POLL_SECONDS = 0.05;

    PcLifetimeHook() = default;
    virtual ~PcLifetimeHook() = default;
    PcLifetimeHook(const PcLifetimeHook&) = delete;
    PcLifetimeHook& operator=(const PcLifetimeHook&) = delete;

    engine::rx::Subject<bool> onUnloaded;
    engine::rx::Subject<bool> onStopWorker;
    engine::rx::Subject<bool> onStopRendering;
    engine::rx::Subject<bool> onHide;

    engine::Task<void> Load();
    engine::Task<void> StartWorker();
    engine::Task<void> StartRendering(WorldControl* control);
    engine::Task<void> Show();
    engine::Task<void> Hide();
    engine::Task<void> StopRendering();
    engine::Task<void> StopWorker();
    engine::Task<void> UnLoad();

    // Walks to the stage one step at a time; control goes to StartRendering if that step is needed.
    engine::Task<void> BringToLifeTimeState(LifeTimeState targetState, WorldControl* control);

    void EnableLifeTimeStateSwitches(bool isEnabled) { enableLifeTimeStateSwitch = isEnabled; }
    bool IsLifeTimeStateSwitchEnabled() const { return enableLifeTimeStateSwitch; }
    LifeTimeState GetLifeTimeState() const { return lifeTimeState; }
    LifeTimeState GetNextLifeTimeState() const { return nextLifeTimeState; }
    bool HasLifeTimeStateReached(LifeTimeState state) const;
    // A step of this part threw: it stays InProgress for good.
    bool HasLifeTimeStepFailed() const { return lifeTimeStepFailed; }

protected:
    virtual engine::Task<void> load() = 0;
    virtual engine::Task<void> unLoad() = 0;
    virtual engine::Task<void> startWorker() = 0;
    virtual engine::Task<void> stopWorker() = 0;
    virtual engine::Task<void> startRendering(WorldControl* control) = 0;
    virtual engine::Task<void> stopRendering() = 0;
    virtual engine::Task<void> show() = 0;
    virtual engine::Task<void> hide() = 0;

    bool isNextStep(LifeTimeState nextState) const;

    bool enableLifeTimeStateSwitch = true;
    LifeTimeState lifeTimeState = LifeTimeState::IsCreated;
    LifeTimeState nextLifeTimeState = LifeTimeState::IsCreated;

private:
    bool lifeTimeStepFailed = false;

    engine::Task<void> Step(LifeTimeState from, LifeTimeState to, std::function<engine::Task<void>()> run,
                            engine::rx::Subject<bool>* finished);
};

template <>
struct EnumNames<PcLifetimeHook::LifeTimeState> {
    static constexpr EnumEntry<PcLifetimeHook::LifeTimeState> entries[] = {
        {PcLifetimeHook::LifeTimeState::IsCreated, "IsCreated"},
        {PcLifetimeHook::LifeTimeState::IsLoaded, "IsLoaded"},
        {PcLifetimeHook::LifeTimeState::WorkerIsStarted, "WorkerIsStarted"},
        {PcLifetimeHook::LifeTimeState::IsRendered, "IsRendered"},
        {PcLifetimeHook::LifeTimeState::IsShown, "IsShown"},
        {PcLifetimeHook::LifeTimeState::InProgress, "InProgress"},
    };
};

}  // namespace game
