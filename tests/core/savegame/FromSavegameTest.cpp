/*
 * Checks how the persistent value types travel between memory and the savegame store. A value is
 * constructed on a dotted key, takes its content from the store or from its default, and writes
 * itself into the store's JSON tree at Save() or Quit(). The tests work in two directions: they
 * set values, save and look at the tree, or they place a node with SetItem and construct a value
 * on it afterwards. The fixture supplies the store and the clock, and Quit() followed by
 * StartAgain(0) replaces the store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/savegame/CollectionFromSavegame.h"
#include "core/savegame/DateTimeFromSavegame.h"
#include "core/savegame/JsonFromSavegame.h"
#include "core/savegame/JsonSaver.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/TickerFromSavegame.h"
#include "core/savegame/TestGame.h"
#include "engine/Log.h"

namespace game {
namespace fromsavegame_test {
enum class Drink : int32_t { Water = 0, Lemonade = 1, Cola = 4 };
}  // namespace fromsavegame_test

// A specialization must stand in a namespace that encloses the primary template, here game, and it
// needs the enum declared before it.
template <>
struct EnumNames<fromsavegame_test::Drink> {
    using Drink = fromsavegame_test::Drink;
    // These spellings are what the savegame holds. Cola has the number 4 but the position 2, so
    // code that took an entry's index for its number would fail the tests below.
    static constexpr EnumEntry<Drink> entries[] = {{Drink::Water, "Water"}, {Drink::Lemonade, "Lemonade"}, {Drink::Cola, "Cola"}};
};

namespace {

using fromsavegame_test::Drink;
using Json = nlohmann::ordered_json;

// A record that reads only objects with an "entries" array.
class Ledger : public JsonSaver<Ledger> {
public:
    // Binding happens in this body because virtual calls reach Ledger's overrides, and the entries
    // vector exists, only once the base part is complete. Without a usable stored node the record
    // starts from {"entries": [1]}.
    explicit Ledger(std::string key) : JsonSaver(std::move(key), Json{{"entries", Json::array({1})}}, true) { BindToSavegame(); }

    bool isParsable(const Json& node) const override {
        return node.is_object() && node.contains("entries") && node["entries"].is_array();
    }
    Json JsonValue() const override { return Json{{"entries", entries}}; }
    void SetJsonValue(const Json& node) override {
        // The check comes before the assignment, so a node it rejects leaves entries as they were.
        // An array of texts passes it, and get() then throws a type error of its own.
        if (!isParsable(node)) throw std::invalid_argument("no entries");
        entries = node["entries"].get<std::vector<int>>();
    }

    std::vector<int> entries;
};

// One value of every persistent kind, with defaults that the tests never set.
struct AllKinds {
    // Dots in a key separate path steps, so all of these land in one object "t". A second AllKinds
    // claims the same keys, so the round trip destroys the writer before it builds the reader.
    BoolFromSavegame boolean{"t.bool", false, false};
    IntNumberFromSavegame integer{"t.int", 1, false};
    LongNumberFromSavegame longInteger{"t.long", 1, false};
    FloatNumberFromSavegame single{"t.float", 1.0f, false};
    DoubleNumberFromSavegame real{"t.double", 1.0, false};
    FiatFloatNumberFromSavegame fiat{"t.fiat", 1.0f, false};
    StringTypeFromSavegame text{"t.string", "default", false};
    EnumFromSavegame<Drink> drink{"t.enum", Drink::Water, false};
    LargeNumberFromSavegame big{"t.big"};
    GameTickerFromSaveGame countdown{"t.gameTicker", 0, false};
    IdleTickerFromSaveGame idle{"t.idleTicker", 0, false};
    DateTimeFromSavegame date{"t.date", false};
    TimeStampFromSaveGame stamp{"t.stamp", false};
    JsonArrayFromSavegame array{"t.array", false};
    JsonObjectFromSavegame object{"t.object", false};
    ListFromSavegame<std::string> list{"t.list", false};
    SortedSetTypeFromSaveGame<Drink> set{"t.set", false};
    DictionaryFromSavegame<int32_t, std::string> dictionary{"t.dict", false};
    Ledger ledger{"t.ledger"};
};

class FromSavegameTest : public testing::TestGame {};

TEST_F(FromSavegameTest, EveryKindRoundTripsThroughASaveAndANewStore) {
    constexpr int64_t ticks = 638000000000000001LL;
    auto values = std::make_unique<AllKinds>();
    values->boolean.SetValue(true);
    values->integer.SetValue(-7);
    // 2^40 does not fit in 32 bits and 1.0 / 3.0 uses the full precision of a double, so a detour
    // through a narrower type would break the equality checks below.
    values->longInteger.SetValue(int64_t{1} << 40);
    values->single.SetValue(0.25f);
    values->real.SetValue(1.0 / 3.0);
    values->fiat.SetValue(4.99f);
    values->text.SetValue("lemon");
    values->drink.SetValue(Drink::Cola);
    values->big.SetValue(GigaNumber(2.5e12));
    values->countdown.SetValue(300);
    values->idle.SetValue(50);
    values->date._dateTime = LocalDateTime{ticks};
    values->stamp.dateTime = LocalDateTime{ticks + 1000};
    values->array.SetItem(0, "first");
    values->object.SetItem("x.y", 3);
    values->list.AddToList("a");
    values->list.AddToList("b");
    values->set.SortedSet()->insert(Drink::Cola);
    values->set.SortedSet()->insert(Drink::Water);
    values->dictionary.Dictionary()[3] = "x";
    values->ledger.entries = {4, 5};
    // Quit() saves the values, so they must still be alive here. Only afterwards may they be
    // destroyed and the store replaced.
    Quit();
    values.reset();
    StartAgain(0);

    AllKinds read;
    EXPECT_TRUE(read.boolean.Value());
    EXPECT_EQ(read.integer.Value(), -7);
    EXPECT_EQ(read.longInteger.Value(), int64_t{1} << 40);
    EXPECT_EQ(read.single.Value(), 0.25f);
    EXPECT_EQ(read.real.Value(), 1.0 / 3.0);
    EXPECT_EQ(read.fiat.Value(), 4.99f);
    // Nothing above sets a currency. A fiat amount is stored as a bare number, so the currency has
    // to come from the type itself.
    EXPECT_EQ(read.fiat.currency, FiatFloatNumber::Currency::Euro);
    EXPECT_EQ(read.text.Value(), "lemon");
    EXPECT_EQ(read.drink.Value(), Drink::Cola);
    EXPECT_EQ(read.big.Value(), GigaNumber(2.5e12));
    // The tree holds the countdown's end as an absolute second, not the 300 itself, so this read
    // depends on the clock standing still since SetValue.
    EXPECT_EQ(read.countdown.Value(), 300);
    EXPECT_EQ(read.idle.Value(), 50);
    // Beyond 2^53 the stored number keeps ticks to a multiple of 128.
    EXPECT_EQ(read.date._dateTime.ticks % 128, 0);
    // Doubles between 2^59 and 2^60 lie 128 apart, so rounding to the nearest one moves a tick
    // count by at most 64. Here 638000000000000001 becomes 638000000000000000, and the stamp's
    // 638000000000001001 becomes 638000000000001024, 23 ticks away.
    EXPECT_LE(std::abs(read.date._dateTime.ticks - ticks), 64);
    EXPECT_LE(std::abs(read.stamp.dateTime.ticks - (ticks + 1000)), 64);
    EXPECT_EQ(read.array.value, Json::array({"first"}));
    EXPECT_EQ(read.object.Item("x.y").AsInt(), 3);
    // The parentheses around the braced list are needed: the preprocessor would otherwise split
    // the macro's arguments at the comma between "a" and "b".
    EXPECT_EQ(read.list.List(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*read.set.SortedSet(), (std::set<Drink>{Drink::Water, Drink::Cola}));
    EXPECT_EQ(read.dictionary.Dictionary(), (std::map<int32_t, std::string>{{3, "x"}}));
    EXPECT_EQ(read.ledger.entries, (std::vector<int>{4, 5}));
}

TEST_F(FromSavegameTest, StoredFormsAreThoseOfTheSavegame) {
    AllKinds values;
    values.integer.SetValue(5);
    values.drink.SetValue(Drink::Lemonade);
    values.big.SetValue(GigaNumber(1500.0));
    values.list.AddToList("a");
    values.list.AddToList("b");
    // "a" is already in the list, so this adds nothing and the stored array stays at two elements.
    values.list.AddUnique("a");
    values.set.SortedSet()->insert(Drink::Cola);
    values.set.SortedSet()->insert(Drink::Water);
    values.dictionary.Dictionary()[3] = "x";
    values.countdown.SetValue(60);
    // The end is worked out after SetValue(60), so it matches the stored one only while Clock()
    // reports the same second for both.
    const int64_t end = Clock().UtcNowSeconds() + 60;
    Store().Save();

    // Values reach the tree only at a save, so the tree is looked at after Save().
    const Json& t = Store().Data()["t"];
    // The JSON library compares integers and floats by value, so this checks the number and not
    // which of the two kinds holds it.
    EXPECT_EQ(t["int"], Json(5.0));
    EXPECT_EQ(t["enum"], Json("Lemonade"));
    // 1500 is split into 1.5 and unity 1, so one unity stands for a factor of 1000 here.
    EXPECT_EQ(t["big"], (Json{{"value", 1.5}, {"unity", 1}}));
    EXPECT_EQ(t["list"], Json::array({"a", "b"}));
    // Cola was inserted first, but the set sorts by enumerator number, 0 before 4, and the array
    // follows that order.
    EXPECT_EQ(t["set"], Json::array({"Water", "Cola"}));
    EXPECT_EQ(t["dict"], (Json{{"3", "x"}}));
    EXPECT_EQ(t["gameTicker"], Json(static_cast<double>(end)));
    EXPECT_EQ(t["ledger"], (Json{{"entries", Json::array({1})}}));
}

TEST_F(FromSavegameTest, AMissingKeyPublishesTheInitialValueAndStoresItAtTheNextSave) {
    IntNumberFromSavegame value("general.x", 5, false);
    std::vector<int32_t> seen;
    // With true the current value is delivered at subscription, which is why seen holds 5 although
    // nothing changed.
    auto subscription = value.ChangeAsObservable(true).Subscribe([&](const int32_t& v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<int32_t>{5});
    EXPECT_FALSE(Store().Item("general.x").Exists());
    Store().Save();
    EXPECT_EQ(Store().Data()["general"]["x"], Json(5.0));
}

TEST_F(FromSavegameTest, StoredNodesOfAnotherKindConvertAsTheDocumentModelReadsThem) {
    struct Row {
        Json stored;
        int32_t asInt;
        bool asBool;
    };
    // Numbers are cut toward zero, so -2.9 gives -2, and 1e300 is held at the int32 maximum. Truth
    // is decided separately from the number: "abc" reads as 0 and yet as true.
    const std::vector<Row> rows = {
        {2.9, 2, true},
        {-2.9, -2, true},
        {0, 0, true},  // any number reads as true
        {"7.5", 7, true},
        {"abc", 0, true},
        {"FALSE", 0, false},
        {"", 0, false},
        {nullptr, 0, false},
        {true, 1, true},
        {1e300, std::numeric_limits<int32_t>::max(), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored.dump());
        Store().SetItem("c.int", row.stored);
        Store().SetItem("c.bool", row.stored);
        // The default 99 appears in no row's expectation: a stored node, even null or an
        // unreadable text, is converted and does not bring the default back.
        IntNumberFromSavegame integer("c.int", 99, false);
        BoolFromSavegame boolean("c.bool", true, false);
        EXPECT_EQ(integer.Value(), row.asInt);
        EXPECT_EQ(boolean.Value(), row.asBool);
    }
    // 1e19 lies above the int64 maximum of about 9.22e18, so the result is held at that limit.
    Store().SetItem("c.long", 1e19);
    EXPECT_EQ(LongNumberFromSavegame("c.long", 0, false).Value(), std::numeric_limits<int64_t>::max());
    // A stored null counts as present and reads as the empty text; "default" would be used only
    // for an absent key.
    Store().SetItem("c.text", nullptr);
    EXPECT_EQ(StringTypeFromSavegame("c.text", "default", false).Value(), "");
    Store().SetItem("c.text", 2.5);
    EXPECT_EQ(StringTypeFromSavegame("c.text", "default", false).Value(), "2.5");
}

TEST_F(FromSavegameTest, EnumerationsReadNamesAndNumbersCaseSensitively) {
    struct Row {
        Json stored;
        Drink expected;
        bool logged;
    };
    // The default Lemonade differs from the zero enumerator Water, so a fallback cannot be
    // mistaken for a zeroed value. The text "7" is accepted without a log line although no
    // enumerator has that number.
    const std::vector<Row> rows = {
        {"Cola", Drink::Cola, false},
        {"4", Drink::Cola, false},
        {"7", static_cast<Drink>(7), false},
        {"cola", Drink::Lemonade, true},
        {"Juice", Drink::Lemonade, true},
        {nullptr, Drink::Lemonade, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored.dump());
        // The capture starts anew for each row and before the value is constructed, since the
        // conversion and its log line happen in the constructor.
        engine::LogCapture log;
        Store().SetItem("e.drink", row.stored);
        EnumFromSavegame<Drink> drink("e.drink", Drink::Lemonade, false);
        EXPECT_EQ(drink.Value(), row.expected);
        EXPECT_EQ(log.Contains("'e.drink'"), row.logged);
    }
    // An enumerator without a name is stored as its number.
    EnumFromSavegame<Drink> unnamed("e.unnamed", static_cast<Drink>(7), false);
    Store().Save();
    // The number is stored as text, the same form that the "7" row above reads back.
    EXPECT_EQ(Store().Data()["e"]["unnamed"], Json("7"));
}

TEST_F(FromSavegameTest, UnreadableNodesFallBackToTheDefaultWithALogLine) {
    struct Row {
        const char* kind;
        Json stored;
        // Each row needs a different value type, so the row constructs it itself. The loop must
        // have stored the node by the time this is called.
        std::function<void()> readAndCheck;  // reads the key "u.v"
    };
    // The defaults differ from the stored content, as with 7.0 against a stored 5, so a value
    // wrongly taken from the node would show. The date-time row compares two readings of the
    // current time and needs a clock that stands still.
    const std::vector<Row> rows = {
        {"big number from a number", 5, [] { EXPECT_EQ(LargeNumberFromSavegame("u.v", 7.0).Value(), GigaNumber(7.0)); }},
        {"big number with a text mantissa", Json{{"value", "x"}, {"unity", 1}},
         [] { EXPECT_EQ(LargeNumberFromSavegame("u.v", 7.0).Value(), GigaNumber(7.0)); }},
        {"list from an object", Json{{"a", 1}}, [] { EXPECT_TRUE(ListFromSavegame<std::string>("u.v", false).List().empty()); }},
        {"set from a text", "Cola", [] { EXPECT_TRUE(SortedSetTypeFromSaveGame<Drink>("u.v", false).SortedSet()->empty()); }},
        {"dictionary from an array", Json::array({"x"}),
         [] { EXPECT_TRUE((DictionaryFromSavegame<std::string, std::string>("u.v", false).Dictionary().empty())); }},
        {"array holder from an object", Json::object(), [] { EXPECT_EQ(JsonArrayFromSavegame("u.v", false).value, Json::array()); }},
        {"object holder from an array", Json::array(), [] { EXPECT_EQ(JsonObjectFromSavegame("u.v", false).value, Json::object()); }},
        {"date-time before year 1", -5.0,
         [] { EXPECT_EQ(DateTimeFromSavegame("u.v", false)._dateTime, LocalDateTime::Now()); }},
        {"record its setter rejects", Json{{"entries", 3}}, [] { EXPECT_EQ(Ledger("u.v").entries, std::vector<int>{1}); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        engine::LogCapture log;
        Store().SetItem("u.v", row.stored);
        row.readAndCheck();
        EXPECT_TRUE(log.Contains("'u.v'"));
    }
}

TEST_F(FromSavegameTest, CollectionElementsThatDoNotConvertAreLeftOut) {
    engine::LogCapture log;
    Store().SetItem("l.ints", Json::array({"1", "x", 3, "2147483648"}));
    Store().SetItem("l.drinks", Json::array({"Cola", "Juice", "Water", "Cola"}));
    Store().SetItem("l.dict", Json{{"a", "1"}, {"b", "x"}, {"7", 8}});
    // Insertion order is kept in this JSON type, so "3" is met before "03" and its "x" is the
    // entry that stays.
    Store().SetItem("l.byNumber", Json{{"3", "x"}, {"03", "y"}, {"z", "w"}});
    EXPECT_EQ(ListFromSavegame<int32_t>("l.ints", false).List(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(*SortedSetTypeFromSaveGame<Drink>("l.drinks", false).SortedSet(), (std::set<Drink>{Drink::Water, Drink::Cola}));
    EXPECT_EQ((DictionaryFromSavegame<std::string, int32_t>("l.dict", false).Dictionary()),
              (std::map<std::string, int32_t>{{"a", 1}, {"7", 8}}));
    // "03" converts to the key 3 a second time: the first entry stays.
    EXPECT_EQ((DictionaryFromSavegame<int32_t, std::string>("l.byNumber", false).Dictionary()),
              (std::map<int32_t, std::string>{{3, "x"}}));
    // Two integers ("x" and 2147483648, one above the int32 maximum), "Juice", the dictionary
    // value "x", and the keys "03" and "z" make six. The second "Cola" merges into the set without
    // a log line.
    EXPECT_EQ(log.Count("leaving out"), 6);
}

TEST_F(FromSavegameTest, UnsubscribingStopsWritingAndOnlyTheObservableKindsFireTheirCancelSignal) {
    IntNumberFromSavegame integer("s.int", 1, false);
    FiatFloatNumberFromSavegame fiat("s.fiat", 1.0f, false);
    ListFromSavegame<std::string> list("s.list", false);
    // This save sets the baseline 1, 1.0 and an empty list, which must still be in the tree after
    // the later changes.
    Store().Save();
    int integerCalls = 0;
    int fiatCalls = 0;
    auto a = integer.ChangeAsObservable(false).TakeUntil(integer.cancelSubscriptions.AsObservable()).Subscribe([&](const int32_t&) {
        ++integerCalls;
    });
    auto b = fiat.ChangeAsObservable(false).TakeUntil(fiat.cancelSubscriptions.AsObservable()).Subscribe([&](const float&) {
        ++fiatCalls;
    });

    integer.UnsubscribeOnSave();
    fiat.UnsubscribeOnSave();
    list.UnsubscribeOnSave();
    integer.SetValue(9);
    fiat.SetValue(9.0f);
    list.AddToList("late");
    Store().Save();

    // The integer's cancel signal ended its stream before SetValue(9). The fiat value gives no
    // such signal, so its subscriber still sees the change, though neither change is saved.
    EXPECT_EQ(integerCalls, 0);
    EXPECT_EQ(fiatCalls, 1);
    EXPECT_EQ(Store().Data()["s"], (Json{{"int", 1.0}, {"fiat", 1.0}, {"list", Json::array()}}));
}

TEST_F(FromSavegameTest, DeletingTheOnlyValueUnderAnObjectRemovesTheObject) {
    Store().SetItem("keep", 1);
    IntNumberFromSavegame value("d.inner.v", 3, false);
    Store().Save();
    ASSERT_TRUE(Store().Item("d.inner.v").Exists());
    // Removing v empties inner, and removing inner empties d, so both go. The save that follows
    // shows that the living value does not write itself back.
    value.DeleteFromSavegame();
    Store().Save();
    EXPECT_FALSE(Store().Item("d").Exists());
    EXPECT_TRUE(Store().Item("keep").Exists());
}

TEST_F(FromSavegameTest, TheLaterOfTwoValuesForOneKeyIsRegisteredAndWritesLast) {
    IntNumberFromSavegame first("two.v", 1, false);
    IntNumberFromSavegame second("two.v", 2, false);
    first.SetValue(10);
    second.SetValue(20);
    // Both values stay alive and both write at a save, but a lookup by key finds the one
    // constructed last, and its 20 replaces the 10.
    EXPECT_EQ(Store().GetInstanceFromKey("two.v"), &second);
    Store().Save();
    EXPECT_EQ(Store().Data()["two"]["v"], Json(20.0));
}

TEST_F(FromSavegameTest, AValueOutlivingItsStoreKeepsWorkingAndWritesNowhere) {
    auto value = std::make_unique<IntNumberFromSavegame>("o.v", 1, false);
    Quit();
    StartAgain(0);
    // The value has lost its store, so these three calls must work without one. Had one of them
    // reached the new store, "o.v" would be 5 or absent instead of 1.
    value->SetValue(5);
    value->OnSave();
    value->DeleteFromSavegame();
    EXPECT_EQ(value->Store(), nullptr);
    // The new store holds what the old one saved at quit, untouched since.
    EXPECT_EQ(Store().Item("o.v").AsInt(), 1);
}

}  // namespace
}  // namespace game
