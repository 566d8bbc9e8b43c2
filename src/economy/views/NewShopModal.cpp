/*
 * Runs the shop dialog: a column of pages in one scroll view, a row of tabs that pick a page, and
 * currency counters. Template builds the objects; initialize then reads the toggles, shows or
 * hides tabs and binds their clicks. A click goes through onTabClick to SetPage, which moves the
 * tab mark and announces the index; scrolling is separate, through LerpToPosition, whose glide
 * Update advances, and SetScrollPosition. ShopPresenter creates the dialog, attaches it to the
 * ShopManager and sets the hooks that open the shop.
 */
#include "economy/views/NewShopModal.h"

#include <algorithm>
#include <string>

#include "core/state/GameState.h"
#include "economy/shop/ShopManager.h"
#include "economy/views/ShopPage.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/hud/HudDialogs.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/startup/LoadedGameObject.h"

namespace game {
namespace {

constexpr engine::Vector2 PANEL_SIZE{800, 1400};
constexpr engine::Vector2 VIEWPORT_SIZE{760, 1060};
constexpr float VIEWPORT_Y = 10;
constexpr float COUNTER_Y = 610;
constexpr engine::Vector2 TAB_SIZE{128, 96};
constexpr float TAB_Y = -610;
constexpr float TAB_FONT = 28;
// The position in this list is the tab's index everywhere. It matches enabledFeatures in
// initialize, and the first five match PAGE_NAMES: index 2 is "Cash", ENABLE_COIN_SHOP and
// "InstantCashPage". Reorder all three together.
constexpr const char* TAB_TEXTS[NewShopModal::TAB_COUNT] = {"Offers", "Caps", "Cash", "Boosts", "Chips", "Items"};
constexpr const char* PAGE_NAMES[NewShopModal::PAGE_COUNT] = {"HomePage", "BottleCapsPage", "InstantCashPage",
                                                              "BoostItemsPage", "ChipsPage"};

}  // namespace

size_t NewShopModal::PageCount() const { return pages.size(); }

void NewShopModal::Awake() {
    StandardModal::Awake();
    counters.SetIcons();
    // The chips tab may be switched at run time; the other toggles are read at each initialisation.
    // Each remote configuration sets the toggle again: only a change re-initialises, so the tab a
    // player is on keeps its mark.
    FeatureToggles::Instance()
        .ENABLE_CHIPS_SHOP.ChangeAsObservable(true)
        .DistinctUntilChanged()
        .Subscribe([this](const bool&) { initialize(); })
        .AddTo(toggleSubscriptions);
}

// Both groups hold callbacks that capture this, so they end before the base class takes the dialog
// down.
void NewShopModal::OnDestroy() {
    toggleSubscriptions.Clear();
    tabSubscriptions.Clear();
    StandardModal::OnDestroy();
}

void NewShopModal::initialize() {
    // Drops the clicks of the former run first; otherwise a second run would add another handler
    // per tab and one click would call onTabClick twice.
    tabSubscriptions.Clear();
    const FeatureToggles& toggles = FeatureToggles::Instance();
    enabledFeatures = {toggles.ENABLE_HOME_SHOP,       toggles.ENABLE_SUPERCASH_SHOP,     toggles.ENABLE_COIN_SHOP,
                       toggles.ENABLE_BOOST_ITEM_SHOP, toggles.ENABLE_CHIPS_SHOP.Value(), toggles.ENABLE_INVENTORY};
    // Stays -1 when no tab is enabled. SetPage then clamps it to 0, finds that tab disabled and
    // returns without marking one.
    int32_t first = -1;
    size_t enabled = 0;
    for (size_t i = 0; i < TAB_COUNT; ++i) {
        if (i < buttons.size()) {
            if (TemplateButton* b = buttons[i].get()) b->gameObject().SetActive(enabledFeatures[i]);
        }
        if (!enabledFeatures[i]) continue;
        if (first < 0) first = static_cast<int32_t>(i);
        ++enabled;
    }
    selectedPageIndex = first;
    if (enabled <= 1) {
        for (const auto& ref : buttons) {
            if (TemplateButton* b = ref.get()) b->gameObject().SetActive(false);
        }
    }
    counters.ShowChips(toggles.ENABLE_CHIPS.Value());
    for (size_t i = 0; i < buttons.size(); ++i) {
        TemplateButton* b = buttons[i].get();
        if (!b) continue;
        const auto index = static_cast<int32_t>(i);
        b->ButtonClickAsObservable()
            .Subscribe([this, index](const GenericButton::ButtonType&) { onTabClick(index); })
            .AddTo(tabSubscriptions);
    }
    // For a page's tab, selectedPageIndex already equals the argument, so SetPage marks the tab
    // but sends no section change.
    SetPage(selectedPageIndex);
}

// The inventory tab has index 5 while the pages end at 4. SetPage would clamp it to 4 and select
// the chips page, so it is handled apart.
void NewShopModal::onTabClick(int32_t index) {
    if (index != INVENTORY_TAB) {
        SetPage(index);
        return;
    }
    if (!enabledFeatures[static_cast<size_t>(INVENTORY_TAB)]) return;
    if (const auto& open = HudDialogs::Instance().OpenInventoryModal) open();
}

ShopPageSurface& NewShopModal::Page(size_t index) { return *pages.at(index).get(); }

// Numbers out of range go to the nearest page: with five pages, -3 gives 0 and 9 gives 4. A page
// whose tab is disabled is refused before selectedPageIndex changes, so the old selection stays.
void NewShopModal::SetPage(int32_t index) {
    if (pages.empty()) return;
    index = std::clamp(index, 0, static_cast<int32_t>(pages.size()) - 1);
    if (!enabledFeatures[static_cast<size_t>(index)]) return;
    const int32_t previous = selectedPageIndex;
    selectedPageIndex = index;
    // Choosing the current page again only renews its mark; listeners are not told.
    if (index == previous) {
        if (TemplateButton* b = buttons[static_cast<size_t>(index)].get()) b->SetSelected(true);
        return;
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (TemplateButton* b = buttons[i].get()) b->SetSelected(static_cast<int32_t>(i) == index);
    }
    sectionChangeSubject.OnNext(index);
}

float NewShopModal::ScrollPosition() const {
    engine::GameObject* content = scrollableContent.get();
    return content ? engine::RectTransform::Of(*content).anchoredPosition().y : 0;
}

// Content of height 3000 leaves 3000 - 1060 = 1940 to scroll. Content shorter than the viewport,
// say 900, gives 0 and not a negative limit, which std::clamp in SetScrollPosition could not take.
float NewShopModal::maxScroll() const { return std::max(0.0f, contentHeight - VIEWPORT_SIZE.y); }

void NewShopModal::SetScrollPosition(float y) {
    // A running glide ends first, or the next Update would move the content off the position set
    // here.
    lastLerp.reset();
    engine::GameObject* content = scrollableContent.get();
    if (!content) return;
    if (engine::ScrollRect* scroll = scrollController.get()) scroll->StopMovement();
    engine::RectTransform::Of(*content).SetAnchoredPosition({0, std::clamp(y, 0.0f, maxScroll())});
}

// Starts a glide from the present position; the x argument is ignored, as the content scrolls only
// vertically. The scroll rect's own movement is stopped so that it does not work against the steps
// made in Update.
void NewShopModal::LerpToPosition(float, float y) {
    const float from = ScrollPosition();
    if (from == y) return;
    if (engine::ScrollRect* scroll = scrollController.get()) scroll->StopMovement();
    lastLerp.emplace(from, y, 0.0f, maxScroll());
    if (lastLerp->Done()) lastLerp.reset();
}

void NewShopModal::Update() {
    StandardModal::Update();
    if (!lastLerp) return;
    engine::GameObject* content = scrollableContent.get();
    if (!content) {
        lastLerp.reset();
        return;
    }
    const float next = lastLerp->Step(ScrollPosition(), static_cast<float>(engine::MainLoop::Current().DeltaTime()));
    engine::RectTransform::Of(*content).SetAnchoredPosition({0, next});
    if (lastLerp->Done()) {
        lastLerp.reset();
        if (engine::ScrollRect* scroll = scrollController.get()) scroll->StopMovement();
    }
}

void NewShopModal::OnOpenModal() {
    StandardModal::OnOpenModal();
    if (engine::ScrollRect* scroll = scrollController.get()) scroll->SetEnabled(true);
}

void NewShopModal::OnCloseModal() {
    if (engine::ScrollRect* scroll = scrollController.get()) scroll->SetEnabled(false);
    StandardModal::OnCloseModal();
}

void NewShopModal::SetContentHeight(float height) {
    // Stored before the content check, because maxScroll works from this number and not from the
    // object.
    contentHeight = height;
    if (engine::GameObject* content = scrollableContent.get()) {
        engine::RectTransform& rect = engine::RectTransform::Of(*content);
        rect.SetSizeDelta({VIEWPORT_SIZE.x, height});
    }
    LayOutPages();
}

// y counts downwards from the content's top and is negated for the anchored position. With heights
// 500 and 300 the first page sits at 0, the second at -540 and a third at -880. A page that no
// longer exists takes neither space nor gap.
void NewShopModal::LayOutPages() {
    float y = 0;
    for (const auto& ref : pages) {
        ShopPage* page = ref.get();
        if (!page) continue;
        engine::RectTransform::Of(page->gameObject()).SetAnchoredPosition({0, -y});
        y += page->GetLayoutHeight() + SECTION_GAP;
    }
}

void NewShopModal::SetChipsCounter(int64_t value) { counters.SetChips(value); }

void NewShopModal::SetSuperCashCounter(int64_t value) { counters.SetCaps(value); }

void NewShopModal::SetMoneyCounter(const GigaNumber& value) { counters.SetCash(value); }

engine::Prefab NewShopModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    frame.panelSprite = "Modals/fullscreen_background";
    return StandardModalBuilder::Template<NewShopModal>("shopModal", frame, [](NewShopModal& modal, ModalFrame& layout) {
        // Over the heads-up display, as the bottom bar that opens it.
        if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        engine::GameObject* parent = layout.panel ? layout.panel : &modal.gameObject();
        modal.counters.Build(*parent, COUNTER_Y);

        engine::GameObject& viewport = widgets::AddPlaced(*parent, "Viewport", VIEWPORT_SIZE, 0, VIEWPORT_Y);
        widgets::AddImage(viewport, "")->color = engine::Color::Clear();
        auto* scroll = viewport.AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        // Runs only while the shop is open: its step lays out every card of every page each frame.
        scroll->SetEnabled(false);
        engine::GameObject& content = widgets::AddSized(viewport, "ScrollableContent", {VIEWPORT_SIZE.x, 0}, {0.5f, 1.0f});
        // Anchors and pivot sit at the top centre: the content starts with height 0, and
        // SetContentHeight makes it grow downwards while its top stays at position 0.
        // ScrollPosition and maxScroll depend on that.
        engine::RectTransform& rect = engine::RectTransform::Of(content);
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.SetPivot({0.5f, 1});
        scroll->content = &rect;
        modal.scrollController = scroll;
        modal.scrollableContent = &content;
        for (const char* name : PAGE_NAMES) modal.pages.emplace_back(&ShopPage::Build(content, name, VIEWPORT_SIZE.x));

        // The clicks are bound by initialize, after the toggles.
        const float left = -TAB_SIZE.x * (TAB_COUNT - 1) / 2.0f;
        // The row is centred on 0: left is -128 * 5 / 2 = -320, so the tabs stand at -320, -192,
        // -64, 64, 192 and 320 and cover 768 of the panel's 800.
        for (size_t i = 0; i < TAB_COUNT; ++i) {
            engine::GameObject& tab = widgets::AddPlaced(*parent, std::string("Tab") + TAB_TEXTS[i], TAB_SIZE,
                                                         left + TAB_SIZE.x * static_cast<float>(i), TAB_Y);
            TemplateButton* face = widgets::BuildTemplateButton(tab, widgets::TemplateContent::Text);
            if (TextButton* text = tab.GetComponent<TextButton>()) {
                text->text = TAB_TEXTS[i];
                // Six tabs share the panel's width: a smaller type keeps each name on one line.
                if (auto* label = dynamic_cast<GenericText*>(text->textControl.get()); label && label->TextElement()) {
                    label->TextElement()->fontSize = TAB_FONT;
                }
            }
            modal.buttons.emplace_back(face);
        }
    });
}

