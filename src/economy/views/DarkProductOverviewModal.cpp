/*
 * Runs the shop dialogs' shared frame: three wallet counters at the top and tab buttons that
 * switch pages. BuildFrame creates the counters and tabs, and a tab click goes to SetPage, which
 * switches pages and tabs and then notifies observers. BootstrapTopbarCounter links the counters
 * to the wallets for one opening, so it has to be called for each opening. The subscriptions
 * capture the dialog as a raw pointer and are therefore cleared in OnDestroy.
 */
#include "economy/views/DarkProductOverviewModal.h"

#include <algorithm>

#include "core/state/GameState.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

constexpr engine::Vector2 COUNTER_SIZE{240, 70};
constexpr engine::Vector2 COUNTER_ICON_SIZE{56, 56};
// With counters 240 wide, a step of 250 leaves a gap of 10 between neighbours.
constexpr float COUNTER_STEP = 250;
constexpr float COUNTER_FONT = 34;
constexpr engine::Vector2 TAB_SIZE{148, 96};
constexpr float TAB_Y = -610;

// The world can be missing, for example before any is current, so callers have to accept null.
GenericWorld* WorldShown() {
    GameState* root = GameState::InstanceIfExists();
    return root && root->worldsHandler ? root->worldsHandler->GetCurrentWorld() : nullptr;
}

}  // namespace

void TopbarCounters::Build(engine::GameObject& parent, float y) {
    // Each slot names the members to fill through member pointers, so one loop builds all three
    // counters and stores each widget in the right field.
    struct Slot {
        engine::WeakRef<GenericText> TopbarCounters::*text;
        engine::WeakRef<engine::Image> TopbarCounters::*icon;
        const char* name;
        const char* sprite;
        float x;
    };
    for (const Slot& slot : {Slot{&TopbarCounters::chipsCounter, &TopbarCounters::chipsIcon, "ChipsCounter",
                                  "Icons/chips_icon", -COUNTER_STEP},
                             Slot{&TopbarCounters::capsCounter, &TopbarCounters::capsIcon, "CapsCounter",
                                  "Icons/Icon_Diamond2", 0},
                             Slot{&TopbarCounters::cashCounter, &TopbarCounters::cashIcon, "CashCounter",
                                  "Icons/cash_icon", COUNTER_STEP}}) {
        engine::GameObject& counter = widgets::AddPlaced(parent, slot.name, COUNTER_SIZE, slot.x, y);
        engine::GameObject& icon = widgets::AddSized(counter, "Icon", COUNTER_ICON_SIZE, {0, 0.5f});
        // The icon is anchored at the counter's left edge; moving it right by half its width, 28,
        // puts its own left edge there.
        engine::RectTransform::Of(icon).SetAnchoredPosition({COUNTER_ICON_SIZE.x / 2, 0});
        this->*slot.icon = widgets::AddImage(icon, slot.sprite);
        // The value takes what the icon and a gap of 8 leave: 240 - 56 - 8 = 176. Shifting it by
        // (240 - 176) / 2 = 32 lines it up with the counter's right edge.
        const float textWidth = COUNTER_SIZE.x - COUNTER_ICON_SIZE.x - 8;
        GenericText* text = widgets::AddText(
            widgets::AddPlaced(counter, "Value", {textWidth, COUNTER_SIZE.y}, (COUNTER_SIZE.x - textWidth) / 2, 0), "0",
            COUNTER_FONT, true);
        if (engine::Text* t = text->TextElement()) t->alignment = engine::Text::Alignment::Center;
        this->*slot.text = text;
    }
}

// Replaces the sprites set by Build where a better source is available; a missing catalogue, world
// or picture leaves the present icon in place.
void TopbarCounters::SetIcons() {
    LoadedGameObject* registry = LoadedGameObject::InstanceIfExists();
    if (Icons* icons = registry ? registry->icons.get() : nullptr) {
        if (engine::Image* image = chipsIcon.get(); image && icons->chipsIcon) image->sprite = icons->chipsIcon;
        if (engine::Image* image = capsIcon.get(); image && icons->bottleCapsIcon) image->sprite = icons->bottleCapsIcon;
    }
    GenericWorld* world = WorldShown();
    WorldAssetHandler* assets = WorldAssetHandler::Instance();
    if (!world || !assets) return;
    // A current PC selects the asset collection by its id; without one, the world's theme does.
    WorldAssetHandler::WorldAssetsCollection* collection =
        world->GetCurrentPC() ? assets->GetWorldAssetsCollection(world->GetCurrentPC()->pcId)
                              : assets->GetWorldAssetsCollection(world->worldConfig.worldTheme);
    if (engine::Image* image = cashIcon.get(); image && collection && collection->cashIcon) {
        image->sprite = collection->cashIcon;
    }
}

void TopbarCounters::ShowChips(bool shown) {
    if (GenericText* text = chipsCounter.get()) {
        // The text sits on a child of the counter, so its parent is switched to hide the icon and
        // the value together. The other two counters keep their positions.
        if (engine::GameObject* counter = text->gameObject().Parent()) counter->SetActive(shown);
    }
}

void TopbarCounters::SetChips(int64_t value) {
    if (GenericText* t = chipsCounter.get()) t->SetText(std::to_string(value));
}

void TopbarCounters::SetCaps(int64_t value) {
    if (GenericText* t = capsCounter.get()) t->SetText(std::to_string(value));
}

