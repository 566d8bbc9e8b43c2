/*
 * Keeps forgotten tasks alive until they end and builds waits that the main loop finishes. A map
 * owns each detached state, and a continuation on that state erases its entry. The loop's
 * callbacks hold waits only weakly, so a wait whose task nobody holds simply lapses.
 */
#include "engine/Task.h"

#include <map>

#include "engine/Log.h"
#include "engine/MainLoop.h"

namespace engine {
namespace {

std::map<uint64_t, std::shared_ptr<detail::TaskStateBase>>& Detached() {
    static std::map<uint64_t, std::shared_ptr<detail::TaskStateBase>> tasks;
    return tasks;
}

void LogFailure(const std::exception_ptr& error, const std::string& context) {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Unhandled exception in task" + (context.empty() ? std::string() : " '" + context + "'") + ": " + what);
}

std::shared_ptr<detail::TaskState<void>> NewState() { return std::make_shared<detail::TaskState<void>>(); }

}  // namespace

namespace detail {

void KeepDetached(std::shared_ptr<TaskStateBase> state, std::string context) {
    // Continuations run only from Finish, so one added to a finished state would never erase its
    // entry.
    if (state->done) {
        if (state->error) LogFailure(state->error, context);
        return;
    }
    static uint64_t nextId = 1;
    uint64_t id = nextId++;
    // A strong pointer in the continuation would make the state own itself, and
    // DestroyDetachedTasks could not free it.
    std::weak_ptr<TaskStateBase> weak = state;
    Detached()[id] = state;
    state->AddContinuation([id, weak, context = std::move(context)] {
        if (auto s = weak.lock()) {
            if (s->error) LogFailure(s->error, context);
        }
        // Finish() keeps the state alive until all continuations ran.
        Detached().erase(id);
    });
}

}  // namespace detail

void DestroyDetachedTasks() {
    // Ending one task can end others that it awaited; take them out one by one.
    while (!Detached().empty()) {
        auto node = Detached().begin();
        // The entry goes before the state is released, because destroying a coroutine frame runs
        // its locals' destructors, which may change the map.
        auto state = std::move(node->second);
        Detached().erase(node);
        state.reset();
    }
}

int DetachedTaskCount() { return static_cast<int>(Detached().size()); }

Task<void> Delay(double seconds) {
    if (seconds <= 0) return Task<void>::CompletedTask();
    auto state = NewState();
    std::weak_ptr<detail::TaskState<void>> weak = state;
    MainLoop::Current().After(seconds, [weak] {
        if (auto s = weak.lock()) {
            if (!s->done) s->Finish();
        }
    });
    return Task<void>(state);
}

Task<void> NextFrame() {
    auto state = NewState();
    std::weak_ptr<detail::TaskState<void>> weak = state;
    MainLoop::Current().NextFrame([weak] {
        if (auto s = weak.lock()) {
            if (!s->done) s->Finish();
        }
    });
    return Task<void>(state);
}

Task<void> WaitUntil(std::function<bool()> condition) {
    if (condition()) return Task<void>::CompletedTask();
    auto state = NewState();
    std::weak_ptr<detail::TaskState<void>> weak = state;
    auto& loop = MainLoop::Current();
    // Shared because the callback is built before AddFrameCallback returns the id it needs to
    // remove itself.
    auto id = std::make_shared<MainLoop::Id>(0);
    *id = loop.AddFrameCallback(MainLoop::Phase::Update, [weak, id, condition = std::move(condition)] {
        auto s = weak.lock();
        if (!s || s->done) {
            MainLoop::Current().RemoveFrameCallback(*id);
            return;
        }
        if (condition()) {
            MainLoop::Current().RemoveFrameCallback(*id);
            s->Finish();
        }
    });
    return Task<void>(state);
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    // Waiting in turn takes only as long as the slowest: delays of 1 and 3 seconds, started
    // together, end after 3. A failure is seen only when its turn comes, and later tasks are then
    // not awaited.
    for (auto& t : tasks) co_await t;
}

}  // namespace engine
