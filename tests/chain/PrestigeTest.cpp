/*
 * Runs the prestige upgrade through the dialog, the chain, the cash counter and the savegame
 * together. LoadWorlds builds the runtime, world data, scene objects, worlds and dialog in that
 * order, and Restart saves, tears the worlds and runtime down and loads them again from the same
 * directory. The tests set cash or level, open the dialog, click the upgrade button and advance
 * the loop until the effect has settled. An upgrade or a restart replaces the chain, so the
 * helpers look objects up again at each call instead of keeping references.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "chain/GenericProductionChain.h"
#include "chain/views/PrestigeModal.h"
#include "chain/views/PrestigeModalHandler.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/localisation/GenericText.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/LoadingModalHandler.h"
#include "world/worlds/WorldDataLoader.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"
#include "world/views/ChainScene.h"
#include "world/views/WorldHandlerViews.h"

namespace game {
namespace {

using PcTheme = GenericProductionChain::PcTheme;
using WorldTheme = GenericWorld::WorldTheme;
using State = PcLifetimeHook::LifeTimeState;

const PcId GLIMBERRY(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);

// The game scene with the shipped world table (Glimberry: factors 1, 2, 3, 5, 8, 13 for levels 1 to
// 6, the second level for 50k), its worlds in the game-state root and the prestige dialog;
// restarts keep the savegame.
class PrestigeTest : public ::testing::Test {
protected:
    PrestigeTest() {
        // A random suffix gives each test object its own directory, so savegames of different
        // tests or parallel runs do not mix.
        dir = std::filesystem::temp_directory_path() /
              ("quenchola-prestige-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
    }
    ~PrestigeTest() override {
        // The worlds go while the runtime still exists, and the directory goes last, after its
        // users. Asking IsShuttingDown first avoids calling Instance during a shutdown.
        if (!GameState::IsShuttingDown()) GameState::Instance()->worldsHandler.reset();
        runtime.reset();
        engine::Settings::Reset();
        std::error_code ignored;
        // The overload with an error code reports a failed removal through its argument. A
        // filesystem_error thrown out of a destructor would end the test program.
        std::filesystem::remove_all(dir, ignored);
    }

    void LoadWorlds() {
        runtime = std::make_unique<engine::Runtime>(0.25);
        WorldDataLoader::Instance();
        runtime->Loop().RunFrame();
        LoadingModalHandler::Instance()->OnLoaded().Result();
        LoadedGameObject* registry = LoadedGameObject::Instance();
        registry->uiOverlay = engine::GameObject::Create("UIOverlay")->AddComponent<UIOverlay>();
        registry->modalCollection =
            engine::GameObject::Instantiate(ModalCollection::Template())->GetComponent<ModalCollection>();
        // Set again by every load, so a test that wants the switch off has to turn it off after
        // Restart, not before.
        FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.SetValue(true);
        GameState::Instance()->worldsHandler = std::make_unique<WorldHandler>();
        WorldHandlerViews::Bind(Worlds());
        ChainScene::RegisterSceneSource();
        Run(Worlds().OnLoaded());
        PrestigeModalHandler::Instance()->OnLoaded().Result();
        // The dialog belongs to the current load, so this pointer is fetched anew each time; one
        // kept from before a restart must not be used.
        modal = PrestigeModalHandler::Instance()->GetModal();
        ASSERT_NE(modal, nullptr);
        runtime->Loop().RunFrame();
    }

    void Restart() {
        PersistentSavegame::Instance()->Save();
        // Save has to come first, as the levels to be read back live in these worlds. The worlds
        // are then dropped before the runtime, as in the destructor.
        GameState::Instance()->worldsHandler.reset();
        runtime.reset();
        LoadWorlds();
    }

    // Advances simulated time until the task completes, for at most 10 s. The assertion stands
    // before Result so that an unfinished task fails the test there. ASSERT macros return without
    // a value, which is why this helper and LoadWorlds are void.
    void Run(const engine::Task<void>& task) {
        runtime->Loop().AdvanceUntil([&] { return task.IsCompleted(); }, 10.0);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    WorldHandler& Worlds() { return *GameState::Instance()->worldsHandler; }
    GenericProductionChain& Chain() { return *Worlds().GetPc(GLIMBERRY); }
    MoneyCounter& Cash() { return *Worlds().GetWorld(GLIMBERRY).worldMetrics->moneyCounter; }
    static std::string Shown(TextControl* control) {
        auto* text = dynamic_cast<GenericText*>(control);
        return text && text->TextElement() ? text->TextElement()->text : "<none>";
    }
    std::string Current() { return Shown(modal->GetCurrentPrestigeStatusPanel()->GetLevelText()); }
    std::string Next() { return Shown(modal->GetNextPrestigeStatusPanel()->GetLevelText()); }
    bool Interactable() { return modal->GetUpgradeButton()->button->interactable; }
    void ClickUpgrade() {
        modal->GetUpgradeButton()->button->Click();
        // The upgrade goes on after the click returns, so the loop gets a second to carry it out.
        runtime->Loop().Advance(1.0);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    PrestigeModal* modal = nullptr;
};

TEST_F(PrestigeTest, ThePriceIsPaidTheChainStartsAgainAndTheNewLevelSurvivesARestart) {
    LoadWorlds();
    // Kept for comparing addresses only; after the upgrade it must not be dereferenced.
    const GenericProductionChain* before = &Chain();
    const GigaNumber price = Chain().metrics->prestigeUpgradeCosts.Value();
    ASSERT_EQ(price, GigaNumber(50000));
    // A marker value: if the old chain or its metrics lived on, 7 would still be there after the
    // upgrade.
    Chain().metrics->idleIncome.SetValue(GigaNumber(7));
    // One below the price, 49,999, is the largest whole amount that must keep the button disabled.
    Cash().SetValue(price - GigaNumber(1));

    PrestigeModalHandler::Instance()->OpenPrestigeModal(GLIMBERRY);
    EXPECT_EQ(Shown(modal->headlineText.get()), "Upgrade Prestige");
    EXPECT_EQ(Shown(modal->GetInfoText()), "Restart your land and increase the income factor!");
    EXPECT_EQ(Current(), "1");
    EXPECT_EQ(Next(), "2");
    // The stars count the upgrades made, one less than the level: 0 at level 1, 2 at level 3 and 5
    // at level 6.
    EXPECT_EQ(modal->GetStarBar()->GetFilledStars(), 0);
    EXPECT_EQ(Shown(modal->GetCurrentPrestigeStatusPanel()->GetIncomeText()), "1x");
    EXPECT_EQ(Shown(modal->GetNextPrestigeStatusPanel()->GetIncomeText()), "2x");
    EXPECT_EQ(Shown(modal->GetUpgradeButton()->GetPillText()), price.ToString());
    EXPECT_EQ(Shown(modal->GetKeepSeller()->GetItemNameText()), "Seller Level");
    EXPECT_FALSE(Interactable());

    // Exactly the price: the button is enabled and the upgrade leaves nothing.
    Cash().SetValue(price);
    // No frame runs between the change of cash and this check, so the button has to follow the
    // counter directly.
    EXPECT_TRUE(Interactable());
    ClickUpgrade();
    // Chain() is called inside the condition because the object it returns changes while the loop
    // advances.
    runtime->Loop().AdvanceUntil([&] { return Chain().GetLifeTimeState() == State::IsShown; }, 10.0);
    EXPECT_EQ(Cash().Value(), GigaNumber());
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(modal));
    GenericProductionChain& fresh = Chain();
    EXPECT_NE(&fresh, before) << "the world created the chain anew";
    EXPECT_EQ(fresh.GetLifeTimeState(), State::IsShown);
    EXPECT_EQ(fresh.metrics->prestigeLevel->Value(), 2);
    EXPECT_FLOAT_EQ(fresh.metrics->performanceMultiplicator.Value(), 2.0f);
    EXPECT_EQ(fresh.metrics->idleIncome.Value(), GigaNumber()) << "the chain's other values start again";

    Restart();
    EXPECT_EQ(Chain().metrics->prestigeLevel->Value(), 2);
    EXPECT_FLOAT_EQ(Chain().metrics->prestigeFactor.Value(), 2.0f);
    // The price now shown is the one for the third level, which proves that the costs were derived
    // again from the loaded level.
    EXPECT_EQ(Chain().metrics->prestigeUpgradeCosts.Value(), GigaNumber(5000000));
}

TEST_F(PrestigeTest, NeitherTheMaximumLevelNorTheSwitchOffTakesCashOrResetsTheChain) {
    LoadWorlds();
    Chain().metrics->prestigeLevel->SetValue(6);
    // Going through the savegame makes the chain start at level 6, with the values that depend on
    // the level set up from it.
    Restart();
    ASSERT_TRUE(Chain().metrics->isMaxPrestige.Value());
    const GenericProductionChain* before = &Chain();
    // Plenty of cash, so that a shortage is not what holds the upgrade back.
    Cash().SetValue(GigaNumber(1e30));

    PrestigeModalHandler::Instance()->OpenPrestigeModal(GLIMBERRY);
    EXPECT_EQ(Current(), "6");
    EXPECT_EQ(modal->GetStarBar()->GetFilledStars(), 5);
    ClickUpgrade();
    EXPECT_EQ(AnimationManager::Instance()->ShownInfoBanners(),
              std::vector<std::string>{"You already have the maximum prestige level!"});
    // Calls the chain directly, past the dialog, so the chain's own refusal is tested as well.
    Chain().UpdatePrestigeLevel();
    runtime->Loop().Advance(2.0);
    EXPECT_EQ(Cash().Value(), GigaNumber(1e30));
    EXPECT_EQ(&Chain(), before);
    EXPECT_EQ(Chain().metrics->prestigeLevel->Value(), 6);

    // Below the maximum but with the switch off, neither path does anything.
    Chain().metrics->prestigeLevel->SetValue(3);
    Restart();
    FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.SetValue(false);
    // Restart destroyed the earlier chain, so the address for the comparison is taken again.
    before = &Chain();
    Cash().SetValue(GigaNumber(1e30));
    PrestigeModalHandler::Instance()->OpenPrestigeModal(GLIMBERRY);
    EXPECT_EQ(modal->GetStarBar()->GetFilledStars(), 2);
    ClickUpgrade();
    Chain().UpdatePrestigeLevel();
    runtime->Loop().Advance(2.0);
    EXPECT_EQ(Cash().Value(), GigaNumber(1e30));
    EXPECT_EQ(&Chain(), before);
    EXPECT_EQ(Chain().metrics->prestigeLevel->Value(), 3);
}

}  // namespace
}  // namespace game
