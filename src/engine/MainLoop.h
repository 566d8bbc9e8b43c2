#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"

namespace engine {

// The game's one thread: posted work, main-thread timers, frames, pause and quit, and the clock.
//
// Order of work on virtual time (Advance): everything due runs in time order. A timer due at the
// same instant as a frame runs before that frame; timers due at the same instant run in the order
// they were scheduled. A frame runs, in this order: the posted work queued so far, the callbacks
// waiting for the next frame, the Update phase, the LateUpdate phase, the EndOfFrame phase.
// While the app is paused only the wall clock moves: game time, timers and frames stand still.
class MainLoop {
public:
    using Id = uint64_t;
    enum class Phase { Update, LateUpdate, EndOfFrame };

    // Virtual time on a VirtualClock, frames every frameDelta seconds.
    explicit MainLoop(double frameDelta = 1.0 / 60.0);
    // Any clock; virtualTime false makes Run() follow the real time.
    MainLoop(std::unique_ptr<Clock> clock, bool virtualTime, double frameDelta = 1.0 / 60.0);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // The loop of this thread: the one created last and still alive.
    static MainLoop& Current();
    static MainLoop* CurrentOrNull();

    Clock& GetClock() { return *clock; }
    const Clock& GetClock() const { return *clock; }
    // The virtual clock, or null when the loop runs on real time.
    VirtualClock* GetVirtualClock();

    // Game time in seconds since the loop started; does not move while paused.
    double Time() const { return gameTime; }
    double DeltaTime() const { return deltaTime; }
    int64_t FrameCount() const { return frameCount; }
    double FrameDelta() const { return frameDelta; }
    // The delta time of one of the latest FRAME_HISTORY frames, so that work skipped in a frame can be
    // caught up later with the very same numbers.
    static constexpr int64_t FRAME_HISTORY = 1024;
    double DeltaTimeOf(int64_t frame) const { return deltaHistory[static_cast<size_t>(frame % FRAME_HISTORY)]; }
    // The game time of one of the latest FRAME_HISTORY frames.
    double TimeOf(int64_t frame) const { return timeHistory[static_cast<size_t>(frame % FRAME_HISTORY)]; }

    // The one thread-safe entry: runs on the main thread at the start of the next frame.
    void Post(std::function<void()> work);

    // Main-thread timers on game time. Cancel is safe for unknown or finished ids.
    Id After(double seconds, std::function<void()> fn);
    // Periodic: with firstTickAtOnce the first tick runs inside this call, else after one period.
    Id Every(double period, std::function<void()> fn, bool firstTickAtOnce);
    void Cancel(Id id);
    bool IsScheduled(Id id) const;

    // Runs once at the start of the next frame.
    void NextFrame(std::function<void()> fn);
    // Runs every frame in its phase until removed.
    Id AddFrameCallback(Phase phase, std::function<void()> fn);
    void RemoveFrameCallback(Id id);

    // Runs one frame after advancing time by one frame delta (virtual time).
    void RunFrame();
    // Virtual time: runs every timer and frame due within the next `seconds`, in time order.
    void Advance(double seconds);
    // Virtual time: advances frame by frame until the predicate holds or maxSeconds passed.
    bool AdvanceUntil(const std::function<bool()>& done, double maxSeconds);
    // Real time: runs until Quit, sleeping between frames.
    void Run();
    // Real time, for a front end that owns the loop: the timers due and one frame after elapsed seconds
    // of wall time (on virtual time: Advance).
    void Step(double elapsedSeconds);

    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    Id AddPauseListener(std::function<void(bool)> fn);
    void RemovePauseListener(Id id);

    // Ends the game as a quit would: the quit listeners run once, then Run() returns.
    void Quit();
    bool IsQuitting() const { return quitting; }
    Id AddQuitListener(std::function<void()> fn);
    void RemoveQuitListener(Id id);

private:
    struct Timer {
        Id id;
        double period;  // 0 for a one-shot timer
        std::function<void()> fn;
    };
    using TimerKey = std::pair<double, uint64_t>;  // due time, scheduling order

    void Schedule(double due, Timer timer);
    void FireNextTimer();
    void RunFrameAt(double time);
    void MoveTimeTo(double time);
    void DrainPosted();
    void DropRemovedFrameCallbacks();

    std::unique_ptr<Clock> clock;
    bool virtualTime;
    VirtualClock* virtualClock = nullptr;  // the clock itself when time is virtual
    double frameDelta;
    double gameTime = 0;
    double deltaTime = 0;
    double lastFrameTime = 0;
    int64_t frameCount = 0;
    std::array<double, FRAME_HISTORY> deltaHistory{};
    std::array<double, FRAME_HISTORY> timeHistory{};
    bool paused = false;
    bool quitting = false;
    // Shared by every loop, so an id held from an old loop never names a timer of a new one.
    static inline Id nextId = 1;
    uint64_t nextOrder = 1;

    std::map<TimerKey, Timer> timeline;
    std::unordered_map<Id, TimerKey> timerIndex;  // scheduled or firing timers
    Id firingTimer = 0;
    bool firingCancelled = false;

    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    std::vector<std::function<void()>> nextFrame;

    struct FrameCallback {
        Id id;
        Phase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<FrameCallback>> frameCallbacks;
    int runningPhases = 0;
    bool removedWhileRunning = false;
    std::vector<std::pair<Id, std::function<void(bool)>>> pauseListeners;
    std::vector<std::pair<Id, std::function<void()>>> quitListeners;

    MainLoop* previousCurrent;
};

}  // namespace engine
