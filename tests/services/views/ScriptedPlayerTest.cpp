#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include "chain/views/BuildControl.h"
#include "chain/GenericParameter.h"

#include <nlohmann/json.hpp>

#include "chain/BottleneckHandler.h"
#include "chain/GenericPCMetrics.h"
#include "chain/PCStatistics.h"
#include "chain/views/PrestigeModal.h"
#include "chain/views/PrestigeModalHandler.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/PersistentSavegame.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Random.h"
#include "entities/beach/BeachManager.h"
#include "entities/beach/QuencholaSellerLogic.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "onboarding/steps/BeachDetailsStep.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "world/views/WorldModalHandler.h"
#include "world/views/WorldOverviewModal.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Touchscreen.h"
#include "ui/views/hud/BottomBar.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"
#include "world/views/WorldSwitchModal.h"
#include "entities/farm/FloorManager.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "entities/farm/StandardFarmHandler.h"
#include "core/state/GameState.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"
#include "startup/views/ViewStartup.h"
#include "world/startup/Loading.h"
#include "world/views/GameScenes.h"
#include "services/events/GameEvent.h"
#include "services/views/ScriptedPlayer.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

// The real game scenes on the shipped data, on the window's screen, in a data folder of its own with
// the consent given, the first chain on screen, played by the scripted player on the virtual clock,
// one look per game second; the seller draws from a seeded source.
class ScriptedPlayerTest : public ::testing::Test {
protected:
    ScriptedPlayerTest() {
        engine::Random::SetCurrent(std::make_unique<engine::Random>(29));
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() / ("quenchola-player-" + std::string(info->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
        engine::Settings::Current().values[Loading::AUTO_ACCEPT_SETTING] = "true";
        RegisterViewStartup();
        Begin();
    }
    ~ScriptedPlayerTest() override {
        runtime.reset();
        engine::Settings::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    void Begin() {
        runtime = std::make_unique<engine::Runtime>();
        engine::Screen::SetResolution(engine::Screen::PHONE_WIDTH, engine::Screen::PHONE_HEIGHT);
        GameScenes::StartGame(runtime->Scenes());
        runtime->Loop().AdvanceUntil([&] {
            root = GameState::InstanceIfExists();
            return root && (root->HasStartupFailed() || (root->IsLoaded() && Shown() &&
                                                         Shown()->GetLifeTimeState() == PcLifetimeHook::LifeTimeState::IsShown));
        }, 60.0);
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(root->IsLoaded());
    }
    // One look, run until its last tap has been answered.
    void LookOnce(ScriptedPlayer& player) {
        player.Play(played);
        runtime->Loop().AdvanceUntil([&] { return !player.Looking(); }, 30.0);
    }
    void PlayFor(ScriptedPlayer& player, double seconds) {
        for (double t = 0; t < seconds; t += 1.0) {
            runtime->Loop().Advance(1.0);
            played += 1.0;
            player.Play(played);
        }
    }
    StandardProductionChain* Shown() const {
        GenericWorld* world = root && root->worldsHandler ? root->worldsHandler->GetCurrentWorld() : nullptr;
        return world ? dynamic_cast<StandardProductionChain*>(world->GetCurrentPC()) : nullptr;
    }
    MoneyCounter& Cash() const { return *root->worldsHandler->GetCurrentWorld()->worldMetrics->moneyCounter; }
    // The game closed (saved) and started again on the same savegame.
    void Restart() {
        PersistentSavegame::Instance()->Save();
        runtime.reset();
        root = nullptr;
        Begin();
    }
    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    GameState* root = nullptr;
    double played = 0;
};

TEST_F(ScriptedPlayerTest, ANewGameTurnsHarvestsIntoCashThenMoreFloorsCavesAndUpgrades) {
    GenericWorld* world = root->worldsHandler->GetCurrentWorld();
    ASSERT_NE(world, nullptr);
    auto* chain = dynamic_cast<StandardProductionChain*>(world->GetCurrentPC());
    ASSERT_NE(chain, nullptr);
    ScriptedPlayer player(*root);
    // The first land alone: the second land and the prestige, which would take its cash, are kept
    // out of the way.
    for (const auto& [theme, pc] : world->GetAllPcs()) {
        if (theme != chain->pcId.pcTheme && FeatureToggles::Instance().QUENCHOLA_LANDS.Contains(theme))
            FeatureToggles::Instance().QuencholaLand(theme).SetValue(false);
    }
    FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.SetValue(false);

    PlayFor(player, 60);
    ScriptedPlayerReport early = player.Report();
    ASSERT_TRUE(early.TimeOf("GlimberryQuenchola: floors 1")) << "the first moves build the first floor";

    PlayFor(player, 20 * 60);
    const ScriptedPlayerReport report = player.Report();
    ASSERT_FALSE(report.worlds.empty());
    ASSERT_FALSE(report.worlds[0].chains.empty());
    EXPECT_GE(report.worlds[0].chains[0].floorsBuilt, 2) << report.ToJson();
    EXPECT_GT(report.upgrades, 0) << report.ToJson();
    EXPECT_TRUE(report.TimeOf("GlimberryQuenchola: floors 2")) << report.ToJson();
    EXPECT_GE(report.worlds[0].chains[0].cavesBuilt, 1) << "the caves come in when the water runs low";
    EXPECT_GT(report.hires, 0) << "the second floor gets its supervisor";
    StandardFarmHandler* next = chain->farmHandler->GetFarm(report.worlds[0].chains[0].floorsBuilt);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->GetBuildMode(), BuildControl::BuildMode::OnlyLandscape) << EnumToString(next->GetBuildMode())
        << " " << chain->farmHandler->GetNumberOfFarms() << ": building a floor offers the next";
    EXPECT_GT(report.boosts, 0) << "ready boosts are activated";

    // The JSON says the same.
    const nlohmann::json json = nlohmann::json::parse(report.ToJson());
    EXPECT_EQ(json["upgrades"].get<int32_t>(), report.upgrades);
    EXPECT_EQ(json["worlds"][0]["chains"][0]["floorsBuilt"].get<int32_t>(), report.worlds[0].chains[0].floorsBuilt);
    EXPECT_EQ(json["milestones"].size(), report.milestones.size());

    // A floor past its threshold offers its next tree for cash; with the cash in hand the player
    // buys one once it is the cheapest step, through the tree dialog. Each step it buys waits for
    // its dialogs to open and close, so the cheaper upgrades before it take a few minutes.
    StandardFarmHandler* first = chain->farmHandler->GetFarm(0);
    ASSERT_GE(first->GetEntityLevel().Value(), first->GetTreeHandler().GetNextTreeThresholdLevel());
    const int32_t boughtBefore = report.treesBought;
    world->worldMetrics->moneyCounter->ObtainMoney(MoneyCounter::EventType::ObtainMoneyIdleCash, GigaNumber(1e7), false);
    for (int32_t look = 0; look < 240 && player.Report().treesBought == boughtBefore; ++look) PlayFor(player, 1);
    const ScriptedPlayerReport rich = player.Report();
    EXPECT_GT(rich.treesBought, boughtBefore) << rich.ToJson();
    EXPECT_TRUE(rich.TimeOf("first bought tree")) << rich.ToJson();
    EXPECT_EQ(nlohmann::json::parse(rich.ToJson())["treesBought"].get<int32_t>(), rich.treesBought);
}

TEST_F(ScriptedPlayerTest, PrestigesOnceTheCashMeetsThePriceAndTheNewLevelSurvivesARestart) {
    ASSERT_NE(PrestigeModalHandler::Instance()->GetModal(), nullptr);
    ScriptedPlayer player(*root);
    EXPECT_TRUE(FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.Value()) << "the shipped live configuration switches it on";
    PlayFor(player, 60);
    StandardProductionChain* before = Shown();
    ASSERT_NE(before, nullptr);
    ASSERT_GE(player.Report().worlds[0].chains[0].floorsBuilt, 1);
    ASSERT_EQ(before->metrics->prestigeLevel->Value(), 1);
    const PcId pcId = before->pcId;
    // The map opens by the world button, which the tutorial reveals later.
    root->globalOnboarding->SetWithWorldButton(true);
    // The second land costs less and would go first.
    FeatureToggles::Instance().QuencholaLand(GenericProductionChain::PcTheme::CherryQuenchola).SetValue(false);

    // One short of the price: nothing happens.
    const GigaNumber price = before->metrics->prestigeUpgradeCosts.Value();
    Cash().SetValue(price - GigaNumber(1));
    LookOnce(player);
    EXPECT_EQ(player.Report().prestiges, 0);
    EXPECT_EQ(Shown(), before);

    Cash().SetValue(price);
    LookOnce(player);
    EXPECT_EQ(player.Report().prestiges, 1);
    // The first prestige is named the first, after its land.
    EXPECT_TRUE(player.Report().TimeOf("GlimberryQuenchola prestige 1")) << player.Report().ToJson();
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(PrestigeModalHandler::Instance()->GetModal())) << "the dialog closed";
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(root->worldsHandler->GetWorldModalHandler()->GetModal()))
        << "the map it was opened from closed";
    EXPECT_TRUE(Cash().Value() < GigaNumber(price)) << "the price was paid";
    runtime->Loop().AdvanceUntil([&] { return Shown() && Shown() != before && Shown()->GetLifeTimeState() == PcLifetimeHook::LifeTimeState::IsShown; }, 10.0);
    StandardProductionChain* fresh = Shown();
    ASSERT_NE(fresh, before) << "the world made the chain anew";
    EXPECT_EQ(fresh->metrics->prestigeLevel->Value(), 2);
    EXPECT_EQ(player.Report().worlds[0].chains[0].floorsBuilt, 0) << "the chain starts again";
    // The player goes on with the new chain from its first moves.
    PlayFor(player, 60);
    EXPECT_GE(player.Report().worlds[0].chains[0].floorsBuilt, 1);
    // The chain's milestones count again after the prestige, under its own name.
    EXPECT_TRUE(player.Report().TimeOf("GlimberryQuenchola prestige 1: floors 1")) << player.Report().ToJson();

