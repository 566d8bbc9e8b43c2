/*
 * Fills and arranges the notification panel and drives the count badge. NotificationBarLogic is
 * the entry point for other code: it passes a button to the bar, switches the button on or off and
 * then has the bar stack its active entries again. Stacking happens only in LayoutEntries, so code
 * that shows or hides an entry by another route has to call it.
 */
#include "ui/views/hud/NotificationBar.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {
constexpr engine::Vector2 BADGE_SIZE{48, 48};
constexpr engine::Vector2 PANEL_SIZE{140, 600};
constexpr float PANEL_X = 80;
}  // namespace

void NotificationControl::SetNotificationCounter(int64_t count) {
    notificationCount = count;
    refresh();
}

// Clamps the stored count for display only: 150 reads 99, and -3 becomes 0 and hides the badge.
// Without a text it returns early, and the count is kept for the next refresh.
void NotificationControl::refresh() {
    TextControl* text = notificationCountText.get();
    if (!text) return;
    const int64_t shown = std::clamp<int64_t>(notificationCount, 0, MAX_SHOWN);
    text->SetText(std::to_string(shown));
    gameObject().SetActive(shown > 0);
}

NotificationControl* NotificationControl::Build(engine::GameObject& parent) {
    engine::GameObject& object = widgets::AddSized(parent, "NotificationBadge", BADGE_SIZE, {1, 1});
    widgets::AddImage(object, "Icons/notification_circle");
    auto* badge = object.AddComponent<NotificationControl>();
    engine::GameObject& text = widgets::AddStretched(object, "Count");
    badge->notificationCountText = widgets::AddText(text, "0", 28, true);
    return badge;
}

void NotificationBar::AddNotificationButton(GenericButton& button) {
    engine::GameObject* panel = notificationPanel.get();
    engine::GameObject* wrapper = button.buttonWrapper.get();
    if (!panel || !wrapper) return;
    wrapper->SetParent(panel, false);
}

IconButton* NotificationBar::NewMessageButton() { return NewEntryButton("MessageEntry"); }

IconButton* NotificationBar::NewEntryButton(const std::string& name) {
    engine::GameObject* panel = notificationPanel.get();
    if (!panel) return nullptr;
    engine::GameObject* object =
        engine::GameObject::Instantiate(widgets::TemplateButtonTemplate(widgets::TemplateContent::Icon), panel);
    object->SetName(name);
    engine::RectTransform& rect = engine::RectTransform::Of(*object);
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetSizeDelta({ENTRY_SIZE, ENTRY_SIZE});
    // Starts hidden so that LayoutEntries passes over it until something activates it.
    object->SetActive(false);
    return object->GetComponent<IconButton>();
}

void NotificationBar::LayoutEntries() {
    engine::GameObject* panel = notificationPanel.get();
    if (!panel) return;
    // The first entry lies half a step down, then each active child one step further: -65, -195,
    // -325, with 10 units between entries 120 high.
    float y = -ENTRY_STEP / 2;
    for (const auto& child : panel->Children()) {
        if (!child->activeSelf()) continue;
        engine::RectTransform::Of(*child).SetAnchoredPosition({0, y});
        y -= ENTRY_STEP;
    }
}

NotificationBar* NotificationBar::Build(engine::GameObject& parent) {
    engine::GameObject& object = widgets::AddSized(parent, "NotificationBar", PANEL_SIZE, {0, 0.5f});
    engine::RectTransform::Of(object).SetAnchoredPosition({PANEL_X, 0});
    auto* bar = object.AddComponent<NotificationBar>();
    bar->notificationPanel = &widgets::AddStretched(object, "NotificationPanel");
    return bar;
}

// Parents, activates, then stacks: LayoutEntries skips inactive children, so stacking before the
// activation would leave this entry out. With no bar the button is still activated.
void NotificationBarLogic::AddNotificationButton(GenericButton& button) {
    NotificationBar* bar = notificationsBar.get();
    if (bar) bar->AddNotificationButton(button);
    button.SetActive(true);
    if (bar) bar->LayoutEntries();
}

void NotificationBarLogic::RemoveNotificationButton(GenericButton& button) {
    button.SetActive(false);
    if (NotificationBar* bar = notificationsBar.get()) bar->LayoutEntries();
}

}  // namespace game
