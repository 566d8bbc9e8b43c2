#pragma once

#include <cstdint>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "economy/rewards/RewardHandler.h"

namespace game {

class IconButton;
class RewardModal;

// The daily reward calendar in the window: its dialog, made once at start-up and opened from the
// notification bar's "daily_reward" button while a reward waits; the week of the day counter with
// its stars, the claim buttons of the waiting day (the doubled one by VIP or after an ad, switching
// when the entitlement changes), and the collection pop-up of a claim.
class RewardPresenter : public Singleton<RewardPresenter> {
public:
    static constexpr const char* BUTTON_NAME = "daily_reward";

    // Complete when returned.
    engine::Task<void> OnLoaded(RewardHandler& handler);

    // The stars an opening on that day plays: one per week whose seventh day has come.
    static int32_t StarsOnOpening(int32_t dayCounter);

    RewardModal* GetModal() const;
    IconButton* GetNotificationButton() const;

private:
    void Bind(RewardHandler& handler);
    void Open();
    // The buttons of the waiting day, until the dialog closes.
    void HandleSubscriptions();
    void FollowVip(bool vip);
    void Close();
    void ShowMilestone(const RewardHandler::Milestone& milestone);
    void ShowButton(bool shown);
    // The week's pictures, parallel to the calendar.
    void UpdateSprites();

    engine::WeakRef<RewardModal> modal;
    engine::WeakRef<IconButton> rewardButton;
    // The day the open dialog shows, rendered again as it closes.
    int32_t shownDay = 0;
    engine::rx::Subscriptions bindings;
    engine::rx::Subscriptions modalSubscriptions;
    engine::rx::Subscriptions vipSubscriptions;
};

}  // namespace game
