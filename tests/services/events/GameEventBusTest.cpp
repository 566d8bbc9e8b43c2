/*
 * Checks the event bus inside a running game, where one event can reach its listeners, the sound
 * effects, and the analytics or banner calls of its class handler. The fixture installs a sound
 * manager, starts the bus with a frame and then clears the recorded reports. After that the tests
 * raise events, mostly from tables of cases, and compare effect calls, banner lines and report
 * names. Effects and reports are compared as exact lists, so one that is added, lost or reordered
 * fails the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chain/ProductiveEntityControl.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/AudioSource.h"
#include "economy/wallets/BuyMorePrompt.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/RunningGameFixture.h"
#include "services/events/ButtonClickGameEvent.h"
#include "services/events/EventHandler.h"
#include "services/events/BoostManagerEvent.h"
#include "services/events/ChipsEvent.h"
#include "services/events/GameEvent.h"
#include "services/events/IdleCashEvent.h"
#include "services/events/MoneyEvent.h"
#include "services/events/OnboardingEvent.h"
#include "services/events/RewardedAdEvent.h"
#include "services/events/SupercashEvent.h"
#include "services/player/SoundManager.h"

namespace game {
namespace {

using T = GameEvent::EventType;
using C = GameEvent::EventClass;
using Context = AdManager::AdContext;
using Events = std::vector<std::string>;

// Notes, at each report, how many effects had been played by then.
class OrderRecordingAnalytics : public FakeAnalyticsService {
public:
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        // Writes into the same list as the test's listener, with the number of effects played so
        // far, so one list shows the order of listeners, effects and reports. Without an effect
        // source nothing is noted, but the report is still forwarded.
        if (effects) order.push_back("report " + name + " after " + std::to_string(effects->Calls().size()) + " effects");
        FakeAnalyticsService::LogEvent(name, parameters);
    }
    // Set only while the test looks; the game's own teardown reports too.
    engine::AudioSource* effects = nullptr;
    std::vector<std::string> order;
};

class GameEventBusTest : public testing::RunningGameTest {
protected:
    GameEventBusTest() {
        sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        sound->SetWithSoundEffects(true);
        root->SoundManagement = sound;
        bus = EventHandler::Instance();
        runtime->Loop().RunFrame();
        analytics->events.clear();
    }

    std::vector<std::string> Effects() const { return sound->audioSourceEffects->Calls(); }
    int Banners(const std::string& text) const { return log.Count("Info banner (1.5 s): " + text); }
    // What the bus sent to analytics for one event.
    Events Reported(const GameEvent& e) {
        // Clearing first means that the result holds the reports of this one event, copied out in
        // the order they were sent.
        analytics->events.clear();
        bus->OnEvent(e);
        return analytics->events;
    }

    SoundManager* sound = nullptr;
    EventHandler* bus = nullptr;
    engine::LogCapture log;
};

TEST_F(GameEventBusTest, ListenersRunFirstThenTheEffectThenTheClassHandler) {
    auto recording = std::make_shared<OrderRecordingAnalytics>();
    recording->effects = sound->audioSourceEffects;
    Analytics::SetCurrent(recording);
    // The notes decide the order: 0 effects when the listener runs and 1 when the report is sent
    // puts the effect between them. An effect played after the class handler would make the
    // report's note say 0.
    bus->SubscribeOnEvent(T::MoneySpendingHireManager, EventHandler::Listeners::KeyOf(this, 1), [&](const GameEvent&) {
        recording->order.push_back("listener after " + std::to_string(Effects().size()) + " effects");
    });

    bus->OnEvent(MoneyEvent(T::MoneySpendingHireManager, GigaNumber(10.0), "HireManager"));
    recording->effects = nullptr;
    EXPECT_EQ(recording->order,
              (std::vector<std::string>{"listener after 0 effects", "report spend_virtual_currency after 1 effects"}));
    EXPECT_EQ(Effects(), (std::vector<std::string>{"PlayOneShot clapping 1"}));
    // The listener captures the local recording by reference, so it must be off the bus before the
    // function returns.
    bus->UnsubscribeOnEvent(T::MoneySpendingHireManager, EventHandler::Listeners::KeyOf(this, 1));
}

// A store whose packs can or cannot be bought.
class SettableStore : public NoBuyMorePrompt {
public:
    bool BuyBottleCapsPossible() const override { return canBuy; }
    bool BuyChipsPossible() const override { return canBuy; }
    bool canBuy = false;
};

TEST_F(GameEventBusTest, ShortageBannersStayAwayWhileTheWalletCanOfferToBuyMore) {
    auto store = std::make_shared<SettableStore>();
    BuyMorePrompts::SetCurrent(store);
    struct Case {
        T kind;
        C cls;
        bool canBuy;
        bool online;
        const char* banner;  // null: none
    };
    // The banner stays away only if the packs can be bought and the game is online; the rows that
    // turn off either one expect it again. Cash does not depend on this, so its banner appears
    // with both on.
    const std::vector<Case> cases = {
        {T::NotEnoughSupercash, C::SupercashEvent, true, true, nullptr},
        {T::NotEnoughSupercash, C::SupercashEvent, true, false, "Not enough bottle caps!"},
        {T::NotEnoughSupercash, C::SupercashEvent, false, true, "Not enough bottle caps!"},
        {T::NotEnoughChips, C::ChipsEvent, true, true, nullptr},
        {T::NotEnoughChips, C::ChipsEvent, false, true, "Not enough chips!"},
        {T::NotEnoughChips, C::ChipsEvent, true, false, "Not enough chips!"},
        {T::NotEnoughCash, C::MoneyEvent, true, true, "Not enough cash!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.kind) + (c.canBuy ? " buyable" : "") + (c.online ? " online" : ""));
        store->canBuy = c.canBuy;
        root->internetAvailable.SetValue(c.online);
        log.Clear();
        sound->audioSourceEffects->ClearCalls();
        // This call raises the event, so it has to come before the checks on banners and effects.
        // Empty means that a shortage is not sent to analytics.
        EXPECT_TRUE(Reported(GameEvent(c.kind, c.cls)).empty());
        EXPECT_EQ(log.Count("Info banner"), c.banner ? 1 : 0);
        if (c.banner) {
            EXPECT_EQ(Banners(c.banner), 1);
        }
        // The shortage sound plays either way (chips have none).
        const std::vector<std::string> effects =
            c.kind == T::NotEnoughChips ? std::vector<std::string>{} : std::vector<std::string>{"PlayOneShot notEnoughSupercash 1"};
        // Cash shares the bottle-cap shortage sound, so only the chips rows expect an empty list.
        EXPECT_EQ(Effects(), effects);
    }

    // The toggle takes effect at the next click: on gives the chips banner, off the bottle-cap
    // one. The last row left the packs buyable and the game online, so a refused click shows its
    // banner even then. Switching off again also restores the default in the shared instance.
    FeatureToggles::Instance().ENABLE_CHIPS.SetValue(true);
    bus->OnEvent(ButtonClickGameEvent(ButtonType::ResetManagersButton, false));
    FeatureToggles::Instance().ENABLE_CHIPS.SetValue(false);
    bus->OnEvent(ButtonClickGameEvent(ButtonType::ResetManagersButton, false));
    EXPECT_EQ(Banners("Not enough chips!"), 1);
    EXPECT_EQ(Banners("Not enough bottle caps!"), 1);
}

TEST_F(GameEventBusTest, BottleCapKindsAreReportedByTheirNamePrefix) {
    const Events spending{"spend_virtual_currency", "bcs_5_item"};
    const Events reward{"earn_virtual_currency"};
    struct Case {
        T kind;
        Events reports;
    };
    // What counts is how the name starts. ObtainSupercashRewardRating begins with
    // ObtainSupercashReward and is reported as earned; ObtainSupercashBeachReward also contains
    // Reward, but not at that place, and sends nothing. The amount 5 and the text item passed
    // below turn up in bcs_5_item, the amount alone in bottle_caps_purchase_5.
    const std::vector<Case> cases = {
        {T::SupercashSpendingBoostItem, spending},
        {T::SupercashSpendingIncomeBoost, spending},
        {T::SupercashPurchase, {"bottle_caps_purchase", "bottle_caps_purchase_5"}},
        {T::ObtainSupercashRewardBoostLevel, reward},
        {T::ObtainSupercashRewardDailyReward, reward},
        {T::ObtainSupercashRewardRating, reward},
        {T::ObtainSupercashRewardMessaging, reward},
        {T::ObtainSupercashBeachReward, {}},
        {T::ObtainSupercashVoucher, {}},
        {T::ObtainSupercashTesting, {}},
        {T::ObtainSupercashSlotmachine, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.kind));
        EXPECT_EQ(Reported(SupercashEvent(c.kind, 5, std::string("item"))), c.reports);
    }
}

TEST_F(GameEventBusTest, EachClassHandlerCallsTheReportsOfItsKinds) {
    SupervisorModel supervisor{SupervisorModel::HIRED_KEY, PcId()};
    // The event is given a plain pointer to this entity, so it is declared before the cases and
    // outlives them. Built with 0, it is reported as Pump1.
    ProductiveEntityControl pump(ProductiveEntityModel::ProductiveType::StandardPump, 0);
    struct Case {
        const char* what;
        // Held by pointer to the base so that records of different classes fit one table without
        // losing their derived part, which a copy into a GameEvent would cut off.
        std::shared_ptr<const GameEvent> event;
        Events reports;
    };
    // Plain GameEvent rows name their class themselves, and some carry their fields as Params. An
    // empty report list is a check too: it demands that the event sends nothing. The rewarded ad
    // sends three reports: a general name, the same name with a suffix, and one built from the ad
    // context, AdDailyReward.
    const std::vector<Case> cases = {
        {"chips bought with caps: gain, then purchase", std::make_shared<ChipsEvent>(T::ChipsPurchaseBottleCaps, 40),
         {"earn_virtual_currency", "buy_chips_with_bottlecaps_40"}},
        {"chips spent", std::make_shared<ChipsEvent>(T::ChipsSpendingResetHireManager, 40), {"spend_virtual_currency"}},
        {"chips from the slot machine", std::make_shared<ChipsEvent>(T::ObtainChipsSlotmachine, 40), {}},
        {"level up sends nothing", std::make_shared<MoneyEvent>(T::MoneySpendingUpgradeProducingEntity, GigaNumber(1.0)), {}},
        {"new entity",
         std::make_shared<MoneyEvent>(T::MoneySpendingCreateNewProducingEntity, GigaNumber(1.0), "", PcId(), &pump),
         {"unlock_achievement", "unlock__Pump1", "qu_gl_unlock__Pump1"}},
        {"cash from instant cash", std::make_shared<MoneyEvent>(T::ObtainMoneyInstantCash, GigaNumber(1.0)), {"earn_virtual_currency"}},
        {"cash from the beach", std::make_shared<MoneyEvent>(T::ObtainMoneyBeachReward, GigaNumber(1.0)), {}},
        {"onboarding step", std::make_shared<OnboardingEvent>(T::CompleteOnboardingStep, "Step"), {"complete_onboarding_step"}},
        {"supervisor assigned", std::make_shared<BoostManagerEvent>(T::AssignManager, supervisor), {"AssignManager"}},
        {"supervisor boost sends nothing", std::make_shared<BoostManagerEvent>(T::ActivateManagerBoost, supervisor), {}},
        {"reward of the mediation network", std::make_shared<RewardedAdEvent>(T::IronsourceAdsAdUserEarnedReward, Context::AdDailyReward, 1.0),
         {"rewarded_ad_watched", "rewarded_ad_watched__qu_gl", "ad__AdDailyReward"}},
        {"a click", std::make_shared<RewardedAdEvent>(T::EngineAdsAdClick, Context::AdDailyReward, 1.0), {"rewarded_ad_clicked"}},
        {"an ad loaded", std::make_shared<RewardedAdEvent>(T::AdMobAdLoaded), {}},
        {"idle cash", std::make_shared<IdleCashEvent>(T::CollectIdleCash, 1.0, false, true, GigaNumber(1.0), PcId()),
         {"collect_idle_cash_event"}},
        {"a message", std::make_shared<GameEvent>(T::MessageIsClosed, C::MessagingEvent, GameEvent::Params{{"messageType", "InGameMessage"}}),
         {"messaging_event"}},
        {"a voucher",
         std::make_shared<GameEvent>(T::WrongVoucher, C::VoucherEvent, GameEvent::Params{{"voucherKey", "X"}, {"voucherType", "Y"}}),
         {"voucher_event"}},
        {"rating shown", std::make_shared<GameEvent>(T::ShowRatingModal, C::GameEvent), {"rating_event_ShowRatingModal"}},
        {"a failed report is not reported again", std::make_shared<GameEvent>(T::ArgumentError, C::GameEvent), {}},
        {"a slot-machine result", std::make_shared<GameEvent>(T::SlotmachinePayout, C::SlotmachineEvent), {}},
        {"a star", std::make_shared<GameEvent>(T::StarRating2, C::StarRatingEvent), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Reported(*c.event), c.reports);
    }
}

}  // namespace
}  // namespace game
