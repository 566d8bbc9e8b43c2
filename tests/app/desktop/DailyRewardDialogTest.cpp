#include <gtest/gtest.h>

#include "DesktopGameTest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/ArtLibrary.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/SdlPainter.h"
#include "core/state/GameState.h"
#include "economy/rewards/RewardHandler.h"
#include "economy/shop/VIPManager.h"
#include "economy/views/ItemCardNew.h"
#include "economy/views/RewardContainer.h"
#include "economy/views/RewardModal.h"
#include "economy/views/RewardModalProgressbar.h"
#include "economy/views/RewardPresenter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Runtime.h"
#include "services/views/ScriptedPlayer.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Touchscreen.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace {

constexpr double DAY_SECONDS = 86400;

class DailyRewardDialogTest : public desktop_tests::DesktopGameTest {
protected:
    DailyRewardDialogTest() : DesktopGameTest("daily-reward") {}

    // The player has earned enough to be past the introduction, and the local date changes while the
    // game runs.
    void NewDayInTheWindow() {
        game::GenericWorld* world = root->worldsHandler->GetCurrentWorld();
        world->worldMetrics->idleIncome.SetValue(game::GigaNumber(int64_t{1000}));
        engine::VirtualClock& clock = runtime->TimeSource();
        const double local = clock.UtcNow() + static_cast<double>(clock.LocalOffsetSeconds());
        const double nextMidnight = (std::floor(local / DAY_SECONDS) + 1) * DAY_SECONDS;
        clock.SetUtc(nextMidnight - static_cast<double>(clock.LocalOffsetSeconds()) - 0.5);
        runtime->Loop().Advance(2);
    }
    static const engine::GameObject& Face(game::TemplateButton* button) { return button->button->gameObject(); }
    static std::string Shown(const engine::WeakRef<game::TextControl>& control) {
        auto* text = dynamic_cast<game::GenericText*>(control.get());
        return text && text->TextElement() ? text->TextElement()->text : "";
    }
    int64_t Caps() const { return root->SuperCashCounter->Value(); }
};

// A new day in the window puts the "daily_reward" button into the notification bar; its tap opens the
// first week with "Day 1" and no star. The doubled button follows the VIP entitlement while the dialog
// is open, and with VIP a tap doubles the first day's 80 bottle caps at once; the dialog closes and
// the button goes until the next day. The open dialog is saved as "daily-reward-dialog.png".
TEST_F(DailyRewardDialogTest, ANewDayBringsTheButtonWhoseCalendarIsCollectedByTaps) {
    game::RewardHandler* handler = root->rewardHandler.get();
    ASSERT_NE(handler, nullptr);
    game::RewardPresenter* presenter = game::RewardPresenter::InstanceIfExists();
    ASSERT_NE(presenter, nullptr);
    game::IconButton* entry = presenter->GetNotificationButton();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->gameObject().name(), "daily_reward");
    EXPECT_FALSE(entry->gameObject().activeInHierarchy()) << "a fresh game has nothing waiting";

    NewDayInTheWindow();
    ASSERT_FALSE(handler->dailyRewardIsClaimed());
    ASSERT_TRUE(entry->gameObject().activeInHierarchy());
    Tap(Face(entry->GetTemplateButton()));
    runtime->Loop().Advance(1);

    game::RewardModal* modal = presenter->GetModal();
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(modal->IsOpen());
    EXPECT_EQ(Shown(modal->GetProgressBar()->progressbarHighlightText), "Day 1");
    game::RewardContainer& first = *modal->GetGrid()->rewardUIs[0].get();
    EXPECT_EQ(Shown(first.GetItemCardNew()->notificationCornerTextControl), "Day 1");
    EXPECT_EQ(first.highlight->color.a, 0) << "the waiting day is not darkened";
    for (const auto& star : modal->GetProgressBar()->rewardProgressbarStars) {
        EXPECT_NE(star->GetStarAnimator()->CurrentStateName(), "target_reached");
    }

    // Day 1 offers doubling: the pair, not the single button.
    game::TemplateButton* claim = modal->GetClaimButton()->GetTemplateButton();
    game::IconTextButton* adFace = modal->GetClaimAdButton();
    game::TemplateButton* ad = adFace->GetTemplateButton();
    EXPECT_TRUE(claim->gameObject().activeInHierarchy());
    EXPECT_TRUE(ad->gameObject().activeInHierarchy());
    EXPECT_FALSE(modal->GetClaimSingleButton()->GetTemplateButton()->gameObject().activeInHierarchy());
    const game::Icons& icons = *game::LoadedGameObject::Instance()->icons.get();
    EXPECT_EQ(adFace->image, icons.adIcon);
    root->VipManager->SetHasPermanentVIP(true);
    EXPECT_EQ(adFace->image, icons.vipIcon);
    EXPECT_TRUE(ad->button->interactable) << "VIP needs no ad";
    root->VipManager->SetHasPermanentVIP(false);
    EXPECT_EQ(adFace->image, icons.adIcon);
    root->VipManager->SetHasPermanentVIP(true);
    EXPECT_EQ(adFace->image, icons.vipIcon);
    runtime->Loop().Advance(1);
    SavePng("daily-reward-dialog.png");

    const int64_t before = Caps();
    Tap(Face(ad));
    runtime->Loop().Advance(1);
    EXPECT_EQ(Caps(), before + 160);
    EXPECT_FALSE(modal->IsOpen());
    EXPECT_TRUE(handler->dailyRewardIsClaimed());
    EXPECT_EQ(handler->DayCounter(), 1);
    EXPECT_FALSE(entry->gameObject().activeInHierarchy());
}