void TopbarCounters::SetCash(const GigaNumber& value) {
    if (GenericText* t = cashCounter.get()) t->SetText(value.ToString());
}

void DarkProductOverviewModal::Awake() {
    StandardModal::Awake();
    counters.SetIcons();
    counters.ShowChips(FeatureToggles::Instance().ENABLE_CHIPS.Value());
}

void DarkProductOverviewModal::OnDestroy() {
    // The callbacks hold a raw pointer to this dialog, so they have to be gone before the base
    // class tears it down.
    tabSubscriptions.Clear();
    counterSubscriptions.Clear();
    StandardModal::OnDestroy();
}

void DarkProductOverviewModal::resetPages() {
    // Finds the first enabled page and counts the enabled ones. Flags of false, true, true give
    // first = 1 and enabled = 2, so the tabs stay; false, true, false gives a count of 1, and they
    // are hidden.
    int32_t first = -1;
    size_t enabled = 0;
    for (size_t i = 0; i < enabledPages.size(); ++i) {
        if (!enabledPages[i]) continue;
        if (first < 0) first = static_cast<int32_t>(i);
        ++enabled;
    }
    selectedPageIndex = first;
    if (enabled <= 1) {
        for (const auto& ref : buttons) {
            if (TemplateButton* b = ref.get()) b->gameObject().SetActive(false);
        }
    }
    SetPage(selectedPageIndex);
}

void DarkProductOverviewModal::SetPage(int32_t index) {
    // Without pages the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (pages.empty()) return;
    // With five pages, 9 becomes 4 and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int32_t>(pages.size()) - 1);
    const auto at = static_cast<size_t>(index);
    if (at >= enabledPages.size() || !enabledPages[at] || index == selectedPageIndex) return;
    // Stored before the observers are told, so one that reads selectedPageIndex sees the new page.
    selectedPageIndex = index;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (engine::GameObject* page = pages[i].get()) page->SetActive(i == at);
    }
    // Buttons and pages are matched by position, so tabs have to be created in the order of the
    // pages.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (TemplateButton* b = buttons[i].get()) b->SetSelected(i == at);
    }
    onPageChangeSubject.OnNext(index);
}

void DarkProductOverviewModal::BuildFrame(DarkProductOverviewModal& modal, engine::GameObject& panel,
                                          float counterY, const std::vector<std::string>& tabTexts) {
    modal.counters.Build(panel, counterY);
    if (tabTexts.empty()) return;
    // Centres the row on the panel. Five tabs of 148 start at -148 * 4 / 2 = -296 and end at 296.
    // The empty list has already returned, so the unsigned size() - 1 cannot wrap.
    const float left = -TAB_SIZE.x * static_cast<float>(tabTexts.size() - 1) / 2.0f;
    for (size_t i = 0; i < tabTexts.size(); ++i) {
        engine::GameObject& tab = widgets::AddPlaced(panel, "Tab" + tabTexts[i], TAB_SIZE,
                                                     left + TAB_SIZE.x * static_cast<float>(i), TAB_Y);
        TemplateButton* face = widgets::BuildTemplateButton(tab, widgets::TemplateContent::Text);
        if (TextButton* text = tab.GetComponent<TextButton>()) text->text = tabTexts[i];
        // Added even when null, so the buttons' positions keep matching the page indexes.
        modal.buttons.emplace_back(face);
        if (!face) continue;
        DarkProductOverviewModal* self = &modal;
        const auto index = static_cast<int32_t>(i);
        face->ButtonClickAsObservable()
            .Subscribe([self, index](const GenericButton::ButtonType&) { self->SetPage(index); })
            .AddTo(modal.tabSubscriptions);
    }
}

void DarkProductOverviewModalUtility::BootstrapTopbarCounter(DarkProductOverviewModal& modal) {
    GameState* root = GameState::InstanceIfExists();
    if (!root) return;
    // Take(1) limits this to the next close, which ends the wallet subscriptions below through
    // TakeUntil.
    const auto closed = modal.CloseAsObservable().AsUnit().Take(1);
    DarkProductOverviewModal* dialog = &modal;
    // Drops what an earlier call left, so that opening again does not update a counter twice.
    modal.counterSubscriptions.Clear();
    // The world may have changed since Awake, and the cash icon depends on it.
    modal.counters.SetIcons();
    // Cash is bound to the world current at this call; a later change of world needs another call.
    if (GenericWorld* world = WorldShown(); world && world->worldMetrics && world->worldMetrics->moneyCounter) {
        world->worldMetrics->moneyCounter->ChangeAsObservable(true)
            .TakeUntil(closed)
            .Subscribe([dialog](const GigaNumber& cash) { dialog->SetMoneyCounter(cash); })
            .AddTo(modal.counterSubscriptions);
    }
    if (root->SuperCashCounter) {
        root->SuperCashCounter->ChangeAsObservable(true)
            .TakeUntil(closed)
            .Subscribe([dialog](const int64_t& caps) { dialog->SetSuperCashCounter(caps); })
            .AddTo(modal.counterSubscriptions);
    }
    if (root->ChipsCounter) {
        root->ChipsCounter->ChangeAsObservable(true)
            .TakeUntil(closed)
            .Subscribe([dialog](const int64_t& chips) { dialog->SetChipsCounter(chips); })
            .AddTo(modal.counterSubscriptions);
    }
}

}  // namespace game
