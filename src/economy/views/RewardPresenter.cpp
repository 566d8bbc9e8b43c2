/*
 * Connects the reward handler to the daily reward dialog, the notification bar button and the
 * milestone display. OnLoaded creates the dialog, and Bind subscribes to the handler's requests to
 * open, close and show a milestone. Open refreshes the data, draws the week and opens the dialog,
 * whose callback HandleSubscriptions wires the claim buttons; taps go back to the handler, and
 * Close ends the wiring. Three groups of subscriptions differ in lifetime: bindings lasts until
 * the next Bind, modalSubscriptions for one opening, and vipSubscriptions until the VIP state
 * changes or the dialog closes.
 */
#include "economy/views/RewardPresenter.h"

#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "economy/rewards/RewardSet.h"
#include "economy/shop/VIPManager.h"
#include "economy/views/RewardModal.h"
#include "economy/views/RewardModalProgressbar.h"
#include "engine/Log.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/NotificationBar.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

// Looked up at each use: a button's tap may come after the game-state root has gone.
RewardHandler* Rewards() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->rewardHandler.get() : nullptr;
}

// Null during shutdown or before the registry exists. Callers then go on with null sprites or
// leave the icon as it is.
Icons* Catalogue() {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::InstanceIfExists();
    return registry ? registry->icons.get() : nullptr;
}

// The overloads pass null through, so a missing button can be handed on to Show or tested once at
// the point of use.
TemplateButton* ButtonOf(TextButton* face) { return face ? face->GetTemplateButton() : nullptr; }
TemplateButton* ButtonOf(IconTextButton* face) { return face ? face->GetTemplateButton() : nullptr; }

void Show(TemplateButton* button, bool shown) {
    if (button) button->SetActive(shown);
}

NotificationBarLogic* BarLogic() {
    GameState* root = GameState::InstanceIfExists();
    UIOverlay* overlay = root ? root->uiOverlay.get() : nullptr;
    return overlay ? overlay->GetNotificationBarLogic() : nullptr;
}

}  // namespace

// Runs to its end without waiting and returns a finished task in each case. The dialog and its
// texts are set up even when the calendar is unavailable; just the binding is left out.
engine::Task<void> RewardPresenter::OnLoaded(RewardHandler& handler) {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    RewardModal* dialog = collection ? collection->Create<RewardModal>(&ModalCollection::dailyRewardModal) : nullptr;
    if (!dialog) {
        engine::Log::Error("[DailyReward] There is no daily reward dialog");
        return engine::Task<void>::CompletedTask();
    }
    modal = dialog;
    Translator& translator = Translator::Instance();
    dialog->SetHeadline("Daily Reward");
    if (TextButton* claim = dialog->GetClaimButton()) claim->SetText(translator.T("Collect"));
    if (IconTextButton* ad = dialog->GetClaimAdButton()) ad->SetText(translator.T("Collect") + " x2");
    // A calendar that could not be read has no button, no dialog to open and nothing to claim.
    if (!handler.RemoteConfigAvailable()) return engine::Task<void>::CompletedTask();
    Bind(handler);
    return engine::Task<void>::CompletedTask();
}

