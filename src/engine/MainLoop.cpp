/*
 * Runs timers, frames and posted work on one thread and moves game time forward as they fall due.
 * Timers live in a map ordered by due time and scheduling number, with an index from id to key
 * through which Cancel finds them. Advance compares the earliest timer with the next frame and
 * runs whichever comes first, while Step on real time runs the due timers and then one frame.
 * Callbacks may add, cancel or remove others while they run, so lists are swapped out, copied or
 * marked rather than changed under the walk. The posted queue is guarded by a mutex.
 */
#include "engine/MainLoop.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/Log.h"
#include "engine/Task.h"

namespace engine {
namespace {
// Each loop remembers the one it replaced in previousCurrent, so nested loops form a stack and
// should be destroyed in reverse order of creation.
thread_local MainLoop* currentLoop = nullptr;

// Erasing invalidates the iterator, so the walk stops at the first match; ids are unique, so there
// is no second one.
template <class List>
void RemoveById(List& list, MainLoop::Id id) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == id) {
            list.erase(it);
            return;
        }
    }
}
}  // namespace

MainLoop::MainLoop(double frameDelta) : MainLoop(std::make_unique<VirtualClock>(), true, frameDelta) {}

MainLoop::MainLoop(std::unique_ptr<Clock> clockIn, bool virtualTimeIn, double frameDeltaIn)
    : clock(std::move(clockIn)), virtualTime(virtualTimeIn), frameDelta(frameDeltaIn), previousCurrent(currentLoop) {
    // Advance steps from frame to frame by this amount; with zero or less the next frame would
    // stay due and its loop would not end.
    if (frameDelta <= 0) frameDelta = 1.0 / 60.0;
    if (virtualTime) virtualClock = dynamic_cast<VirtualClock*>(clock.get());
    currentLoop = this;
}

MainLoop::~MainLoop() {
    DestroyDetachedTasks();
    // Closures may own tasks whose destruction touches the loop: clear them while it still exists.
    auto pending = std::move(timeline);
    // The index is emptied before the closures die, so a Cancel called from a closure's destructor
    // finds nothing and returns.
    timerIndex.clear();
    pending.clear();
    nextFrame.clear();
    frameCallbacks.clear();
    posted.clear();
    if (currentLoop == this) currentLoop = previousCurrent;
}

MainLoop& MainLoop::Current() {
    if (!currentLoop) throw std::logic_error("no main loop on this thread");
    return *currentLoop;
}

MainLoop* MainLoop::CurrentOrNull() { return currentLoop; }

VirtualClock* MainLoop::GetVirtualClock() { return virtualClock; }

void MainLoop::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(postedMutex);
    posted.push_back(std::move(work));
}

MainLoop::Id MainLoop::After(double seconds, std::function<void()> fn) {
    Id id = nextId++;
    // A negative delay counts as zero. The timer is then due at the current instant, behind those
    // already scheduled for it, and does not run inside this call.
    Schedule(gameTime + (seconds > 0 ? seconds : 0), Timer{id, 0, std::move(fn)});
    return id;
}

MainLoop::Id MainLoop::Every(double period, std::function<void()> fn, bool firstTickAtOnce) {
    // A period of zero would put the timer back at the same instant for ever, and Advance would
    // never get past it.
    if (period <= 0) period = frameDelta;
    Id id = nextId++;
    if (firstTickAtOnce) {
        // The first tick runs now; it may cancel its own timer.
        timerIndex[id] = TimerKey{gameTime, 0};
        // This call may itself come from a firing timer, so that timer's id and cancel flag are
        // kept and put back after the first tick.
        Id outer = firingTimer;
        bool outerCancelled = firingCancelled;
        firingTimer = id;
        firingCancelled = false;
        fn();
        bool cancelled = firingCancelled;
        firingTimer = outer;
        firingCancelled = outerCancelled;
        if (cancelled) return id;
        timerIndex.erase(id);
    }
    Schedule(gameTime + period, Timer{id, period, std::move(fn)});
    return id;
}

void MainLoop::Schedule(double due, Timer timer) {
    // The order number breaks ties and makes keys unique: two timers due at 2.0 with orders 5 and
    // 6 fire as 5, then 6.
    TimerKey key{due, nextOrder++};
    timerIndex[timer.id] = key;
    timeline.emplace(key, std::move(timer));
}

void MainLoop::Cancel(Id id) {
    auto it = timerIndex.find(id);
    if (it == timerIndex.end()) return;
    // A firing timer is not in the timeline, and its closure is still running, so it is not
    // destroyed here. The flag tells the caller of the closure not to schedule it again.
    if (id == firingTimer) {
        firingCancelled = true;
        timerIndex.erase(it);
        return;
    }
    auto node = timeline.find(it->second);
    timerIndex.erase(it);
    if (node != timeline.end()) {
        // Destroy the closure outside the containers: it may cancel other timers.
        Timer dead = std::move(node->second);
        timeline.erase(node);
    }
}

