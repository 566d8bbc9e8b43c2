/*
 * Plays one purchase through the running game's own interface: the fixture starts the game, and
 * the test finds widgets, taps their screen positions and lets the loop run before it reads the
 * result. Outcomes are checked both in the game state (wallet, stored items, open dialogs) and in
 * the text actually drawn. The steps build on each other, since the balance set at the start is
 * the base for every later sum and the inventory is opened while the shop is still open. A changed
 * step therefore affects the ones after it.
 */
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
#include "economy/shop/ShopManager.h"
#include "economy/wallets/SupercashCounter.h"
#include "economy/views/NewShopModal.h"
#include "economy/views/InventoryModal.h"
#include "ui/views/localisation/GenericText.h"
#include "economy/views/ShopPage.h"
#include "economy/boosts/BoostItemControl.h"
#include "ui/views/dialogs/ModalHandler.h"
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

class ShopDialogTest : public desktop_tests::DesktopGameTest {
protected:
    ShopDialogTest() : DesktopGameTest("shop-dialog") {}

    game::BoostItemGroup* LedgerOnScreen() const {
        game::GenericWorld* world = root->worldsHandler->GetCurrentWorld();
        game::GenericProductionChain* pc = world ? world->GetCurrentPC() : nullptr;
        return pc && pc->metrics ? pc->metrics->boosts.get() : nullptr;
    }

