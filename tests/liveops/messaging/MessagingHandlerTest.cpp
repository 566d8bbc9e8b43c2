/*
 * Runs the push, remote and stored paths of in-game messaging against a running game, with fakes
 * at the outer edges. A test hands in a map, either through the fake push service, straight to the
 * handler or as remote JSON, and then reads the outcome from three places: the handler's lists,
 * the saved tree and the recorders that the fixture subscribes. The recorders keep growing, so
 * tests that loop over cases empty them before each one. The services are process-wide singletons,
 * which is why the fixtures install their fakes on the way in and take most of them out again at
 * the end. The last test needs no game, only a bare runtime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../services/RunningGameFixture.h"
#include "core/savegame/PersistentSavegame.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "liveops/messaging/FCMHandler.h"
#include "liveops/messaging/InGameMessage.h"
#include "liveops/messaging/InGameMessageIAP.h"
#include "liveops/messaging/MessagingHandler.h"
#include "liveops/messaging/PushMessagingService.h"
#include "liveops/offers/IAPManager.h"
#include "economy/shop/VIPManager.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "liveops/remoteconfig/RemoteConfigService.h"
#include "services/events/EventHandler.h"
#include "services/player/LinkManager.h"
#include "ui/dialogs/MilestonePopups.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

using Map = MessagingHandler::MessageMap;
using Json = nlohmann::ordered_json;

// Holds the fake outside the fixture because the start-up lambda is handed to the base class,
// before any member of the fixture exists. It is returned by reference so that the lambda can fill
// it and the destructor can empty it.
std::shared_ptr<FakePushMessagingService>& Push() {
    static std::shared_ptr<FakePushMessagingService> push;
    return push;
}

// A complete map: take out any one of its six members and no message is registered. An empty key
// leaves message_key out altogether, so the same map can be registered repeatedly without counting
// as a duplicate.
Map Info(const std::string& key = "") {
    Map m{{"msg_type", "info_message"},       {"message_title", "Hello"},
          {"button_text", "Ok"},              {"info_text", "Welcome back"},
          {"main_image_reference", "rocket"}, {"notification_icon_reference", "bell"}};
    if (!key.empty()) m["message_key"] = key;
    return m;
}

// Carries no message_key, so cases in a loop are not refused as repeats of each other.
Map Reward(const std::string& type, const std::string& amount) {
    Map m = Info();
    m["msg_type"] = "reward_message";
    m["reward_type"] = type;
    m["reward_amount"] = amount;
    // Upper case on purpose: the claim test sees the dialog open, so the switch is read whatever
    // its case, while "yes" is refused further down.
    m["popup_message"] = "TRUE";
    return m;
}

// The running game with consent given and a recording push service.
class MessagingHandlerTest : public testing::RunningGameTest {
protected:
    MessagingHandlerTest()
        : RunningGameTest(true, [] {
              // The fake has to be current before FCMHandler starts, because that start is what
              // hooks the listeners up to the current service. The lambda captures nothing, as the
              // members of this class are not constructed yet when the base receives it.
              Push() = std::make_shared<FakePushMessagingService>();
              PushMessaging::SetCurrent(Push());
              FCMHandler::Instance()->StartOnPrivacyAccepted();
          }) {
        RemoteConfig::SetCurrent(remote);
        UrlOpeners::SetCurrent(urls);
        MilestonePopups::Requests()
            .Subscribe([this](const MilestonePopups::Request& r) { popups.push_back(r.valueTexts.at(0)); })
            .AddTo(subscriptions);
        // Handler() goes through root, so this works only because the base constructor has
        // finished by the time the body runs.
        Handler().modalRequests.Subscribe([this](InGameMessage* m) { opened.push_back(m); }).AddTo(subscriptions);
        for (auto type : {GameEvent::EventType::MessageIsClosed, GameEvent::EventType::MessageParsingError,
                          GameEvent::EventType::MessageRewardCollected}) {
            EventHandler::Instance()
                ->ObserveEvent(type)
                .Subscribe([this](const GameEvent& e) { events.push_back(EnumToString(e.eventType)); })
                .AddTo(subscriptions);
        }
    }
    ~MessagingHandlerTest() override {
        // The callbacks write to vectors of this object, and the base part outlives them. Clearing
        // first means that nothing raised during the rest of the teardown reaches a destroyed
        // vector.
        subscriptions.Clear();
        RemoteConfig::SetCurrent(nullptr);
        PushMessaging::SetCurrent(nullptr);
        Push().reset();
        // The toggle is shared by the whole process; left on, it would let testing_only entries
        // through in later tests.
        FeatureToggles::Instance().ENABLE_TEST_MODE = false;
    }

    MessagingHandler& Handler() { return *root->messagingHandler; }
    // Newest message, or null when the list is empty. The handler owns it. A closed message can
    // still be the last one, so a non-null result does not mean that it is active.
    InGameMessage* Last() { return Handler().Messages().empty() ? nullptr : Handler().Messages().back().get(); }
    // Saves first, so the answer is what a save leaves behind and not an older state of the tree.
    // A missing key comes back as JSON null, which is how the tests recognise a removed record.
    Json Stored(const std::string& key) {
        PersistentSavegame::Instance()->Save();
        return PersistentSavegame::Instance()->GetValueOrDefault(key, Json());
    }

    std::shared_ptr<FakeRemoteConfigService> remote = std::make_shared<FakeRemoteConfigService>();
    std::shared_ptr<FakeUrlOpener> urls = std::make_shared<FakeUrlOpener>();
    // Only the first value text of each request, such as "50 bottle caps".
    std::vector<std::string> popups;
    std::vector<std::string> events;
    // Borrowed pointers, one for each request to open a dialog, so the size also tells how often a
    // dialog was asked for.
    std::vector<InGameMessage*> opened;
    engine::rx::Subscriptions subscriptions;
};

TEST_F(MessagingHandlerTest, APushMapLackingARequiredMemberOrWithABadSwitchIsRefused) {
    struct Case {
        const char* what;
        Map map;
        bool reportedOnTheBus;  // a failure inside a reward type's branch
    };
    // Both helpers take the map by value, so each case alters its own copy.
    auto without = [](Map m, const char* member) {
        m.erase(member);
        return m;
    };
    auto with = [](Map m, const char* member, const char* value) {
        m[member] = value;
        return m;
    };
    const std::vector<Case> cases = {
        {"no title", without(Info(), "message_title"), false},
        {"no button text", without(Info(), "button_text"), false},
        {"no info text", without(Info(), "info_text"), false},
        {"no main image", without(Info(), "main_image_reference"), false},
        {"no bar icon", without(Info(), "notification_icon_reference"), false},
        {"pop-up neither true nor false", with(Info(), "popup_message", "yes"), false},
        {"reward without amount", without(Reward("chips", "5"), "reward_amount"), true},
        {"link message without link", with(Info(), "msg_type", "link_message"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        analytics->reports.clear();
        // A refused map still uses up a number. From a count of 0 the first case raises it to 1,
        // and the record that must not exist is msg1; the next case then looks for msg2.
        const int32_t before = Handler().MessageCount();
        Handler().RegisterNewMessage(c.map);
        EXPECT_EQ(Handler().MessageCount(), before + 1);
        EXPECT_TRUE(Handler().MessageReferences().empty());
        EXPECT_TRUE(Handler().Messages().empty());
        EXPECT_TRUE(Stored("general.messagingHandler.msg" + std::to_string(before + 1)).is_null());
        EXPECT_EQ(events, c.reportedOnTheBus ? std::vector<std::string>{"MessageParsingError"} : std::vector<std::string>{});
        // Searches for the name instead of comparing the whole list, so other reports sent
        // meanwhile do not matter.
        const bool reported = std::any_of(analytics->reports.begin(), analytics->reports.end(), [](const auto& r) {
            return r.name == "messaging_event";
        });
        EXPECT_TRUE(reported);
    }
    // Without a type, or of another type, a map is ignored without a report.
    for (Map m : {without(Info(), "msg_type"), with(Info(), "msg_type", "poll")}) {
        analytics->reports.clear();
        Handler().RegisterNewMessage(m);
        EXPECT_TRUE(Handler().Messages().empty());
        EXPECT_TRUE(analytics->reports.empty());
    }
}

TEST_F(MessagingHandlerTest, AMessageIsRegisteredOnceAndItsRecordIsSavedUnderItsNumber) {
    Push()->DeliverMessage({"sender-1", Info("k1")});
    // The repeat takes number 2 but adds neither a message nor a reference: the count is 2 while
    // the list holds one.
    Push()->DeliverMessage({"sender-1", Info("k1")});
    EXPECT_EQ(Handler().MessageCount(), 2);
    ASSERT_EQ(Handler().Messages().size(), 1u);
    EXPECT_EQ(Handler().MessageReferences(), (std::map<std::string, std::string>{{"general.messagingHandler.msg1", "k1"}}));
    const Json record = Stored("general.messagingHandler.msg1");
    EXPECT_EQ(record["messageId"], "msg1");
    EXPECT_EQ(record["headline"], "Hello");
    EXPECT_EQ(record["messageType"], "InfoMessage");
    EXPECT_EQ(record["notificationIconReference"], "bell");
    EXPECT_EQ(record["rewardAmount"], "0");
    EXPECT_EQ(record["showableMessage"], true);
    // The shown keys are stored apart from the record. That lets the key go on blocking k1 after
    // the record has been deleted.
    EXPECT_EQ(Stored("general.messagingHandler.shownMessageKeys"), Json::array({"k1"}));
    // Not a pop-up: the bar button only.
    EXPECT_TRUE(Last()->notificationButtonShown.Value());
    EXPECT_TRUE(opened.empty());

    // Closed, the key still keeps the message from coming back.
    Last()->OpenMessageModal();
    Last()->OnClaimButton();
    EXPECT_FALSE(Last()->notificationButtonShown.Value());
    EXPECT_TRUE(Handler().MessageReferences().empty());
    EXPECT_TRUE(Stored("general.messagingHandler.msg1").is_null());
    Handler().RegisterNewMessage(Info("k1"));
    EXPECT_TRUE(Handler().MessageReferences().empty());
}

TEST_F(MessagingHandlerTest, AClaimPaysOnceWithItsPopupAndClosesTheMessage) {
    struct Case {
        const char* what;
        Map map;
        int64_t caps, chips;
        bool cashPaid;
        // Empty means that the claim must pay nothing; the expected events are chosen from this as
        // well.
        std::vector<std::string> popups;
    };
    const std::vector<Case> cases = {
        {"bottle caps", Reward("bottle_caps", "50"), 50, 0, false, {"50 bottle caps"}},
        {"chips", Reward("chips", "20"), 0, 20, false, {"20 chips"}},
        {"cash", Reward("cash", "1.5k"), 0, 0, true, {"1.5k"}},
        {"an amount that is no number", Reward("bottle_caps", "lots"), 0, 0, false, {}},
        {"a negative amount", Reward("chips", "-5"), 0, 0, false, {}},
        {"beyond the reward bound", Reward("bottle_caps", "100000000"), 0, 0, false, {}},
        {"another reward type", Reward("gems", "5"), 0, 0, false, {}},
    };
    // Cash belongs to a single world, whereas bottle caps and chips are counted on the root.
    MoneyCounter& cash = *root->worldsHandler->GetAllWorlds().at(GenericWorld::WorldTheme::Quenchola)->worldMetrics->moneyCounter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root->SuperCashCounter->SetValue(0);
        root->ChipsCounter->SetValue(0);
        cash.SetValue(GigaNumber(0.0));
        popups.clear();
        events.clear();
        opened.clear();
        Handler().RegisterNewMessage(c.map);
        ASSERT_EQ(opened.size(), 1u);
        InGameMessage* message = opened[0];
        EXPECT_FALSE(message->GetContent().closeButtonShown);
        message->OnClaimButton();
        // The second claim must change nothing: 50 caps stay 50 and do not become 100, and neither
        // the pop-up nor the events appear twice.
        message->OnClaimButton();
        EXPECT_EQ(root->SuperCashCounter->Value(), c.caps);
        EXPECT_EQ(root->ChipsCounter->Value(), c.chips);
        EXPECT_EQ(cash.Value() == GigaNumber("1.5k"), c.cashPaid);
        EXPECT_EQ(popups, c.popups);
        const std::vector<std::string> closeOnly{"MessageIsClosed"};
        const std::vector<std::string> paidAndClosed{"MessageRewardCollected", "MessageIsClosed"};
        // The reward is reported before the closing. A claim that pays nothing still closes the
        // message, so a bad amount cannot leave it stuck in the bar. An amount over the bound pays
        // nothing at all; it is not cut down to the bound.
        EXPECT_EQ(events, c.popups.empty() ? closeOnly : paidAndClosed);
        EXPECT_TRUE(message->IsRemoved());
        EXPECT_TRUE(Handler().MessageReferences().empty());
    }
}

TEST_F(MessagingHandlerTest, APopupWaitsForItsConditionThenShowsItsButtonAndDialog) {
    root->SuperCashCounter->SetValue(10);
    Map m = Reward("bottle_caps", "5");
    // Compares strictly with a live savegame value: 10 fails and 101 passes. Setting the counter
    // is enough to evaluate it again, with no further call to the handler.
    m["savegame_condition"] = "general.supercash>100";
    Handler().RegisterNewMessage(m);
    ASSERT_NE(Last(), nullptr);
    EXPECT_FALSE(Last()->notificationButtonShown.Value());
    EXPECT_TRUE(opened.empty());
    root->SuperCashCounter->SetValue(101);
    EXPECT_TRUE(Last()->notificationButtonShown.Value());
    EXPECT_EQ(opened.size(), 1u);
    // Reached once is enough.
    root->SuperCashCounter->SetValue(0);
    EXPECT_TRUE(Last()->notificationButtonShown.Value());
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MessagingHandlerTest, RemovingAllOtherMessagesEmptiesTheBarBeforeTheNewOne) {
    Handler().RegisterNewMessage(Info("a"));
    Handler().RegisterNewMessage(Info("b"));
    // Taken before the third registration, since the list afterwards holds only the new message.
    InGameMessage* first = Handler().Messages()[0].get();
    InGameMessage* second = Handler().Messages()[1].get();
    Map m = Info("c");
    m["remove_all_other_messages"] = "true";
    Handler().RegisterNewMessage(m);
    EXPECT_FALSE(first->notificationButtonShown.Value());
    EXPECT_FALSE(second->notificationButtonShown.Value());
    ASSERT_EQ(Handler().Messages().size(), 1u);
    EXPECT_TRUE(Last()->notificationButtonShown.Value());
    // Numbers are not reused after a removal: a and b took 1 and 2, so c is stored as msg3.
    EXPECT_EQ(Handler().MessageReferences(), (std::map<std::string, std::string>{{"general.messagingHandler.msg3", "c"}}));
    EXPECT_TRUE(Stored("general.messagingHandler.msg1").is_null());
}

TEST_F(MessagingHandlerTest, RemoteEntriesAreRegisteredOrRemovedByIsActiveAndTestingOnly) {
    // Only the first of the four entries may register. The second is for testing while test mode
    // is off, the third has no is_active and counts as inactive, and the last is not an object and
    // must not stop the others.
    remote->remote[MessagingHandler::MESSAGES] = R"([
        {"is_active": true, "message_key": "k1", "msg_type": "info_message", "message_title": "One", "button_text": "Ok",
         "info_text": "x", "main_image_reference": "rocket", "notification_icon_reference": "bell"},
        {"is_active": true, "testing_only": true, "message_key": "t1", "msg_type": "info_message", "message_title": "T",
         "button_text": "Ok", "info_text": "x", "main_image_reference": "rocket", "notification_icon_reference": "bell"},
        {"message_key": "k2", "msg_type": "info_message", "message_title": "No switch", "button_text": "Ok",
         "info_text": "x", "main_image_reference": "rocket", "notification_icon_reference": "bell"},
        "not an object"
    ])";
    Handler().RegisterMessages();
    ASSERT_EQ(Handler().Messages().size(), 1u);
    EXPECT_EQ(Last()->GetContent().headline, "One");

    // To withdraw a message, the key and the false switch are enough; the members required for
    // registering are not needed.
    remote->remote[MessagingHandler::MESSAGES] = R"([{"is_active": false, "message_key": "k1"}])";
    Handler().RegisterMessages();
    EXPECT_TRUE(Handler().MessageReferences().empty());
    EXPECT_FALSE(Last()->notificationButtonShown.Value());

    FeatureToggles::Instance().ENABLE_TEST_MODE = true;
    // Switches given as text work like JSON booleans. That t1 registers now also shows that
    // holding it back earlier did not mark its key as shown.
    remote->remote[MessagingHandler::MESSAGES] = R"([{"is_active": "true", "testing_only": "true", "message_key": "t1",
        "msg_type": "info_message", "message_title": "T", "button_text": "Ok", "info_text": "x",
        "main_image_reference": "rocket", "notification_icon_reference": "bell"}])";
    Handler().RegisterMessages();
    EXPECT_EQ(Last()->GetContent().headline, "T");
}

TEST_F(MessagingHandlerTest, ALinkRewardPaysOnlyWhenThePlayerComesBack) {
    engine::Settings::Current().values[LinkManager::SUPPORT_MAIL_SETTING] = "help@example.com";
    root->SuperCashCounter->SetValue(0);
    Map m = Reward("bottle_caps", "30");
    m["msg_type"] = "link_reward_message";
    m["link_to"] = "send_mail";
    Handler().RegisterNewMessage(m);
    ASSERT_EQ(opened.size(), 1u);
    // For a link reward the claim only opens the link; the payment stays pending.
    opened[0]->OnClaimButton();
    ASSERT_EQ(urls->opened.size(), 1u);
    EXPECT_EQ(urls->opened[0].rfind("mailto:", 0), 0u);
    EXPECT_EQ(root->SuperCashCounter->Value(), 0);
    // Resuming stands for the player's return and releases the 30 caps. The second resume finds
    // nothing pending, so the counter stays at 30.
    PersistentSavegame::Instance()->OnResume();
    EXPECT_EQ(root->SuperCashCounter->Value(), 30);
    PersistentSavegame::Instance()->OnResume();
    EXPECT_EQ(root->SuperCashCounter->Value(), 30);
}

TEST_F(MessagingHandlerTest, StoredRecordsAreRebuiltAndABadOneIsSkipped) {
    // A root key of its own keeps these records apart from those the running game's handler stores
    // under "general".
    auto first = std::make_unique<MessagingHandler>("other");
    first->OnLoaded().Result();
    first->RegisterNewMessage(Info("k1"));
    Map offer{{"offer_type", "vip"}, {"product_id", "not.in.the.catalogue"}, {"offer_title", "Deal"},
              {"info_text", "x"}, {"notification_icon_reference", "bell"}};
    first->RegisterNewProductOffer(offer);
    PersistentSavegame::Instance()->Save();
    // Destroyed after the save, so the second handler can build its lists from the stored tree
    // alone.
    first.reset();
    // A damaged savegame: a reference naming another part of the tree, and one whose record is gone.
    PersistentSavegame* store = PersistentSavegame::Instance();
    // Adds two bad references to the real ones: one points at the player's bottle caps, the other
    // at a record that was never written.
    Json references = store->GetValueOrDefault("other.messagingHandler.messageSavegameReferences", Json::object());
    references["general.supercash"] = "";
    references["other.messagingHandler.msg7"] = "";
    store->SetItem("other.messagingHandler.messageSavegameReferences", references);
    root->SuperCashCounter->SetValue(77);
    PersistentSavegame::Instance()->Save();

    MessagingHandler second("other");
    second.OnLoaded().Result();
    // One info message and one offer, since offers are listed among the messages too. Neither bad
    // reference produced an entry.
    ASSERT_EQ(second.Messages().size(), 2u);
    EXPECT_EQ(second.Messages()[0]->GetContent().headline, "Hello");
    EXPECT_TRUE(second.Messages()[0]->notificationButtonShown.Value());
    ASSERT_EQ(second.Offers().size(), 1u);
    // A product that the catalogue does not know leaves the offer in place with an empty product
    // configuration.
    EXPECT_TRUE(second.Offers()[0]->GetModel().iapProductConfig.id.empty());
    EXPECT_EQ(root->SuperCashCounter->Value(), 77);
    // Removal deletes stored records by reference, so a foreign path must have been dropped before
    // this point; otherwise the bottle caps would be wiped along with the messages.
    second.RemoveAllMessagesAndOffers();
    EXPECT_EQ(root->SuperCashCounter->Value(), 77);
    EXPECT_EQ(Stored("general.supercash"), Json(77.0));
}

TEST_F(MessagingHandlerTest, AnEntitlementOfferStaysHiddenButStoredWhileThePlayerHasPermanentVip) {
    const Map offer{{"offer_type", "vip"},  {"product_id", IAPManager::GetVIPProductId(IAPManager::VipPackage::PermanentIncomeBoost)},
                    {"offer_title", "VIP"}, {"info_text", "x"},
                    {"notification_icon_reference", "bell"}};
    // The category check below depends on a filled catalogue, because an unknown product yields an
    // empty configuration.
    ASSERT_EQ(root->IapManager->GetIapProductConfigs().empty(), false);
    root->VipManager->SetHasPermanentVIP(false);
    Handler().RegisterNewProductOffer(offer);
    ASSERT_EQ(Handler().Offers().size(), 1u);
    EXPECT_EQ(Handler().Offers()[0]->GetModel().iapProductConfig.productCategory, IAPManager::ProductCategory::Vip);
    EXPECT_TRUE(Handler().Offers()[0]->notificationButtonShown.Value());

    // The same offer again, now with the entitlement. It carries no key, so it is registered a
    // second time and only its button is held back.
    root->VipManager->SetHasPermanentVIP(true);
    Handler().RegisterNewProductOffer(offer);
    ASSERT_EQ(Handler().Offers().size(), 2u);
    EXPECT_FALSE(Handler().Offers()[1]->notificationButtonShown.Value());
    EXPECT_EQ(Handler().OfferReferences().size(), 2u);
}

TEST_F(MessagingHandlerTest, PushTokensAreSavedAndSplitInHalves) {
    // An odd length shows where the spare character goes: 153 / 2 gives 76 for the first half, and
    // the second takes the remaining 77.
    const std::string token(153, 't');
    Push()->DeliverToken(token);
    EXPECT_EQ(root->GetFCMToken(), token);
    EXPECT_EQ(FCMHandler::Instance()->GetFCMToken(), token);
    const auto [first, second] = FCMHandler::GetSplittedFCMToken();
    EXPECT_EQ(first.size(), 76u);
    EXPECT_EQ(second.size(), 77u);
    EXPECT_EQ(Push()->subscriptionOrder, (std::vector<std::string>{"general", "general-en-US"}));
}

class PushWithoutConsentTest : public ::testing::Test {
protected:
    ~PushWithoutConsentTest() override {
        // Ends the runtime while the settings are still in place. Left to the member's own
        // destruction, it would go only after the reset.
        runtime.reset();
        engine::Settings::Reset();
    }
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
};

TEST_F(PushWithoutConsentTest, NothingIsRegisteredAndTheTokenSplitsIntoDashes) {
    auto push = std::make_shared<FakePushMessagingService>();
    PushMessaging::SetCurrent(push);
    (void)FCMHandler::Instance()->OnLoaded();
    // Without consent neither listener may be attached and no topic subscribed, even though a
    // service is available.
    EXPECT_FALSE(push->tokenListener);
    EXPECT_FALSE(push->messageListener);
    EXPECT_TRUE(push->topics.empty());
    EXPECT_EQ(FCMHandler::GetSplittedFCMToken(), std::make_pair(std::string("-"), std::string("-")));
    PushMessaging::SetCurrent(nullptr);
}

}  // namespace
}  // namespace game