// A one-shot timer still counts as scheduled while its callback runs, since its index entry goes
// away afterwards.
bool MainLoop::IsScheduled(Id id) const { return timerIndex.count(id) > 0 && !(id == firingTimer && firingCancelled); }

void MainLoop::FireNextTimer() {
    // Out of the timeline as a node: a periodic timer goes back in the same node, without allocating.
    auto node = timeline.extract(timeline.begin());
    const TimerKey key = node.key();
    Timer& timer = node.mapped();
    // Time moves first, so the callback reads its own due time from Time().
    MoveTimeTo(key.first);

    Id outer = firingTimer;
    bool outerCancelled = firingCancelled;
    firingTimer = timer.id;
    firingCancelled = false;
    try {
        timer.fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a main-thread timer: ") + e.what());
    }
    bool cancelled = firingCancelled;
    firingTimer = outer;
    firingCancelled = outerCancelled;

    // The index lookup covers a timer cancelled from the first tick of another one started inside
    // its callback: firingTimer then names the inner timer, so the flag is not set for the outer
    // one, but its index entry is gone.
    if (timer.period > 0 && !cancelled && timerIndex.count(timer.id)) {
        // Counted from the last due time, not from the current time, so periods do not drift: due
        // at 1.0 with period 0.25 gives 1.25. The new order number puts it behind timers already
        // waiting for that instant.
        const TimerKey next{key.first + timer.period, nextOrder++};
        timerIndex[timer.id] = next;
        node.key() = next;
        timeline.insert(std::move(node));
    } else if (!cancelled) {
        timerIndex.erase(timer.id);
    }
}

void MainLoop::MoveTimeTo(double time) {
    // Time never runs backwards: a timer whose due time has already passed fires without moving
    // it.
    if (time <= gameTime) return;
    if (auto* vc = GetVirtualClock()) vc->Advance(time - gameTime);
    gameTime = time;
}

void MainLoop::NextFrame(std::function<void()> fn) { nextFrame.push_back(std::move(fn)); }

MainLoop::Id MainLoop::AddFrameCallback(Phase phase, std::function<void()> fn) {
    Id id = nextId++;
    frameCallbacks.push_back(std::make_shared<FrameCallback>(FrameCallback{id, phase, std::move(fn)}));
    return id;
}

void MainLoop::RemoveFrameCallback(Id id) {
    for (auto it = frameCallbacks.begin(); it != frameCallbacks.end(); ++it) {
        if ((*it)->id == id && !(*it)->removed) {
            // The callback may be the one running: mark it, and while the phases run leave it in place.
            (*it)->removed = true;
            if (runningPhases == 0) {
                frameCallbacks.erase(it);
            } else {
                removedWhileRunning = true;
            }
            return;
        }
    }
}

void MainLoop::DrainPosted() {
    // The queue is swapped out under the lock and run without it. Work that posts again does not
    // deadlock, and what it posts waits for the next frame.
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(postedMutex);
        if (posted.empty()) return;
        work.swap(posted);
    }
    for (auto& w : work) {
        try {
            w();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in posted work: ") + e.what());
        }
    }
    // The closures are destroyed before the lock is taken again, as a destructor that posts would
    // block on it.
    work.clear();
    // Hand the buffer back, so a steady stream of posts does not allocate one per frame.
    std::lock_guard<std::mutex> lock(postedMutex);
    if (posted.empty()) posted.swap(work);
}

void MainLoop::RunFrameAt(double time) {
    MoveTimeTo(time);
    deltaTime = time - lastFrameTime;
    lastFrameTime = time;
    ++frameCount;
    // A ring indexed by frame number: frame 1025 lands in slot 1 and overwrites frame 1.
    deltaHistory[static_cast<size_t>(frameCount % FRAME_HISTORY)] = deltaTime;
    timeHistory[static_cast<size_t>(frameCount % FRAME_HISTORY)] = gameTime;

    DrainPosted();
    if (!nextFrame.empty()) {
        // Callbacks that call NextFrame again fill the emptied list, so they run one frame later
        // instead of prolonging this loop.
        std::vector<std::function<void()>> waiting;
        waiting.swap(nextFrame);
        for (auto& fn : waiting) fn();
        waiting.clear();
        if (nextFrame.empty()) nextFrame.swap(waiting);
    }

    // Callbacks added during a phase wait for the next one; removed ones are skipped, and taken out of
    // the list once no phase runs (the callback that removes itself may be running).
    struct Running {
        MainLoop& loop;
        explicit Running(MainLoop& l) : loop(l) { ++loop.runningPhases; }
        ~Running() {
            if (--loop.runningPhases == 0) loop.DropRemovedFrameCallbacks();
        }
    } running(*this);
    for (Phase phase : {Phase::Update, Phase::LateUpdate, Phase::EndOfFrame}) {
        // Counted anew for each phase: an EndOfFrame callback added during Update already runs in
        // this frame, while an added Update callback waits for the next.
        const size_t count = frameCallbacks.size();
        for (size_t i = 0; i < count && i < frameCallbacks.size(); ++i) {
            // A raw pointer is enough although the vector may grow during the call: the callback
            // object is held by a shared pointer and keeps its address.
            FrameCallback* cb = frameCallbacks[i].get();
            if (cb->phase == phase && !cb->removed) cb->fn();
        }
    }
}

