#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/GenericAdManager.h"
#include "chain/views/CollectIdleCashModal.h"
#include "chain/GenericProductionChain.h"
#include "chain/IdleCashHandler.h"
#include "chain/views/CollectIdleCashPresenter.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "economy/boosts/BoostItem.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/shop/VIPManager.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Text.h"
#include "startup/views/ViewStartup.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/dialogs/MilestonePopups.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/LoadingModalHandler.h"
#include "world/worlds/WorldDataLoader.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

using PcTheme = GenericProductionChain::PcTheme;
using WorldTheme = GenericWorld::WorldTheme;
using Mode = IdleCashHandler::CollectMode;

const PcId GLIMBERRY(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);
// Loaded with the world but not shown.
const PcId RASPBERRY(WorldTheme::Quenchola, PcTheme::RaspberryQuenchola);
constexpr int64_t TWO_HOURS = 7200;
constexpr int64_t DAYS_28 = 2419200;

// An ad network that always has an ad and keeps every request unanswered until told.
class WaitingAdNetwork : public GenericAdManager {
public:
    void UserChoseToWatchAd(AdManager::AdIsFinishedEvent callback, AdManager::AdContext context) override {
        requests.push_back(std::move(callback));
        contexts.push_back(context);
    }
    bool IsAdAvailable() const override { return true; }
    void SubscribeOnAdIsAvailable(const ListenerKey& key, AdManager::AdIsAvailableChangeEvent listener,
                                  bool triggerOnSubscribe) override {
        listeners.Add(key, listener);
        if (triggerOnSubscribe) listener(true);
    }
    void UnsubscribeOnAdIsAvailable(const ListenerKey& key) override { listeners.Remove(key); }
    void SetAdsCanLoad(bool) override {}
    using GenericAdManager::SubscribeOnAdIsAvailable;

    std::vector<AdManager::AdIsFinishedEvent> requests;
    std::vector<AdManager::AdContext> contexts;
    AvailabilityListeners listeners;
};

