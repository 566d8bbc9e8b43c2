#include "ui/views/hud/NotificationBar.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"
#include "ui/views/localisation/GenericText.h"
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

NotificationBar* NotificationBar::Build(engine::GameObject& parent) {
    engine::GameObject& object = widgets::AddSized(parent, "NotificationBar", PANEL_SIZE, {0, 0.5f});
    engine::RectTransform::Of(object).SetAnchoredPosition({PANEL_X, 0});
    auto* bar = object.AddComponent<NotificationBar>();
    bar->notificationPanel = &widgets::AddStretched(object, "NotificationPanel");
    return bar;
}

void NotificationBarLogic::AddNotificationButton(GenericButton& button) {
    if (NotificationBar* bar = notificationsBar.get()) bar->AddNotificationButton(button);
    button.SetActive(true);
}

}  // namespace game