// Needs modal to be set, as OnLoaded does right before the call, since the dialog is used
// unchecked.
void RewardPresenter::Bind(RewardHandler& handler) {
    RewardModal* dialog = modal.get();

    UpdateSprites();
    if (RewardModalProgressbar* bar = dialog->GetProgressBar()) {
        bar->SetAllValues(0, static_cast<float>(RewardHandler::DAYS), static_cast<float>(handler.DayCounter()), 0);
        bar->SetValue(0.01f);
    }
    // Drops what an earlier Bind subscribed, so that a second one does not make every request run
    // twice.
    bindings.Clear();
    handler.openRequested.Subscribe([this](const engine::rx::Unit&) { Open(); }).AddTo(bindings);
    handler.closeRequested.Subscribe([this](const engine::rx::Unit&) { Close(); }).AddTo(bindings);
    handler.milestoneRequested.Subscribe([this](const RewardHandler::Milestone& m) { ShowMilestone(m); }).AddTo(bindings);

    GameState* root = GameState::InstanceIfExists();
    UIOverlay* overlay = root ? root->uiOverlay.get() : nullptr;
    NotificationBar* bar = overlay ? overlay->GetNotificationBar() : nullptr;
    IconButton* entry = bar ? bar->NewEntryButton(BUTTON_NAME) : nullptr;
    TemplateButton* button = entry ? entry->GetTemplateButton() : nullptr;
    if (!button) {
        engine::Log::Warning("[DailyReward] There is no notification bar for the daily reward's button");
    } else {
        // Has to be stored before buttonVisible is subscribed to below, because ShowButton finds
        // the button through it and does nothing without it.
        rewardButton = entry;
        if (Icons* icons = Catalogue()) entry->SetIcon(icons->dailyRewardIcon);
        button->ButtonClickAsObservable()
            .Subscribe([](const GenericButton::ButtonType&) {
                // The handler is fetched at the tap and not captured, as it may be gone by then.
                if (RewardHandler* rewards = Rewards()) rewards->openModal();
            })
            .AddTo(bindings);
        if (NotificationBarLogic* logic = BarLogic()) logic->AddNotificationButton(*button);
    }
    handler.buttonVisible.ChangeAsObservable(true).Subscribe([this](const bool& shown) { ShowButton(shown); }).AddTo(bindings);
}

RewardModal* RewardPresenter::GetModal() const { return modal.get(); }

IconButton* RewardPresenter::GetNotificationButton() const { return rewardButton.get(); }

// The bar's logic adds or removes the button when there is one. Without it, the button's own
// active flag is the fallback, so visibility still follows the handler.
void RewardPresenter::ShowButton(bool shown) {
    IconButton* entry = rewardButton.get();
    TemplateButton* button = entry ? entry->GetTemplateButton() : nullptr;
    if (!button) return;
    NotificationBarLogic* logic = BarLogic();
    if (shown && logic) logic->AddNotificationButton(*button);
    else if (logic) logic->RemoveNotificationButton(*button);
    else button->SetActive(shown);
}

// Gives the dialog the current reward set and a picture list built from that same set. RewardModal
// looks up both with the same day index, so they must be replaced together.
void RewardPresenter::UpdateSprites() {
    RewardModal* dialog = modal.get();
    RewardHandler* handler = Rewards();
    if (!dialog || !handler) return;
    const std::shared_ptr<RewardSet>& set = handler->CurrentRewardSet();
    dialog->SetRewards(set);
    RewardModal::RewardSprites sprites;
    Icons* icons = Catalogue();
    if (set) {
        for (const DailyRewardDay& day : set->GetRewards()) {
            std::vector<engine::SpritePtr> pictures;
            for (const DailyReward& reward : day) {
                // A null picture is still appended, because a picture belongs to the reward at the
                // same position. Leaving it out would shift the later pictures to the wrong
                // rewards.
                pictures.push_back(icons ? icons->GetRelatedSprite(reward.rewardType, static_cast<int>(reward.packageSize))
                                         : nullptr);
            }
            // Added for a day without rewards too, which keeps the list's index equal to the
            // calendar day.
            sprites.push_back(std::move(pictures));
        }
    }
    dialog->SetRewardSprites(std::move(sprites));
}