// The real start-up on the shipped tables, on a virtual clock that a restart can move on, as if the
// game had been closed meanwhile; the savegame stays between starts.
class IdleCashTest : public ::testing::Test {
protected:
    IdleCashTest() {
        RegisterViewStartup();
        dir = std::filesystem::temp_directory_path() / ("quenchola-idle-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
        Start(engine::VirtualClock::DEFAULT_START);
    }
    ~IdleCashTest() override {
        runtime.reset();
        engine::Settings::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void Start(double utc) {
        runtime = std::make_unique<engine::Runtime>(0.25);
        runtime->TimeSource().SetUtc(utc);
        WorldDataLoader::Instance();
        runtime->Loop().RunFrame();
        LoadingModalHandler::Instance()->OnLoaded().Result();
        LoadedGameObject::Instance()->uiOverlay = engine::GameObject::Create("UIOverlay")->AddComponent<UIOverlay>();
        LoadedGameObject::Instance()->modalCollection =
            engine::GameObject::Instantiate(ModalCollection::Template())->GetComponent<ModalCollection>();
        root = GameState::Instance();
        GameState::LoadFromSavegame();
        runtime->Loop().AdvanceUntil([&] { return root->IsLoaded() || root->HasStartupFailed(); }, 10.0);
        ASSERT_TRUE(root->IsLoaded());
    }

    // Saves, closes the game and starts it again the given seconds later.
    void CloseAndStartAfter(int64_t seconds) {
        PersistentSavegame::Instance()->Save();
        const double closedAt = runtime->TimeSource().UtcNow();
        runtime.reset();
        Start(closedAt + static_cast<double>(seconds));
    }

    void Advance(double seconds) { runtime->Loop().Advance(seconds); }
    GenericProductionChain& Chain(const PcId& id = GLIMBERRY) { return *root->worldsHandler->GetPc(id); }
    GenericPCMetrics& Metrics(const PcId& id = GLIMBERRY) { return *Chain(id).metrics; }
    GigaNumber Cash() { return root->worldsHandler->GetWorld(GLIMBERRY).worldMetrics->moneyCounter->Value(); }
    IdleCashHandler& Handler() { return *IdleCashHandler::Instance(); }
    // The dialog is shown by its presenter.
    CollectIdleCashModal& Dialog() { return *CollectIdleCashPresenter::Instance()->GetModal(); }
    bool DialogOpen() { return ModalHandler::Instance()->IsRegistered(CollectIdleCashPresenter::Instance()->GetModal()); }
    void ClickAd() { Dialog().GetAdTemplateButton()->button->Click(); }
    void ClickBottlecaps() { Dialog().GetBottlecapsTemplateButton()->button->Click(); }
    void ClickClose() { Dialog().closeButton->button->Click(); }
    static std::string Shown(TextControl* control) {
        auto* text = dynamic_cast<GenericText*>(control);
        return text && text->TextElement() ? text->TextElement()->text : "<none>";
    }
    std::string AdLook() {
        HeadlinedIconTextButton& b = *Dialog().GetCollectWithAdButton();
        return b.headlineText + " " + b.text;
    }

    // An idle income of the chain, as if the chain had computed it unboosted.
    void InjectIdleIncome(const PcId& id, double perSecond, float carriedFactor = 1.0f) {
        Metrics(id).idleIncomeBoostFactor.SetValue(carriedFactor);
        Metrics(id).idleIncome.SetValue(GigaNumber(perSecond));
    }
    // Waiting idle cash on the shown chain, then the check the chain runs at a resume.
    void Gather(int64_t seconds, double cash) {
        Metrics().idleSeconds.SetValue(seconds);
        Metrics().collectableIdleCash.SetValue(GigaNumber(cash));
        Chain().checkCollectIdleCash();
    }
    WaitingAdNetwork& NetworkWithAd() {
        network = engine::GameObject::Create("WaitingAdNetwork")->AddComponent<WaitingAdNetwork>();
        root->AdManager = std::make_unique<AdManager>();
        root->AdManager->OnLoaded({network, network, network, network});
        return *network;
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    GameState* root = nullptr;
    WaitingAdNetwork* network = nullptr;
};

// The closed time, capped at 28 days, is credited once at the load at the idle income per second,
// and the dialog offers it a second after the chain is shown.
TEST_F(IdleCashTest, ClosingTheGameCreditsTheIdleCashOfTheClosedTimeAndOffersTheDialog) {
    struct Case {
        int64_t closedSeconds;
        int64_t creditedAtMost;
        const char* idleTime;
    };
    for (const Case& c : {Case{TWO_HOURS, TWO_HOURS + 10, "2h"}, Case{40 * 86400, DAYS_28, "28d"}}) {
        SCOPED_TRACE(c.closedSeconds);
        InjectIdleIncome(GLIMBERRY, 10);
        Metrics().idleTicker.KeepAlive();
        const GigaNumber cashBefore = Cash();
        CloseAndStartAfter(c.closedSeconds);

        const int64_t idle = Metrics().idleSeconds.Value();
        EXPECT_GE(idle, std::min(c.closedSeconds, DAYS_28));
        EXPECT_LE(idle, c.creditedAtMost);
        EXPECT_EQ(Metrics().collectableIdleCash.Value(), GigaNumber(10.0 * static_cast<double>(idle)));
        Advance(1.5);
        ASSERT_TRUE(DialogOpen());
        EXPECT_EQ(Shown(Dialog().headlineText.get()), "COLLECT YOUR GAINS");
        EXPECT_EQ(Shown(Dialog().infoText.get()), "Your workers continued working during your absence for");
        EXPECT_EQ(Shown(Dialog().idleTimeText.get()).rfind(c.idleTime, 0), 0u) << Shown(Dialog().idleTimeText.get());
        EXPECT_EQ(Shown(Dialog().cashText.get()), GigaNumber(10.0 * static_cast<double>(idle)).ToString());
        // The three collects: the close button, the ad button and the bottle-cap button.
        EXPECT_TRUE(Dialog().closeButton->gameObject().activeInHierarchy());
        EXPECT_EQ(Dialog().GetAdTemplateButton()->buttonType, GenericButton::ButtonType::DoubleIdleCash);
        EXPECT_EQ(Dialog().GetCollectWithBottlecapsButton()->headlineText, "3x");
        EXPECT_EQ(Dialog().GetCollectWithBottlecapsButton()->text, "300");

        ClickClose();
        EXPECT_FALSE(DialogOpen());
        EXPECT_EQ(Cash(), cashBefore + GigaNumber(10.0 * static_cast<double>(idle)));
        EXPECT_EQ(Metrics().collectableIdleCash.Value(), GigaNumber());
        EXPECT_EQ(Metrics().idleSeconds.Value(), 0);
    }
}

// On screen nothing gathers after the first accrual; a loaded chain off screen gathers every 5
// seconds, its boosts counted once: the income carries the factor it was computed with.
TEST_F(IdleCashTest, OnlyAChainOffScreenGathersAndABoostCountsOnce) {
    Advance(60);
    EXPECT_EQ(Metrics(GLIMBERRY).idleSeconds.Value(), 0);

    Metrics(RASPBERRY).boosts->AddBoostItem(
        std::make_unique<BoostItem>(BoostItem::AdBoostFactor, int64_t{3600}, BoostItem::BoostItemType::IncomeBoost));
    InjectIdleIncome(RASPBERRY, 20, 2.0f);
    Metrics(RASPBERRY).idleTicker.KeepAlive();
    Metrics(RASPBERRY).idleSeconds.SetValue(0);
    Metrics(RASPBERRY).collectableIdleCash.SetValue(GigaNumber());
    Advance(5);
    EXPECT_GT(Metrics(RASPBERRY).idleSeconds.Value(), 0);
    Advance(55);
    const int64_t idle = Metrics(RASPBERRY).idleSeconds.Value();
    EXPECT_GE(idle, 55);
    EXPECT_LE(idle, 60);
    // 10 unboosted per second, twice while the boost runs: not the 20 the income carries, twice.
    EXPECT_EQ(Metrics(RASPBERRY).collectableIdleCash.Value(), GigaNumber(20.0 * static_cast<double>(idle)));
    EXPECT_EQ(Metrics(GLIMBERRY).idleSeconds.Value(), 0);

    // The chain on screen keeps the factor its income carries; a savegame without it takes the
    // saved boost factor for it.
    Metrics(GLIMBERRY).boosts->AddBoostItem(BoostItemFactory::NewAdBoostItem());
    Advance(2);
    EXPECT_FLOAT_EQ(Metrics(GLIMBERRY).idleIncomeBoostFactor.Value(), 2.0f);
    Metrics(GLIMBERRY).idleIncomeBoostFactor.SetValue(0.0f);
    Metrics(GLIMBERRY).idleIncome.SetValue(GigaNumber(20.0));
    EXPECT_EQ(Metrics(GLIMBERRY).UnboostedIdleIncome(), GigaNumber(10.0));
}

TEST_F(IdleCashTest, TheDialogOpensOnlyAboveFiftySecondsWithSomeCash) {
    struct Case {
        int64_t seconds;
        double cash;
        bool opens;
    };
    for (const Case& c : {Case{50, 1000, false}, Case{51, 0, false}, Case{51, 1000, true}}) {
        Gather(c.seconds, c.cash);
        EXPECT_EQ(DialogOpen(), c.opens) << c.seconds << " s, " << c.cash;
        if (DialogOpen()) ClickClose();
    }
    // A resume checks again once the first check after the start has run; a second check while the
    // dialog is open adds no second collect.
    Advance(1.5);
    Metrics().idleSeconds.SetValue(60);
    Metrics().collectableIdleCash.SetValue(GigaNumber(1000.0));
    PersistentSavegame::Instance()->OnResume();
    ASSERT_TRUE(DialogOpen());
    const GigaNumber before = Cash();
    PersistentSavegame::Instance()->OnResume();
    ClickClose();
    EXPECT_EQ(Cash(), before + GigaNumber(1000.0));
}

TEST_F(IdleCashTest, EachCollectPaysItsFactorOnce) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> collect;
        double paid;
        bool popUp;
        int64_t capsLeft;
    };
    const std::vector<Case> cases = {
        {"closed", [] {}, [&] { ClickClose(); }, 1000, false, 0},
        {"bottle caps", [&] { root->SuperCashCounter->SetValue(300); }, [&] { ClickBottlecaps(); }, 3000, true, 0},
        {"too few bottle caps, then closed", [&] { root->SuperCashCounter->SetValue(299); },
         [&] {
             ClickBottlecaps();
             EXPECT_TRUE(DialogOpen());
             ClickClose();
         },
         1000, false, 299},
        {"ad button without an ad", [] {}, [&] { ClickAd(); }, 1000, false, 0},
        {"idle-cash entitlement", [&] { root->VipManager->hasPermanentIdleCashBoost->SetValue(true); },
         [&] {
             EXPECT_EQ(AdLook(), "2x Free");
             ClickAd();
         },
         2000, true, 0},
        {"permanent VIP", [&] { root->VipManager->hasPermanentVIP->SetValue(true); }, [&] { ClickAd(); }, 2000, true,
         0},
        {"income boost only, no ad", [&] { root->VipManager->hasPermanentIncomeBoost->SetValue(true); },
         [&] { ClickAd(); }, 1000, false, 0},
    };
    // No network has an ad.
    root->AdManager = std::make_unique<AdManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->SuperCashCounter->SetValue(0);
        root->VipManager->hasPermanentIncomeBoost->SetValue(false);
        root->VipManager->hasPermanentIdleCashBoost->SetValue(false);
        root->VipManager->hasPermanentVIP->SetValue(false);
        c.prepare();
        Gather(100, 1000);
        ASSERT_TRUE(DialogOpen());
        const GigaNumber before = Cash();
        engine::LogCapture log;
        std::vector<MilestonePopups::Request> popUps;
        engine::rx::Subscription asked =
            MilestonePopups::Requests().Subscribe([&](const MilestonePopups::Request& r) { popUps.push_back(r); });
        c.collect();
        Advance(1);
        EXPECT_FALSE(DialogOpen());
        EXPECT_EQ(Cash(), before + GigaNumber(c.paid));
        EXPECT_EQ(log.Contains("Congratulation pop-up"), c.popUp);
        ASSERT_EQ(popUps.size(), c.popUp ? 1u : 0u);
        if (c.popUp) {
            EXPECT_EQ(popUps[0].headline, "Congrats");
            EXPECT_EQ(popUps[0].valueTexts, std::vector<std::string>{GigaNumber(c.paid).ToString()});
            EXPECT_EQ(popUps[0].icons, std::vector<IconTypes::IconId>{IconTypes::IconId::Cash});
            EXPECT_EQ(popUps[0].showSeconds, 2);
            EXPECT_FALSE(popUps[0].collection);
        }
        EXPECT_EQ(root->SuperCashCounter->Value(), c.capsLeft);
        EXPECT_EQ(Metrics().collectableIdleCash.Value(), GigaNumber());
    }
}

