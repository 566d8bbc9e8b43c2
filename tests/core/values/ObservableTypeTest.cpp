/*
 * Checks the observable value holders: what they publish and when, how they lock, and how they
 * turn into text and JSON. A typed suite runs the same publishing checks on each kind, fed by the
 * Values pairs, and single tests cover what is special to one kind, such as the decrements of
 * LargeNumber or the names of EnumType. Subscribers mostly append to a vector, so a test compares
 * the whole sequence of published values and not just the last one. Tests that change the decimal
 * separator use a fixture that restores it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/values/EnumNames.h"
#include "core/values/EnumType.h"
#include "core/values/FiatFloatNumber.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"
#include "core/values/SortedSetType.h"
#include "engine/Log.h"
#include "engine/Rx.h"
#include "engine/Settings.h"

namespace game {
namespace observable_test {
// The gap between 1 and 5 is needed: the tests cast 3 to this type to get a value that has no
// name.
enum class Fruit : int32_t { Lemon = 0, Cherry = 1, Mango = 5 };
}  // namespace observable_test

// The specialisation has to stand in the namespace of the template, outside the unnamed one below,
// and ahead of the first use of EnumType<Fruit>.
template <>
struct EnumNames<observable_test::Fruit> {
    using Fruit = observable_test::Fruit;
    static constexpr EnumEntry<Fruit> entries[] = {
        {Fruit::Lemon, "Lemon"}, {Fruit::Cherry, "Cherry"}, {Fruit::Mango, "Mango"}};
};

namespace {

using engine::rx::Subscription;
using observable_test::Fruit;

// Two distinct values per kind, so every kind runs the same publishing checks.
template <class C>
struct Values;
template <>
struct Values<Bool> {
    static bool A() { return false; }
    static bool B() { return true; }
};
template <>
struct Values<IntNumber> {
    static int32_t A() { return 3; }
    static int32_t B() { return -7; }
};
template <>
struct Values<LongNumber> {
    static int64_t A() { return 1; }
    // 2 to the power of 40 does not fit into 32 bits, so a holder that narrowed its value on the
    // way would fail.
    static int64_t B() { return int64_t{1} << 40; }
};
template <>
struct Values<FloatNumber> {
    static float A() { return 0.5f; }
    static float B() { return 2.25f; }
};
template <>
struct Values<DoubleNumber> {
    static double A() { return 0.1; }
    // Far beyond the range of float, for the same reason.
    static double B() { return 1e300; }
};
template <>
struct Values<StringType> {
    static std::string A() { return "a"; }
    static std::string B() { return "bee"; }
};
template <>
struct Values<LargeNumber> {
    static GigaNumber A() { return GigaNumber(1.5, 1); }
    static GigaNumber B() { return GigaNumber(7.0, 40); }
};
template <>
struct Values<EnumType<Fruit>> {
    static Fruit A() { return Fruit::Lemon; }
    static Fruit B() { return Fruit::Mango; }
};

// Empty on purpose: a typed suite needs a class template to instantiate for each entry of Kinds,
// and the tests find that entry as TypeParam.
template <class Holder>
class ObservableKindTest : public ::testing::Test {};

using Kinds = ::testing::Types<Bool, IntNumber, LongNumber, FloatNumber, DoubleNumber, StringType,
                               LargeNumber, EnumType<Fruit>>;
TYPED_TEST_SUITE(ObservableKindTest, Kinds);

// Assigning is itself the event: no comparison with the old value filters it, so three assignments
// give three publications even though two of them change nothing. The flag only decides whether
// the current value is delivered first, at the moment of subscribing.
TYPED_TEST(ObservableKindTest, EveryAssignmentPublishesAndOnlyTheFlagReplaysTheCurrentValue) {
    using Holder = TypeParam;
    using T = std::decay_t<decltype(Values<Holder>::A())>;
    const T a = Values<Holder>::A();
    const T b = Values<Holder>::B();
    Holder holder(a);

    // Declared ahead of the subscriptions, so the vectors are destroyed after them and the lambdas
    // never hold a reference to a dead one.
    std::vector<T> withLatest, changesOnly;
    Subscription s1 = holder.ChangeAsObservable(true).Subscribe([&](const T& v) { withLatest.push_back(v); });
    Subscription s2 =
        holder.ChangeAsObservable(false).Subscribe([&](const T& v) { changesOnly.push_back(v); });
    EXPECT_EQ(withLatest, std::vector<T>{a});
    EXPECT_TRUE(changesOnly.empty());

    holder.SetValue(a);  // unchanged, still published
    holder.SetValue(b);
    holder.SetValue(b);
    EXPECT_EQ(withLatest, (std::vector<T>{a, a, b, b}));
    EXPECT_EQ(changesOnly, (std::vector<T>{a, b, b}));
    EXPECT_EQ(holder.Value(), b);

    // A late subscriber with the flag gets the last published value first.
    std::vector<T> late;
    Subscription s3 = holder.ChangeAsObservable(true).Subscribe([&](const T& v) { late.push_back(v); });
    EXPECT_EQ(late, std::vector<T>{b});
}

// Exposes the class-wide lock of a value type to probe it from another thread.
template <class T>
struct LockProbe : ObservableType<T> {
    LockProbe() : ObservableType<T>(T{}) {}
    // Whether another thread could take the lock of T right now.
    static bool FreeForOthers() {
        bool taken = false;
        // The probe needs a thread of its own. The calling thread may be the one holding the lock,
        // and try_lock from the owner gives no usable answer.
        std::thread other([&] {
            taken = ObservableType<T>::c_lock().try_lock();
            // Released by the thread that took it, as a mutex requires, so that probing leaves the
            // lock as it was.
            if (taken) ObservableType<T>::c_lock().unlock();
        });
        // Joining comes before the read of the result; it orders the write in the other thread
        // ahead of the return.
        other.join();
        return taken;
    }
};

TEST(ObservableTypeTest, PublishesAfterReleasingTheLockSoSubscribersCanReadAndAssign) {
    IntNumber number(1);
    std::vector<std::string> seen;
    Subscription s = number.ChangeAsObservable(false).Subscribe([&](const int32_t& v) {
        seen.push_back(std::to_string(v) + (LockProbe<int32_t>::FreeForOthers() ? " free" : " held") +
                       " read " + std::to_string(number.Value()));
        // The condition ends the recursion: assigning 2 records its entry and assigns 3 from
        // inside the callback, and that nested publication records the second entry and assigns
        // nothing more.
        if (v == 2) number.SetValue(3);  // assigning from a subscriber reaches everyone again
    });
    number.SetValue(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"2 free read 2", "3 free read 3"}));

    LargeNumber money(10.0);
    std::vector<bool> freeWhilePublishing;
    Subscription m = money.ChangeAsObservable(false).Subscribe(
        [&](const GigaNumber&) { freeWhilePublishing.push_back(LockProbe<GigaNumber>::FreeForOthers()); });
    // Both decrement methods change the value under the lock as well, so each must release it
    // before publishing: 10 goes to 6 here and to 5 on the next line, with one publication apiece.
    EXPECT_TRUE(money.CheckAndDecrement(GigaNumber(4.0)));
    money.DecrementToZero(GigaNumber(1.0));
    EXPECT_EQ(freeWhilePublishing, (std::vector<bool>{true, true}));
}

// A refused decrement leaves the value alone but still publishes it, so 10 - 11 returns false and
// subscribers receive 10 again. Subscribers therefore cannot take a publication as proof that
// something was paid.
TEST(ObservableTypeTest, CheckAndDecrementTakesOnlyWhatTheValueCoversAndAlwaysPublishes) {
    struct Case {
        double value, amount;
        bool taken;
        double after;
    };
    const Case cases[] = {
        {10, 3, true, 7},
        {10, 10, true, 0},
        {10, 11, false, 10},
        {0, 0.5, false, 0},  // numbers below 1 are not ordered against zero: not affordable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " - " + std::to_string(c.amount));
        LargeNumber number(c.value);
        std::vector<GigaNumber> published;
        Subscription s =
            number.ChangeAsObservable(false).Subscribe([&](const GigaNumber& v) { published.push_back(v); });
        EXPECT_EQ(number.CheckAndDecrement(GigaNumber(c.amount)), c.taken);
        EXPECT_EQ(number.Value(), GigaNumber(c.after));
        // Stops the test on a wrong count, because the next line reads the first element and would
        // go out of bounds on an empty vector.
        ASSERT_EQ(published.size(), 1u);
        EXPECT_EQ(published[0], GigaNumber(c.after));
    }
}

// The return value is what was really taken, not what was asked: 25 from 10 returns 10 and leaves
// 0, and -4 returns 0 and leaves 10. A caller that grants something for the amount has to use the
// returned number. Each call publishes once, even when nothing was taken.
TEST(ObservableTypeTest, DecrementToZeroTakesAtMostTheValueAndNeverANegativeAmount) {
    struct Case {
        double value, amount, taken, after;
    };
    const Case cases[] = {
        {10, 3, 3, 7},        {10, 25, 10, 0},  // more than held: all of it, zero left
        {10, 0, 0, 10},                         // nothing asked: nothing taken
        {10, -4, 0, 10},                        // a negative amount adds nothing
        {2500, 1e6, 2500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " - " + std::to_string(c.amount));
        LargeNumber number(c.value);
        int publications = 0;
        Subscription s =
            number.ChangeAsObservable(false).Subscribe([&](const GigaNumber&) { ++publications; });
        EXPECT_EQ(number.DecrementToZero(GigaNumber(c.amount)), GigaNumber(c.taken));
        EXPECT_EQ(number.Value(), GigaNumber(c.after));
        EXPECT_TRUE(number.Value().IsZero() == (c.after == 0));
        EXPECT_EQ(publications, 1);
    }
}

TEST(ObservableTypeTest, LargeNumberTexts) {
    EXPECT_EQ(LargeNumber().ToString(), "0");
    EXPECT_EQ(LargeNumber(1500.0).ToString(), "1.5k");
    EXPECT_EQ(LargeNumber(GigaNumber(5.0, 5)).ToString(), "5aa");
}

// The wrong type argument compiles and is only rejected when the constructor runs. The exact
// message is part of the check, and turning it into a compile-time assertion would stop this file
// from building.
TEST(ObservableTypeTest, EnumTypeOverANonEnumerationFailsAtConstruction) {
    try {
        EnumType<int32_t> notAnEnum(3);
        FAIL() << "constructed";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "T must be an enumerated type");
    }
}

TEST(ObservableTypeTest, EnumTypeShowsNamesAndFallsBackToTheNumber) {
    EnumType<Fruit> fruit(Fruit::Cherry);
    // The base class reference gives access to the name as a string without knowing the
    // enumeration, which is how holders of different enumerations can be treated alike.
    EnumUnifier& unified = fruit;
    EXPECT_EQ(fruit.ToString(), "Cherry");
    EXPECT_EQ(unified.GetUnifiedValue(), "Cherry");

    std::vector<std::string> names;
    Subscription s = unified.UnifiedChangeAsObservable(true)
                         .TakeUntil(unified.GetCancelSubscriptions().AsObservable())
                         .Subscribe([&](const std::string& v) { names.push_back(v); });
    // After detaching, the handle no longer governs the subscription, so the cancel signal below
    // is what has to end it.
    s.Detach();  // ends with the owner's cancel signal
    fruit.SetValue(Fruit::Mango);
    fruit.SetValue(static_cast<Fruit>(3));  // no enumerator has 3
    EXPECT_EQ(fruit.ToString(), "3");
    // From here on TakeUntil closes the stream: the assignment of Lemon still changes the holder,
    // but its name must not show up in the list.
    fruit.cancelSubscriptions.OnNext(true);
    fruit.SetValue(Fruit::Lemon);
    EXPECT_EQ(names, (std::vector<std::string>{"Cherry", "Mango", "3"}));
}

TEST(ObservableTypeTest, EnumNamesParseExactNamesAndNumbers) {
    struct Case {
        const char* text;
        std::optional<Fruit> expected;
    };
    // Any number within the underlying type is accepted, whether or not an enumerator has it, so
    // 42 parses to a nameless value. One leading sign is allowed, and the whole text must be used
    // up, which rules out "1x". Failure gives an empty optional, not the enumerator with value 0.
    const Case cases[] = {
        {"Mango", Fruit::Mango},
        {"mango", std::nullopt},  // names are case-sensitive
        {"1", Fruit::Cherry},
        {"+5", Fruit::Mango},
        {"-2", static_cast<Fruit>(-2)},
        {"42", static_cast<Fruit>(42)},
        {"", std::nullopt},
        {"1x", std::nullopt},
        {"++1", std::nullopt},
        {"99999999999", std::nullopt},  // beyond the underlying type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EnumTryParse<Fruit>(c.text), c.expected);
    }
    // A nameless value is written as its number, a form the parser accepts, so such values survive
    // being stored as text.
    EXPECT_EQ(EnumToString(static_cast<Fruit>(-2)), "-2");
    EXPECT_EQ(EnumTryParse<Fruit>(EnumToString(Fruit::Lemon)), Fruit::Lemon);
}

class ObservableTextTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Settings::Reset(); }
};

TEST_F(ObservableTextTest, FloatNumberTextsRoundHalfToEvenByMagnitude) {
    struct Case {
        float value;
        const char* text;
    };
    // Positive values below 10 show up to two decimals, those below 100 one and larger ones none,
    // so 1234.5 loses its half and 9.996 rounds up to 10. 12.25, 0.125 and 1234.5 are exact in
    // binary and thus true ties, which go to the even digit. Unlike GigaNumber, values below 1 are
    // not shown as 0.
    const Case cases[] = {
        {12.25f, "12.2"}, {0.125f, "0.12"}, {1234.5f, "1234"}, {9.996f, "10"},    {2.5f, "2.5"},
        {0.0f, "0"},      {-1.005f, "-1"},  {99.96f, "100"},   {-500.0f, "-500"}, {1e7f, "10000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatNumber(c.value).ToString(), c.text);
    }
    engine::Settings::Current().decimalSeparator = ',';
    EXPECT_EQ(FloatNumber(1.5f).ToString(), "1,5");
}

TEST_F(ObservableTextTest, FiatFloatNumberTextsPutTheAbbreviationBeforeTheAmount) {
    using C = FiatFloatNumber::Currency;
    struct Case {
        C currency;
        float amount;
        const char* text;
        const char* name;
    };
    // Prices keep up to two decimals at any size, so 1234.567 gives 1234.57 where FloatNumber
    // would drop them. Three of the currencies share "$", so the text does not identify the
    // currency; the name does. A value outside the enumeration has no prefix, and its name is the
    // number.
    const Case cases[] = {
        {C::CanadianDollar, 1.5f, "$1.5", "CanadianDollar"},
        {C::Euro, 4.99f, "€4.99", "Euro"},
        {C::SwissFranc, 12.5f, "CHF12.5", "SwissFranc"},
        {C::PoundSterling, 0.125f, "£0.12", "PoundSterling"},
        {C::RussianRuble, 199.0f, "₽199", "RussianRuble"},
        {C::USDollar, 1234.567f, "$1234.57", "USDollar"},
        {C::AustralianDollar, 10.0f, "$10", "AustralianDollar"},
        {static_cast<C>(9), 2.0f, "2", "9"},  // unknown currency: kept, no abbreviation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FiatFloatNumber price(c.amount, c.currency);
        EXPECT_EQ(price.ToString(), c.text);
        EXPECT_EQ(price.CurrencyValue(), c.name);
        EXPECT_EQ(price.currency, c.currency);
    }
    engine::Settings::Current().decimalSeparator = ',';
    EXPECT_EQ(FiatFloatNumber(4.99f, C::Euro).ToString(), "€4,99");
}

TEST_F(ObservableTextTest, PlainKindTexts) {
    EXPECT_EQ(Bool(true).ToString(), "True");
    EXPECT_EQ(Bool(false).ToString(), "False");
    EXPECT_EQ(IntNumber(-42).ToString(), "-42");
    // The smallest 64-bit value has no positive counterpart, so a conversion that first flips the
    // sign would overflow here.
    EXPECT_EQ(LongNumber(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(StringType("plain text").ToString(), "plain text");

    struct Case {
        double value;
        const char* text;
    };
    // Doubles print with the digits needed to read the same value back, so 0.1 stays short while a
    // third takes sixteen digits. Whole numbers of 15 digits are written out, and from 1e15 the
    // exponent form takes over.
    const Case doubles[] = {{0.1, "0.1"},
                            {1.0 / 3, "0.3333333333333333"},
                            {123456789012345.0, "123456789012345"},
                            {1e15, "1E+15"},
                            {-2.5, "-2.5"},
                            {0.0, "0"}};
    for (const auto& c : doubles) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DoubleNumber(c.value).ToString(), c.text);
    }
}

// Only the two largest units are shown: 3661 seconds are 1h 1m 1s and read "1h1m", and a day more
// gives "1d1h". A negative time has one minus in front, and zero gives an empty text, not "0s".
TEST(ObservableTypeTest, TimeTextsReadTheValueAsSeconds) {
    EXPECT_EQ(IntNumber(3661).ToTimeString(), "1h1m");
    EXPECT_EQ(IntNumber(59).ToTimeString(), "59s");
    EXPECT_EQ(IntNumber(-65).ToTimeString(), "-1m5s");
    EXPECT_EQ(LongNumber(int64_t{86400} + 3661).ToTimeString(), "1d1h");
    EXPECT_EQ(LongNumber(0).ToTimeString(), "");
}

TEST(ObservableTypeTest, FloatNumberNarrowsDoublesAndConvertsJson) {
    EXPECT_EQ(FloatNumber(0.1).Value(), 0.1f);
    // C++ leaves a cast of an out-of-range double to float undefined, so these lines fix the
    // result as infinity with the matching sign. The largest float itself is still in range and
    // must stay finite.
    EXPECT_EQ(FloatNumber(1e300).Value(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(FloatNumber(-1e300).Value(), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(FloatNumber(static_cast<double>(std::numeric_limits<float>::max())).Value(),
              std::numeric_limits<float>::max());
    // NaN is not equal to itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(FloatNumber(std::nan("")).Value()));

    nlohmann::ordered_json node = FloatNumber(2.25f);
    ASSERT_TRUE(node.is_number());
    EXPECT_EQ(node.get<double>(), 2.25);
    EXPECT_EQ(FloatNumber(node).Value(), 2.25f);

    struct Case {
        nlohmann::ordered_json node;
        float value;
    };
    // Numbers and texts are converted, true counts as 1, and whatever has no float in it falls
    // back to 0 without an exception. "1,25" is not read as 1 or 125 but rejected as a whole.
    const Case cases[] = {
        {nlohmann::ordered_json(0.1f), 0.1f},
        {nlohmann::ordered_json(7), 7.0f},
        {nlohmann::ordered_json("1.25"), 1.25f},
        {nlohmann::ordered_json("1,25"), 0.0f},  // en-US rules, whatever the device culture
        {nlohmann::ordered_json("abc"), 0.0f},
        {nlohmann::ordered_json(true), 1.0f},
        {nlohmann::ordered_json(nullptr), 0.0f},
        {nlohmann::ordered_json::object(), 0.0f},
    };
    // The capture starts after the checks above and before the loop, so the count covers just the
    // conversions of this table.
    engine::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node.dump());
        EXPECT_EQ(FloatNumber(c.node).Value(), c.value);
    }
    EXPECT_EQ(log.Count("FloatNumber: no float in JSON"), 3);  // the two texts and the object, not null
}

// The order follows the numeric values 0, 1 and 5, not the names, which would put Cherry first,
// and the second Mango is dropped as a duplicate.
TEST(SortedSetTypeTest, KeepsEnumerationsInNumericOrderAndResetHandsOutANewSet) {
    SortedSetType<Fruit> set;
    auto held = set.SortedSet();
    held->insert(Fruit::Mango);
    held->insert(Fruit::Lemon);
    held->insert(Fruit::Cherry);
    held->insert(Fruit::Mango);
    EXPECT_EQ(std::vector<Fruit>(held->begin(), held->end()),
              (std::vector<Fruit>{Fruit::Lemon, Fruit::Cherry, Fruit::Mango}));
    // Repeated calls return the same set and not a copy, so what is inserted through one handle is
    // seen through the others.
    EXPECT_EQ(set.SortedSet(), held);

    // Resetting swaps in another set instead of clearing the current one. Code that kept the old
    // handle still sees its three members and has to ask again to get the new set.
    set.ResetEmpty();
    EXPECT_NE(set.SortedSet(), held);
    EXPECT_TRUE(set.SortedSet()->empty());
    EXPECT_EQ(held->size(), 3u);  // the earlier set stays usable, it is just no longer held
}

}  // namespace
}  // namespace game
