#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/GenericButton.h"

namespace game {

class IconButton;

// The small count badge other views put on their buttons: 0 to 99, hidden at 0 or below.
class NotificationControl : public engine::Component {
public:
    static constexpr int64_t MAX_SHOWN = 99;

    engine::WeakRef<TextControl> notificationCountText;
    int64_t notificationCount = 0;

    void SetNotificationCounter(int64_t count);
    static NotificationControl* Build(engine::GameObject& parent);

protected:
    void Start() override { refresh(); }

private:
    void refresh();
};

// The panel at the screen's edge that holds the notification entries.
class NotificationBar : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> notificationPanel;

    static constexpr float ENTRY_SIZE = 120;
    static constexpr float ENTRY_STEP = 130;

    // Moves the button's wrapper into the panel, keeping its local layout.
    void AddNotificationButton(GenericButton& button);
    // A new hidden entry with an icon face in the panel, from the message-entry template.
    IconButton* NewMessageButton();
    // The same under another name (the daily reward's "daily_reward").
    IconButton* NewEntryButton(const std::string& name);
    // Stacks the shown entries from the panel's top, so hidden ones leave no gap.
    void LayoutEntries();
    static NotificationBar* Build(engine::GameObject& parent);
};

// Lets other services put their entries into the bar. The timed offers' entries (their countdowns,
// red from 600 seconds left, and the click cooldown) are kept by the offer dialog's presenter.
class NotificationBarLogic {
public:
    void SetNotificationBar(NotificationBar* bar) { notificationsBar = bar; }
    void AddNotificationButton(GenericButton& button);
    // Hides the button; it stays in the panel.
    void RemoveNotificationButton(GenericButton& button);

private:
    engine::WeakRef<NotificationBar> notificationsBar;
};

}  // namespace game