// The order matters: sprites and reward set first, then the week that is drawn from them, then the
// stars' reset, and the dialog and the star animation last.
void RewardPresenter::Open() {
    RewardModal* dialog = modal.get();
    RewardHandler* handler = Rewards();
    ModalHandler* modals = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    if (!dialog || !handler || !modals) {
        engine::Log::Warning("[DailyReward] There is no daily reward dialog to open");
        return;
    }
    // A repeated request leaves the open dialog alone, including shownDay and the running stars.
    if (dialog->IsOpen()) return;
    // The calendar is made anew at every new day.
    UpdateSprites();
    // Remembered so that Close redraws the week that was opened, even if the handler's counter has
    // moved on by then.
    shownDay = handler->DayCounter();
    dialog->UpdateRenderer(shownDay);
    RewardModalProgressbar* bar = dialog->GetProgressBar();
    if (bar) {
        // The counter starts at 0 and the text at 1, so counter 0 reads as day 1 while the bar
        // stands at 0.
        bar->SetText(Translator::Instance().T("Day") + " " + std::to_string(shownDay + 1));
        bar->SetValue(static_cast<float>(shownDay));
        // Each opening plays the weeks' stars from the start.
        for (const auto& star : bar->rewardProgressbarStars) {
            if (RewardProgressbarStar* s = star.get()) s->SetState(RewardProgressbarStar::StarState::ACTIVE);
        }
    }
    // The claim buttons are wired through the first callback, not here. The second one reports the
    // closing to the handler, whatever the way the dialog was closed.
    modals->OpenModal(dialog, [this] { HandleSubscriptions(); }, [](ModalControl::CloseType) {
        if (RewardHandler* rewards = Rewards()) rewards->OnModalIsClosed();
    });
    // The animation runs on its own without being awaited, so Open returns while the stars are
    // still playing. The routine itself copes with a bar that goes away meanwhile.
    if (const int32_t stars = StarsOnOpening(shownDay); bar && stars > 0)
        engine::Forget(bar->TriggerCheckpointReachedAnimation(stars), "daily reward stars");
}

// Counts the full weeks up to and including the shown day. With weeks of seven days, counter 5 is
// day 6 and gives 0, counter 6 is day 7 and gives 1, and counter 13 gives 14 / 7 = 2.
int32_t RewardPresenter::StarsOnOpening(int32_t dayCounter) {
    return dayCounter + 1 > RewardHandler::WEEK - 1 ? (dayCounter + 1) / RewardHandler::WEEK : 0;
}

// Chooses between three layouts: no button when nothing waits, the pair when the reward can be
// doubled, and otherwise the single button.
void RewardPresenter::HandleSubscriptions() {
    RewardModal* dialog = modal.get();
    RewardHandler* handler = Rewards();
    if (!dialog || !handler) return;
    // Both groups are emptied first, since a handler left from the last opening would claim a
    // second time on one tap.
    modalSubscriptions.Clear();
    vipSubscriptions.Clear();
    TemplateButton* claim = ButtonOf(dialog->GetClaimButton());
    TemplateButton* ad = ButtonOf(dialog->GetClaimAdButton());
    TemplateButton* single = ButtonOf(dialog->GetClaimSingleButton());
    // Captures nothing, so the same handler serves the plain button of the pair and the single
    // button.
    const auto claimPlain = [](const GenericButton::ButtonType&) {
        if (RewardHandler* rewards = Rewards()) rewards->ClaimReward();
    };
    GenericItemControl* waiting = handler->WaitingReward();
    if (!waiting) {
        // Nothing to claim: the dialog only shows the week.
        Show(claim, false);
        Show(ad, false);
        Show(single, false);
        return;
    }
    if (waiting->GetRewardAdBoostable()) {
        if (claim) claim->ButtonClickAsObservable().Subscribe(claimPlain).AddTo(modalSubscriptions);
        GameState* root = GameState::InstanceIfExists();
        BoolFromSavegame* vip = root && root->VipManager ? root->VipManager->GetHasPermanentVIP() : nullptr;
        // The VIP state is followed while the dialog is open, so a change then turns the second
        // button over at once. Without a VIP manager the player is treated as not VIP.
        if (vip) {
            vip->ChangeAsObservable(true).Subscribe([this](const bool& owned) { FollowVip(owned); }).AddTo(modalSubscriptions);
        } else {
            FollowVip(false);
        }
        Show(claim, true);
        Show(ad, true);
        Show(single, false);
        return;
    }
    if (single) single->ButtonClickAsObservable().Subscribe(claimPlain).AddTo(modalSubscriptions);
    // The single button's text is set here on each opening, while OnLoaded sets the texts of the
    // pair.
    if (TextButton* face = dialog->GetClaimSingleButton()) face->SetText(Translator::Instance().T("Collect"));
    Show(single, true);
    Show(claim, false);
    Show(ad, false);
}

