/*
 * Opens the shop modal from its template, and an overview dialog of three pages built by hand,
 * then checks which tabs show, which page is selected and which page changes are published. The
 * shop takes its tabs from process-wide toggles, so the fixture sets them before each test and
 * puts them back afterwards. The tests drive the modals through SetPage, tab clicks and toggle
 * changes. Subscriptions start after the modal exists, so they record later changes rather than
 * the first selection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/views/DarkProductOverviewModal.h"
#include "economy/views/NewShopModal.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ui/views/hud/HudDialogs.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"

namespace game {
namespace {

using engine::GameObject;

// Returns button indices, not a count: a dead reference or a hidden button is skipped but still
// uses up its index, so on, off, on gives {0, 2}. activeSelf looks at the button's own flag, so a
// hidden parent does not matter here.
std::vector<int32_t> VisibleTabs(const std::vector<engine::WeakRef<TemplateButton>>& buttons) {
    std::vector<int32_t> shown;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] && buttons[i]->gameObject().activeSelf()) shown.push_back(static_cast<int32_t>(i));
    }
    return shown;
}

// A missing reference or text element reads as an empty string, so a check against non-empty text
// also proves that the element exists.
std::string Shown(const engine::WeakRef<GenericText>& text) {
    return text && text->TextElement() ? text->TextElement()->text : "";
}

// The shop's toggles as a fresh game has them, restored after each test.
class ShopDialogViewTest : public ::testing::Test {
protected:
    ShopDialogViewTest() { Restore(); }
    ~ShopDialogViewTest() override {
        Restore();
        // The test's callback captures a local counter by reference; left installed in the
        // singleton it would outlive that counter.
        HudDialogs::Instance().OpenInventoryModal = nullptr;
    }
    static void Restore() {
        FeatureToggles& t = FeatureToggles::Instance();
        t.ENABLE_HOME_SHOP = t.ENABLE_SUPERCASH_SHOP = t.ENABLE_COIN_SHOP = t.ENABLE_BOOST_ITEM_SHOP = true;
        t.ENABLE_INVENTORY = true;
        t.ENABLE_CHIPS_SHOP.SetValue(false);
        t.ENABLE_CHIPS.SetValue(false);
    }
    NewShopModal* NewShop() {
        GameObject* object = GameObject::Instantiate(NewShopModal::Template());
        auto* modal = object->GetComponent<NewShopModal>();
        if (modal) modal->SectionChangeAsObservable().Subscribe([this](const int32_t& s) { changes.push_back(s); }).AddTo(watch);
        return modal;
    }

    engine::Runtime runtime;
    FeatureToggles& toggles = FeatureToggles::Instance();
    std::vector<int32_t> changes;
    // Declared last and so destroyed first, ahead of changes, which the subscribed lambda writes
    // to.
    engine::rx::Subscriptions watch;
};

TEST_F(ShopDialogViewTest, TheTogglesShowTheTabsAndTheFirstEnabledIsSelected) {
    struct Case {
        const char* name;
        std::function<void()> set;
        std::vector<int32_t> tabs;
        int32_t selected;
    };
    const std::vector<Case> cases = {
        {"a fresh game: no chips shop", [] {}, {0, 1, 2, 3, 5}, 0},
        {"chips shop, no offers", [&] { toggles.ENABLE_CHIPS_SHOP.SetValue(true); toggles.ENABLE_HOME_SHOP = false; },
         {1, 2, 3, 4, 5}, 1},
        {"only the bottle caps: no tab at all",
         [&] {
             // ENABLE_SUPERCASH_SHOP stays true from Restore, so page 1 is the one page left: it
             // is selected although no tab is shown.
             toggles.ENABLE_HOME_SHOP = toggles.ENABLE_COIN_SHOP = toggles.ENABLE_BOOST_ITEM_SHOP = false;
             toggles.ENABLE_INVENTORY = false;
         },
         {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the home shop switched off in one case would stay off in the next. It must
        // come before NewShop, which builds on the toggles.
        Restore();
        c.set();
        NewShopModal* modal = NewShop();
        ASSERT_NE(modal, nullptr);
        ASSERT_EQ(modal->buttons.size(), NewShopModal::TAB_COUNT);
        EXPECT_EQ(VisibleTabs(modal->buttons), c.tabs);
        EXPECT_EQ(modal->selectedPageIndex, c.selected);
        EXPECT_TRUE(modal->buttons[static_cast<size_t>(c.selected)]->selected);
        EXPECT_TRUE(changes.empty());
        GameObject::Destroy(&modal->gameObject());
        runtime.Loop().RunFrame();
    }
}

TEST_F(ShopDialogViewTest, SetPageIsClampedAndIgnoresDisabledTabs) {
    NewShopModal* modal = NewShop();
    ASSERT_NE(modal, nullptr);
    // The chips tab is off: nothing changes.
    modal->SetPage(4);
    EXPECT_EQ(modal->selectedPageIndex, 0);
    // 7 is clamped to 4, the last page, as the end of this test shows; the chips page is off here,
    // so the request is dropped and 0 stays. The inventory tab at 5 is not a page.
    modal->SetPage(7);
    EXPECT_EQ(modal->selectedPageIndex, 0);
    modal->SetPage(3);
    EXPECT_EQ(modal->selectedPageIndex, 3);
    EXPECT_TRUE(modal->buttons[3]->selected);
    EXPECT_FALSE(modal->buttons[0]->selected);
    // The selected tab again: no section change.
    modal->SetPage(3);
    EXPECT_EQ(changes, (std::vector<int32_t>{3}));

    // Switched on while the game runs: the chips tab shows, the first tab is selected again without
    // a section change and without unmarking the tab selected before.
    toggles.ENABLE_CHIPS_SHOP.SetValue(true);
    // No frame runs after SetValue, so the modal has to update its tabs within that call.
    EXPECT_EQ(VisibleTabs(modal->buttons), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(modal->selectedPageIndex, 0);
    EXPECT_TRUE(modal->buttons[0]->selected);
    EXPECT_TRUE(modal->buttons[3]->selected);
    EXPECT_EQ(changes, (std::vector<int32_t>{3}));
    // Set again to the same value (a new remote configuration): the selection stays.
    modal->SetPage(2);
    toggles.ENABLE_CHIPS_SHOP.SetValue(true);
    // A second initialisation would have put the selection back to 0, as the first one did.
    EXPECT_EQ(modal->selectedPageIndex, 2);
    modal->SetPage(7);
    EXPECT_EQ(modal->selectedPageIndex, 4);
    EXPECT_EQ(changes, (std::vector<int32_t>{3, 2, 4}));
}

TEST_F(ShopDialogViewTest, TheTabsClickAndTheInventoryTabOpensTheInventory) {
    int inventoryOpened = 0;
    HudDialogs::Instance().OpenInventoryModal = [&] { ++inventoryOpened; };
    NewShopModal* modal = NewShop();
    ASSERT_NE(modal, nullptr);
    modal->buttons[2]->button->Click();
    EXPECT_EQ(modal->selectedPageIndex, 2);
    modal->buttons[NewShopModal::INVENTORY_TAB]->button->Click();
    EXPECT_EQ(inventoryOpened, 1);
    // The inventory tab opens a dialog and is not a page: the selection stays on 2 and nothing is
    // added to changes.
    EXPECT_EQ(modal->selectedPageIndex, 2);
    EXPECT_EQ(changes, (std::vector<int32_t>{2}));
    // After a new initialisation each tab clicks once.
    toggles.ENABLE_CHIPS_SHOP.SetValue(true);
    toggles.ENABLE_CHIPS_SHOP.SetValue(false);
    // Handlers piled up by the repeated initialisation would make this one click count more than
    // once and push the counter past 2.
    modal->buttons[NewShopModal::INVENTORY_TAB]->button->Click();
    EXPECT_EQ(inventoryOpened, 2);
}

TEST_F(ShopDialogViewTest, TheCountersShowTheWalletsAndTheChipsOnlyWithChips) {
    NewShopModal* modal = NewShop();
    ASSERT_NE(modal, nullptr);
    modal->SetChipsCounter(12);
    modal->SetSuperCashCounter(5000);
    modal->SetMoneyCounter(GigaNumber(1500.0));
    EXPECT_EQ(Shown(modal->counters.chipsCounter), "12");
    EXPECT_EQ(Shown(modal->counters.capsCounter), "5000");
    EXPECT_EQ(Shown(modal->counters.cashCounter), GigaNumber(1500.0).ToString());
    EXPECT_FALSE(modal->counters.chipsCounter->gameObject().activeInHierarchy());
    EXPECT_TRUE(modal->counters.capsCounter->gameObject().activeInHierarchy());
    toggles.ENABLE_CHIPS.SetValue(true);
    toggles.ENABLE_CHIPS_SHOP.SetValue(true);
    EXPECT_TRUE(modal->counters.chipsCounter->gameObject().activeInHierarchy());
}

// A product overview dialog of three pages, one page shown at a time.
TEST_F(ShopDialogViewTest, AProductOverviewDialogShowsOneEnabledPageAtATime) {
    // Built inactive, as a template is, and shown once wired.
    GameObject* root = GameObject::Create("Overview");
    root->SetActive(false);
    root->AddComponent<engine::Canvas>();
    auto* modal = root->AddComponent<DarkProductOverviewModal>();
    for (int i = 0; i < 3; ++i) modal->pages.emplace_back(GameObject::Create("Page" + std::to_string(i), root));
    DarkProductOverviewModal::BuildFrame(*modal, *root, 0, {"A", "B", "C"});
    root->SetActive(true);
    std::vector<int32_t> published;
    engine::rx::Subscriptions subscriptions;
    modal->PageChangeAsObservable().Subscribe([&](const int32_t& p) { published.push_back(p); }).AddTo(subscriptions);
    auto shownPages = [&] {
        std::vector<int32_t> shown;
        for (size_t i = 0; i < modal->pages.size(); ++i) {
            if (modal->pages[i]->activeSelf()) shown.push_back(static_cast<int32_t>(i));
        }
        return shown;
    };

    // Without flags no page can be selected.
    modal->SetPage(1);
    EXPECT_EQ(modal->selectedPageIndex, -1);
    modal->enabledPages = {false, true, true};
    // Applies the flags and selects the first enabled page, here 1. The tab of the disabled page 0
    // still shows, unlike a disabled tab in the shop, and nothing is published.
    modal->resetPages();
    EXPECT_EQ(modal->selectedPageIndex, 1);
    EXPECT_EQ(VisibleTabs(modal->buttons), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(published.empty());
    modal->SetPage(0);
    EXPECT_EQ(modal->selectedPageIndex, 1);
    // 9 is clamped to the last page, 2, whereas the disabled page 0 asked for above left the
    // selection alone.
    modal->SetPage(9);
    EXPECT_EQ(modal->selectedPageIndex, 2);
    EXPECT_EQ(shownPages(), (std::vector<int32_t>{2}));
    EXPECT_TRUE(modal->buttons[2]->selected);
    EXPECT_FALSE(modal->buttons[1]->selected);
    modal->buttons[1]->button->Click();
    EXPECT_EQ(shownPages(), (std::vector<int32_t>{1}));
    EXPECT_EQ(published, (std::vector<int32_t>{2, 1}));

    // One enabled page: no tabs.
    modal->enabledPages = {true};
    // The list of flags is shorter than the list of pages: {true} enables page 0, and a single
    // choice hides all tabs.
    modal->resetPages();
    EXPECT_EQ(modal->selectedPageIndex, 0);
    EXPECT_TRUE(VisibleTabs(modal->buttons).empty());
}

}  // namespace
}  // namespace game