TEST_F(IdleCashTest, TheAdButtonLooksFollowTheAds) {
    root->AdManager = std::make_unique<AdManager>();
    Gather(100, 1000);
    Advance(2.1);
    EXPECT_EQ(AdLook(), " Loading Video");
    Advance(30);
    EXPECT_EQ(AdLook(), "1x FREE");
    ClickClose();

    // A network with an ad: the look turns boosted as soon as it reports.
    NetworkWithAd();
    Gather(100, 1000);
    EXPECT_EQ(AdLook(), "2x FREE");
    EXPECT_EQ(Dialog().GetAdTemplateButton()->color, TemplateButton::ButtonColor::COLOR_GREEN);
    Advance(2.1);
    EXPECT_EQ(AdLook(), "2x FREE");
    ClickClose();
}

// Each collect keeps its own amount until it is paid: a second collect cannot take it, and an ad
// that never answers pays the plain amount after the time-out.
TEST_F(IdleCashTest, ACollectWaitingForItsAdKeepsItsAmount) {
    WaitingAdNetwork& ads = NetworkWithAd();
    Gather(100, 1000);
    const GigaNumber before = Cash();
    ClickAd();
    ASSERT_EQ(ads.requests.size(), 1u);
    EXPECT_EQ(ads.contexts[0], AdManager::AdContext::AdBoostCollectIdleCash);
    EXPECT_EQ(Cash(), before);
    EXPECT_EQ(Metrics().collectableIdleCash.Value(), GigaNumber());
    engine::LogCapture log;
    ads.requests[0](true);
    EXPECT_EQ(Cash(), before + GigaNumber(2000.0));
    EXPECT_TRUE(log.Contains("Congratulation pop-up"));

    Gather(100, 1000);
    ClickAd();
    ASSERT_EQ(ads.requests.size(), 2u);
    // The world map's collect meanwhile: it takes only what gathered since.
    Metrics().collectableIdleCash.SetValue(GigaNumber(500.0));
    Chain().CollectIdleCash(Mode::Default);
    EXPECT_EQ(Cash(), before + GigaNumber(2500.0));
    // A collect that finds nothing shows no ad.
    Chain().CollectIdleCash(Mode::WithAd);
    EXPECT_EQ(ads.requests.size(), 2u);
    Advance(GenericProductionChain::AD_ANSWER_TIMEOUT_SECONDS - 1);
    EXPECT_EQ(Cash(), before + GigaNumber(2500.0));
    Advance(2);
    EXPECT_EQ(Cash(), before + GigaNumber(3500.0));
    EXPECT_TRUE(log.Contains("did not answer"));
    // A late answer pays nothing more.
    ads.requests[1](true);
    EXPECT_EQ(Cash(), before + GigaNumber(3500.0));

    // An ad that was not watched pays x1.
    Gather(100, 1000);
    ClickAd();
    ads.requests[2](false);
    EXPECT_EQ(Cash(), before + GigaNumber(4500.0));
}

