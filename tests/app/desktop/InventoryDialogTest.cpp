#include <gtest/gtest.h>

#include "DesktopGameTest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/ArtLibrary.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/SdlPainter.h"
#include "chain/GenericPCMetrics.h"
#include "chain/GenericProductionChain.h"
#include "core/state/GameState.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/boosts/BoostItemManager.h"
#include "economy/boosts/InventoryManager.h"
#include "economy/boosts/InventoryRepository.h"
#include "economy/items/StorableItemModel.h"
#include "ui/views/widgets/TimerComponent.h"
#include "ui/views/localisation/GenericText.h"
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

class InventoryDialogTest : public desktop_tests::DesktopGameTest {
protected:
    InventoryDialogTest() : DesktopGameTest("inventory-dialog") {}

    game::BoostItemGroup* LedgerOnScreen() const {
        game::GenericWorld* world = root->worldsHandler->GetCurrentWorld();
        game::GenericProductionChain* pc = world ? world->GetCurrentPC() : nullptr;
        return pc && pc->metrics ? pc->metrics->boosts.get() : nullptr;
    }

    // Opens the dialog from the bottom bar as a player would.
    game::InventoryModal* OpenByTap() {
        root->globalOnboarding->SetWithInventoryButton(true);
        game::BottomBarLogic* bar = root->uiOverlay->GetBottomBarLogic();
        if (!bar) return nullptr;
        bar->SetProductionChain(root->worldsHandler->GetCurrentWorld()->GetCurrentPC()->pcId);
        runtime->Loop().Advance(1);
        game::SimpleButton* inventoryButton = bar->GetInventoryButton();
        if (!inventoryButton || !inventoryButton->button) return nullptr;
        if (std::optional<engine::Rect> area = engine::Touchscreen::ScreenRect(inventoryButton->gameObject())) {
            const engine::GameObject* hit = engine::EventSystem::Raycast(area->center()).gameObject;
            for (const engine::GameObject* o = hit; o; o = o->Parent()) {
                if (o->name() == "Person") const_cast<engine::GameObject*>(o)->SetActive(false);
            }
        }
        if (!TapThrough(inventoryButton->button->gameObject())) return nullptr;
        runtime->Loop().RunFrame();
        return game::InventoryPresenter::Instance()->GetModal();
    }
    // The drawn texts whose centre lies on the object.
    static std::vector<std::string> TextsOn(const std::vector<desktop::DrawItem>& items, const engine::GameObject& on) {
        std::vector<std::string> texts;
        const std::optional<engine::Rect> area = engine::Touchscreen::ScreenRect(on);
        if (!area) return texts;
        for (const desktop::DrawItem& item : items) {
            if (item.kind == desktop::DrawItem::Kind::Text && area->Contains(item.rect.center())) texts.push_back(item.label);
        }
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The countdown's digits and units, left to right, each as drawn on its cell ("?" when not drawn).
    static std::string DrawnCountdown(const std::vector<desktop::DrawItem>& items, const game::TimerComponent& timer) {
        auto drawn = [&](const game::GenericText& text) {
            const std::string shown = text.TextElement() ? text.TextElement()->text : "";
            return Has(TextsOn(items, text.gameObject()), shown) ? shown : "?";
        };
        std::string shown;
        for (size_t i = timer.characterText.size(); i-- > 0;) shown += drawn(*timer.characterText[i].get());
        for (const auto& unit : timer.unitTexts) shown += " " + drawn(*unit.get());
        return shown;
    }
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

// The boost cards draw their faces: the duration, the factor, the count corner (150 stored shows 99,
// none shows nothing, the ad card shows the unlimited sign) and the countdown of a running boost of
// their kind (5,940 s as 99 m 00 s, 5,941 s as 1 h 39 m, 100 h or more as 99 h 59 m, none as 0). The frame is
// saved as "inventory-boost-faces.png".
TEST_F(InventoryDialogTest, TheBoostCardsDrawTheirFactorCountAndCountdown) {
    using Kind = game::BoostItem::BoostItemType;
    auto stored = std::make_shared<game::BoostItemTinyModel>(3.0f, int64_t{1800}, Kind::InventoryItem);
    game::StorableItemModel many(game::StorableItemModel::StorableItemType::BoostItem, stored);
    many.count = 150;
    root->inventoryRepository->AddItem(many);
    game::BoostItemGroup* ledger = LedgerOnScreen();
    ASSERT_NE(ledger, nullptr);
    // Two seconds ahead of the shown values: the test waits until the cards show them.
    ledger->AddBoostItem(std::make_unique<game::BoostItem>(5.0f, int64_t{5942}, Kind::InventoryItem));
    ledger->AddBoostItem(std::make_unique<game::BoostItem>(10.0f, int64_t{5943}, Kind::InventoryItem));
    ledger->AddBoostItem(std::make_unique<game::BoostItem>(50.0f, int64_t{400000}, Kind::InventoryItem));

    game::InventoryModal* modal = OpenByTap();
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(modal->IsOpen());
    const auto& cards = root->InventoryManagement->Cards();
    ASSERT_EQ(cards.size(), 6u);
    auto cardOf = [&](float factor, Kind kind) -> game::ItemCardNew* {
        for (const auto& c : cards) {
            const auto& record = c->Model().tinyModel;
            if (record.boostFactor == factor && record.boostItemType == kind) {
                return dynamic_cast<game::ItemCardNew*>(c->Control().GetItemCard());
            }
        }
        return nullptr;
    };
    auto modelOf = [&](float factor) -> const game::BoostItemVisualModel* {
        for (const auto& c : cards) {
            if (c->Model().tinyModel.boostFactor == factor && c->Model().tinyModel.boostItemType == Kind::InventoryItem)
                return &c->Model();
        }
        return nullptr;
    };
    const game::BoostItemVisualModel* five = modelOf(5);
    ASSERT_NE(five, nullptr);
    ASSERT_TRUE(runtime->Loop().AdvanceUntil([&] { return five->boostDurationSeconds.Value() <= 5940; }, 10));
    ASSERT_EQ(five->boostDurationSeconds.Value(), 5940);
    runtime->Loop().RunFrame();
    const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime->Scenes());

    game::ItemCardNew* triple = cardOf(3, Kind::InventoryItem);
    game::ItemCardNew* fiveCard = cardOf(5, Kind::InventoryItem);
    game::ItemCardNew* ten = cardOf(10, Kind::InventoryItem);
    game::ItemCardNew* fifty = cardOf(50, Kind::InventoryItem);
    game::ItemCardNew* hundred = cardOf(100, Kind::InventoryItem);
    game::ItemCardNew* ad = cardOf(2, Kind::IncomeBoost);
    for (game::ItemCardNew* card : {triple, fiveCard, ten, fifty, hundred, ad}) ASSERT_NE(card, nullptr);

    const std::vector<std::string> onTriple = TextsOn(items, triple->gameObject());
    EXPECT_TRUE(Has(onTriple, "3x"));
    EXPECT_TRUE(Has(onTriple, "30min")) << testing::PrintToString(onTriple);
    EXPECT_TRUE(Has(TextsOn(items, triple->countText->gameObject()), "99"));
    EXPECT_TRUE(Has(TextsOn(items, ad->countText->gameObject()), "\u221E"));
    EXPECT_TRUE(Has(TextsOn(items, ad->gameObject()), "2x"));
    EXPECT_TRUE(TextsOn(items, hundred->countText->gameObject()).empty());
    EXPECT_TRUE(Has(TextsOn(items, hundred->gameObject()), "100x"));

    EXPECT_EQ(DrawnCountdown(items, *fiveCard->boostCountdown.get()), "9900 m s");
    EXPECT_EQ(DrawnCountdown(items, *ten->boostCountdown.get()), "0139 h m");
    EXPECT_EQ(DrawnCountdown(items, *fifty->boostCountdown.get()), "9959 h m");
    // No boost of its kind runs: the 100x card counts nothing.
    EXPECT_EQ(DrawnCountdown(items, *hundred->boostCountdown.get()), "0000 m s");
    SavePng("inventory-boost-faces.png");
}

}  // namespace