// A day without doubling has only the single button. On the seventh day the first week's star
// plays; the X leaves the reward waiting, and the day's plain claim credits each reward once.
TEST_F(DailyRewardDialogTest, ASingleButtonDayAndTheSeventhDayWithItsStarAndThreeRewards) {
    game::RewardHandler* handler = root->rewardHandler.get();
    ASSERT_NE(handler, nullptr);
    game::RewardPresenter* presenter = game::RewardPresenter::InstanceIfExists();
    game::RewardModal* modal = presenter->GetModal();
    for (int32_t day = 0; day < 6; ++day) {
        NewDayInTheWindow();
        if (day != 1) {
            handler->ClaimReward();
            runtime->Loop().Advance(1);
            continue;
        }
        // Day 2 offers no doubling: only the single "Collect", which claims it.
        Tap(Face(presenter->GetNotificationButton()->GetTemplateButton()));
        runtime->Loop().Advance(1);
        ASSERT_TRUE(modal->IsOpen());
        game::TemplateButton* single = modal->GetClaimSingleButton()->GetTemplateButton();
        EXPECT_TRUE(single->gameObject().activeInHierarchy());
        EXPECT_FALSE(modal->GetClaimButton()->GetTemplateButton()->gameObject().activeInHierarchy());
        EXPECT_FALSE(modal->GetClaimAdButton()->GetTemplateButton()->gameObject().activeInHierarchy());
        Tap(Face(single));
        runtime->Loop().Advance(1);
        EXPECT_FALSE(modal->IsOpen());
        EXPECT_EQ(handler->DayCounter(), 2);
    }
    ASSERT_EQ(handler->DayCounter(), 6);
    NewDayInTheWindow();
    Tap(Face(presenter->GetNotificationButton()->GetTemplateButton()));
    runtime->Loop().Advance(1);
    ASSERT_TRUE(modal->IsOpen());
    EXPECT_EQ(Shown(modal->GetProgressBar()->progressbarHighlightText), "Day 7");
    const auto& stars = modal->GetProgressBar()->rewardProgressbarStars;
    EXPECT_TRUE(stars[0]->collectedStar->activeSelf()) << "played: the first week is done";
    EXPECT_FALSE(stars[1]->collectedStar->activeSelf());

    // The X closes without a claim: the reward still waits behind the bar's button.
    Tap(modal->closeButton->button->gameObject());
    runtime->Loop().Advance(1);
    EXPECT_FALSE(modal->IsOpen());
    EXPECT_FALSE(handler->dailyRewardIsClaimed());
    ASSERT_TRUE(presenter->GetNotificationButton()->gameObject().activeInHierarchy());
    Tap(Face(presenter->GetNotificationButton()->GetTemplateButton()));
    runtime->Loop().Advance(1);
    ASSERT_TRUE(modal->IsOpen());
    const int64_t before = Caps();
    Tap(Face(modal->GetClaimButton()->GetTemplateButton()));
    runtime->Loop().Advance(1);
    EXPECT_EQ(Caps(), before + 120);
    EXPECT_EQ(handler->DayCounter(), 7);
    EXPECT_FALSE(modal->IsOpen());
}

// The scripted player sees the bar's button and collects the waiting reward by its taps.
TEST_F(DailyRewardDialogTest, TheScriptedPlayerCollectsTheWaitingRewardByTaps) {
    NewDayInTheWindow();
    ASSERT_FALSE(root->rewardHandler->dailyRewardIsClaimed());
    game::ScriptedPlayer player(*root);
    double played = 0;
    for (; played < 60 && player.Report().dailyRewards == 0; played += 1) {
        player.Play(played);
        runtime->Loop().AdvanceUntil([&] { return !player.Looking(); }, 30.0);
        runtime->Loop().Advance(1);
    }
    EXPECT_EQ(player.Report().dailyRewards, 1) << player.Report().ToJson();
    EXPECT_TRUE(root->rewardHandler->dailyRewardIsClaimed());
    EXPECT_EQ(root->rewardHandler->DayCounter(), 1);
}

}  // namespace