// The world map collects WithAd without the dialog, by the same rules.
TEST_F(IdleCashTest, ACollectWithAdOutsideTheDialogPaysByTheSameRules) {
    root->AdManager = std::make_unique<AdManager>();
    const GigaNumber before = Cash();
    Metrics().collectableIdleCash.SetValue(GigaNumber(1000.0));
    Chain().CollectIdleCash(Mode::WithAd);
    EXPECT_EQ(Cash(), before + GigaNumber(1000.0));
    root->VipManager->hasPermanentIdleCashBoost->SetValue(true);
    Metrics().collectableIdleCash.SetValue(GigaNumber(1000.0));
    Chain().CollectIdleCash(Mode::WithAd);
    EXPECT_EQ(Cash(), before + GigaNumber(3000.0));
    EXPECT_FALSE(DialogOpen());
}

TEST_F(IdleCashTest, TheCashTextCountsUpInFortiethsAndEndsOnTheAmount) {
    Gather(100, 4000);
    EXPECT_EQ(Shown(Dialog().cashText.get()), GigaNumber(100.0).ToString());
    Advance(0.25);
    EXPECT_EQ(Shown(Dialog().cashText.get()), GigaNumber(4000.0).ToString());
    ClickClose();
}

}  // namespace
}  // namespace game
