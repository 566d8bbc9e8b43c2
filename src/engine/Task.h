#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T = void>
class Task;

namespace detail {

// Shared by every copy of a task: its outcome, who waits for it and, for a coroutine, its frame.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    virtual ~TaskStateBase() {
        if (frame) frame.destroy();
    }

    bool done = false;
    std::exception_ptr error;
    std::coroutine_handle<> frame;  // owned: a task that nobody holds any more ends its coroutine

    uint64_t AddContinuation(std::function<void()> fn) {
        uint64_t id = nextId++;
        continuations.emplace_back(id, std::move(fn));
        return id;
    }
    void RemoveContinuation(uint64_t id) {
        for (auto it = continuations.begin(); it != continuations.end(); ++it) {
            if (it->first == id) {
                continuations.erase(it);
                return;
            }
        }
    }
    // Marks the task done and runs what waits for it, inline, in the order they came.
    void Finish() {
        auto keepAlive = shared_from_this();
        done = true;
        auto waiting = std::move(continuations);
        continuations.clear();
        for (auto& c : waiting) c.second();
    }

private:
    std::vector<std::pair<uint64_t, std::function<void()>>> continuations;
    uint64_t nextId = 1;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> : public TaskStateBase {};

template <class T>
struct PromiseBase {
    // Not owning: the state owns the frame, and some task holds the state while the frame runs.
    TaskState<T>* state = nullptr;
    // Starts at once, like a method call: the body runs until its first real wait.
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            // Finish keeps the state alive while continuations run; one of them may destroy this
            // frame, so nothing here is touched afterwards.
            h.promise().state->Finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
};

}  // namespace detail

// Thrown by Result() and by co_await on a task that was abandoned before it finished.
class TaskAbandoned : public std::runtime_error {
public:
    TaskAbandoned() : std::runtime_error("task abandoned") {}
};

namespace detail {

// What awaiting a task does, whatever its result type.
template <class T>
struct AwaiterBase {
    std::shared_ptr<TaskState<T>> state;
    uint64_t continuation = 0;

    explicit AwaiterBase(std::shared_ptr<TaskState<T>> s) : state(std::move(s)) {}
    AwaiterBase(const AwaiterBase&) = delete;
    AwaiterBase& operator=(const AwaiterBase&) = delete;
    ~AwaiterBase() {
        if (continuation && state) state->RemoveContinuation(continuation);
    }
    bool await_ready() const noexcept { return !state || state->done; }
    void await_suspend(std::coroutine_handle<> h) {
        continuation = state->AddContinuation([this, h] {
            continuation = 0;
            h.resume();
        });
    }
    void RethrowIfFaulted() const {
        if (!state) throw TaskAbandoned();
        if (state->error) std::rethrow_exception(state->error);
    }
};

// The part of a task that does not depend on its result type.
template <class Self, class T>
class TaskBase {
public:
    using State = TaskState<T>;

    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<State> s) : state(std::move(s)) {}

    static Self FromException(std::exception_ptr e) {
        auto s = std::make_shared<State>();
        s->error = e;
        s->done = true;
        return Self(s);
    }

    bool IsValid() const { return state != nullptr; }
    bool IsCompleted() const { return state && state->done; }
    bool IsFaulted() const { return state && state->done && state->error; }
    std::exception_ptr Error() const { return state ? state->error : nullptr; }
    const std::shared_ptr<State>& GetState() const { return state; }

    // Calls fn once the task is done (at once when it is).
    void ContinueWith(std::function<void(const Self&)> fn) const {
        if (!state) return;
        if (state->done) {
            fn(Self(state));
            return;
        }
        // Weak: a continuation held by the task itself must not keep the task alive.
        std::weak_ptr<State> weak = state;
        state->AddContinuation([weak, fn = std::move(fn)] {
            if (auto s = weak.lock()) fn(Self(s));
        });
    }

protected:
    void CheckCompleted() const {
        if (!IsCompleted()) throw std::logic_error("task is not completed");
        if (state->error) std::rethrow_exception(state->error);
    }

