/*
 * Drives the forced-ad spinner from its remote configuration text to the money it pays out. One
 * test feeds texts straight to the parser; the others run a whole game in which the text is
 * planted in a fake remote configuration before the game starts, so each fixture subclass stands
 * for one configuration. The tests then tap the button or play a colour on the wheel directly,
 * move simulated time forward, and read the outcome from the popups, the wallets and the savegame.
 * An ad is available after a test calls the helper that installs the fake SDK, and it finishes
 * when the test reports it opened, rewarded and closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/AdNetworkSdk.h"
#include "ads/IronSourceAdManager.h"
#include "ads/SpinnerRewards.h"
#include "ads/views/ForcedAdSpinnerModal.h"
#include "ads/views/ForcedAdSpinnerModalHandler.h"
#include "ads/views/SpinnerControl.h"
#include "core/savegame/PersistentSavegame.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Touchscreen.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "liveops/remoteconfig/RemoteConfigService.h"
#include "services/RunningGameFixture.h"
#include "services/events/EventHandler.h"
#include "ui/dialogs/MilestonePopups.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game::testing {
namespace {

using engine::GameObject;
using A = SpinnerRewards::SpinnerAnimation;
using R = SpinnerRewards::SpinnerRewardType;

// A single bad entry refuses the whole text: a repeated colour, a negative or huge amount, or a
// value of the wrong type yields no configuration at all. An amount with a fraction is cut, not
// rounded, so 250.7 is expected as 250.
TEST(SpinnerRewardsTest, ForcedAdIsReadWholeOrNotAtAll) {
    struct Case {
        const char* text;
        bool read;
        std::string condition;
        SpinnerRewards::RewardTable rewards;
    } cases[] = {
        {R"({"trigger_condition": "general.numberOfSlotmachineSpins>1",
             "spin_rewards": [{"reward_animation": 3, "reward_type": 1, "reward_amount": 9999},
                              {"reward_animation": 0, "reward_type": 2, "reward_amount": 250.7}]})",
         true, "general.numberOfSlotmachineSpins>1", {{A::PINK, {R::Cash, 9999}}, {A::BLUE, {R::BottleCaps, 250}}}},
        // Missing fields read as 0 and empty; an empty table replaces the built-in one.
        {R"({"spin_rewards": [{"reward_type": 3}]})", true, "", {{A::BLUE, {R::Chips, 0}}}},
        {R"({"trigger_condition": "", "spin_rewards": []})", true, "", {}},
        {"{}", true, "", {}},
        {"", false, "", {}},
        {"{not json", false, "", {}},
        {"[1, 2]", false, "", {}},
        {R"({"spin_rewards": [{"reward_animation": 1}, {"reward_animation": 1, "reward_amount": 5}]})", false, "", {}},
        {R"({"spin_rewards": [{"reward_animation": 2, "reward_type": 1, "reward_amount": -5}]})", false, "", {}},
        {R"({"spin_rewards": [{"reward_animation": 2, "reward_type": 1, "reward_amount": 1e12}]})", false, "", {}},
        {R"({"spin_rewards": [{"reward_animation": "2"}]})", false, "", {}},
        {R"({"spin_rewards": {"reward_animation": 2}})", false, "", {}},
        {R"({"trigger_condition": 5})", false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto config = SpinnerRewards::Parse(c.text, error);
        // A mismatch here ends the test, so the cases after it do not run; the trace above names
        // the text that failed.
        ASSERT_EQ(config.has_value(), c.read) << error;
        if (!config) {
            // A refusal has to come with a reason, because the caller gets nothing else to report.
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(config->triggerCondition, c.condition);
        EXPECT_EQ(config->rewards, c.rewards);
    }
}

// Draws the colours it is given.
class ScriptedColours : public engine::Random {
public:
    ScriptedColours() : engine::Random(7) {}
    // Scripted values are handed out in order and ignore lo and hi. Once the queue is empty the
    // draw falls back to the base generator, so code that draws more often than scripted still
    // gets a number.
    int32_t Range(int32_t lo, int32_t hi) override {
        if (colours.empty()) return engine::Random::Range(lo, hi);
        const int32_t v = colours.front();
        colours.pop_front();
        return v;
    }
    std::deque<int32_t> colours;
};

// A running game with the scene's dialogs, "FORCED_AD" as the fixture's subclass gives it, and the
// mediation network's fake SDK with a video ready.
class ForcedAdSpinnerTest : public RunningGameTest {
protected:
    // The lambda runs inside the base constructor, so it holds its own copy of the text and
    // touches no member of this class. The remote configuration must be current by then, since the
    // spinner reads it while the game starts.
    explicit ForcedAdSpinnerTest(std::string forcedAd)
        : RunningGameTest(true, [forcedAd] {
              // Before this fixture's own members exist.
              auto remote = std::make_shared<FakeRemoteConfigService>();
              // Other keys keep their built-in defaults; the spinner's text is the one value that
              // differs between fixtures.
              remote->defaults = FRCHandler::Instance()->defaults;
              remote->remote[SpinnerRewards::configKey] = forcedAd;
              RemoteConfig::SetCurrent(remote);
              LoadedGameObject::Instance()->modalCollection =
                  GameObject::Instantiate(ModalCollection::Template())->GetComponent<ModalCollection>();
          }) {
        // The game is running by now. With a refused configuration the handler still exists but
        // its modal is null, so tests check it before using the helpers that dereference it.
        handler = ForcedAdSpinnerModalHandler::Instance();
        modal = handler->GetAdSpinnerModal();
    }

    // Replaces the game's ad manager with one whose third network is the mediation and whose other
    // three are null. The fake SDK and the feature toggle are set before the mediation component
    // starts, and an ad is reported available after that; the time that follows lets the
    // components take note of it.
    void WithAnAd() {
        AdNetworks::SetCurrent(sdk);
        FeatureToggles::Instance().ENABLE_IRONSOURCE_LOAD_AD = true;
        auto* mediation = GameObject::Create("IronSourceAdManager")->AddComponent<IronSourceAdManager>();
        root->AdManager = std::make_unique<AdManager>();
        root->AdManager->OnLoaded({nullptr, nullptr, mediation, nullptr});
        mediation->StartAfterPrivacyAccepted(true);
        sdk->mediation.SetAvailable(true);
        Advance(0.6);
    }
    void Advance(double seconds) { runtime->Loop().Advance(seconds); }
    // A player's tap where the object is drawn and in sight.
    void Tap(const GameObject& object) {
        // An object that is hidden or covered gives no point. The assertion then leaves this
        // helper but not the calling test, which goes on with the failure recorded.
        std::optional<engine::Vector2> at = engine::Touchscreen::TapPoint(object);
        ASSERT_TRUE(at) << object.name() << " is not where a player could tap it";
        engine::Touchscreen::Tap(*at);
        // One frame handles the tap, so its effect can be checked as soon as the helper returns.
        runtime->Loop().RunFrame();
    }
    GameObject& SpinButton() const { return modal->GetSpinButton()->GetTemplateButton()->button->gameObject(); }
    std::string SpinText() const {
        auto* text = dynamic_cast<GenericText*>(modal->GetSpinButton()->textControl.get());
        // The placeholder makes a missing label show up as a readable mismatch instead of a null
        // dereference.
        return text && text->TextElement() ? text->TextElement()->text : "<none>";
    }
    bool Open() const {
        const auto open = ModalHandler::Instance()->OpenModals();
        // A null modal counts as closed, which lets this be asked under any configuration.
        return modal && std::find(open.begin(), open.end(), modal) != open.end();
    }
    MoneyCounter& Wallet() const {
        return *root->worldsHandler->GetWorld(GenericWorld::WorldTheme::Quenchola).worldMetrics->moneyCounter;
    }

    // Created after the base class has started the game, so the fake takes part once WithAnAd
    // makes it current.
    std::shared_ptr<FakeAdNetworkSdk> sdk = std::make_shared<FakeAdNetworkSdk>();
    ForcedAdSpinnerModalHandler* handler = nullptr;
    ForcedAdSpinnerModal* modal = nullptr;
};

class ForcedAdSpinnerWithPinkJackpotTest : public ForcedAdSpinnerTest {
protected:
    ForcedAdSpinnerWithPinkJackpotTest()
        : ForcedAdSpinnerTest(R"({"trigger_condition": "",
              "spin_rewards": [{"reward_animation": 3, "reward_type": 1, "reward_amount": 9999}]})") {}
};

// Goes the player's whole way: the first tap asks for an ad, the finished ad turns the button into
// a spin button, and the second tap spins and pays.
TEST_F(ForcedAdSpinnerWithPinkJackpotTest, OpensAtTheFirstStartAndAPinkSpinPaysTheJackpot) {
    ASSERT_TRUE(handler->IsSetUp());
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(Open()) << "an empty condition holds at once";
    EXPECT_EQ(PersistentSavegame::Instance()->GetValueOrDefault(ForcedAdSpinnerModalHandler::FIRST_TRIGGER_KEY, false),
              true)
        << "in the savegame tree at once";
    Advance(1);
    EXPECT_EQ(SpinText(), "Get Free Spin");

    WithAnAd();
    auto colours = std::make_unique<ScriptedColours>();
    // The single scripted draw, 3, is the pink animation, the one colour this configuration has a
    // reward for. It is queued before the generator is moved away, as the pointer is empty
    // afterwards.
    colours->colours = {3};
    engine::Random::SetCurrent(std::move(colours));
    std::vector<MilestonePopups::Request> popups;
    auto popupWatch = MilestonePopups::Requests().Subscribe([&](const MilestonePopups::Request& r) { popups.push_back(r); });
    std::vector<GameEvent::EventType> cashEvents;
    // The same key, made from this fixture and 1, removes the listener at the end of the test; the
    // listener writes into a local vector by reference.
    EventHandler::Instance()->SubscribeOnEvent(GameEvent::EventType::ObtainMoneyInstantCash,
                                               EventHandler::Listeners::KeyOf(this, 1),
                                               [&](const GameEvent& e) { cashEvents.push_back(e.eventType); });
    // The starting balance is not fixed by the test, so the jackpot is checked as a difference,
    // with half a unit of tolerance for the conversion to double.
    const double before = Wallet().Value().ToDouble();

    Tap(SpinButton());
    ASSERT_EQ(sdk->mediation.shows, 1) << "the tap asked for the ad";
    sdk->mediation.ReportOpened();
    Advance(5);
    // The reward is reported before the closing, and the label is read half a second after both.
    sdk->mediation.ReportRewarded();
    sdk->mediation.ReportClosed();
    Advance(0.5);
    EXPECT_EQ(SpinText(), "Spin");

    Tap(SpinButton());
    EXPECT_EQ(modal->GetSpinnerControl()->PlayedState(), "spinner_pink");
    EXPECT_FALSE(modal->GetSpinButton()->GetTemplateButton()->gameObject().activeSelf()) << "hidden while spinning";
    // The reward is given when the wheel stops, so the popup is looked for just past the spin
    // time.
    Advance(SpinnerControl::SPIN_SECONDS + 0.1);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].headline, "Congrats!");
    ASSERT_EQ(popups[0].valueTexts.size(), 1u);
    EXPECT_EQ(popups[0].valueTexts[0], "You have won 9999 Cash");
    EXPECT_EQ(popups[0].icons, std::vector<IconTypes::IconId>{IconTypes::IconId::Cash});
    EXPECT_EQ(cashEvents.size(), 1u);
    EXPECT_NEAR(Wallet().Value().ToDouble() - before, 9999, 0.5);
    EXPECT_TRUE(Open());
    Advance(ForcedAdSpinnerModalHandler::CLOSE_AFTER_REWARD_SECONDS + 0.5);
    EXPECT_FALSE(Open()) << "closed a second after the reward";
    EventHandler::Instance()->UnsubscribeOnEvent(GameEvent::EventType::ObtainMoneyInstantCash,
                                                 EventHandler::Listeners::KeyOf(this, 1));
}

// The table holds colour 3 alone, so green has no entry. The wheel is played directly, without
// button or ad, and must still finish and show a popup while the balance stays as it was.
TEST_F(ForcedAdSpinnerWithPinkJackpotTest, AColourWithoutAnEntryWinsNothing) {
    SpinnerControl* wheel = modal->GetSpinnerControl();
    const int64_t caps = root->SuperCashCounter->Value();
    std::vector<MilestonePopups::Request> popups;
    auto popupWatch = MilestonePopups::Requests().Subscribe([&](const MilestonePopups::Request& r) { popups.push_back(r); });
    wheel->PlayRewardAnimation(static_cast<int32_t>(A::GREEN));
    Advance(SpinnerControl::SPIN_SECONDS + 0.1);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].valueTexts[0], "You won nothing");
    EXPECT_EQ(root->SuperCashCounter->Value(), caps);
    EXPECT_TRUE(wheel->spinnerAnimationDone.Value());
}

class ForcedAdSpinnerWithCapsTest : public ForcedAdSpinnerTest {
protected:
    ForcedAdSpinnerWithCapsTest()
        : ForcedAdSpinnerTest(R"({"trigger_condition": "general.numberOfWatchedAds>2",
              "spin_rewards": [{"reward_animation": 1, "reward_type": 2, "reward_amount": 250}]})") {}
};

// The condition asks for more than 2 watched ads: 3 opens the modal on the next frame and sets the
// first-trigger flag. After closing, 5 satisfies the condition as well, yet the flag keeps the
// modal shut.
TEST_F(ForcedAdSpinnerWithCapsTest, OpensOnceWhenTheConditionComesToHoldAndCapsGoOntoTheBalance) {
    EXPECT_FALSE(Open());
    root->numberOfWatchedAds->SetValue(3);
    runtime->Loop().RunFrame();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(handler->firstTrigger->Value());
    modal->Close();
    Advance(1);
    root->numberOfWatchedAds->SetValue(5);
    Advance(1);
    EXPECT_FALSE(Open()) << "once per savegame";

    const int64_t caps = root->SuperCashCounter->Value();
    // Green is animation 1, the colour the table pays 250 caps for.
    modal->GetSpinnerControl()->PlayRewardAnimation(static_cast<int32_t>(A::GREEN));
    Advance(SpinnerControl::SPIN_SECONDS + 0.1);
    EXPECT_EQ(root->SuperCashCounter->Value(), caps + 250);
}

class ForcedAdSpinnerUnreadableTest : public ForcedAdSpinnerTest {
protected:
    ForcedAdSpinnerUnreadableTest()
        : ForcedAdSpinnerTest(R"({"spin_rewards": [{"reward_animation": 1}, {"reward_animation": 1}]})") {}
};

// The configuration lists colour 1 twice and is refused as a whole. The game still loads, the
// handler stays without a modal, and the first-trigger flag is left unset.
TEST_F(ForcedAdSpinnerUnreadableTest, ADuplicateColourLeavesTheSpinnerOffAndTheGameRunning) {
    EXPECT_TRUE(root->IsLoaded());
    EXPECT_FALSE(handler->IsSetUp());
    EXPECT_EQ(handler->GetAdSpinnerModal(), nullptr);
    // An explicit request to open has to be harmless without a modal.
    handler->OpenForcedAdSpinnerModal();
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());
    EXPECT_EQ(PersistentSavegame::Instance()->GetValueOrDefault(ForcedAdSpinnerModalHandler::FIRST_TRIGGER_KEY, false),
              false);
}

}  // namespace
}  // namespace game::testing
