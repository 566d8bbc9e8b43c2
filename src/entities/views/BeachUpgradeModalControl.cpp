/*
 * Builds the beach upgrade dialog and implements the row that shows the beach factor. Template
 * places one row and one pill button and stores both in the dialog, while BuildRow creates the
 * row's texts and links them to its item. The item's methods then write to those texts, skipping
 * missing ones.
 */
#include "entities/views/BeachUpgradeModalControl.h"

#include "engine/ui/RectTransform.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/PillButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{720, 620};
constexpr engine::Vector2 ROW_SIZE{640, 120};
constexpr engine::Vector2 BUTTON_SIZE{360, 130};
// Taken as centres, the row covers 30 to 150 and the button -205 to -75, which leaves a gap of 105
// between them.
constexpr float ROW_Y = 90;
constexpr float BUTTON_Y = -140;

BeachFactorItem* BuildRow(engine::GameObject& row) {
    auto* item = row.AddComponent<BeachFactorItem>();
    item->labelText = widgets::AddText(widgets::AddSized(row, "Label", {300, 60}, {0.25f, 0.5f}), "", 32, true);
    item->valueText = widgets::AddText(widgets::AddSized(row, "Value", {160, 60}, {0.65f, 0.5f}), "", 36, true);
    item->unitText = widgets::AddText(widgets::AddSized(row, "Unit", {60, 60}, {0.8f, 0.5f}), "", 28, true);
    engine::GameObject& note = widgets::AddSized(row, "Notification", {120, 50}, {0.92f, 0.8f});
    item->notification = &note;
    item->notificationText = widgets::AddText(note, "", 28, true);
    // The gain stays hidden until ShowNotification(true), so a new row never shows an empty note.
    note.SetActive(false);
    return item;
}

}  // namespace

void BeachFactorItem::SetLabel(const std::string& text) {
    if (GenericText* t = labelText.get()) t->SetText(text);
}

void BeachFactorItem::SetValue(const std::string& text, const std::string& unit) {
    if (GenericText* t = valueText.get()) t->SetText(text);
    if (GenericText* t = unitText.get()) t->SetText(unit);
}

// Text and unit are joined without a space, so "1.5" and "%" become "1.5%". The sign is only
// remembered, and the note's visibility does not change; that takes a separate ShowNotification
// call.
void BeachFactorItem::SetNotificationText(const std::string& text, const std::string& unit, bool isPositive) {
    notificationIsPositive = isPositive;
    if (GenericText* t = notificationText.get()) t->SetText(text + unit);
}

// Switches the whole note object, which carries its text along, and leaves that text unchanged for
// the next time it is shown.
void BeachFactorItem::ShowNotification(bool show) {
    if (engine::GameObject* o = notification.get()) o->SetActive(show);
}

engine::Prefab BeachUpgradeModalControl::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<BeachUpgradeModalControl>(
        "beachUpgradeModal", frame, [](BeachUpgradeModalControl& modal, ModalFrame& layout) {
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            modal.beachFactorItem = BuildRow(widgets::AddPlaced(*parent, "BeachFactorItem", ROW_SIZE, 0, ROW_Y));
            modal.upgradeButton = widgets::BuildPillButton(widgets::AddPlaced(*parent, "UpgradeButton", BUTTON_SIZE, 0, BUTTON_Y));
        });
}

}  // namespace game