    Restart();
    EXPECT_EQ(root->worldsHandler->GetPc(pcId)->metrics->prestigeLevel->Value(), 2);
}

// The upgrade the player buys with cash for exactly one upgrade, by the bottleneck it is shown: the
// bottleneck's part, or the cheapest part where the bottleneck's kind has nothing built.
TEST_F(ScriptedPlayerTest, TheUpgradeFollowsTheBottleneckOrElseTheCheapestPart) {
    using Kind = ProductiveEntityModel::ProductiveType;
    ScriptedPlayer player(*root);
    PlayFor(player, 60);
    StandardProductionChain* chain = Shown();
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(player.Report().worlds[0].chains[0].cavesBuilt, 0);
    // Every part's upgrade dialog within reach, as the tutorial reveals it later.
    chain->standardOnboarding->SetWithStatusButtons(true);
    BottleneckHandler* handler = chain->metrics->pcStatistics->GetBottleneckHandler();
    ASSERT_NE(handler->onBottleneckChangeSubject, nullptr) << "published while shown";
    ProductiveEntityControl* floor = chain->farmHandler->GetFarm(0);
    ProductiveEntityControl* transport = &chain->transportHandler->GetTransport();
    ProductiveEntityControl* factory = &chain->factoryHandler->GetFactory();
    auto price = [](ProductiveEntityControl* part) { return part->entityModel->upgradeCosts->currentValue; };
    ProductiveEntityControl* cheapest = floor;
    for (ProductiveEntityControl* part : {transport, factory}) {
        if (price(part) < price(cheapest)) cheapest = part;
    }
    ProductiveEntityControl* dearest = floor;
    for (ProductiveEntityControl* part : {transport, factory}) {
        if (price(dearest) < price(part)) dearest = part;
    }
    ASSERT_NE(cheapest, dearest);
    struct Case {
        const char* name;
        Kind bottleneck;
        ProductiveEntityControl* expected;
    };
    for (const Case& c : {Case{"the dearest part's kind", dearest->entityModel->productiveType, dearest},
                          Case{"pumps, none built", Kind::StandardPump, cheapest}}) {
        SCOPED_TRACE(c.name);
        handler->bottleneck = c.bottleneck;
        const int32_t expectedLevel = c.expected->GetEntityLevel().Value();
        int32_t others = 0;
        for (ProductiveEntityControl* part : {floor, transport, factory}) {
            if (part != c.expected) others += part->GetEntityLevel().Value();
        }
        Cash().SetValue(price(c.expected));
        LookOnce(player);
        EXPECT_EQ(c.expected->GetEntityLevel().Value(), expectedLevel + 1);
        int32_t othersAfter = 0;
        for (ProductiveEntityControl* part : {floor, transport, factory}) {
            if (part != c.expected) othersAfter += part->GetEntityLevel().Value();
        }
        EXPECT_EQ(othersAfter, others);
    }
}