    std::shared_ptr<State> state;
};

}  // namespace detail

// An awaitable result that may already be there. Coroutines returning Task start at once and run
// until their first wait; awaiting a finished task continues inline; a task's continuations run on
// the thread that finishes it (always the main thread in this game); an exception inside the task
// reaches whoever awaits it. Copies share one task. When the last copy goes away an unfinished
// coroutine is destroyed, so hand fire-and-forget tasks to Forget().
template <class T>
class [[nodiscard]] Task : public detail::TaskBase<Task<T>, T> {
    using Base = detail::TaskBase<Task<T>, T>;

public:
    using State = typename Base::State;

    struct promise_type : detail::PromiseBase<T> {
        Task get_return_object() {
            auto s = std::make_shared<State>();
            s->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            this->state = s.get();
            return Task(std::move(s));
        }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : Base(std::move(s)) {}

    static Task FromResult(T value) {
        auto s = std::make_shared<State>();
        s->value.emplace(std::move(value));
        s->done = true;
        return Task(s);
    }

    // The result of a finished task; rethrows its exception.
    const T& Result() const {
        this->CheckCompleted();
        return *this->state->value;
    }

    struct Awaiter : detail::AwaiterBase<T> {
        using detail::AwaiterBase<T>::AwaiterBase;
        T await_resume() {
            this->RethrowIfFaulted();
            return *this->state->value;
        }
    };
    Awaiter operator co_await() const { return Awaiter(this->state); }
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskBase<Task<void>, void> {
    using Base = detail::TaskBase<Task<void>, void>;

public:
    using State = Base::State;

    struct promise_type : detail::PromiseBase<void> {
        Task get_return_object() {
            auto s = std::make_shared<State>();
            s->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            this->state = s.get();
            return Task(std::move(s));
        }
        void return_void() {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : Base(std::move(s)) {}

    static Task CompletedTask() {
        auto s = std::make_shared<State>();
        s->done = true;
        return Task(s);
    }

    void Result() const { CheckCompleted(); }

    struct Awaiter : detail::AwaiterBase<void> {
        using detail::AwaiterBase<void>::AwaiterBase;
        // An abandoned (invalid) task counts as done for a void await.
        void await_resume() {
            if (state && state->error) std::rethrow_exception(state->error);
        }
    };
    Awaiter operator co_await() const { return Awaiter(state); }
};

// A task finished by hand (the counterpart of a completion source).
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state(std::make_shared<typename Task<T>::State>()) {}

    Task<T> GetTask() const { return Task<T>(state); }
    bool IsCompleted() const { return state->done; }

    template <class U = T>
    bool TrySetResult(U&& value)
        requires(!std::is_void_v<T>)
    {
        if (state->done) return false;
        state->value.emplace(std::forward<U>(value));
        state->Finish();
        return true;
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (state->done) return false;
        state->Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (state->done) return false;
        state->error = e;
        state->Finish();
        return true;
    }

private:
    std::shared_ptr<typename Task<T>::State> state;
};

namespace detail {
void KeepDetached(std::shared_ptr<TaskStateBase> state, std::string context);
}

// Lets a task run to its end with nobody awaiting it; an exception it ends with is logged.
template <class T>
void Forget(const Task<T>& task, std::string context = "") {
    if (!task.IsValid()) return;
    detail::KeepDetached(task.GetState(), std::move(context));
}

// Ends every task handed to Forget that is still running (the main loop does so when it goes away).
void DestroyDetachedTasks();
int DetachedTaskCount();

// Completes after the given seconds of game time on the current main loop (at once for 0 or less).
Task<void> Delay(double seconds);
// Completes at the start of the next frame.
Task<void> NextFrame();
// Completes at the first frame at which the condition holds (at once when it already does).
Task<void> WaitUntil(std::function<bool()> condition);
// Completes when every task has completed; the first failure is rethrown to the awaiter.
Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace engine