    // The drawn texts whose centre lies on the object.
    std::vector<std::string> TextsOn(const engine::GameObject& on) const {
        // Matching goes by position, not by parentage: a label belonging to another object counts
        // too if its centre falls inside this rectangle. The draw list is collected anew on each
        // call, so the result reflects the scene at that moment.
        std::vector<std::string> texts;
        const std::optional<engine::Rect> area = engine::Touchscreen::ScreenRect(on);
        // An object without a screen rectangle yields an empty list, which makes Drawn answer
        // false.
        if (!area) return texts;
        for (const desktop::DrawItem& item : desktop::CollectDrawList(runtime->Scenes())) {
            if (item.kind == desktop::DrawItem::Kind::Text && area->Contains(item.rect.center())) texts.push_back(item.label);
        }
        return texts;
    }
    bool Drawn(const engine::GameObject& on, const std::string& text) const {
        // The whole label must be equal, so "250" is not found in a label reading "2500".
        const std::vector<std::string> texts = TextsOn(on);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// The bottom bar's shop button opens the shop at its top; the boosts tab scrolls to the boosts, and
// a tap on a boost card buys it with caps into the inventory. The frame is saved as "shop-dialog.png".
TEST_F(ShopDialogTest, TheShopOpensFromTheBottomBarAndATabAndATapBuyABoostWithCaps) {
    root->globalOnboarding->SetWithShopButton(true);
    // The base for the later balance checks: with a price of 250, the wallet and both caps
    // counters must end at 4750.
    root->SuperCashCounter->SetValue(5000);
    game::BottomBarLogic* bar = root->uiOverlay->GetBottomBarLogic();
    ASSERT_NE(bar, nullptr);
    bar->SetProductionChain(root->worldsHandler->GetCurrentWorld()->GetCurrentPC()->pcId);
    // Time has to pass between changing the bar's state and looking up its button.
    runtime->Loop().Advance(1);
    game::SimpleButton* shopButton = bar->GetShopButton();
    ASSERT_NE(shopButton, nullptr);
    // The onboarding character speaks over the bar at this point of a new game: set aside.
    if (std::optional<engine::Rect> area = engine::Touchscreen::ScreenRect(shopButton->gameObject())) {
        // The raycast gives the object that would receive a tap at the button's centre, which may
        // be a child of the character. Hence the walk up through the parents; if nothing is hit,
        // the loop does not run.
        const engine::GameObject* hit = engine::EventSystem::Raycast(area->center()).gameObject;
        for (const engine::GameObject* o = hit; o; o = o->Parent()) {
            if (o->name() == "Person") const_cast<engine::GameObject*>(o)->SetActive(false);
        }
    }
    ASSERT_TRUE(shopButton->button);
    ASSERT_TRUE(TapThrough(shopButton->button->gameObject()));
    runtime->Loop().Advance(1);

    game::NewShopModal* modal = game::ShopPresenter::Instance()->GetModal();
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(modal->IsOpen());
    // Page 0 and scroll 0 are the starting point that gives the later checks for page 3 and a
    // position above 0 their meaning.
    EXPECT_EQ(modal->selectedPageIndex, 0);
    EXPECT_FLOAT_EQ(modal->ScrollPosition(), 0);
    game::ShopManager& shop = *root->ShopManagement;
    // Guards the reads of element 0 further down.
    ASSERT_FALSE(shop.BoostItems().empty());

    game::TemplateButton* boostsTab = modal->buttons[3].get();
    ASSERT_NE(boostsTab, nullptr);
    ASSERT_TRUE(boostsTab->button);
    std::optional<engine::Vector2> tab = engine::Touchscreen::TapPoint(boostsTab->button->gameObject());
    ASSERT_TRUE(tab.has_value());
    engine::Touchscreen::Tap(*tab);
    runtime->Loop().Advance(1);
    EXPECT_EQ(modal->selectedPageIndex, 3);
    EXPECT_FALSE(modal->IsScrolling());
    EXPECT_GT(modal->ScrollPosition(), 0);
    // Only an upper bound: the scroll may stop short of the section's computed position but must
    // not run past it.
    EXPECT_LE(modal->ScrollPosition(), shop.calculatePosition(game::ShopManager::ShopSection::BoostItems));
    // Taken before the purchase, so the picture shows the full 5000 caps.
    SavePng("shop-dialog.png");

    auto* card = dynamic_cast<game::ItemCardNew*>(shop.BoostItems()[0]->GetItemCard());
    ASSERT_NE(card, nullptr);
    // The card's face: duration, rocket and factor in the factor's colour, the price on the button.
    EXPECT_TRUE(Drawn(card->gameObject(), "30min"));
    EXPECT_TRUE(Drawn(card->gameObject(), "3x"));
    EXPECT_TRUE(Drawn(card->gameObject(), "250"));
    ASSERT_TRUE(card->boostRocket);
    EXPECT_TRUE(card->boostRocket->gameObject().activeInHierarchy());
    // The counters follow the wallets: the caps and the first world's cash.
    ASSERT_TRUE(modal->counters.capsCounter && modal->counters.cashCounter);
    EXPECT_TRUE(Drawn(modal->counters.capsCounter->gameObject(), "5000"));
    // The test sets no cash amount, so it asks only that some text is drawn.
    EXPECT_FALSE(TextsOn(modal->counters.cashCounter->gameObject()).empty());
    const auto& model = shop.BoostItems()[0]->Model();
    ASSERT_TRUE(model.price.has_value());
    // The cast drops any fraction, giving whole caps to subtract from the wallet's value.
    const int64_t price = static_cast<int64_t>(model.price->value.ToDouble());
    // With a price of 0 the balance check below would pass even if nothing were charged.
    ASSERT_GT(price, 0);
    // Counted before the tap, so the check is for one more item, whatever the inventory already
    // held.
    const size_t stored = root->inventoryRepository->ListItems(game::StorableItemModel::StorableItemType::BoostItem).size();
    std::optional<engine::Vector2> buy = engine::Touchscreen::TapPoint(card->GetButton()->button->gameObject());
    ASSERT_TRUE(buy.has_value());
    engine::Touchscreen::Tap(*buy);
    runtime->Loop().RunFrame();
    EXPECT_EQ(root->SuperCashCounter->Value(), 5000 - price);
    EXPECT_EQ(root->inventoryRepository->ListItems(game::StorableItemModel::StorableItemType::BoostItem).size(),
              stored + 1);
    // The wallet is checked after the first frame, the drawn counter after this second one.
    runtime->Loop().RunFrame();
    EXPECT_TRUE(Drawn(modal->counters.capsCounter->gameObject(), std::to_string(5000 - price)));

    // The inventory tab opens the inventory over the shop, with the bought boost counted.
    game::TemplateButton* inventoryTab = modal->buttons[game::NewShopModal::INVENTORY_TAB].get();
    ASSERT_NE(inventoryTab, nullptr);
    std::optional<engine::Vector2> items = engine::Touchscreen::TapPoint(inventoryTab->button->gameObject());
    ASSERT_TRUE(items.has_value());
    engine::Touchscreen::Tap(*items);
    runtime->Loop().Advance(1);
    game::InventoryModal* inventory = game::InventoryPresenter::Instance()->GetModal();
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(inventory->IsOpen());
    SavePng("shop-inventory.png");
    // Relies on the bought boost being the inventory's first card. The exact count "1" also
    // requires that none of it was owned before.
    auto* tripleStored = dynamic_cast<game::ItemCardNew*>(root->InventoryManagement->Cards()[0]->Control().GetItemCard());
    ASSERT_NE(tripleStored, nullptr);
    EXPECT_TRUE(Drawn(tripleStored->countText->gameObject(), "1"));
    // The inventory has its own caps counter, which must agree with the shop's after the purchase.
    EXPECT_TRUE(Drawn(inventory->counters.capsCounter->gameObject(), std::to_string(5000 - price)));
    ASSERT_TRUE(inventory->closeButton && inventory->closeButton->button);
    std::optional<engine::Vector2> back = engine::Touchscreen::TapPoint(inventory->closeButton->button->gameObject());
    ASSERT_TRUE(back.has_value());
    engine::Touchscreen::Tap(*back);
    runtime->Loop().Advance(1);
    EXPECT_FALSE(inventory->IsOpen());
    // Closing the inventory must leave the shop open, as the next step taps the shop's own close
    // button.
    EXPECT_TRUE(modal->IsOpen());

    // The X closes the shop and its sections are hidden until the next opening.
    ASSERT_TRUE(modal->closeButton && modal->closeButton->button);
    std::optional<engine::Vector2> x = engine::Touchscreen::TapPoint(modal->closeButton->button->gameObject());
    ASSERT_TRUE(x.has_value());
    engine::Touchscreen::Tap(*x);
    runtime->Loop().Advance(1);
    EXPECT_FALSE(modal->IsOpen());
    EXPECT_FALSE(shop.Section(game::ShopManager::ShopSection::BoostItems)->IsShown());
}

}  // namespace