// A bottleneck whose parts are all at their top, or a prestige that the cash and an hour of idle
// income cover, keeps the cash: any other step would only delay the next prestige or land.
TEST_F(ScriptedPlayerTest, ABottleneckAtItsTopOrANearGoalKeepsTheCash) {
    using Kind = ProductiveEntityModel::ProductiveType;
    ScriptedPlayer player(*root);
    PlayFor(player, 60);
    StandardProductionChain* chain = Shown();
    ASSERT_NE(chain, nullptr);
    chain->standardOnboarding->SetWithStatusButtons(true);
    // The goals are reached through the world map.
    root->globalOnboarding->SetWithWorldButton(true);
    BottleneckHandler* handler = chain->metrics->pcStatistics->GetBottleneckHandler();
    ProductiveEntityControl* floor = chain->farmHandler->GetFarm(0);
    ProductiveEntityControl* factory = &chain->factoryHandler->GetFactory();
    WorldMetrics& world = *root->worldsHandler->GetCurrentWorld()->worldMetrics;
    const GigaNumber floorPrice = floor->entityModel->upgradeCosts->currentValue;
    const int32_t floorLevel = floor->GetEntityLevel().Value();
    const int32_t factoryLevel = factory->GetEntityLevel().Value();

    // The factory at its top as the bottleneck: nothing else is bought.
    handler->bottleneck = Kind::StandardFactory;
    factory->entityModel->maxLevelReached.SetValue(true);
    Cash().SetValue(floorPrice * GigaNumber(100));
    LookOnce(player);
    EXPECT_EQ(Cash().Value(), floorPrice * GigaNumber(100));
    EXPECT_EQ(floor->GetEntityLevel().Value(), floorLevel);
    factory->entityModel->maxLevelReached.SetValue(false);

    // The floor as the bottleneck with a prestige in reach: saved for, not spent.
    handler->bottleneck = Kind::StandardFarm;
    Cash().SetValue(floorPrice);
    chain->metrics->prestigeUpgradeCosts.SetValue(floorPrice * GigaNumber(2));
    world.idleIncome.SetValue(floorPrice / GigaNumber(ScriptedPlayer::SAVING_HORIZON_SECONDS / 2));
    LookOnce(player);
    EXPECT_EQ(Cash().Value(), floorPrice);
    EXPECT_EQ(floor->GetEntityLevel().Value(), floorLevel);

    // Out of reach: the floor is upgraded.
    world.idleIncome.SetValue(GigaNumber());
    LookOnce(player);
    EXPECT_EQ(floor->GetEntityLevel().Value(), floorLevel + 1);
    EXPECT_EQ(factory->GetEntityLevel().Value(), factoryLevel);
}

