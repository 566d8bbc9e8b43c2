/*
 * Runs coroutines returning Task<T> against a MainLoop whose time moves only through Advance or
 * RunFrame, so no test waits on a real clock. A coroutine runs at once up to its first unfinished
 * wait; the rest runs in a later frame or inside TrySetResult. Each test builds its loop before it
 * starts a task.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Task.h"

using engine::Task;

namespace {

Task<int> Immediate(int v) { co_return v; }

Task<int> AfterDelay(double seconds, int v) {
    co_await engine::Delay(seconds);
    co_return v;
}

// The wait comes first so that the exception is thrown in a later frame, when the caller already
// holds the task.
Task<void> Throws() {
    co_await engine::Delay(1.0);
    throw std::runtime_error("boom");
}

}  // namespace

TEST(TaskTest, CompletedTasksContinueInline) {
    engine::MainLoop loop;
    std::vector<std::string> steps;
    auto outer = [&]() -> Task<void> {
        steps.push_back("start");
        int a = co_await Immediate(1);
        int b = co_await Immediate(2);
        co_await Task<void>::CompletedTask();
        steps.push_back("sum " + std::to_string(a + b));
    };
    Task<void> t = outer();
    // Everything ran inside the call: no frame, no timer was needed.
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "sum 3"}));
}

TEST(TaskTest, DelaysContinueOnTheLoopInTimeOrder) {
    engine::MainLoop loop(0.1);
    std::vector<int> order;
    auto waiter = [&](double s, int v) -> Task<void> {
        int got = co_await AfterDelay(s, v);
        order.push_back(got);
    };
    // Started longest first, so finishing order differs from starting order. The zero delay ends
    // inside the call; 1.5 s then passes b's wait only, and 2.5 s in total passes a's.
    Task<void> a = waiter(2.0, 2);
    Task<void> b = waiter(1.0, 1);
    Task<void> c = waiter(0.0, 0);
    EXPECT_EQ(order, (std::vector<int>{0}));
    loop.Advance(1.5);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    EXPECT_FALSE(a.IsCompleted());
    loop.Advance(1.0);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted() && c.IsCompleted());
}

TEST(TaskTest, ExceptionReachesTheAwaiter) {
    engine::MainLoop loop;
    std::string caught;
    auto awaiter = [&]() -> Task<void> {
        try {
            co_await Throws();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    Task<void> t = awaiter();
    loop.Advance(1.0);
    EXPECT_EQ(caught, "boom");
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FALSE(t.IsFaulted());

    // A new call waits its own second from the time already reached, hence another Advance. With
    // no awaiter, the exception stays in the task until Result throws it.
    Task<void> direct = Throws();
    loop.Advance(1.0);
    EXPECT_TRUE(direct.IsFaulted());
    EXPECT_THROW(direct.Result(), std::runtime_error);
}

TEST(TaskTest, ForgottenTasksRunToTheirEndAndLogFailures) {
    engine::LogCapture log;
    engine::MainLoop loop;
    int done = 0;
    // The captures live in the lambda object, not in the coroutine, so work must outlive the wait.
    auto work = [&]() -> Task<void> {
        co_await engine::Delay(1.0);
        ++done;
    };
    engine::Forget(work());
    engine::Forget(Throws(), "start-up");
    EXPECT_EQ(engine::DetachedTaskCount(), 2);
    loop.Advance(1.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine::DetachedTaskCount(), 0);
    EXPECT_TRUE(log.Contains("Unhandled exception in task 'start-up': boom"));
}

TEST(TaskTest, DroppingTheLastCopyEndsAPendingCoroutine) {
    engine::MainLoop loop;
    bool resumed = false;
    {
        auto work = [&]() -> Task<void> {
            co_await engine::Delay(1.0);
            resumed = true;
        };
        // Leaving the block destroys t before work, so the coroutine ends before the captures it
        // uses.
        Task<void> t = work();
    }
    loop.Advance(2.0);
    EXPECT_FALSE(resumed);
}

TEST(TaskTest, CompletionSourceWakesEveryAwaiterOnce) {
    engine::MainLoop loop;
    engine::TaskCompletionSource<std::string> source;
    std::vector<std::string> got;
    // Taken by value, who is kept with the suspended coroutine; a reference would outlive the
    // temporary it names.
    auto awaiter = [&](std::string who) -> Task<void> {
        std::string v = co_await source.GetTask();
        got.push_back(who + ":" + v);
    };
    Task<void> a = awaiter("a");
    Task<void> b = awaiter("b");
    EXPECT_TRUE(got.empty());
    // Both waiters resume before this returns, in the order they began waiting. A second result is
    // refused and wakes nobody.
    EXPECT_TRUE(source.TrySetResult(std::string("ready")));
    EXPECT_FALSE(source.TrySetResult(std::string("again")));
    EXPECT_EQ(got, (std::vector<std::string>{"a:ready", "b:ready"}));
}

TEST(TaskTest, WaitUntilAndNextFrameFollowFrames) {
    engine::MainLoop loop(0.5);
    int counter = 0;
    loop.AddFrameCallback(engine::MainLoop::Phase::Update, [&] { ++counter; });
    Task<void> until = engine::WaitUntil([&] { return counter >= 3; });
    Task<void> next = engine::NextFrame();
    EXPECT_FALSE(next.IsCompleted());
    loop.RunFrame();
    EXPECT_TRUE(next.IsCompleted());
    EXPECT_FALSE(until.IsCompleted());
    // Two frames of 0.5 s take counter from 1 to 3, which ends the wait within this call.
    loop.Advance(1.0);
    EXPECT_TRUE(until.IsCompleted());
    EXPECT_EQ(counter, 3);
}
