/*
 * Runs integer states over a stream that is created anew for each run. Start subscribes the
 * handler to pairs of successive states and publishes IDLE; from there each handler call schedules
 * the next state through TriggerStep. Stop and Destroy both fire the stop signal, which aborts
 * pending timers and whatever else a run has tied to it. The mutex guards the fields, and signals
 * are emitted outside it, because subscribers may call back into the machine.
 */
#include "onboarding/guidance/StateMachine.h"

#include <optional>
#include <utility>

#include "chain/ScheduledSubjectTrigger.h"

namespace game {

StateMachine::StateMachine(bool isLooping)
    : stopSubject(std::make_shared<engine::rx::Subject<bool>>()), isLooping(isLooping) {}

StateMachine::~StateMachine() {
    // Whatever a run left subscribed captures this machine: end it with the machine.
    if (!IsDestroyed()) Destroy();
}

bool StateMachine::IsLooping() const {
    std::lock_guard<std::mutex> lock(syncLock);
    return isLooping;
}

void StateMachine::SetIsLooping(bool looping) {
    std::lock_guard<std::mutex> lock(syncLock);
    isLooping = looping;
}

// Changes on entering IDLE or START, so a machine stopped in mid-run keeps its last value until
// the next run.
bool StateMachine::IsIdle() const {
    std::lock_guard<std::mutex> lock(syncLock);
    return isIdle;
}

bool StateMachine::IsDestroyed() const {
    std::lock_guard<std::mutex> lock(syncLock);
    return isDestroyed;
}

bool StateMachine::IsRunning() const {
    std::lock_guard<std::mutex> lock(syncLock);
    return nextWorkStepObservable != nullptr;
}

// Taking the pointer and clearing it in one locked step means a stream is completed by one caller,
// and outside the lock.
std::shared_ptr<StateMachine::Stream> StateMachine::TakeStream() {
    std::lock_guard<std::mutex> lock(syncLock);
    return std::exchange(nextWorkStepObservable, nullptr);
}

void StateMachine::Start() {
    // Also makes Start throw on a destroyed machine.
    Stop();
    auto stream = std::make_shared<Stream>(RESET);
    {
        std::lock_guard<std::mutex> lock(syncLock);
        nextWorkStepObservable = stream;
    }
    // Pairwise needs two values before it emits: the stream's initial RESET and the IDLE below
    // form the first pair. The subscription must therefore exist before IDLE is published.
    runSubscription = stream->AsObservable()
                          .Pairwise()
                          .TakeUntil(stopSubject->AsObservable())
                          .Subscribe([this](const std::pair<int32_t, int32_t>& step) {
                              handleWorkStateMachineStep(step.first, step.second);
                          });
    stream->OnNext(IDLE);
}

void StateMachine::Stop() {
    std::shared_ptr<engine::rx::Subject<bool>> stop;
    {
        std::lock_guard<std::mutex> lock(syncLock);
        if (isDestroyed) throw StateMachineAccessViolation();
        stop = stopSubject;
    }
    // The signal goes out before the stream completes, so timers and waits are cut off first. The
    // subject is not completed here, as later runs use it again.
    stop->OnNext(true);
    runSubscription.Dispose();
    if (auto stream = TakeStream()) stream->OnCompleted();
}

void StateMachine::Destroy() {
    std::shared_ptr<engine::rx::Subject<bool>> stop;
    {
        std::lock_guard<std::mutex> lock(syncLock);
        // Set before the signal fires, so a callback reacting to it already sees IsDestroyed as
        // true. A second Destroy finds neither subject nor stream and does nothing more.
        isDestroyed = true;
        stop = std::move(stopSubject);
    }
    if (stop) {
        stop->OnNext(true);
        stop->OnCompleted();
    }
    runSubscription.Dispose();
    if (auto stream = TakeStream()) stream->OnCompleted();
}

void StateMachine::TriggerStep(int32_t step, double delaySeconds) {
    std::shared_ptr<Stream> stream;
    std::shared_ptr<engine::rx::Subject<bool>> stop;
    {
        std::lock_guard<std::mutex> lock(syncLock);
        if (isDestroyed) throw StateMachineAccessViolation();
        stream = nextWorkStepObservable;
        stop = stopSubject;
    }
    // A stopped machine ignores the request, while a destroyed one has already thrown above.
    if (!stream) return;
    // Held weakly and aborted by the stop: a transition of an ended run reaches nothing.
    ScheduledSubjectTrigger::TriggerAfter(stream, step, std::optional(stop->AsObservable()), delaySeconds);
}

void StateMachine::TriggerStartStep() {
    TriggerStep(MANUAL_START, 0);
}

engine::rx::Observable<int32_t> StateMachine::NextWorkStepAsObservable() const {
    std::lock_guard<std::mutex> lock(syncLock);
    if (!nextWorkStepObservable) return engine::rx::Observable<int32_t>::Empty();
    return nextWorkStepObservable->AsObservable();
}

int32_t StateMachine::CurrentStep() const {
    std::lock_guard<std::mutex> lock(syncLock);
    return nextWorkStepObservable ? nextWorkStepObservable->Value() : static_cast<int32_t>(RESET);
}

engine::rx::Observable<bool> StateMachine::StopSignal() const {
    std::lock_guard<std::mutex> lock(syncLock);
    // A destroyed machine's signal has fired: what subscribes now ends at once.
    if (!stopSubject) return engine::rx::Observable<bool>::Return(true);
    return stopSubject->AsObservable();
}

void StateMachine::handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) {
    switch (currentStep) {
        case START: {
            std::lock_guard<std::mutex> lock(syncLock);
            isIdle = false;
            break;
        }
        case MANUAL_START:
            // A manual start counts when it directly follows the waiting state:
            // (WAIT_FOR_MANUAL_START, MANUAL_START) leads to START, whereas (START, MANUAL_START)
            // leads nowhere.
            if (previousStep == WAIT_FOR_MANUAL_START) TriggerStep(START, 0);
            break;
        case IDLE: {
            // The inner block releases the lock before TriggerStep takes the same non-recursive
            // mutex. The flag is read on each IDLE, so SetIsLooping takes effect the next time the
            // machine gets there.
            bool looping;
            {
                std::lock_guard<std::mutex> lock(syncLock);
                isIdle = true;
                looping = isLooping;
            }
            TriggerStep(looping ? START : WAIT_FOR_MANUAL_START, 0);
            break;
        }
        default:
            break;
    }
}

}  // namespace game