TEST_F(ScriptedPlayerTest, TheSellerComesOutTheBeachRisesWithBottleCapsAndRewardsAreCollected) {
    ScriptedPlayer player(*root);
    PlayFor(player, 60);
    StandardProductionChain* chain = Shown();
    ASSERT_NE(chain, nullptr);
    BeachManager& beach = *chain->beachHandler;
    QuencholaSellerLogic* seller = beach.GetQuencholaSellerLogic();
    ASSERT_NE(seller, nullptr);
    root->SuperCashCounter->SetValue(120);
    PlayFor(player, 1);
    EXPECT_FALSE(seller->IsInitialized()) << "the seller waits for the factory";
    EXPECT_EQ(beach.GetBeachLevel(), 1) << "no way to the beach dialog without the seller";

    chain->factoryHandler->GetFactory().entityModel->SetEntityLevel(ShowBeachDetails::SELLER_LEVEL);
    PlayFor(player, 1);
    ASSERT_TRUE(seller->IsInitialized());
    EXPECT_TRUE(chain->standardOnboarding->withBeachSeller->Value());
    // 50 for level 2; the 100 of level 3 is not covered by the 70 left.
    EXPECT_EQ(beach.GetBeachLevel(), 2);
    EXPECT_EQ(root->SuperCashCounter->Value(), 70);
    EXPECT_TRUE(player.Report().TimeOf("GlimberryQuenchola: beach level 2"));
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive()) << "both dialogs closed";
    PlayFor(player, 5);
    EXPECT_EQ(beach.GetBeachLevel(), 2);

    // Each reward comes within two minutes and is collected by the next look.
    PlayFor(player, 2 * QuencholaSellerLogic::MAX_REWARD_SECONDS + 2);
    EXPECT_GE(player.Report().sellerRewards, 2) << player.Report().ToJson();
    EXPECT_TRUE(player.Report().TimeOf("first seller reward"));
}

