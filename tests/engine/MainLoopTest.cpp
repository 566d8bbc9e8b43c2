/*
 * Drives a main loop by hand and checks in what order timers, posted work, frame callbacks and
 * listeners run, and what pausing, cancelling and quitting do to them. Callbacks append to local
 * logs or bump local counters, which are compared once the loop has been moved by Advance,
 * RunFrame or Step. The last test uses a real clock and passes in the elapsed time itself, while
 * the others give the loop a frame interval.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MainLoop.h"

using engine::MainLoop;

namespace {

struct Recorder {
    std::vector<std::string> events;
    // Must be set before the first Add, which reads the loop's time without a null check.
    MainLoop* loop = nullptr;
    // std::to_string prints a double with six decimals, so an event at 0.5 ends in "@0.500000".
    void Add(const std::string& what) { events.push_back(what + "@" + std::to_string(loop->Time())); }
};

}  // namespace

TEST(MainLoopTest, TimersIntervalsAndFramesRunInTimeOrder) {
    MainLoop loop(0.5);  // frames at 0.5, 1.0, 1.5 ...
    Recorder r{{}, &loop};
    loop.AddFrameCallback(MainLoop::Phase::Update, [&] { r.Add("frame"); });
    loop.After(1.0, [&] { r.Add("after"); });
    loop.Every(0.75, [&] { r.Add("every"); }, /*firstTickAtOnce=*/true);
    loop.Every(0.75, [&] { r.Add("interval"); }, /*firstTickAtOnce=*/false);
    // Stops between the frames at 1.5 and 2.0, so the loop's time has to reach 1.6 without a
    // fourth frame.
    loop.Advance(1.6);
    std::vector<std::string> expected = {
        "every@0.000000",  // at once, inside the call
        "frame@0.500000",
        "every@0.750000",  "interval@0.750000",  // same instant: in scheduling order
        "after@1.000000",  "frame@1.000000",     // a timer due with a frame runs first
        "every@1.500000",  "interval@1.500000", "frame@1.500000",
    };
    EXPECT_EQ(r.events, expected);
    EXPECT_DOUBLE_EQ(loop.Time(), 1.6);
}

TEST(MainLoopTest, CancelledAndSelfCancellingTimersStop) {
    MainLoop loop(0.1);
    int a = 0, b = 0, c = 0;
    auto idA = loop.Every(1.0, [&] { ++a; }, false);
    // Declared apart from the call because the callback reads it by reference. The first tick
    // comes a second later, when the id has been stored.
    MainLoop::Id idB = 0;
    idB = loop.Every(1.0, [&] {
        if (++b == 2) loop.Cancel(idB);
    }, false);
    auto idC = loop.Every(1.0, [&] { ++c; }, true);
    loop.Cancel(idC);
    loop.Advance(2.5);
    loop.Cancel(idA);
    loop.Advance(3.0);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(loop.IsScheduled(idA));
    loop.Cancel(12345);  // unknown ids are fine
}

TEST(MainLoopTest, PausedAppKeepsTimeAndTimersStillButTheClockMoves) {
    MainLoop loop(0.25);
    int ticks = 0;
    std::vector<bool> pauses;
    loop.AddPauseListener([&](bool p) { pauses.push_back(p); });
    loop.Every(1.0, [&] { ++ticks; }, false);
    loop.Advance(2.0);
    double utcBefore = loop.GetClock().UtcNow();
    loop.SetPaused(true);
    loop.SetPaused(true);  // no second notification
    loop.Advance(100.0);
    EXPECT_EQ(ticks, 2);
    EXPECT_DOUBLE_EQ(loop.Time(), 2.0);
    EXPECT_DOUBLE_EQ(loop.GetClock().UtcNow() - utcBefore, 100.0);
    loop.SetPaused(false);
    // The next tick was due at 3.0 on the loop's time. The 100 paused seconds don't count towards
    // it, so one more second gives exactly one tick.
    loop.Advance(1.0);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST(MainLoopTest, PostedWorkRunsAtTheNextFrameAndQuitRunsListenersOnce) {
    MainLoop loop(0.5);
    std::vector<std::string> order;
    loop.Post([&] { order.push_back("posted"); });
    loop.NextFrame([&] { order.push_back("next-frame"); });
    // Registered before the Update callback but expected after it: the phase decides the order,
    // not the registration.
    loop.AddFrameCallback(MainLoop::Phase::LateUpdate, [&] { order.push_back("late"); });
    loop.AddFrameCallback(MainLoop::Phase::Update, [&] { order.push_back("update"); });
    EXPECT_TRUE(order.empty());
    loop.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "next-frame", "update", "late"}));

    int quits = 0;
    loop.AddQuitListener([&] { ++quits; });
    loop.Quit();
    loop.Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(loop.IsQuitting());
}

// A front end that owns the loop steps it by the wall time that passed: the due timers, then one frame.
TEST(MainLoopTest, ARealTimeStepRunsTheDueTimersAndOneFrame) {
    MainLoop loop(std::make_unique<engine::RealClock>(), false);
    Recorder r{{}, &loop};
    loop.After(0.3, [&] { r.Add("timer"); });
    loop.After(0.7, [&] { r.Add("late"); });
    loop.AddFrameCallback(MainLoop::Phase::Update, [&] { r.Add("frame"); });
    loop.Step(0.5);
    EXPECT_EQ(r.events, (std::vector<std::string>{"timer@0.300000", "frame@0.500000"}));
    EXPECT_EQ(loop.FrameCount(), 1);
    loop.SetPaused(true);
    loop.Step(1);
    EXPECT_EQ(loop.Time(), 0.5);
    loop.SetPaused(false);
    loop.Quit();
    loop.Step(1);
    EXPECT_EQ(loop.FrameCount(), 1);
}
