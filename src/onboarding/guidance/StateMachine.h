#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/Rx.h"

namespace game {

// Raised by a machine that was destroyed when its owner still tries to use it.
class StateMachineAccessViolation : public std::logic_error {
public:
    StateMachineAccessViolation() : std::logic_error("state machine used after Destroy") {}
};

// A small reusable machine: integer states published on a stream, each transition handed to
// handleWorkStateMachineStep with the previous and the current state, delayed transitions on
// main-thread timers. Start begins a run, Stop ends it, Destroy ends the machine for good; a
// transition scheduled for an ended run never reaches a later one.
class StateMachine {
public:
    enum WorkingStateMachineStep : int32_t {
        RESET = 0,
        IDLE = 1,
        WAIT_FOR_MANUAL_START = 2,
        MANUAL_START = 3,
        START = 4,
    };

    explicit StateMachine(bool isLooping);
    virtual ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    bool IsLooping() const;
    void SetIsLooping(bool looping);
    bool IsIdle() const;
    bool IsDestroyed() const;
    // A run is active (Start called and not yet stopped).
    bool IsRunning() const;

    // Stops the current run and begins a new one from RESET: the first transition is (RESET, IDLE).
    void Start();
    // Ends the current run; harmless on a machine that never started.
    void Stop();
    // Ends the machine: every later Start, Stop or TriggerStep raises StateMachineAccessViolation.
    void Destroy();
    // Publishes step on the current run's stream after delaySeconds (a zero delay lands on the next
    // frame). Without a run it schedules nothing.
    void TriggerStep(int32_t step, double delaySeconds);
    // The manual start of a non-looping machine resting in WAIT_FOR_MANUAL_START.
    void TriggerStartStep();

    // The current run's states, its latest first; empty while stopped.
    engine::rx::Observable<int32_t> NextWorkStepAsObservable() const;
    // The latest state of the current run; RESET while stopped.
    int32_t CurrentStep() const;
    // Emits on every stop and on destroy: what a run started should end with.
    engine::rx::Observable<bool> StopSignal() const;

protected:
    virtual void handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep);

private:
    using Stream = engine::rx::BehaviorSubject<int32_t>;

    std::shared_ptr<Stream> TakeStream();

    mutable std::mutex syncLock;
    std::shared_ptr<engine::rx::Subject<bool>> stopSubject;
    bool isLooping;
    bool isIdle = false;
    bool isDestroyed = false;
    std::shared_ptr<Stream> nextWorkStepObservable;
    engine::rx::Subscription runSubscription;
};

}  // namespace game