TEST_F(ScriptedPlayerTest, BuysTheNextLandOnTheWorldMapOnceItsPriceIsMetAndPlaysIt) {
    ScriptedPlayer player(*root);
    PlayFor(player, 60);
    StandardProductionChain* first = Shown();
    ASSERT_NE(first, nullptr);
    // With every land on sale the raspberry land costs least and comes next.
    GenericProductionChain* next = root->worldsHandler->GetCurrentWorld()->GetPC(GenericProductionChain::PcTheme::RaspberryQuenchola);
    const GigaNumber price = next->metrics->buildCosts.Value();
    // The map opens by the world button, which the tutorial reveals later.
    root->globalOnboarding->SetWithWorldButton(true);
    Cash().SetValue(price);
    LookOnce(player);
    EXPECT_TRUE(player.Report().TimeOf("land RaspberryQuenchola"));
    EXPECT_EQ(next->GetPcBuildMode().Value(), GenericPCMetrics::PcBuildMode::Bought);
    PlayFor(player, 60);
    EXPECT_EQ(Shown(), next) << "the new land is on screen";
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(root->worldsHandler->GetWorldModalHandler()->GetModal()));
    const ScriptedPlayerReport report = player.Report();
    ASSERT_FALSE(report.worlds.empty());
    int32_t bought = 0;
    const ScriptedPlayerReport::Chain* played = nullptr;
    for (const ScriptedPlayerReport::Chain& chain : report.worlds[0].chains) {
        if (chain.buildMode == "Bought") ++bought;
        if (chain.theme == "RaspberryQuenchola") played = &chain;
    }
    EXPECT_EQ(bought, 2) << "the first land and the new one";
    ASSERT_NE(played, nullptr);
    EXPECT_GE(played->floorsBuilt, 1) << "the player plays the new land\n" << report.ToJson();
}

// Every land of the first world bought, on the overview opened by taps: the cards that do not fit
// its viewport are cut off (neither drawn there nor hit) and a drag brings them up.
TEST_F(ScriptedPlayerTest, TheOverviewsLandListScrollsByADragAndHidesWhatLiesOutsideItsViewport) {
    ScriptedPlayer player(*root);
    PlayFor(player, 30);
    for (const auto& [theme, pc] : root->worldsHandler->GetCurrentWorld()->GetAllPcs()) {
        if (pc->GetPcBuildMode().Value() != GenericPCMetrics::PcBuildMode::Bought) pc->OnPcWasBought();
    }
    root->globalOnboarding->SetWithWorldButton(true);
    runtime->Loop().Advance(1.0);
    ASSERT_TRUE(ScriptedPlayer::Click(root->uiOverlay->GetBottomBar()->worldButton.get()));
    runtime->Loop().Advance(1.0);
    IconTextButton* overviewButton = root->uiOverlay->GetBottomBarWorldModal()->boostButton.get();
    ASSERT_TRUE(ScriptedPlayer::Click(static_cast<GenericButton*>(overviewButton->GetTemplateButton())));
    runtime->Loop().Advance(1.0);
    WorldOverviewModalHandler* overview = root->worldsHandler->GetWorldModalHandler()->GetOverview();
    ASSERT_TRUE(overview->GetModal()->IsOpen());
    engine::ScrollRect* scroll = overview->GetModal()->scrollView.get();
    ASSERT_NE(scroll, nullptr);
    const std::optional<engine::Rect> view = engine::Touchscreen::ScreenRect(scroll->viewRect().gameObject());
    const std::optional<engine::Rect> bar =
        engine::Touchscreen::ScreenRect(root->uiOverlay->GetBottomBarWorldModal()->gameObject());
    ASSERT_TRUE(view && bar);
    EXPECT_GE(view->yMin(), bar->yMax()) << "the list ends above the bottom bar";

    const auto& lands = overview->islandCardControls.at(0)->landCardControls;
    ASSERT_GE(lands.size(), 4u);
    LandCard* last = lands.back()->landCard.get();
    engine::GameObject& prestige = last->prestigeButton->GetTemplateButton()->button->gameObject();
    const std::optional<engine::Rect> below = engine::Touchscreen::ScreenRect(prestige);
    ASSERT_TRUE(below);
    EXPECT_LT(below->center().y, view->yMin()) << "the last card starts out below the viewport";
    EXPECT_FALSE(engine::Touchscreen::TapPoint(prestige)) << "out of the viewport it takes no tap";
    // Where the cut-off card lies in the dialog's panel, a tap hits no part of it.
    const engine::Vector2 underCut{below->center().x, view->yMin() - 5};
    for (engine::GameObject* o = engine::EventSystem::Raycast(underCut).gameObject; o; o = o->Parent())
        EXPECT_NE(o, &last->gameObject()) << "hit at " << o->name();

    // A finger dragging the list up (press, moves, release) brings the last card into sight.
    for (int32_t drag = 0; drag < 4 && !engine::Touchscreen::TapPoint(prestige); ++drag) {
        const engine::Vector2 from{view->center().x, view->yMin() + view->height * 0.2f};
        engine::Touchscreen::Press(ScriptedPlayer::TOUCH_ID, from);
        for (int32_t i = 1; i <= 4; ++i)
            engine::Touchscreen::Move(ScriptedPlayer::TOUCH_ID, from + engine::Vector2{0, view->height * 0.15f * static_cast<float>(i)});
        engine::Touchscreen::Release(ScriptedPlayer::TOUCH_ID, from + engine::Vector2{0, view->height * 0.6f});
        runtime->Loop().Advance(0.5);
    }
    EXPECT_TRUE(engine::Touchscreen::TapPoint(prestige)) << "dragged into sight it takes the tap";
    EXPECT_TRUE(overview->GetModal()->IsOpen()) << "the drag tapped nothing";
}

