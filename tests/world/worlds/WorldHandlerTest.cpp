/*
 * Runs WorldHandler on a four-chain table inside a headless game scene and checks chain states,
 * scenes, savegame and loading screen together. LoadWorlds builds the scene, binds the views and
 * waits for OnLoaded, which already switches to the chain to show; tests then call
 * SwitchProductionChain, OnBuyPc or ResetPc. Time moves when a test advances the runtime's loop,
 * so the delays are game time and exact limits can be checked. The handler, the savegame and the
 * modal handlers belong to one runtime and have to be renewed together, as RestartGame does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "chain/StandardProductionChain.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Log.h"
#include "startup/views/ViewStartup.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "world/views/ChainScene.h"
#include "world/views/StandardPcControl.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/LoadingModalHandler.h"
#include "world/views/LoadingScreenModal.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"
#include "world/worlds/WorldTableFixture.h"
#include "world/views/WorldHandlerViews.h"

namespace game {
namespace {

using testing::HEADER;
using testing::Row;
using PcTheme = GenericProductionChain::PcTheme;
using WorldTheme = GenericWorld::WorldTheme;
using BuildMode = GenericPCMetrics::PcBuildMode;
using State = PcLifetimeHook::LifeTimeState;

const PcId GLIMBERRY(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);
const PcId CHERRY(WorldTheme::Quenchola, PcTheme::CherryQuenchola);
// The same chain theme as GLIMBERRY in another world: a chain is identified by both parts of its
// id.
const PcId MILK(WorldTheme::Milkshake, PcTheme::GlimberryQuenchola);

// Quenchola has three chains with the indexes 1 to 3, the order in which their lands become
// buyable. Milkshake has one. OrangeQuenchola is left out, which gives the tests a valid theme
// without a chain.
std::string Table() {
    return std::string(HEADER) + Row("Quenchola", "GlimberryQuenchola", "1") + "\n" +
           Row("Quenchola", "CherryQuenchola", "2") + "\n" + Row("Quenchola", "RaspberryQuenchola", "3") + "\n" +
           Row("Milkshake", "GlimberryQuenchola", "1", "2", "Milkshake") + "\n";
}

class WorldHandlerTest : public testing::WorldTableTest {
protected:
    // The savegame folder lies inside the temporary folder of the test. It outlives Restart, which
    // replaces just the runtime, and goes when the base destructor removes the folder.
    WorldHandlerTest() {
        RegisterViewStartup();
        engine::Settings::Current().persistentDataPath = (dir / "data").string();
        std::filesystem::create_directories(dir / "data");
        WriteTable(Table());
    }
    // The handler goes first, while the runtime still exists; the base destructor releases the
    // runtime afterwards.
    ~WorldHandlerTest() override { handler.reset(); }

    // A game scene up to the world handler's step: table loaded, dialogs and overlay in place.
    void StartScene() {
        Start();
        LoadingModalHandler::Instance()->OnLoaded().Result();
        // The fixture holds a plain pointer and does not own the overlay. After a Restart the
        // pointer is stale until StartScene sets it again.
        overlay = engine::GameObject::Create("UIOverlay")->AddComponent<UIOverlay>();
        LoadedGameObject::Instance()->uiOverlay = overlay;
    }

    void LoadWorlds() {
        StartScene();
        handler = std::make_unique<WorldHandler>();
        // The views are bound before OnLoaded because loading already shows the first chain, which
        // needs its scene and the overlay.
        WorldHandlerViews::Bind(*handler);
        Run(handler->OnLoaded());
    }

    // Advances game time until the task is done, for at most maxSeconds. The assertion ends this
    // helper but not the calling test, and it keeps Result from being read on an unfinished task.
    void Run(const engine::Task<void>& task, double maxSeconds = 10) {
        runtime->Loop().AdvanceUntil([&] { return task.IsCompleted(); }, maxSeconds);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    // Saving has to come first, as the state in memory ends with the runtime. The handler is
    // released before the runtime it works in, and LoadWorlds then reads the same table and
    // savegame folder again.
    void RestartGame() {
        PersistentSavegame::Instance()->Save();
        handler.reset();
        Restart();
        LoadWorlds();
    }

    // Gives null for a chain without a scene as well as for a control of another type; a chain
    // that is loaded but not shown has no scene.
    StandardPcControl* Scene(const PcId& id) {
        return dynamic_cast<StandardPcControl*>(WorldAssetHandler::Instance()->GetWorldControl(id));
    }
    BuildMode ModeOf(const PcId& id) { return handler->GetPc(id)->GetPcBuildMode().Value(); }
    // A bar of another type gives -1, which none of the expected values between 0 and 100 can
    // match.
    float BarValue() {
        auto* bar = dynamic_cast<ProgressbarController*>(LoadingModalHandler::Instance()->GetLoadingModal()->GetProgressBar());
        return bar ? bar->currentValue : -1;
    }
    bool LoadingOpen() {
        return ModalHandler::Instance()->IsRegistered(LoadingModalHandler::Instance()->GetLoadingModal());
    }

    std::unique_ptr<WorldHandler> handler;
    UIOverlay* overlay = nullptr;
};

TEST_F(WorldHandlerTest, ANewGameBuysTheStartingChainAndShowsItInItsScene) {
    // The capture starts before LoadWorlds, since the creation and the first switch are logged
    // during loading.
    engine::LogCapture log;
    LoadWorlds();

    EXPECT_EQ(ModeOf(GLIMBERRY), BuildMode::Bought);
    // Buying a chain readies the next one by index: chain 1 is bought, so chain 2 can be bought
    // and chain 3 stays bare land.
    EXPECT_EQ(ModeOf(CHERRY), BuildMode::ReadyToBuy);
    EXPECT_EQ(ModeOf(PcId(WorldTheme::Quenchola, PcTheme::RaspberryQuenchola)), BuildMode::OnlyLandscape);
    // Every chain of every world is loaded; only the shown one goes further.
    EXPECT_EQ(handler->GetPc(MILK)->GetLifeTimeState(), State::IsLoaded);
    EXPECT_EQ(handler->GetPc(CHERRY)->GetLifeTimeState(), State::IsLoaded);
    EXPECT_EQ(handler->GetPc(GLIMBERRY)->GetLifeTimeState(), State::IsShown);
    // Comparing the addresses of a member shows that both calls reach the same world object and
    // not an equal copy.
    EXPECT_EQ(&handler->GetCurrentWorld()->worldConfig, &handler->GetWorld(WorldTheme::Quenchola).worldConfig);
    EXPECT_EQ(handler->GetCurrentWorld()->GetCurrentPC(), handler->GetPc(GLIMBERRY));

    StandardPcControl* scene = Scene(GLIMBERRY);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(handler->GetCurrentWorld()->GetWorldControl(), scene);
    EXPECT_EQ(scene->skin, WorldControl::Skin::QuencholaGlimberry);
    EXPECT_EQ(scene->GetFactoryControl()->GetSkin(), WorldControl::Skin::QuencholaGlimberry);
    EXPECT_EQ(scene->gameObject().Parent(), ChainScene::GetWorldContainer());
    // The shown scene is made from the shared template. The template itself must stay unused, or
    // the next chain would have nothing to be made from.
    EXPECT_NE(scene, ChainScene::GetTemplate());
    ASSERT_NE(scene->GetShownPcId(), nullptr);
    EXPECT_EQ(*scene->GetShownPcId(), GLIMBERRY);
    ASSERT_TRUE(overlay->GetProductionChain().has_value());
    EXPECT_EQ(*overlay->GetProductionChain(), GLIMBERRY);
    EXPECT_EQ(overlay->GetCurrentView(), UIOverlay::CurrentView::PcContext);

    // The first switch opens no loading screen.
    EXPECT_TRUE(log.Contains("PC GlimberryQuenchola CREATED"));
    EXPECT_TRUE(log.Contains("SWITCH from null to GlimberryQuenchola"));
    EXPECT_FALSE(log.Contains("OPEN MODAL"));
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());

    PersistentSavegame* store = PersistentSavegame::Instance();
    // Save brings the current values into the stored data before they are read. Themes and build
    // modes are stored by name, under worlds, then WORLD_ and PC_ keys.
    store->Save();
    EXPECT_EQ(store->Data()["worlds"]["lastWorldTheme"], "Quenchola");
    EXPECT_EQ(store->Data()["worlds"]["lastPcTheme"], "GlimberryQuenchola");
    EXPECT_EQ(store->Data()["worlds"]["WORLD_Quenchola"]["PC_CherryQuenchola"]["buildMode"], "ReadyToBuy");

    // OrangeQuenchola is a known theme, but the table has no row for it, so the world has no such
    // chain.
    EXPECT_THROW(handler->GetWorld(WorldTheme::Quenchola).GetPC(PcTheme::OrangeQuenchola), std::out_of_range);

    // Buying the last land readies nothing.
    handler->GetPc(PcId(WorldTheme::Quenchola, PcTheme::RaspberryQuenchola))->OnPcWasBought();
    EXPECT_TRUE(log.Contains("All lands of world Quenchola are built."));
}

TEST_F(WorldHandlerTest, ASwitchToAnotherChainShowsTheLoadingScreenForItsMinimumTime) {
    LoadWorlds();
    StandardPcControl* oldScene = Scene(GLIMBERRY);
    int changes = 0;
    // With false the callback does not run on subscribing, so the count of 1 further down comes
    // from the switch alone.
    handler->GetCurrentWorld()->SubscribeOnPcChange([&] { ++changes; }, false);

    engine::LogCapture log;
    auto sw = handler->SwitchProductionChain(CHERRY, false);
    // The chains' parts have no work: the switch is done at once, the screen stays for 500 ms.
    ASSERT_TRUE(sw.IsCompleted());
    sw.Result();
    EXPECT_TRUE(log.Contains("SWITCH from GlimberryQuenchola to CherryQuenchola"));
    EXPECT_TRUE(log.Contains("OPEN MODAL"));
    EXPECT_EQ(changes, 1);
    // The bar shows the work and not the remaining time: it is full at once, although the screen
    // stays open.
    EXPECT_EQ(BarValue(), 100.0f);
    EXPECT_TRUE(LoadingOpen());
    // The minimum time is 500 ms: after 0.45 s the screen is still open, after 0.45 + 0.1 = 0.55 s
    // it is closed.
    runtime->Loop().Advance(0.45);
    EXPECT_TRUE(LoadingOpen());
    runtime->Loop().Advance(0.1);
    EXPECT_FALSE(LoadingOpen());
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());

    EXPECT_EQ(handler->GetPc(GLIMBERRY)->GetLifeTimeState(), State::IsLoaded);
    EXPECT_EQ(handler->GetPc(CHERRY)->GetLifeTimeState(), State::IsShown);
    StandardPcControl* newScene = Scene(CHERRY);
    ASSERT_NE(newScene, nullptr);
    EXPECT_EQ(newScene->skin, WorldControl::Skin::QuencholaCherry);
    EXPECT_EQ(Scene(GLIMBERRY), nullptr);
    // The left scene is inactive at once and gone 3 seconds later.
    engine::WeakRef<StandardPcControl> left = oldScene;
    // The weak reference tells when the object is gone; oldScene itself may be used just until
    // then. So far 0.55 s of the 3 s have passed, and the next advance brings the total to 3.55 s.
    ASSERT_TRUE(left);
    EXPECT_FALSE(oldScene->gameObject().activeSelf());
    runtime->Loop().Advance(3.0);
    EXPECT_FALSE(left);
    EXPECT_EQ(*overlay->GetProductionChain(), CHERRY);
    EXPECT_EQ(handler->lastPcTheme->Value(), PcTheme::CherryQuenchola);

    // Back to the chain already shown, unforced: only the log line; the last-shown values stay set.
    log.Clear();
    changes = 0;
    Run(handler->SwitchProductionChain(CHERRY, false));
    EXPECT_TRUE(log.Contains("SWITCH from CherryQuenchola to CherryQuenchola"));
    EXPECT_FALSE(log.Contains("OPEN MODAL"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Scene(CHERRY), newScene);

    // Forced: a new scene, the saved state untouched.
    Run(handler->SwitchProductionChain(CHERRY, true));
    // 0.6 s is enough for the loading screen to close but less than the 3 s until the left scene
    // is destroyed, so newScene can still be asked whether it is active.
    runtime->Loop().Advance(0.6);
    EXPECT_NE(Scene(CHERRY), nullptr);
    EXPECT_FALSE(newScene->gameObject().activeSelf());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ModeOf(CHERRY), BuildMode::ReadyToBuy);
}

TEST_F(WorldHandlerTest, TheLoadingScreenCountsUpInTicksAndClosesWhenTimeAndWorkAreDone) {
    StartScene();
    LoadingModalHandler* loading = LoadingModalHandler::Instance();
    engine::LogCapture log;
    loading->OpenModal(500);
    EXPECT_TRUE(LoadingOpen());
    // 500 ms make five ticks of 100 ms, and each adds 100 / 5 = 20. The first tick shows on
    // opening, so 100 is reached after 0.4 s and the time is over after 0.5 s.
    for (float expected : {20.0f, 40.0f, 60.0f, 80.0f, 100.0f}) {
        EXPECT_FLOAT_EQ(BarValue(), expected);
        runtime->Loop().Advance(0.1);
    }
    // The time is over; the dialog waits for the caller.
    EXPECT_TRUE(loading->loadingTimeIsOver.Value());
    // Waiting longer does not close the dialog: the time being over is one condition, the call of
    // CloseModal the other.
    runtime->Loop().Advance(2.0);
    EXPECT_TRUE(LoadingOpen());
    loading->CloseModal();
    EXPECT_FALSE(LoadingOpen());

    // A zero minimum time is over at once and shows no tick.
    loading->OpenModal(0);
    EXPECT_TRUE(loading->loadingTimeIsOver.Value());
    // The bar starts again from 0 and does not keep the 100 of the opening before.
    EXPECT_FLOAT_EQ(BarValue(), 0.0f);
    loading->CloseModal();
    EXPECT_FALSE(LoadingOpen());

    // Without an opening, closing only sets the bar and the flag.
    loading->CloseModal();
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());
    EXPECT_TRUE(loading->modalCanBeClosed.Value());
}

TEST_F(WorldHandlerTest, ARestartShowsTheChainShownLastAndReadiesTheLandsAgain) {
    LoadWorlds();
    Run(handler->SwitchProductionChain(CHERRY, false));
    // This marks the chain as bought without a payment, so the test needs no cash.
    handler->GetPc(CHERRY)->OnPcWasBought();
    runtime->Loop().Advance(1.0);

    RestartGame();
    EXPECT_EQ(handler->GetCurrentWorld()->GetCurrentPC(), handler->GetPc(CHERRY));
    EXPECT_EQ(handler->GetPc(CHERRY)->GetLifeTimeState(), State::IsShown);
    EXPECT_NE(Scene(CHERRY), nullptr);
    EXPECT_EQ(ModeOf(GLIMBERRY), BuildMode::Bought);
    EXPECT_EQ(ModeOf(CHERRY), BuildMode::Bought);
    // RaspberryQuenchola follows the bought CherryQuenchola, so it has to be ready to buy after
    // the restart too.
    EXPECT_EQ(ModeOf(PcId(WorldTheme::Quenchola, PcTheme::RaspberryQuenchola)), BuildMode::ReadyToBuy);
}

TEST_F(WorldHandlerTest, ASavedChainThatNoLongerExistsFallsBackToTheStartingChain) {
    // The two names fail in different ways: the first is a valid theme without a row in the table,
    // the second is no theme at all. Both must lead to the starting chain and overwrite the saved
    // value.
    for (const char* saved : {"OrangeQuenchola", "NoSuchChain"}) {
        SCOPED_TRACE(saved);
        handler.reset();
        Restart();
        // The value has to be in the savegame before LoadWorlds, which picks the chain to show
        // while loading.
        PersistentSavegame::Instance()->SetItem("worlds.lastPcTheme", std::string(saved));
        engine::LogCapture log;
        LoadWorlds();
        EXPECT_EQ(handler->GetCurrentWorld()->GetCurrentPC(), handler->GetPc(GLIMBERRY));
        EXPECT_EQ(handler->lastPcTheme->Value(), PcTheme::GlimberryQuenchola);
    }
}

TEST_F(WorldHandlerTest, AFailedSwitchClosesTheLoadingScreenAndLogs) {
    LoadWorlds();
    // The shared scene template is gone: the new chain's scene cannot be made.
    engine::GameObject::Destroy(&ChainScene::GetTemplate()->gameObject());
    // One frame lets the destruction take effect before the switch asks for the template.
    runtime->Loop().RunFrame();
    engine::LogCapture log;
    auto sw = handler->SwitchProductionChain(CHERRY, false);
    // One second is more than the 500 ms minimum time, so a screen that is still open would be
    // left behind by the failure.
    runtime->Loop().Advance(1.0);
    ASSERT_TRUE(sw.IsFaulted());
    EXPECT_TRUE(log.Contains("WORLD SWITCH ERROR"));
    EXPECT_FALSE(LoadingOpen());
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());
    // The last-shown values are only written by a completed switch.
    EXPECT_EQ(handler->lastPcTheme->Value(), PcTheme::GlimberryQuenchola);
}

// MILK is loaded like the other chains, so the failure comes from showing it, not from finding it.
// The failed switch must leave no dialog open.
TEST_F(WorldHandlerTest, AChainOfAWorldWithoutSceneAssetsCannotBeShown) {
    LoadWorlds();
    engine::LogCapture log;
    auto sw = handler->SwitchProductionChain(MILK, false);
    ASSERT_TRUE(sw.IsFaulted());
    EXPECT_TRUE(log.Contains("WORLD SWITCH ERROR"));
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());
    // No world in the table has this theme value, and GetWorld throws for it just as GetPC does
    // for an absent chain.
    EXPECT_THROW(handler->GetWorld(static_cast<WorldTheme>(7)), std::out_of_range);
}

TEST_F(WorldHandlerTest, TheWorldsIdleIncomeIsTheSumOfItsChainsOncePerChange) {
    LoadWorlds();
    WorldMetrics& metrics = *handler->GetWorld(WorldTheme::Quenchola).worldMetrics;
    int published = 0;
    // The subscription is kept in a variable so that it lasts to the end of the test.
    auto counting = metrics.idleIncome.ChangeAsObservable(false).Subscribe([&](const GigaNumber&) { ++published; });
    // Many switches must not pile up subscriptions.
    for (int i = 0; i < 3; ++i) {
        Run(handler->SwitchProductionChain(CHERRY, false));
        Run(handler->SwitchProductionChain(GLIMBERRY, false));
    }
    runtime->Loop().Advance(1.0);
    // Anything published during the six switches is dropped from the count; from here on just the
    // two changes below matter.
    published = 0;
    handler->GetPc(GLIMBERRY)->metrics->idleIncome.SetValue(GigaNumber(5));
    handler->GetPc(CHERRY)->metrics->idleIncome.SetValue(GigaNumber(7));
    // The sum goes to 5 and then to 5 + 7 = 12, one publication per change. A subscription left
    // over from an earlier switch would publish more often.
    EXPECT_EQ(published, 2);
    EXPECT_EQ(metrics.idleIncome.Value(), GigaNumber(12));
    EXPECT_EQ(handler->GetWorld(WorldTheme::Milkshake).worldMetrics->idleIncome.Value(), GigaNumber(0));
}

// The prestige level must live through the reset, while ordinary saved values of the chain are
// removed. The chain object and its scene are replaced, so pointers taken before the reset are
// merely compared afterwards and not followed.
TEST_F(WorldHandlerTest, APrestigeResetKeepsSoftPersistentValuesAndRebuildsTheShownChain) {
    LoadWorlds();
    GenericWorld& world = handler->GetWorld(WorldTheme::Quenchola);
    GenericProductionChain* old = handler->GetPc(GLIMBERRY);
    StandardPcControl* oldScene = Scene(GLIMBERRY);
    old->metrics->prestigeLevel->SetValue(3);
    PersistentSavegame* store = PersistentSavegame::Instance();
    // Stands for an ordinary saved value: it is written straight under the chain's key, and the
    // reset has to clear it.
    store->SetItem("worlds.WORLD_Quenchola.PC_GlimberryQuenchola.fruitStock", 42.0);
    // The chain is already shown, so this unforced switch must not disturb the values set above.
    Run(handler->SwitchProductionChain(GLIMBERRY, false));

    engine::LogCapture log;
    Run(world.ResetPc(GLIMBERRY));
    runtime->Loop().Advance(1.0);
    EXPECT_TRUE(log.Contains("RESET pc GlimberryQuenchola"));
    EXPECT_TRUE(log.Contains("DELETE DONE"));
    GenericProductionChain* fresh = handler->GetPc(GLIMBERRY);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->metrics->prestigeLevel->Value(), 3);
    EXPECT_EQ(fresh->GetPcBuildMode().Value(), BuildMode::Bought);
    EXPECT_EQ(fresh->GetLifeTimeState(), State::IsShown);
    // The world has to point to the new chain object; the old one would leave later calls on a
    // replaced chain.
    EXPECT_EQ(world.GetCurrentPC(), fresh);
    EXPECT_NE(Scene(GLIMBERRY), nullptr);
    EXPECT_NE(Scene(GLIMBERRY), oldScene);
    store->Save();
    EXPECT_FALSE(store->Data()["worlds"]["WORLD_Quenchola"]["PC_GlimberryQuenchola"].contains("fruitStock"));
    EXPECT_EQ(store->Data()["worlds"]["lastPcTheme"], "GlimberryQuenchola");
}

// The price is the build cost of the table row, 10k by default. With 15000 in cash the purchase
// leaves 15000 - 10000 = 5000. It also makes the bought chain the current one and readies the next
// land.
TEST_F(WorldHandlerTest, BuyingALandPaysFromTheWorldsCashAndShowsIt) {
    LoadWorlds();
    GenericProductionChain* cherry = handler->GetPc(CHERRY);
    auto& cash = *handler->GetWorld(WorldTheme::Quenchola).worldMetrics->moneyCounter;
    // Not enough cash: nothing happens.
    Run(cherry->OnBuyPc());
    EXPECT_EQ(ModeOf(CHERRY), BuildMode::ReadyToBuy);
    cash.SetValue(GigaNumber(15000));
    Run(cherry->OnBuyPc());
    EXPECT_EQ(ModeOf(CHERRY), BuildMode::Bought);
    EXPECT_EQ(cash.Value(), GigaNumber(5000));
    EXPECT_EQ(handler->GetCurrentWorld()->GetCurrentPC(), cherry);
    EXPECT_EQ(ModeOf(PcId(WorldTheme::Quenchola, PcTheme::RaspberryQuenchola)), BuildMode::ReadyToBuy);
}

// The translation is a static function and needs no game, hence no fixture. A number without a
// theme, such as 9, falls back to the Glimberry skin.
TEST(PcIdSkinTest, ChainThemesPickTheSkinOfTheirNumber) {
    EXPECT_EQ(GenericProductionChain::TranslatePcThemeToWorldSkin(PcTheme::OrangeQuenchola),
              WorldControl::Skin::QuencholaOrange);
    EXPECT_EQ(GenericProductionChain::TranslatePcThemeToWorldSkin(PcTheme::GlimberryQuenchola),
              WorldControl::Skin::QuencholaGlimberry);
    EXPECT_EQ(GenericProductionChain::TranslatePcThemeToWorldSkin(static_cast<PcTheme>(9)),
              WorldControl::Skin::QuencholaGlimberry);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Here GameState creates the world handler itself, so the fixture's own handler stays null and
// ModeOf cannot be used. Scene still works, because it asks the WorldAssetHandler.
TEST_F(WorldHandlerTest, TheStartUpSequenceReachesTheFirstPlayableFrame) {
    StartScene();
    GameState* root = GameState::Instance();
    GameState::LoadFromSavegame();
    // Waiting also ends on a failed start, so a failure shows at once in the assertion below and
    // not after 10 seconds.
    runtime->Loop().AdvanceUntil([&] { return root->IsLoaded() || root->HasStartupFailed(); }, 10.0);
    ASSERT_TRUE(root->IsLoaded());
    WorldHandler& worlds = *root->worldsHandler;
    EXPECT_EQ(worlds.GetCurrentWorld()->GetCurrentPC(), worlds.GetPc(GLIMBERRY));
    EXPECT_EQ(worlds.GetPc(GLIMBERRY)->GetLifeTimeState(), State::IsShown);
    EXPECT_NE(Scene(GLIMBERRY), nullptr);
    EXPECT_EQ(*overlay->GetProductionChain(), GLIMBERRY);
}

}  // namespace
}  // namespace game
