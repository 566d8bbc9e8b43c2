/*
 * Builds the prestige dialog's object tree in code and labels the fixed part of its content.
 * Template places the texts, star bar, two status panels, four kept items and the upgrade button,
 * and stores each in the modal's fields. Start later fills in the keep headline and the items'
 * names and icons, while the remaining texts begin empty and are set by the presenter through the
 * getters.
 */
#include "chain/views/PrestigeModal.h"

#include "engine/ui/RectTransform.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{760, 1200};
constexpr engine::Vector2 INFO_SIZE{680, 120};
constexpr engine::Vector2 STAR_SIZE{90, 90};
constexpr engine::Vector2 STATUS_SIZE{320, 220};
constexpr engine::Vector2 STATUS_TEXT_SIZE{300, 50};
constexpr engine::Vector2 KEEP_HEADLINE_SIZE{680, 60};
constexpr engine::Vector2 KEEP_SIZE{160, 170};
constexpr engine::Vector2 KEEP_ICON_SIZE{100, 100};
constexpr engine::Vector2 KEEP_TEXT_SIZE{160, 50};
constexpr engine::Vector2 BUTTON_SIZE{420, 140};
// The y positions fall from 430 for the info text to -380 for the button, in the order in which
// Template adds the parts.
constexpr float INFO_Y = 430;
constexpr float STARS_Y = 320;
constexpr float STATUS_Y = 130;
// Used with both signs: the panels stand 350 apart and are 320 wide, which leaves a gap of 30.
constexpr float STATUS_X = 175;
constexpr float KEEP_HEADLINE_Y = -50;
constexpr float KEEP_Y = -160;
// Items are 160 wide, so a step of 170 leaves 10 between them, and four take up 670 of the panel's
// 760.
constexpr float KEEP_STEP_X = 170;
constexpr float BUTTON_Y = -380;

GenericText* Text(engine::GameObject& parent, const std::string& name, engine::Vector2 size, float x, float y,
                  float fontSize = 36) {
    // The presenter hands over translated texts.
    return widgets::AddText(widgets::AddPlaced(parent, name, size, x, y), "", fontSize, true);
}

// Builds the current and the next level alike, so they differ only in name and x. Each headline
// sits 50 above its value, in a smaller font.
PrestigeStatusPanel* StatusPanel(engine::GameObject& parent, const std::string& name, float x) {
    engine::GameObject& root = widgets::AddPlaced(parent, name, STATUS_SIZE, x, STATUS_Y);
    auto* panel = root.AddComponent<PrestigeStatusPanel>();
    panel->levelHeadline = Text(root, "LevelHeadline", STATUS_TEXT_SIZE, 0, 80, 30);
    panel->levelText = Text(root, "LevelText", STATUS_TEXT_SIZE, 0, 30, 44);
    panel->incomeHeadline = Text(root, "IncomeHeadline", STATUS_TEXT_SIZE, 0, -30, 30);
    panel->incomeText = Text(root, "IncomeText", STATUS_TEXT_SIZE, 0, -80, 44);
    return panel;
}

KeepItem* Keep(engine::GameObject& parent, const std::string& name, int index) {
    // The 1.5 centres four items: indexes 0 to 3 land at -255, -85, 85 and 255. Another number of
    // items needs another offset.
    engine::GameObject& root = widgets::AddPlaced(parent, name, KEEP_SIZE, (static_cast<float>(index) - 1.5f) * KEEP_STEP_X, KEEP_Y);
    auto* item = root.AddComponent<KeepItem>();
    item->itemSprite = widgets::AddImage(widgets::AddPlaced(root, "ItemSprite", KEEP_ICON_SIZE, 0, 30), "");
    item->itemName = Text(root, "ItemName", KEEP_TEXT_SIZE, 0, -60, 26);
    return item;
}

}  // namespace

engine::Prefab PrestigeModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<PrestigeModal>(
        "prestigeModal", frame, [](PrestigeModal& modal, ModalFrame& layout) {
            // Falls back to the modal's own object when the frame provides no content area.
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            modal.infoText = Text(*parent, "InfoText", INFO_SIZE, 0, INFO_Y);
            modal.starBar = StarRatingBar::Build(*parent, STAR_SIZE, STARS_Y);
            modal.currentPrestigeStatusPanel = StatusPanel(*parent, "CurrentPrestigeStatusPanel", -STATUS_X);
            modal.nextPrestigeStatusPanel = StatusPanel(*parent, "NextPrestigeStatusPanel", STATUS_X);
            modal.keepHeadline = Text(*parent, "KeepHeadline", KEEP_HEADLINE_SIZE, 0, KEEP_HEADLINE_Y);
            modal.keepBottleCaps = Keep(*parent, "KeepBottleCaps", 0);
            modal.keepChips = Keep(*parent, "KeepChips", 1);
            modal.keepCash = Keep(*parent, "KeepCash", 2);
            modal.keepSeller = Keep(*parent, "KeepSeller", 3);
            modal.upgradeButton = widgets::BuildPillButton(widgets::AddPlaced(*parent, "UpgradeButton", BUTTON_SIZE, 0, BUTTON_Y));
        });
}

void PrestigeModal::Start() {
    StandardModal::Start();
    Translator& t = Translator::Instance();
    // The colon is added after translation, so the key stays "You will keep".
    if (TextControl* headline = keepHeadline.get()) headline->SetText(t.T("You will keep") + ":");
    // During shutdown the registry is not asked; the items then still get their names but no
    // icons.
    Icons* icons = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance()->icons.get();
    // The icon is passed as a pointer to member, so it is read only after the check that the icon
    // set exists.
    const auto label = [&](KeepItem* item, const char* name, engine::SpritePtr Icons::*icon) {
        if (!item) return;
        if (TextControl* text = item->GetItemNameText()) text->SetText(t.T(name));
        if (icons) item->SetItemImage(icons->*icon);
    };
    label(keepBottleCaps.get(), "Bottle Caps", &Icons::bottleCapsIcon);
    label(keepChips.get(), "Chips", &Icons::chipsIcon);
    label(keepCash.get(), "Cash", &Icons::cashIcon);
    label(keepSeller.get(), "Seller Level", &Icons::sellerIcon);
}

}  // namespace game