// The land on screen is the last of five: its card on the overview starts below the bottom bar, and
// the player drags the list to reach its prestige button.
TEST_F(ScriptedPlayerTest, PrestigesALandWhoseOverviewCardStartsBelowTheBottomBar) {
    ScriptedPlayer player(*root);
    PlayFor(player, 30);
    root->globalOnboarding->SetWithWorldButton(true);
    GenericWorld* world = root->worldsHandler->GetCurrentWorld();
    GenericProductionChain* last = nullptr;
    for (const auto& [theme, pc] : world->GetAllPcs()) last = pc.get();
    ASSERT_NE(last, nullptr);
    for (const auto& [theme, pc] : world->GetAllPcs()) {
        if (pc.get() != last && pc->GetPcBuildMode().Value() != GenericPCMetrics::PcBuildMode::Bought) pc->OnPcWasBought();
    }
    // The last land bought by the player, which then plays it.
    Cash().SetValue(last->metrics->buildCosts.Value());
    LookOnce(player);
    PlayFor(player, 30);
    ASSERT_EQ(Shown(), last);
    runtime->Loop().AdvanceUntil([&] { return !player.Looking(); }, 30.0);
    const int32_t level = last->metrics->prestigeLevel->Value();
    // A prestige makes the land anew: only its theme outlives it.
    const auto theme = last->pcId.pcTheme;
    Cash().SetValue(last->metrics->prestigeUpgradeCosts.Value());
    LookOnce(player);
    EXPECT_EQ(player.Report().prestiges, 1) << player.Report().ToJson();
    GenericProductionChain* after = world->GetPC(theme);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->metrics->prestigeLevel->Value(), level + 1);
}

// The first land left for the second, bought by the player, which then plays it.
class TwoLandsTest : public ScriptedPlayerTest {
protected:
    void SetUp() override {
        ASSERT_NE(root, nullptr);
        owned = std::make_unique<ScriptedPlayer>(*root);
        PlayFor(player(), 30);
        first = Shown();
        ASSERT_NE(first, nullptr);
        root->globalOnboarding->SetWithWorldButton(true);
        second = root->worldsHandler->GetCurrentWorld()->GetPC(GenericProductionChain::PcTheme::RaspberryQuenchola);
        Cash().SetValue(second->metrics->buildCosts.Value());
        LookOnce(player());
        PlayFor(player(), 5);
        runtime->Loop().AdvanceUntil([&] { return !player().Looking(); }, 30.0);
        ASSERT_EQ(Shown(), second);
    }
    bool MapClosed() const {
        WorldModalHandler* map = root->worldsHandler->GetWorldModalHandler();
        return !ModalHandler::Instance()->IsRegistered(map->GetModal()) &&
               !ModalHandler::Instance()->IsRegistered(map->GetOverview()->GetModal());
    }
    ScriptedPlayer& player() { return *owned; }
    std::unique_ptr<ScriptedPlayer> owned;
    StandardProductionChain* first = nullptr;
    GenericProductionChain* second = nullptr;
};