// Switches the doubling button between claiming directly for VIP players and going through an ad
// for others. It runs from a subscription held in modalSubscriptions, so it clears just
// vipSubscriptions; clearing the other group would end the VIP watch itself and the plain claim.
void RewardPresenter::FollowVip(bool vip) {
    vipSubscriptions.Clear();
    RewardModal* dialog = modal.get();
    IconTextButton* face = dialog ? dialog->GetClaimAdButton() : nullptr;
    TemplateButton* ad = ButtonOf(face);
    if (!ad) return;
    Icons* icons = Catalogue();
    if (vip) {
        face->SetIcon(icons ? icons->vipIcon : nullptr);
        // The ad branch may have disabled the button while no ad was available, so it has to be
        // enabled again here.
        ad->SetButtonInteractable(true);
        ad->ButtonClickAsObservable()
            .Subscribe([](const GenericButton::ButtonType&) {
                if (RewardHandler* rewards = Rewards()) rewards->ClaimADReward(true);
            })
            .AddTo(vipSubscriptions);
        return;
    }
    face->SetIcon(icons ? icons->adIcon : nullptr);
    GameState* root = GameState::InstanceIfExists();
    if (root && root->AdManager) {
        // The availability callback outlives this call, so it holds the button weakly and not by
        // its raw pointer.
        engine::WeakRef<TemplateButton> target = ad;
        root->AdManager->GetIsAdAvailable()
            .ChangeAsObservable(true)
            .Subscribe([target](const bool& available) {
                if (TemplateButton* b = target.get()) b->SetButtonInteractable(available);
            })
            .AddTo(vipSubscriptions);
    } else {
        // Without an ad manager there is no availability to follow, so the button stays disabled.
        ad->SetButtonInteractable(false);
    }
    ad->ButtonClickAsObservable()
        .Subscribe([](const GenericButton::ButtonType&) {
            if (RewardHandler* rewards = Rewards()) rewards->onAdButtonClicked();
        })
        .AddTo(vipSubscriptions);
}

// The subscriptions go first, so that a tap during the closing cannot claim again.
void RewardPresenter::Close() {
    modalSubscriptions.Clear();
    vipSubscriptions.Clear();
    RewardModal* dialog = modal.get();
    if (!dialog) return;
    // A claim shows its day collected while the dialog closes.
    dialog->UpdateRenderer(shownDay);
    // The bar goes back to 0 and gets its value again from Open.
    if (RewardModalProgressbar* bar = dialog->GetProgressBar()) bar->SetValue(0);
    // The check lets a close request arrive when the dialog is not open; the cards are then just
    // redrawn.
    if (dialog->IsOpen()) dialog->Close();
}

// Does nothing when the animation manager is gone or not yet there. The value texts decide how
// many pictures are made.
void RewardPresenter::ShowMilestone(const RewardHandler::Milestone& milestone) {
    AnimationManager* animations = AnimationManager::IsShuttingDown() ? nullptr : AnimationManager::InstanceIfExists();
    if (!animations) return;
    Icons* icons = Catalogue();
    std::vector<engine::SpritePtr> pictures;
    for (size_t i = 0; i < milestone.valueTexts.size(); ++i) {
        // A list of sizes or types that is shorter than the texts is filled up with defaults, so
        // pictures always has as many entries as valueTexts and the two can be read by one index.
        const int size = i < milestone.packageSizes.size() ? static_cast<int>(milestone.packageSizes[i]) : 0;
        const std::string type = i < milestone.rewardTypes.size() ? milestone.rewardTypes[i] : std::string();
        pictures.push_back(icons ? icons->GetRelatedSprite(type, size) : nullptr);
    }
    animations->InitializeAndShowMileStoneModal(milestone.headline, milestone.valueTexts, pictures,
                                                static_cast<int32_t>(milestone.seconds));
}

}  // namespace game
