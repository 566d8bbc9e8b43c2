#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/savegame/SavegameBinding.h"
#include "core/savegame/SavegameNode.h"
#include "core/values/EnumNames.h"
#include "core/values/EnumType.h"
#include "core/values/FiatFloatNumber.h"
#include "core/values/GigaNumber.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"

namespace game {

namespace detail {

// An observable kind bound to a savegame key. Construction, in this order: the kind with a neutral
// value, the stored node (or the default made from the initial value) taken as the value without
// the setter, published to the kind's subscribers, OnSave subscribed, the key registered.
//
// Traits give the neutral value, the stored form, the reading of a node (nothing when the node
// cannot be read as the kind: the initial value is used and logged), and whether unbinding fires
// the kind's cancel signal.
template <class Kind, class Traits>
class ObservableFromSavegame : public Kind, public SavegameBinding {
public:
    using ValueType = typename Traits::ValueType;

    ObservableFromSavegame(std::string key, const ValueType& initial, bool softPersistent)
        : Kind(Traits::Neutral(initial)), SavegameBinding(std::move(key)) {
        const Json fallback = Traits::ToNode(initial);
        const Json stored = ReadStored(fallback);
        std::optional<ValueType> read = Traits::FromNode(stored);
        if (!read) {
            ReportUnreadable(stored, Traits::EXPECTED, fallback);
            read = initial;
        }
        this->val = std::move(*read);
        this->triggerChangeListener(this->val);
        SubscribeAndRegister(softPersistent);
    }

protected:
    Json SavedNode() const override { return Traits::ToNode(this->Value()); }
    void AfterUnsubscribe() override {
        if constexpr (Traits::CANCELS_ON_UNSUBSCRIBE) this->cancelSubscriptions.OnNext(true);
    }
};

// Every number in the tree is a double, so numbers are stored as doubles from the start: the tree
// holds the same before and after a round trip through the file.
template <class T>
SavegameNode::Json NumberNode(T value) {
    return SavegameNode::Json(static_cast<double>(value));
}

struct BoolTraits {
    using ValueType = bool;
    static constexpr const char* EXPECTED = "a boolean";
    static constexpr bool CANCELS_ON_UNSUBSCRIBE = true;
    static bool Neutral(bool) { return false; }
    static SavegameNode::Json ToNode(bool v) { return v; }
    static std::optional<bool> FromNode(const SavegameNode::Json& n) { return SavegameNode::ToBool(n); }
};

struct IntTraits {
    using ValueType = int32_t;
    static constexpr const char* EXPECTED = "a number";
    static constexpr bool CANCELS_ON_UNSUBSCRIBE = true;
    static int32_t Neutral(int32_t) { return 0; }
    static SavegameNode::Json ToNode(int32_t v) { return NumberNode(v); }
    static std::optional<int32_t> FromNode(const SavegameNode::Json& n) { return SavegameNode::ToInt(n); }
};

struct LongTraits {
    using ValueType = int64_t;
    static constexpr const char* EXPECTED = "a number";
    static constexpr bool CANCELS_ON_UNSUBSCRIBE = true;
    static int64_t Neutral(int64_t) { return 0; }
    static SavegameNode::Json ToNode(int64_t v) { return NumberNode(v); }
    static std::optional<int64_t> FromNode(const SavegameNode::Json& n) { return SavegameNode::ToLong(n); }
};

struct FloatTraits {
    using ValueType = float;
    static constexpr const char* EXPECTED = "a number";
    static constexpr bool CANCELS_ON_UNSUBSCRIBE = true;
    static float Neutral(float) { return 0.0f; }
    static SavegameNode::Json ToNode(float v) { return NumberNode(v); }
    static std::optional<float> FromNode(const SavegameNode::Json& n) { return SavegameNode::ToFloat(n); }
};

struct DoubleTraits {
    using ValueType = double;
    static constexpr const char* EXPECTED = "a number";
    static constexpr bool CANCELS_ON_UNSUBSCRIBE = true;
    static double Neutral(double) { return 0.0; }
    static SavegameNode::Json ToNode(double v) { return v; }
    static std::optional<double> FromNode(const SavegameNode::Json& n) { return SavegameNode::ToDouble(n); }
};

// A stored JSON null is the null text of the original format; a C++ text cannot be null, so it
// reads as the empty text.
struct StringTraits {
    using ValueType = std::string;
    static constexpr const char* EXPECTED = "a text";
    static constexpr bool CANCELS_ON_UNSUBSCRIBE = true;
    static std::string Neutral(const std::string&) { return std::string(); }
    static SavegameNode::Json ToNode(const std::string& v) { return v; }
    static std::optional<std::string> FromNode(const SavegameNode::Json& n) {
        return n.is_null() ? std::string() : SavegameNode::ToText(n);
    }
};

template <class E>
struct EnumTraits {
    using ValueType = E;
    static constexpr const char* EXPECTED = "the name of an enumerator";
    static constexpr bool CANCELS_ON_UNSUBSCRIBE = true;
    static E Neutral(E initial) { return initial; }
    static SavegameNode::Json ToNode(E v) { return EnumToString(v); }
    // A name (case-sensitive) or a number as text; a stored null names nothing.
    static std::optional<E> FromNode(const SavegameNode::Json& n) {
        if (n.is_null()) return std::nullopt;
        return EnumTryParse<E>(SavegameNode::ToText(n));
    }
};

struct LargeNumberTraits {
    using ValueType = GigaNumber;
    static constexpr const char* EXPECTED = "a big number {\"value\", \"unity\"}";
    static constexpr bool CANCELS_ON_UNSUBSCRIBE = true;
    static GigaNumber Neutral(const GigaNumber&) { return GigaNumber(); }
    static SavegameNode::Json ToNode(const GigaNumber& v) { return v.ToJson(); }
    static std::optional<GigaNumber> FromNode(const SavegameNode::Json& n);
};

}  // namespace detail

class BoolFromSavegame : public detail::ObservableFromSavegame<Bool, detail::BoolTraits> {
public:
    using ObservableFromSavegame::ObservableFromSavegame;
};

class IntNumberFromSavegame : public detail::ObservableFromSavegame<IntNumber, detail::IntTraits> {
public:
    using ObservableFromSavegame::ObservableFromSavegame;
    // For a value that feeds arithmetic: a stored value outside min to max is taken as the nearest
    // bound (logged), so that no savegame can make that arithmetic overflow.
    IntNumberFromSavegame(std::string key, int32_t initial, bool softPersistent, int32_t min, int32_t max);
};

class LongNumberFromSavegame : public detail::ObservableFromSavegame<LongNumber, detail::LongTraits> {
public:
    using ObservableFromSavegame::ObservableFromSavegame;
};

class FloatNumberFromSavegame : public detail::ObservableFromSavegame<FloatNumber, detail::FloatTraits> {
public:
    using ObservableFromSavegame::ObservableFromSavegame;
};

class DoubleNumberFromSavegame : public detail::ObservableFromSavegame<DoubleNumber, detail::DoubleTraits> {
public:
    using ObservableFromSavegame::ObservableFromSavegame;
};

class StringTypeFromSavegame : public detail::ObservableFromSavegame<StringType, detail::StringTraits> {
public:
    using ObservableFromSavegame::ObservableFromSavegame;
};

// Stored by the enumerator's name, so renumbering an enumeration never changes a savegame.
template <class T>
class EnumFromSavegame : public detail::ObservableFromSavegame<EnumType<T>, detail::EnumTraits<T>> {
public:
    using detail::ObservableFromSavegame<EnumType<T>, detail::EnumTraits<T>>::ObservableFromSavegame;
};

class LargeNumberFromSavegame : public detail::ObservableFromSavegame<LargeNumber, detail::LargeNumberTraits> {
public:
    using ObservableFromSavegame::ObservableFromSavegame;
    // Zero by default, not soft-persistent.
    explicit LargeNumberFromSavegame(std::string key) : LargeNumberFromSavegame(std::move(key), GigaNumber(), false) {}
    // Not soft-persistent.
    LargeNumberFromSavegame(std::string key, double initial)
        : LargeNumberFromSavegame(std::move(key), GigaNumber(initial), false) {}
};

// An amount in euros; unbinding fires no cancel signal.
class FiatFloatNumberFromSavegame : public FiatFloatNumber, public SavegameBinding {
public:
    FiatFloatNumberFromSavegame(std::string key, float initial, bool softPersistent);

protected:
    Json SavedNode() const override { return detail::NumberNode(Value()); }
};

}  // namespace game
