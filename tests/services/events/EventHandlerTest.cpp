/*
 * Checks how the event bus passes an event on: listeners subscribed for its kind run first, then
 * the handler for its event class. Class handlers act only once a frame has run on the runtime's
 * loop, so most tests get the bus through a helper that runs one. Listeners leave strings in a
 * shared list, and class handlers show up as info banner lines in the captured log. Comparing the
 * two traces shows order, skipped listeners, nested events and refused records.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "services/events/ButtonClickGameEvent.h"
#include "services/events/EventHandler.h"

namespace game {
namespace {

using Type = GameEvent::EventType;
using Class = GameEvent::EventClass;
using Key = EventHandler::Listeners;

class EventHandlerTest : public ::testing::Test {
protected:
    // The bus fills its tables when it starts, before its first frame.
    EventHandler& StartedBus() {
        EventHandler* bus = EventHandler::Instance();
        runtime.Loop().RunFrame();
        return *bus;
    }
    // Matches any banner text and counts everything logged since the last Clear, so a test that
    // raises several events sees a running total.
    int Banners() const { return log.Count("Info banner"); }

    engine::Runtime runtime;
    engine::LogCapture log;
    std::vector<std::string> calls;
};

// A listener that is a member function. The object's address together with the method identifies
// the entry, so the same pair finds it again for removal.
struct Owner {
    std::vector<std::string>* calls;
    void Heard(const GameEvent& e) { calls->push_back("owner:" + EnumToString(e.eventType)); }
};

TEST_F(EventHandlerTest, StartUpSetsLoadedAndBeforeItNoClassHandlerRuns) {
    EventHandler* bus = EventHandler::Instance();
    ASSERT_NE(bus, nullptr);
    EXPECT_FALSE(bus->IsLoaded());
    bus->OnEvent(ButtonClickGameEvent(ButtonType::BuyWithCash, false));
    EXPECT_EQ(Banners(), 0);

    runtime.Loop().RunFrame();
    EXPECT_TRUE(bus->isLoaded);
    bus->OnEvent(ButtonClickGameEvent(ButtonType::BuyWithCash, false));
    // The total covers both clicks: 1 and not 2 means that the early click was dropped, not kept
    // and replayed at start-up.
    EXPECT_EQ(Banners(), 1);
}

TEST_F(EventHandlerTest, ListenersRunInOrderAddedBeforeTheClassHandlerAndOnlyForTheirKind) {
    EventHandler& bus = StartedBus();
    Owner owner{&calls};
    // A lambda cannot be compared, so a key made from the fixture pointer and a number stands for
    // it. It notes the banner count at the moment it runs: 0 here, although the finished event
    // shows a banner, which puts listeners before the class handler.
    bus.SubscribeOnEvent(Type::ButtonClick, Key::KeyOf(this, 1), [&](const GameEvent&) {
        calls.push_back("first, banners " + std::to_string(Banners()));
    });
    bus.SubscribeOnEvent(Type::ButtonClick, &owner, &Owner::Heard);
    bus.SubscribeOnEvent(Type::ButtonClick, Key::KeyOf(this, 3),
                         [&](const GameEvent&) { calls.push_back("third"); });
    bus.SubscribeOnEvent(Type::NotEnoughCash, Key::KeyOf(this, 4),
                         [&](const GameEvent&) { calls.push_back("cash"); });

    bus.OnEvent(ButtonClickGameEvent(ButtonType::BarrierAd, false));
    EXPECT_EQ(calls, (std::vector<std::string>{"first, banners 0", "owner:ButtonClick", "third"}));
    EXPECT_TRUE(log.Contains("Info banner (1.5 s): No further ad available!"));
}

TEST_F(EventHandlerTest, RemovalDuringDispatchSkipsTheRemovedAndAdditionsWaitForTheNextEvent) {
    EventHandler& bus = StartedBus();
    Owner owner{&calls};
    bool added = false;
    // The order at the first event is a, owner, c. While a runs, it removes itself and owner,
    // which has not had its turn, and adds late. So the first event gives a, c and the second c,
    // late: the removed entry is skipped, c does not lose its turn, and the addition goes to the
    // end.
    bus.SubscribeOnEvent(Type::StartGame, Key::KeyOf(this, 1), [&](const GameEvent&) {
        calls.push_back("a");
        EXPECT_TRUE(bus.UnsubscribeOnEvent(Type::StartGame, &owner, &Owner::Heard));
        // The lambda goes on using its captures after this call, so the bus must keep the running
        // function object alive until it returns.
        EXPECT_TRUE(bus.UnsubscribeOnEvent(Type::StartGame, Key::KeyOf(this, 1)));  // itself
        if (!added) {
            added = true;
            bus.SubscribeOnEvent(Type::StartGame, Key::KeyOf(this, 9),
                                 [&](const GameEvent&) { calls.push_back("late"); });
        }
    });
    bus.SubscribeOnEvent(Type::StartGame, &owner, &Owner::Heard);
    bus.SubscribeOnEvent(Type::StartGame, Key::KeyOf(this, 2),
                         [&](const GameEvent&) { calls.push_back("c"); });

    bus.OnEvent(GameEvent(Type::StartGame, Class::GameEvent));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    calls.clear();
    bus.OnEvent(GameEvent(Type::StartGame, Class::GameEvent));
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "late"}));
}

TEST_F(EventHandlerTest, UnsubscribeTakesOutTheLastEqualEntryOnly) {
    EventHandler& bus = StartedBus();
    Owner owner{&calls};
    bus.SubscribeOnEvent(Type::EndGame, &owner, &Owner::Heard);
    bus.SubscribeOnEvent(Type::EndGame, Key::KeyOf(this, 1),
                         [&](const GameEvent&) { calls.push_back("other"); });
    bus.SubscribeOnEvent(Type::EndGame, &owner, &Owner::Heard);
    // The entries are owner, other, owner. Taking out the last leaves owner, other; taking out the
    // first would leave other, owner, which is why a different listener stands between the equal
    // ones.
    EXPECT_TRUE(bus.UnsubscribeOnEvent(Type::EndGame, &owner, &Owner::Heard));
    EXPECT_FALSE(bus.UnsubscribeOnEvent(Type::ResumeGame, &owner, &Owner::Heard));

    bus.OnEvent(GameEvent(Type::EndGame, Class::GameEvent));
    EXPECT_EQ(calls, (std::vector<std::string>{"owner:EndGame", "other"}));
}

TEST_F(EventHandlerTest, ListenerSubscribedBeforeStartUpIsKept) {
    EventHandler* bus = EventHandler::Instance();
    // The start-up that fills the bus's tables must leave this earlier entry in place.
    bus->SubscribeOnEvent(Type::FinishLoading, Key::KeyOf(this, 1),
                          [&](const GameEvent&) { calls.push_back("heard"); });
    runtime.Loop().RunFrame();
    bus->OnEvent(GameEvent(Type::FinishLoading, Class::GameEvent));
    EXPECT_EQ(calls, (std::vector<std::string>{"heard"}));
}

TEST_F(EventHandlerTest, EventRaisedInsideAListenerCompletesBeforeTheOuterGoesOn) {
    EventHandler& bus = StartedBus();
    // The inner event is raised on the same call stack. If the bus queued it instead, "inner"
    // would come after "outer listener done".
    bus.SubscribeOnEvent(Type::ButtonClick, Key::KeyOf(this, 1), [&](const GameEvent&) {
        calls.push_back("outer listener");
        bus.OnEvent(GameEvent(Type::ArgumentError, Class::GameEvent));
        calls.push_back("outer listener done");
    });
    bus.SubscribeOnEvent(Type::ArgumentError, Key::KeyOf(this, 2),
                         [&](const GameEvent&) { calls.push_back("inner"); });
    bus.OnEvent(ButtonClickGameEvent(ButtonType::Settings, true));
    EXPECT_EQ(calls, (std::vector<std::string>{"outer listener", "inner", "outer listener done"}));
}

TEST_F(EventHandlerTest, AListenersExceptionReachesTheRaiserBeforeTheClassHandler) {
    EventHandler& bus = StartedBus();
    // A refused cash click normally ends in a banner, so zero banners after the throw shows that
    // the exception left OnEvent before the class handler ran.
    bus.SubscribeOnEvent(Type::ButtonClick, Key::KeyOf(this, 1),
                         [](const GameEvent&) { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(bus.OnEvent(ButtonClickGameEvent(ButtonType::BuyWithCash, false)), std::runtime_error);
    EXPECT_EQ(Banners(), 0);
}

TEST_F(EventHandlerTest, DisabledClickBannerFollowsTheButtonType) {
    EventHandler& bus = StartedBus();
    struct Case {
        ButtonType type;
        std::optional<std::string> banner;
    };
    const Case cases[] = {
        {ButtonType::BuyWithCash, "Not enough cash!"},
        {ButtonType::UpgradeWithCash, "Not enough cash!"},
        {ButtonType::NextEntityWithCash, "Not enough cash!"},
        {ButtonType::BuyLandButton, "Not enough cash!"},
        // Chips are switched off by default.
        {ButtonType::ResetManagersButton, "Not enough bottle caps!"},
        {ButtonType::BarrierWithSupercash, "Not enough bottle caps!"},
        {ButtonType::BarrierTimeReductionSupercash, "Not enough bottle caps!"},
        {ButtonType::NextEntityWithSupercash, "Not enough bottle caps!"},
        {ButtonType::BarrierAd, "No further ad available!"},
        {ButtonType::BoostButtonBottomBar, "No further ad available!"},
        {ButtonType::ConfirmationSellManagerForDoublePrice, "No further ad available!"},
        {ButtonType::TreeGrowthAd, "No further ad available!"},
        {ButtonType::BuyWithSupercash, std::nullopt},
        {ButtonType::ConfirmationSellManagerForNormalPrice, std::nullopt},
        {ButtonType::NotDefined, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.type));
        // Cleared once per type, not between the two clicks: the accepted one must leave the count
        // at 0, so the 1 after the refused click belongs to that click alone.
        log.Clear();
        bus.OnEvent(ButtonClickGameEvent(c.type, true));
        EXPECT_EQ(Banners(), 0) << "an accepted click never explains itself";
        bus.OnEvent(ButtonClickGameEvent(c.type, false));
        if (c.banner) {
            EXPECT_EQ(Banners(), 1);
            EXPECT_TRUE(log.Contains("Info banner (1.5 s): " + *c.banner));
        } else {
            EXPECT_EQ(Banners(), 0);
        }
    }
}

TEST_F(EventHandlerTest, PlainRecordInTheClickClassIsRejectedWithoutReadingIt) {
    EventHandler& bus = StartedBus();
    bus.SubscribeOnEvent(Type::ButtonClick, Key::KeyOf(this, 1),
                         [&](const GameEvent&) { calls.push_back("heard"); });
    // The class tag says click, but the object is a plain GameEvent, so a cast by the tag alone
    // would read a button type that is not there. Listeners are chosen by kind and still hear it;
    // the class handler logs the mismatch and shows nothing.
    bus.OnEvent(GameEvent(Type::ButtonClick, Class::ButtonClickGameEvent));
    EXPECT_EQ(calls, (std::vector<std::string>{"heard"}));
    EXPECT_TRUE(log.Contains("is not a ButtonClickGameEvent record"));
    EXPECT_EQ(Banners(), 0);
}

TEST_F(EventHandlerTest, KindsWithoutAHandlerOrWithAnIgnoredKindShowNothing) {
    EventHandler& bus = StartedBus();
    bus.OnEvent(GameEvent(Type::SlotmachinePayout, Class::SlotmachineEvent));
    bus.OnEvent(GameEvent(Type::StarRating3, Class::StarRatingEvent));
    bus.OnEvent(GameEvent(Type::ArgumentError, Class::GameEvent));
    // The whole log must be empty, so not even a warning is allowed. The shortage event that
    // follows proves that the bus and the capture were working.
    EXPECT_TRUE(log.Lines().empty());
    bus.OnEvent(GameEvent(Type::NotEnoughCash, Class::MoneyEvent));
    EXPECT_TRUE(log.Contains("Info banner (1.5 s): Not enough cash!"));
}

TEST_F(EventHandlerTest, ObservedKindArrivesAsAStreamUntilTheSubscriptionEnds) {
    EventHandler& bus = StartedBus();
    std::vector<ButtonType> seen;
    {
        // Destroying the subscription at the end of the inner block ends the stream, so the later
        // Claim click is not recorded. StartGame is left out by its kind.
        engine::rx::Subscription s = bus.ObserveEvent(Type::ButtonClick).Subscribe([&](const GameEvent& e) {
            const auto* click = dynamic_cast<const ButtonClickGameEvent*>(&e);
            ASSERT_NE(click, nullptr);
            seen.push_back(click->buttonType);
        });
        bus.OnEvent(ButtonClickGameEvent(ButtonType::ShopChips, true));
        bus.OnEvent(GameEvent(Type::StartGame, Class::GameEvent));
    }
    bus.OnEvent(ButtonClickGameEvent(ButtonType::Claim, true));
    EXPECT_EQ(seen, (std::vector<ButtonType>{ButtonType::ShopChips}));
}

}  // namespace
}  // namespace game
