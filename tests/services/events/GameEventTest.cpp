/*
 * Pins the numbers and names of the game's event kinds, event classes and button types, and checks
 * what an event record holds once it is built. The enum tests compare casts and the EnumNames
 * tables with literal values, so a renumbered or renamed entry that they cover fails here. The
 * record tests build GameEvent and ButtonClickGameEvent objects under an engine::Runtime, whose
 * clock supplies their time stamps. The remaining checks cover the parameter list a record
 * carries, which keeps its keys in order and finds a value by its exact type.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Runtime.h"
#include "services/events/ButtonClickGameEvent.h"
#include "services/events/GameEvent.h"

namespace game {
namespace {

using Type = GameEvent::EventType;
using Class = GameEvent::EventClass;

TEST(GameEventTest, KindNumbersAndNamesAreTheExternalOnes) {
    struct Row {
        Type type;
        int32_t number;
        const char* name;
    };
    // A sample of the 136 kinds, not the full table. A row is checked three ways: kind to number,
    // kind to name, and name back to kind, so two swapped names fail even where the numbers still
    // match.
    const Row rows[] = {
        {Type::SupercashSpendingBoostItem, 0, "SupercashSpendingBoostItem"},
        {Type::SupercashPurchase, 14, "SupercashPurchase"},
        {Type::ObtainSupercashBeachReward, 18, "ObtainSupercashBeachReward"},
        {Type::NotEnoughSupercash, 23, "NotEnoughSupercash"},
        {Type::CompleteOnboardingStep, 28, "CompleteOnboardingStep"},
        {Type::ButtonClick, 29, "ButtonClick"},
        {Type::NotEnoughCash, 43, "NotEnoughCash"},
        {Type::ChipsPurchaseBottleCaps, 47, "ChipsPurchaseBottleCaps"},
        {Type::NotEnoughChips, 54, "NotEnoughChips"},
        {Type::CollectIdleCash, 63, "CollectIdleCash"},
        {Type::AdMobAdPaid, 83, "AdMobAdPaid"},
        {Type::EngineAdsAdLoaded, 84, "EngineAdsAdLoaded"},
        {Type::EngineAdsAdUserEarnedReward, 88, "EngineAdsAdUserEarnedReward"},
        {Type::EngineAdsAdClick, 90, "EngineAdsAdClick"},
        {Type::IronsourceAdsAdUserEarnedReward, 95, "IronsourceAdsAdUserEarnedReward"},
        {Type::FacebookAdClick, 104, "FacebookAdClick"},
        {Type::ArgumentError, 124, "ArgumentError"},
        {Type::SlotmachineSpin, 128, "SlotmachineSpin"},
        {Type::StarRating1, 130, "StarRating1"},
        {Type::BuyLand, 135, "BuyLand"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<int32_t>(row.type), row.number);
        EXPECT_EQ(EnumToString(row.type), row.name);
        EXPECT_EQ(EnumTryParse<Type>(row.name), row.type);
    }
}

TEST(GameEventTest, NameTableCoversEveryKindOnceInValueOrder) {
    const auto& entries = EnumNames<Type>::entries;
    // Fatal, because the loop below cannot tell that the table has another length. With 136
    // entries the values have to run from 0 to 135, which is BuyLand in the test above.
    ASSERT_EQ(std::size(entries), 136u);
    std::set<std::string_view> names;
    for (size_t i = 0; i < std::size(entries); ++i) {
        // Index and value agree at each place, which rules out gaps, repeats and entries out of
        // order: ButtonClick, number 29, has to stand at entries[29].
        EXPECT_EQ(static_cast<size_t>(entries[i].value), i);
        // insert() returns false in second when the name is already in the set, and the message
        // then prints the repeated name.
        EXPECT_TRUE(names.insert(entries[i].name).second) << entries[i].name;
    }
}

// The bus routes bottle-cap kinds by these prefixes, so the names decide what analytics hears.
TEST(GameEventTest, BottleCapPrefixesSelectExactlyTheReportedKinds) {
    std::set<int> spending, rewards;
    for (const auto& entry : EnumNames<Type>::entries) {
        if (entry.name.starts_with("SupercashSpending")) spending.insert(static_cast<int>(entry.value));
        if (entry.name.starts_with("ObtainSupercashReward")) rewards.insert(static_cast<int>(entry.value));
    }
    EXPECT_EQ(spending, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // 18 is absent because its name, ObtainSupercashBeachReward, has Beach where the prefix
    // continues with Reward. Renaming a kind can therefore move it into or out of a set while its
    // number stays the same.
    EXPECT_EQ(rewards, (std::set<int>{15, 16, 17, 19}));
}

TEST(GameEventTest, ClassNumbersAndNames) {
    EXPECT_EQ(static_cast<int32_t>(Class::GameEvent), 0);
    EXPECT_EQ(static_cast<int32_t>(Class::ButtonClickGameEvent), 4);
    EXPECT_EQ(static_cast<int32_t>(Class::VoucherEvent), 11);
    EXPECT_EQ(static_cast<int32_t>(Class::StarRatingEvent), 13);
    EXPECT_EQ(std::size(EnumNames<Class>::entries), 14u);
    EXPECT_EQ(EnumToString(Class::SlotmachineEvent), "SlotmachineEvent");
    EXPECT_EQ(EnumToString(Class::RewardedAdEvent), "RewardedAdEvent");
}

TEST(GameEventTest, ButtonTypeNumbersThatClicksCarry) {
    EXPECT_EQ(static_cast<int32_t>(ButtonType::NotDefined), 0);
    EXPECT_EQ(static_cast<int32_t>(ButtonType::ResetManagersButton), 9);
    EXPECT_EQ(static_cast<int32_t>(ButtonType::CloseButton), 58);
    EXPECT_EQ(static_cast<int32_t>(ButtonType::TreeGrowthAd), 72);
    // 73 entries match the values 0 to 72, the last of which is TreeGrowthAd.
    EXPECT_EQ(std::size(EnumNames<ButtonType>::entries), 73u);
    EXPECT_EQ(EnumToString(ButtonType::ConfirmationSellManagerForDoublePrice),
              "ConfirmationSellManagerForDoublePrice");
}

TEST(GameEventTest, ClickRecordIsAlwaysButtonClickOfItsOwnClass) {
    // Built before the first record, since a record reads the time of the engine clock in its
    // constructor.
    engine::Runtime runtime;
    for (ButtonType type : {ButtonType::NotDefined, ButtonType::BuyWithCash, ButtonType::CloseButton,
                            ButtonType::TreeGrowthAd}) {
        for (bool interactable : {true, false}) {
            ButtonClickGameEvent click(type, interactable);
            EXPECT_EQ(click.eventType, Type::ButtonClick);
            EXPECT_EQ(click.eventClass, Class::ButtonClickGameEvent);
            EXPECT_EQ(click.buttonType, type);
            EXPECT_EQ(click.interactable, interactable);
            // The optional itself is unset, which is different from holding an empty parameter
            // list.
            EXPECT_FALSE(click.paramsDict.has_value());
            EXPECT_FALSE(click.obj.has_value());
        }
    }
}

TEST(GameEventTest, TimeStampIsLocalTimeOfTheEngineClockAtConstruction) {
    engine::Runtime runtime;
    engine::VirtualClock& clock = runtime.TimeSource();
    GameEvent first(Type::StartGame, Class::GameEvent);
    EXPECT_EQ(first.timeStamp, clock.LocalNowTicks());

    // The offset is in seconds: two hours are 7200 of them. The clock has not advanced between the
    // two records, so the whole difference between their stamps comes from the offset.
    clock.SetLocalOffset(2 * 3600);
    GameEvent second(Type::StartGame, Class::GameEvent);
    EXPECT_EQ(second.timeStamp - first.timeStamp, 2 * 3600 * engine::Clock::TICKS_PER_SECOND);

    clock.Advance(0.25);
    ButtonClickGameEvent click(ButtonType::Settings, true);
    EXPECT_EQ(click.timeStamp, clock.LocalNowTicks());
    // The first stamp is still the start time after the offset and the advance, so it was fixed at
    // construction. It also shows that a new clock starts with no local offset.
    EXPECT_EQ(first.timeStamp, engine::Clock::UnixSecondsToTicks(engine::VirtualClock::DEFAULT_START));
}

TEST(GameEventTest, ConstructorsStoreTheSameFieldsInTheirOwnOrder) {
    engine::Runtime runtime;
    // The braces around 42 matter: a plain 42 would be stored as an int, and the Get<int64_t>
    // below would return null.
    GameEvent::Params params{{"messageType", "offer"}, {"earnings", int64_t{42}}};
    GameEvent a(Type::MessageParsingError, Class::MessagingEvent, params);
    GameEvent b(Type::MessageParsingError, params, Class::MessagingEvent);
    // The payload goes in as a std::string, because std::any_cast needs the exact stored type; a
    // bare literal would be held as a const char pointer.
    GameEvent c(Type::MessageParsingError, std::string("payload"), Class::MessagingEvent, params);
    for (const GameEvent* e : {&a, &b, &c}) {
        EXPECT_EQ(e->eventType, Type::MessageParsingError);
        EXPECT_EQ(e->eventClass, Class::MessagingEvent);
        ASSERT_TRUE(e->paramsDict.has_value());
        // Get returns a pointer that is null on a miss, so this check is fatal and guards the
        // dereference after it.
        ASSERT_NE(e->paramsDict->Get<std::string>("messageType"), nullptr);
        EXPECT_EQ(*e->paramsDict->Get<std::string>("messageType"), "offer");
        EXPECT_EQ(*e->paramsDict->Get<int64_t>("earnings"), 42);
    }
    EXPECT_FALSE(a.obj.has_value());
    EXPECT_EQ(std::any_cast<std::string>(c.obj), "payload");

    // Two records built alike are independent objects.
    a.paramsDict->Set("messageType", "message");
    EXPECT_EQ(*b.paramsDict->Get<std::string>("messageType"), "offer");
}

TEST(GameEventTest, ParamsKeepInsertionOrderAndTheLastValueOfARepeatedKey) {
    // The second currencyCode replaces the value of the first in place: EUR becomes USD, and the
    // key stays ahead of precisionType. Three pairs go in and two keys remain, then Set appends
    // earnings as the third.
    GameEvent::Params params{{"currencyCode", "EUR"}, {"precisionType", 3}, {"currencyCode", "USD"}};
    params.Set("earnings", int64_t{7});
    std::vector<std::string> keys;
    for (const auto& entry : params) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"currencyCode", "precisionType", "earnings"}));
    EXPECT_EQ(*params.Get<std::string>("currencyCode"), "USD");
    // A value is only found as its own type.
    EXPECT_EQ(params.Get<int64_t>("precisionType"), nullptr);
    EXPECT_EQ(*params.Get<int>("precisionType"), 3);
    EXPECT_EQ(params.Find("missing"), nullptr);
}

}  // namespace
}  // namespace game
