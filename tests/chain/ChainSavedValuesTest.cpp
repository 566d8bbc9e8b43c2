/*
 * Checks which values of a production chain outlive a restart and a prestige reset, and that a new
 * game buys no land it cannot pay. The fixture gives each test a temporary savegame folder;
 * LoadWorlds builds runtime, scene and world handler on it, and Restart saves, drops them and
 * builds them again from the same folder. Both a restart and a reset replace the chain objects, so
 * the tests fetch chain and metrics anew afterwards. The last test leaves the fixture's handler
 * empty and lets GameState load the worlds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "chain/EntityEnvironment.h"
#include "chain/GenericProductionChain.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "economy/boosts/BoostItem.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "entities/beach/BeachManager.h"
#include "services/events/EventHandler.h"
#include "startup/views/ViewStartup.h"
#include "ui/views/hud/UIOverlay.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/LoadingModalHandler.h"
#include "world/worlds/WorldDataLoader.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"
#include "world/views/WorldHandlerViews.h"

namespace game {
namespace {

using PcTheme = GenericProductionChain::PcTheme;
using WorldTheme = GenericWorld::WorldTheme;
using BuildMode = GenericPCMetrics::PcBuildMode;
using State = PcLifetimeHook::LifeTimeState;

const PcId GLIMBERRY(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);
const PcId RASPBERRY(WorldTheme::Quenchola, PcTheme::RaspberryQuenchola);
const std::string GLIMBERRY_KEY = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola";

// The game scene with the shipped world table, up to the world handler; restarts keep the savegame.
class ChainSavedValuesTest : public ::testing::Test {
protected:
    ChainSavedValuesTest() {
        RegisterViewStartup();
        // The random suffix keeps the savegames of different tests and runs apart.
        dir = std::filesystem::temp_directory_path() /
              ("quenchola-saved-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
    }
    ~ChainSavedValuesTest() override {
        // The handler goes before the runtime it was loaded in, and the folder last. The
        // error_code overload keeps a failed removal from throwing out of the destructor.
        handler.reset();
        runtime.reset();
        engine::Settings::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void StartScene() {
        runtime = std::make_unique<engine::Runtime>(0.25);
        WorldDataLoader::Instance();
        runtime->Loop().RunFrame();
        // Takes the result without turning the loop, unlike Run; the frame above has to come
        // first.
        LoadingModalHandler::Instance()->OnLoaded().Result();
        LoadedGameObject::Instance()->uiOverlay =
            engine::GameObject::Create("UIOverlay")->AddComponent<UIOverlay>();
    }

    void LoadWorlds() {
        StartScene();
        handler = std::make_unique<WorldHandler>();
        // The views are bound before OnLoaded starts, so they are in place while the worlds load.
        WorldHandlerViews::Bind(*handler);
        Run(handler->OnLoaded());
    }

    void Restart() {
        // Changes live only in memory until this save, so it must come before the handler is
        // dropped. Resetting the runtime here also matters: the assignment in StartScene would
        // otherwise build the new runtime while the old one still exists.
        PersistentSavegame::Instance()->Save();
        handler.reset();
        runtime.reset();
        LoadWorlds();
    }

    // Turns the loop until the task is done, for at most 10 seconds of loop time. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    void Run(const engine::Task<void>& task) {
        runtime->Loop().AdvanceUntil([&] { return task.IsCompleted(); }, 10.0);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    // The reference belongs to the chain that is current now. After a ResetPc or a Restart it must
    // be fetched again.
    GenericPCMetrics& Metrics(const PcId& id) { return *handler->GetPc(id)->metrics; }
    // Looks into the savegame data in memory, under GlimberryQuenchola only; call Save first to
    // see current values.
    const PersistentSavegame::Json& Saved(const std::string& name) {
        return PersistentSavegame::Instance()
            ->Data()["worlds"]["WORLD_Quenchola"]["PC_GlimberryQuenchola"][name];
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<WorldHandler> handler;
};

TEST_F(ChainSavedValuesTest, PrestigeBuildModeAndLedgerSurviveASaveAndARestart) {
    LoadWorlds();
    Metrics(GLIMBERRY).UpgradePrestigeLevel();
    Metrics(GLIMBERRY).UpgradePrestigeLevel();
    Metrics(GLIMBERRY).boosts->AddBoostItem(BoostItemFactory::NewAdBoostItem());
    // Set directly on a chain that is not bought, so the restart has to restore a level for such a
    // chain too.
    Metrics(RASPBERRY).prestigeLevel->SetValue(4);

    Restart();
    GenericPCMetrics& glimberry = Metrics(GLIMBERRY);
    // The level starts at 1, and two upgrades make it 3; factor and next costs must follow from
    // the loaded level.
    EXPECT_EQ(glimberry.prestigeLevel->Value(), 3);
    EXPECT_FLOAT_EQ(glimberry.prestigeFactor.Value(), 3.0f);  // the third factor of the shipped row
    EXPECT_EQ(glimberry.prestigeUpgradeCosts.Value(), GigaNumber(500, "m"));
    EXPECT_EQ(glimberry.buildMode->Value(), BuildMode::Bought);
    ASSERT_EQ(glimberry.boosts->Entries().size(), 1u);
    // The boost entry is there right after loading, but its factor is read only after a second of
    // loop time.
    runtime->Loop().Advance(1.0);
    EXPECT_FLOAT_EQ(glimberry.boostFactor.Value(), 2.0f);
    EXPECT_EQ(Metrics(RASPBERRY).prestigeLevel->Value(), 4);
    EXPECT_FLOAT_EQ(Metrics(RASPBERRY).performanceMultiplicator.Value(), 12.0f * 5.0f);
    EXPECT_EQ(Metrics(RASPBERRY).buildMode->Value(), BuildMode::ReadyToBuy);
}

// The reset raised the level in the old chain, unsaved: the new chain must read the raised level,
// and the dropped chain, still alive here, must not write its values over the new ones.
TEST_F(ChainSavedValuesTest, APrestigeResetKeepsTheKeptValuesWithTheirNewValuesOnly) {
    LoadWorlds();
    GenericWorld& world = handler->GetWorld(WorldTheme::Quenchola);
    // The shared pointer keeps the replaced chain alive beyond the reset, so that its later writes
    // can be tested.
    std::shared_ptr<GenericProductionChain> old = world.GetAllPcs().At(PcTheme::GlimberryQuenchola);
    old->metrics->UpgradePrestigeLevel();
    old->metrics->boosts->AddBoostItem(BoostItemFactory::NewAdBoostItem());
    // These two amounts must not be carried over: the new chain is expected to start with zero for
    // both.
    old->metrics->idleIncome.SetValue(GigaNumber(7));
    old->metrics->collectableIdleCash.SetValue(GigaNumber(70));

    Run(world.ResetPc(GLIMBERRY));
    GenericPCMetrics& fresh = Metrics(GLIMBERRY);
    // Without a new object the checks below would only read the old chain's values back, so the
    // test stops here.
    ASSERT_NE(&fresh, old->metrics.get());
    EXPECT_EQ(fresh.prestigeLevel->Value(), 2);
    EXPECT_FLOAT_EQ(fresh.prestigeFactor.Value(), 2.0f);
    EXPECT_EQ(fresh.buildMode->Value(), BuildMode::Bought);
    EXPECT_EQ(fresh.boosts->Entries().size(), 1u);
    EXPECT_EQ(fresh.idleIncome.Value(), GigaNumber());
    EXPECT_EQ(fresh.collectableIdleCash.Value(), GigaNumber());
    EXPECT_EQ(handler->GetPc(GLIMBERRY)->GetLifeTimeState(), State::IsShown);

    // Each value differs from the one in the new chain (1 against 2, 99 against 0, OnlyLandscape
    // against Bought), so a write from the old chain would show in the savegame.
    old->metrics->prestigeLevel->SetValue(1);
    old->metrics->idleIncome.SetValue(GigaNumber(99));
    old->metrics->buildMode->SetValue(BuildMode::OnlyLandscape);
    PersistentSavegame::Instance()->Save();
    EXPECT_EQ(Saved("prestigeLevel"), 2.0);
    EXPECT_EQ(Saved("buildMode"), "Bought");
    EXPECT_EQ(GigaNumber::FromJson(Saved("idleIncome")), GigaNumber());
    // The old chain has to go before Restart destroys the runtime it was loaded in.
    old.reset();

    Restart();
    EXPECT_EQ(Metrics(GLIMBERRY).prestigeLevel->Value(), 2);
    EXPECT_EQ(Metrics(GLIMBERRY).boosts->Entries().size(), 1u);
}

// The game's environment with a bottle-cap wallet of the test's own.
class CapsEnvironment : public GameEntityEnvironment {
public:
    SupercashCounter* Supercash() override { return &caps; }
    // A filled wallet of its own makes the test independent of the caps in the new savegame.
    SupercashCounter caps{"general.supercash", 1000};
};

TEST_F(ChainSavedValuesTest, TheBeachLevelSurvivesAPrestigeResetAndARestart) {
    LoadWorlds();
    // Installed after LoadWorlds, so it takes the place of whatever environment was current during
    // loading.
    EntityEnvironments::SetCurrent(std::make_shared<CapsEnvironment>());
    GenericWorld& world = handler->GetWorld(WorldTheme::Quenchola);
    // Looks the chain up on each call, because the reset and the restart both replace it. The cast
    // to a reference throws if the chain is of another type.
    auto beachOf = [&] { return dynamic_cast<StandardProductionChain&>(*handler->GetPc(GLIMBERRY)).beachHandler.get(); };
    beachOf()->UpgradeLevel();
    beachOf()->UpgradeLevel();
    ASSERT_EQ(beachOf()->GetBeachLevel(), 3);

    Run(world.ResetPc(GLIMBERRY));
    EXPECT_EQ(beachOf()->GetBeachLevel(), 3);
    EXPECT_FLOAT_EQ(beachOf()->GetBeachFactor().Value(), 3.5f);
    // Withdraws the test's wallet first, so the restarted game does not run on it.
    EntityEnvironments::SetCurrent(nullptr);
    Restart();
    EXPECT_EQ(beachOf()->GetBeachLevel(), 3);
}

// The real start-up from a new savegame, then every land the player cannot pay is tried.
TEST_F(ChainSavedValuesTest, AGameFromANewSavegameBuysNoLandItCannotPay) {
    StartScene();
    GameState* root = GameState::Instance();
    GameState::LoadFromSavegame();
    // Also ends on a failed start-up, so the assertion below reports it without waiting out the 10
    // seconds.
    runtime->Loop().AdvanceUntil([&] { return root->IsLoaded() || root->HasStartupFailed(); }, 10.0);
    ASSERT_TRUE(root->IsLoaded());
    // A minute of play passes before the cash is noted, so the check covers a running game.
    runtime->Loop().Advance(60.0);
    WorldHandler& worlds = *root->worldsHandler;
    GenericWorld& world = worlds.GetWorld(WorldTheme::Quenchola);
    const GigaNumber cash = world.worldMetrics->moneyCounter->Value();
    int bought = 0;
    auto buys = EventHandler::Instance()
                    ->ObserveEvent(GameEvent::EventType::BuyLand)
                    .Subscribe([&](const GameEvent&) { ++bought; });

    for (const auto& [theme, pc] : world.GetAllPcs()) {
        if (pc->GetPcBuildMode().Value() == BuildMode::Bought) continue;
        // The precondition of the whole test: a land within reach of the cash would make a
        // purchase legitimate.
        ASSERT_GT(pc->metrics->buildCosts.Value(), cash) << EnumToString(theme);
        auto buy = pc->OnBuyPc();
        runtime->Loop().Advance(1.0);
        // A refused purchase must also finish its task, not leave it waiting.
        ASSERT_TRUE(buy.IsCompleted());
    }
    EXPECT_EQ(bought, 0);
    // Exact equality: neither a payment nor income may have moved the cash during the attempts.
    EXPECT_EQ(world.worldMetrics->moneyCounter->Value(), cash);
    EXPECT_EQ(world.GetCurrentPC(), worlds.GetPc(GLIMBERRY));
    for (const auto& [theme, pc] : world.GetAllPcs()) {
        const BuildMode expected = theme == PcTheme::GlimberryQuenchola   ? BuildMode::Bought
                                   : theme == PcTheme::RaspberryQuenchola ? BuildMode::ReadyToBuy
                                                                          : BuildMode::OnlyLandscape;
        EXPECT_EQ(pc->GetPcBuildMode().Value(), expected) << EnumToString(theme);
    }
}

}  // namespace
}  // namespace game
