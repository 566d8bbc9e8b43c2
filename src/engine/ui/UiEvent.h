#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/CallbackList.h"
#include "engine/Rx.h"

namespace engine {

namespace detail {
template <class... A>
struct EventValue {
    using type = rx::Unit;
};
template <class A>
struct EventValue<A> {
    using type = std::decay_t<A>;
};
}  // namespace detail

// The event of a widget (a click, a changed value): listeners run in the order added. A listener is added
// as a member function (removed by the same pair) or as a function (removed by the handle it returns).
template <class... Args>
class UiEvent {
public:
    using Handle = uint64_t;

    template <class C, class R>
    void AddListener(C* target, R (C::*method)(Args...)) {
        list.Add(target, method);
    }
    template <class C, class R>
    bool RemoveListener(C* target, R (C::*method)(Args...)) {
        return list.Remove(target, method);
    }
    Handle AddListener(std::function<void(Args...)> fn) {
        Handle handle = nextHandle++;
        list.Add(KeyOf(handle), std::move(fn));
        return handle;
    }
    bool RemoveListener(Handle handle) { return list.Remove(KeyOf(handle)); }
    void RemoveAllListeners() { list.Clear(); }
    size_t ListenerCount() const { return list.Count(); }

    void Invoke(Args... args) const { list.Invoke(args...); }

    // The event as a stream: subscribing adds a listener, disposing removes it. Values are the argument
    // of a one-argument event, rx::Unit for an event without arguments.
    auto AsObservable() requires(sizeof...(Args) <= 1) {
        using Value = typename detail::EventValue<Args...>::type;
        UiEvent* self = this;
        auto alive = token;
        return rx::Observable<Value>([self, alive](rx::Observer<Value> observer) {
            Handle handle = self->AddListener([observer](Args... args) {
                if constexpr (sizeof...(Args) == 0) {
                    observer.Next(rx::Unit{});
                } else {
                    observer.Next(args...);
                }
            });
            std::weak_ptr<int> weak = alive;
            return rx::Subscription([self, weak, handle] {
                if (weak.lock()) self->RemoveListener(handle);
            });
        });
    }

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

private:
    typename CallbackList<Args...>::Key KeyOf(Handle handle) const {
        auto key = CallbackList<Args...>::KeyOf(this, 0);
        static_assert(sizeof(Handle) <= sizeof(key.method));
        std::memcpy(key.method.data(), &handle, sizeof handle);
        return key;
    }

    CallbackList<Args...> list;
    Handle nextHandle = 1;
    // Lets streams outlive the event: their disposal then does nothing.
    std::shared_ptr<int> token = std::make_shared<int>(0);
};

}  // namespace engine