void MainLoop::DropRemovedFrameCallbacks() {
    if (!removedWhileRunning) return;
    removedWhileRunning = false;
    // Out of the list first: a closure's destruction may add or remove callbacks.
    std::vector<std::shared_ptr<FrameCallback>> dead;
    // Moving leaves null entries behind, which the erase below takes out before dead goes out of
    // scope and destroys the closures.
    for (auto& cb : frameCallbacks) {
        if (cb->removed) dead.push_back(std::move(cb));
    }
    std::erase(frameCallbacks, nullptr);
}

void MainLoop::RunFrame() { Advance(frameDelta); }

void MainLoop::Advance(double seconds) {
    if (seconds < 0) seconds = 0;
    if (paused) {
        // A paused app is suspended: only the device clock moves on.
        if (auto* vc = GetVirtualClock()) vc->Advance(seconds);
        return;
    }
    const double target = gameTime + seconds;
    // With the last frame at 1.0, a frame delta of 0.25 and a timer due at 1.25, Advance(0.5) runs
    // the timer, the frame at 1.25 and the frame at 1.5, then stops because 1.75 lies past the
    // target.
    while (!paused) {
        double frameDue = lastFrameTime + frameDelta;
        bool timerDue = !timeline.empty() && timeline.begin()->first.first <= target;
        if (timerDue && timeline.begin()->first.first <= frameDue) {
            FireNextTimer();
        } else if (frameDue <= target + 1e-9) {
            // The small tolerance in the test keeps a frame that rounding puts just past the
            // target from slipping into the next call.
            RunFrameAt(frameDue);
        } else {
            break;
        }
        if (quitting) return;
    }
    if (paused) {
        // Paused part-way: the rest of the span passes on the device clock only.
        if (auto* vc = GetVirtualClock()) vc->Advance(target - gameTime);
        return;
    }
    // Covers what remains after the last frame or timer, so the next call starts from the full
    // span asked for.
    MoveTimeTo(target);
}

// The predicate is tested before the first step and after each one. Steps are whole frames, so the
// limit can be overrun by part of a frame: with a delta of 0.3 and a limit of 1.0 it ends near
// 1.2.
bool MainLoop::AdvanceUntil(const std::function<bool()>& done, double maxSeconds) {
    double end = gameTime + maxSeconds;
    while (!done()) {
        if (gameTime >= end || quitting) return done();
        Advance(frameDelta);
    }
    return true;
}

void MainLoop::Run() {
    using namespace std::chrono;
    auto last = steady_clock::now();
    while (!quitting) {
        auto now = steady_clock::now();
        double elapsed = duration<double>(now - last).count();
        // Updated while paused too, so the time spent paused is not caught up on resuming.
        last = now;
        Step(elapsed);
        std::this_thread::sleep_for(duration<double>(frameDelta));
    }
}

void MainLoop::Step(double elapsedSeconds) {
    if (virtualTime) {
        Advance(elapsedSeconds);
    } else if (!paused && !quitting) {
        // Real time gets a single frame at the target however long the wait was; its delta time
        // then covers the whole gap.
        double target = gameTime + elapsedSeconds;
        while (!timeline.empty() && timeline.begin()->first.first <= target && !quitting) FireNextTimer();
        RunFrameAt(target);
    }
}

void MainLoop::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    // Listeners run on a copy, so they may add or remove listeners; one removed during the round
    // is still called in it. IsPaused already gives the new value.
    auto snapshot = pauseListeners;
    for (auto& [id, fn] : snapshot) fn(value);
}

MainLoop::Id MainLoop::AddPauseListener(std::function<void(bool)> fn) {
    Id id = nextId++;
    pauseListeners.emplace_back(id, std::move(fn));
    return id;
}

void MainLoop::RemovePauseListener(Id id) { RemoveById(pauseListeners, id); }

void MainLoop::Quit() {
    if (quitting) return;
    // Set before the listeners run, so a listener that calls Quit returns at once and none is told
    // twice.
    quitting = true;
    auto snapshot = quitListeners;
    for (auto& [id, fn] : snapshot) fn();
}

MainLoop::Id MainLoop::AddQuitListener(std::function<void()> fn) {
    Id id = nextId++;
    quitListeners.emplace_back(id, std::move(fn));
    return id;
}

void MainLoop::RemoveQuitListener(Id id) { RemoveById(quitListeners, id); }

}  // namespace engine
