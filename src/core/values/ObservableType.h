#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <utility>

#include "core/values/EnumNames.h"
#include "engine/Rx.h"
#include "engine/TypeName.h"

namespace game {

namespace detail {

// The text of a value held by an observable without a kind of its own.
template <class T>
std::string DefaultValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (HasEnumNames<T>) {
            return EnumToString(value);
        } else {
            return std::to_string(static_cast<int64_t>(value));
        }
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else if constexpr (requires {
                             { value.ToString() } -> std::convertible_to<std::string>;
                         }) {
        return value.ToString();
    } else {
        return engine::TypeName<T>();
    }
}

}  // namespace detail

// A held value whose every assignment is published, also one that does not change it. The value is
// guarded by one lock per value type, shared by every holder of that type; publishing happens after
// the lock is released, so a subscriber may read or assign again. Subscribers run synchronously, in
// subscription order, on the assigning thread (the main thread).
//
// Holders have identity (subscriptions refer to them): they are neither copied nor moved.
template <class T>
class ObservableType {
public:
    using ChangeEvent = std::function<void(T)>;

    explicit ObservableType(T initial) : val(initial), valueBehaviorSubject(val) {}
    virtual ~ObservableType() = default;
    ObservableType(const ObservableType&) = delete;
    ObservableType& operator=(const ObservableType&) = delete;

    virtual std::string ToString() const { return detail::DefaultValueText(Value()); }

    virtual void SetValue(const T& v) {
        {
            std::lock_guard<std::recursive_mutex> lock(c_lock());
            val = v;
        }
        triggerChangeListener(v);
    }

    virtual T Value() const {
        std::lock_guard<std::recursive_mutex> lock(c_lock());
        return val;
    }

    // With true: the last published value at once, then every later assignment. With false: only the
    // assignments made after subscribing.
    engine::rx::Observable<T> ChangeAsObservable(bool withLatestValue) const {
        auto stream = valueBehaviorSubject.AsObservable();
        return withLatestValue ? stream : stream.Skip(1);
    }

    // Never fired by the value itself: the owner signals with it that subscriptions should end.
    engine::rx::Subject<bool> cancelSubscriptions;

protected:
    // The lock of every holder of T, created when T is first used.
    static std::recursive_mutex& c_lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    void triggerChangeListener(const T& v) { valueBehaviorSubject.OnNext(v); }

    T val;
    engine::rx::BehaviorSubject<T> valueBehaviorSubject;
};

class Bool : public ObservableType<bool> {
public:
    explicit Bool(bool initial) : ObservableType(initial) {}
    std::string ToString() const override { return Value() ? "True" : "False"; }
};

class IntNumber : public ObservableType<int32_t> {
public:
    explicit IntNumber(int32_t initial) : ObservableType(initial) {}
    std::string ToString() const override { return std::to_string(Value()); }
    // The value read as seconds, in the short format with at most two units (1h1m for 3661).
    std::string ToTimeString() const;
};

class LongNumber : public ObservableType<int64_t> {
public:
    explicit LongNumber(int64_t initial) : ObservableType(initial) {}
    std::string ToString() const override { return std::to_string(Value()); }
    std::string ToTimeString() const;
};

class FloatNumber : public ObservableType<float> {
public:
    explicit FloatNumber(float initial) : ObservableType(initial) {}
    // Narrowed to float; beyond the float range the value becomes an infinity of the same sign.
    explicit FloatNumber(double initial);
    // From a JSON node read as a float: a number, a boolean (1 or 0) or a text in en-US number form;
    // anything else reads as 0.
    explicit FloatNumber(const nlohmann::ordered_json& node);

    // Rounded half to even: 2 decimals below 10, 1 below 100, none from there on; in the culture's form.
    std::string ToString() const override;
    // A JSON number node holding the value.
    operator nlohmann::ordered_json() const;
};

class DoubleNumber : public ObservableType<double> {
public:
    explicit DoubleNumber(double initial) : ObservableType(initial) {}
    // The shortest text that reads back as the same double, in the culture's form.
    std::string ToString() const override;
};

class StringType : public ObservableType<std::string> {
public:
    explicit StringType(std::string initial) : ObservableType(std::move(initial)) {}
    std::string ToString() const override { return Value(); }
};

// A double narrowed to float without undefined behaviour: beyond the float range it becomes an infinity
// of the same sign (as the hardware would round it), NaN stays NaN.
float NarrowToFloat(double value);

}  // namespace game