// The modal collection and the shop manager must exist by now. If the dialog or the shop is
// missing, this logs an error and returns a completed task, so awaiting code carries on without a
// shop dialog.
engine::Task<void> ShopPresenter::OnLoaded() {
    LoadedGameObject* registry = LoadedGameObject::InstanceIfExists();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    NewShopModal* modal = collection ? collection->Create<NewShopModal>(&ModalCollection::shopModal) : nullptr;
    GameState* root = GameState::InstanceIfExists();
    ShopManager* shop = root ? root->ShopManagement.get() : nullptr;
    if (!modal || !shop) {
        engine::Log::Error("[ShopManager] no shop dialog");
        return engine::Task<void>::CompletedTask();
    }
    shopModal = modal;
    // The shop manager gets a callback that opens the dialog and returns the stream of its
    // closing. The dialog is looked up through the weak reference on each call; if it or the
    // handler is gone, the result is Never, which neither emits nor completes.
    const bool attached = shop->AttachDialog(*modal, [this] {
        NewShopModal* shown = shopModal.get();
        ModalHandler* handler = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
        if (!shown || !handler) return engine::rx::Observable<engine::rx::Unit>::Never();
        handler->OpenModal(shown, {}, [this](DialogTypes::CloseType) {
            if (NewShopModal* open = shopModal.get()) open->Close();
        });
        return shown->CloseAsObservable().AsUnit();
    });
    if (!attached) return engine::Task<void>::CompletedTask();
    // The hooks capture nothing and look up the game state on each call, so they keep no pointer
    // that could outlive the shop manager; without one they do nothing. They are set only once the
    // dialog is attached.
    HudDialogs::Instance().OpenShop = [](ShopManager::ShopSection section) {
        GameState* state = GameState::InstanceIfExists();
        if (ShopManager* s = state ? state->ShopManagement.get() : nullptr) s->OpenShop(section);
    };
    HudDialogs::Instance().OpenShopInstantly = [](ShopManager::ShopSection section) {
        GameState* state = GameState::InstanceIfExists();
        if (ShopManager* s = state ? state->ShopManagement.get() : nullptr) s->OpenShopInstantly(section);
    };
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