// The idle cash of a land off screen is fetched by its overview card once it is worth a tenth of
// the cash on hand, and not before.
TEST_F(TwoLandsTest, TheOtherLandsIdleCashIsCollectedByItsOverviewCard) {
    // The cards collect with an ad.
    root->AdManager->SetIsAdMobAdAvailable(true);
    const GigaNumber waiting(1000);
    first->metrics->collectableIdleCash.SetValue(waiting);
    Cash().SetValue(waiting * GigaNumber(10) + GigaNumber(1));
    LookOnce(player());
    EXPECT_EQ(player().Report().landCollects, 0);
    EXPECT_EQ(first->metrics->collectableIdleCash.Value(), waiting) << "too little to go for";

    Cash().SetValue(waiting * GigaNumber(10));
    LookOnce(player());
    EXPECT_EQ(player().Report().landCollects, 1) << player().Report().ToJson();
    EXPECT_EQ(first->metrics->collectableIdleCash.Value(), GigaNumber()) << "the card's collect took it";
    EXPECT_TRUE(MapClosed());
    EXPECT_EQ(Shown(), second) << "the land on screen stays";
}

// A land off screen whose next prestige pays back before the next land is prestiged through its
// overview card; played until it has nothing to buy, it gives the screen back to the land that
// earns most.
TEST_F(TwoLandsTest, AnotherLandIsPrestigedByItsCardAndTheBestLandIsPlayedAgainAfter) {
    const PcId firstId = first->pcId;
    const int32_t level = first->metrics->prestigeLevel->Value();
    const GigaNumber price = first->metrics->prestigeUpgradeCosts.Value();
    ASSERT_TRUE(price < second->metrics->prestigeUpgradeCosts.Value());
    // Off screen the saved income stays: a hundredth of the price a second pays it back soon. The
    // land on screen earns too (before, the player builds it up first).
    first->metrics->idleIncome.SetValue(price / GigaNumber(100));
    ASSERT_FALSE(second->metrics->idleIncome.Value() > GigaNumber()) << "no cave yet";
    Cash().SetValue(price);
    LookOnce(player());
    EXPECT_EQ(player().Report().prestiges, 0) << "the land on screen earns nothing yet";
    // Built up with cash to spare until it earns (meanwhile the first land's prestige would not pay).
    first->metrics->idleIncome.SetValue(GigaNumber());
    for (int32_t i = 0; i < 300 && !(second->metrics->idleIncome.Value() > GigaNumber()); ++i) {
        Cash().SetValue(GigaNumber(int64_t{1000000}));
        PlayFor(player(), 1);
    }
    runtime->Loop().AdvanceUntil([&] { return !player().Looking(); }, 30.0);
    ASSERT_TRUE(second->metrics->idleIncome.Value() > GigaNumber());
    ASSERT_EQ(player().Report().prestiges, 0);
    first->metrics->idleIncome.SetValue(price / GigaNumber(100));
    Cash().SetValue(price);
    LookOnce(player());
    EXPECT_EQ(player().Report().prestiges, 1) << player().Report().ToJson();
    GenericProductionChain* prestiged = root->worldsHandler->GetCurrentWorld()->GetPC(firstId.pcTheme);
    ASSERT_NE(prestiged, nullptr);
    EXPECT_EQ(prestiged->metrics->prestigeLevel->Value(), level + 1);
    EXPECT_EQ(second->metrics->prestigeLevel->Value(), 1);
    runtime->Loop().AdvanceUntil([&] { return Shown() == prestiged; }, 10.0);
    EXPECT_EQ(Shown(), prestiged) << "the prestiged land takes the screen";
    EXPECT_EQ(player().Report().landSwitches, 0);

    // With the cash spent it has nothing to buy: the second land earns more (its saved income off
    // screen) and is entered again.
    PlayFor(player(), 60);
    EXPECT_EQ(Shown(), second) << player().Report().ToJson();
    EXPECT_EQ(player().Report().landSwitches, 1);
    EXPECT_TRUE(MapClosed());
}

}  // namespace
}  // namespace game
