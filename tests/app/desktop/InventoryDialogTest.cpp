#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/SdlPainter.h"
#include "chain/GenericPCMetrics.h"
#include "chain/GenericProductionChain.h"
#include "core/state/GameState.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/boosts/BoostItemManager.h"
#include "economy/boosts/InventoryManager.h"
#include "economy/boosts/InventoryRepository.h"
#include "economy/views/InventoryModal.h"
#include "economy/views/ItemCardNew.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Touchscreen.h"
#include "engine/ui/EventSystem.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "ui/views/hud/BottomBar.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace {

class InventoryDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(dir);
        app::StartupOptions options;
        options.dataDir = (dir / "data").string();
        ASSERT_TRUE(app::PrepareDataFolder(options.dataDir));
        app::ApplySettings(options, true);
        ASSERT_EQ(SDL_Init(0), 0);
        ASSERT_EQ(TTF_Init(), 0);
        fonts = std::make_shared<desktop::FontCache>(desktop::DEFAULT_FONT);
        runtime = std::make_unique<engine::Runtime>();
        engine::Screen::SetResolution(540, 1200);
        engine::TextMeasurer::Set(std::make_shared<desktop::TtfTextMeasurer>(fonts));
        app::StartGame(*runtime);
        ASSERT_TRUE(runtime->Loop().AdvanceUntil(
            [&] {
                root = runtime->Scenes().FindObjectOfType<game::GameState>(true);
                return root && root->IsLoaded();
            },
            30));
        runtime->Loop().Advance(2);
    }
    void TearDown() override {
        runtime.reset();
        engine::TextMeasurer::Set(nullptr);
        fonts.reset();
        TTF_Quit();
        SDL_Quit();
        engine::Settings::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir / "data", ec);
    }

    game::BoostItemGroup* LedgerOnScreen() const {
        game::GenericWorld* world = root->worldsHandler->GetCurrentWorld();
        game::GenericProductionChain* pc = world ? world->GetCurrentPC() : nullptr;
        return pc && pc->metrics ? pc->metrics->boosts.get() : nullptr;
    }
    // Taps where the object is drawn, through whatever the onboarding shows over it first.
    bool TapThrough(const engine::GameObject& object) {
        for (int taps = 0; taps < 40; ++taps) {
            if (std::optional<engine::Vector2> at = engine::Touchscreen::TapPoint(object)) {
                engine::Touchscreen::Tap(*at);
                runtime->Loop().RunFrame();
                return true;
            }
            if (auto rect = engine::Touchscreen::ScreenRect(object)) engine::Touchscreen::Tap(rect->center());
            runtime->Loop().Advance(1);
        }
        return false;
    }
    void SavePng(const std::string& name) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 1200, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        {
            desktop::SdlPainter painter(renderer, fonts);
            painter.Paint(desktop::CollectDrawList(runtime->Scenes()), engine::Screen::height());
            SDL_RenderPresent(renderer);
        }
        EXPECT_EQ(IMG_SavePNG(surface, (dir / name).string().c_str()), 0);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("quenchola-inventory-dialog-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::shared_ptr<desktop::FontCache> fonts;
    std::unique_ptr<engine::Runtime> runtime;
    game::GameState* root = nullptr;
};

// The bottom bar's inventory button opens the dialog with the boost cards; a stored 3x boost shows
// "use", and tapping it starts the boost on the chain shown. The frame is saved as
// "inventory-dialog.png" in the test folder.
TEST_F(InventoryDialogTest, TheInventoryOpensFromTheBottomBarAndUsingABoostStartsItOnTheChainShown) {
    using Kind = game::BoostItem::BoostItemType;
    // The onboarding reveals the button later in the play; here it is revealed at once.
    root->globalOnboarding->SetWithInventoryButton(true);
    game::BottomBarLogic* bar = root->uiOverlay->GetBottomBarLogic();
    ASSERT_NE(bar, nullptr);
    bar->SetProductionChain(root->worldsHandler->GetCurrentWorld()->GetCurrentPC()->pcId);
    runtime->Loop().Advance(1);
    game::BoostItemManager::StoreBoughtItem(game::BoostItemTinyModel(3.0f, int64_t{1800}, Kind::InventoryItem));
    game::SimpleButton* inventoryButton = bar->GetInventoryButton();
    ASSERT_NE(inventoryButton, nullptr);
    // The onboarding character speaks over the bar at this point of a new game: set aside, as the
    // player past the introduction would see the bar.
    if (std::optional<engine::Rect> area = engine::Touchscreen::ScreenRect(inventoryButton->gameObject())) {
        const engine::GameObject* hit = engine::EventSystem::Raycast(area->center()).gameObject;
        for (const engine::GameObject* o = hit; o; o = o->Parent()) {
            if (o->name() == "Person") const_cast<engine::GameObject*>(o)->SetActive(false);
        }
    }
    ASSERT_TRUE(inventoryButton->button);
    ASSERT_TRUE(TapThrough(inventoryButton->button->gameObject()));
    runtime->Loop().Advance(1);

    game::InventoryModal* modal = game::InventoryPresenter::Instance()->GetModal();
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(modal->IsOpen());
    const auto& cards = root->InventoryManagement->Cards();
    ASSERT_EQ(cards.size(), 6u);
    // Remote configuration has arrived by now: the ad card is the last, the 3x card the first.
    EXPECT_EQ(cards.back()->Model().tinyModel.boostItemType, Kind::IncomeBoost);
    auto* triple = dynamic_cast<game::ItemCardNew*>(cards[0]->Control().GetItemCard());
    ASSERT_NE(triple, nullptr);
    EXPECT_EQ(triple->gameObject().Parent(), modal->page.get());
    EXPECT_EQ(triple->GetSettings().buttonText, "use");
    SavePng("inventory-dialog.png");

    game::BoostItemGroup* ledger = LedgerOnScreen();
    ASSERT_NE(ledger, nullptr);
    const size_t before = ledger->Entries().size();
    std::optional<engine::Vector2> use = engine::Touchscreen::TapPoint(triple->GetButton()->button->gameObject());
    ASSERT_TRUE(use.has_value());
    engine::Touchscreen::Tap(*use);
    runtime->Loop().RunFrame();
    ASSERT_EQ(ledger->Entries().size(), before + 1);
    EXPECT_EQ(ledger->Entries().back()->itemType, Kind::InventoryItem);
    EXPECT_FLOAT_EQ(ledger->Entries().back()->boostFactor, 3.0f);
    EXPECT_TRUE(root->inventoryRepository->ListItems(game::StorableItemModel::StorableItemType::BoostItem).empty());
    EXPECT_EQ(triple->GetSettings().buttonText, "250");
}

}  // namespace
