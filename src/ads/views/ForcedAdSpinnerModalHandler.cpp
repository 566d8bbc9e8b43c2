/*
 * Offers a free wheel spin in return for a watched ad, triggered once per savegame by a remotely
 * configured condition. OnLoaded reads the configuration, prepares the dialog and watches the
 * condition; OnFirstTrigger opens the dialog and stores the flag. In the dialog one button has two
 * stages: its click asks for an ad, and after a watched ad userWatchedAd ends that binding and
 * spinWithAds binds the spin. When the wheel reports that its animation is done, a timer closes
 * the dialog.
 */
#include "ads/views/ForcedAdSpinnerModalHandler.h"

#include "ads/AdManager.h"
#include "ads/views/ForcedAdSpinnerModal.h"
#include "ads/views/SpinnerControl.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/SavegameCondition.h"
#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Random.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {
// Null during shutdown; the buttons then get a null icon.
Icons* SceneIcons() {
    return LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance()->icons.get();
}
}  // namespace

ForcedAdSpinnerModalHandler::ForcedAdSpinnerModalHandler() = default;

// The timer's callback captures this, so a pending one must not outlive the handler. The main loop
// may already be gone by then, hence the check.
ForcedAdSpinnerModalHandler::~ForcedAdSpinnerModalHandler() {
    if (closeTimer && engine::MainLoop::CurrentOrNull()) engine::MainLoop::Current().Cancel(closeTimer);
}

// Stores the condition and rewards only after a successful parse; on any failure both members stay
// untouched and the reason is logged.
bool ForcedAdSpinnerModalHandler::fetchSpinnerConfig() {
    FRCHandler* frc = FRCHandler::Instance();
    // Holds the reason for a missing FRCHandler; an empty value replaces it below, and Parse gets
    // the same string for its own reason.
    std::string error = "remote configuration is gone";
    const std::string text = frc ? frc->GetConfigValue(configKey).StringValue : std::string();
    if (frc && text.empty()) error = "has no remote value";
    std::optional<Config> config = frc && !text.empty() ? Parse(text, error) : std::nullopt;
    if (!config) {
        engine::Log::Info(std::string("[ForcedAdSpinner] no spinner in this run: \"") + configKey + "\" " + error);
        return false;
    }
    triggerCondition = std::move(config->triggerCondition);
    rewardsLookupDict = std::move(config->rewards);
    return true;
}

void ForcedAdSpinnerModalHandler::OnLoaded() {
    ServiceCalls::Record("ForcedAdSpinnerModalHandler.OnLoaded");
    // Bound whatever "FORCED_AD" says, so the flag is kept in every save.
    if (!firstTrigger) firstTrigger = std::make_unique<BoolFromSavegame>(FIRST_TRIGGER_KEY, false, false);
    // Any failure here leaves the spinner off for the run and nothing else touched.
    if (!fetchSpinnerConfig()) return;
    // Needs the triggerCondition that fetchSpinnerConfig has just stored.
    condition = std::make_unique<SavegameCondition>(triggerCondition);
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    forcedAdSpinnerModal =
        collection ? collection->Create<ForcedAdSpinnerModal>(&ModalCollection::forcedAdSpinnerModal) : nullptr;
    if (ForcedAdSpinnerModal* modal = forcedAdSpinnerModal.get()) {
        // The wheel receives the reward table here, before any spin can be started.
        if (SpinnerControl* wheel = modal->GetSpinnerControl()) wheel->UpdateRewardDict(rewardsLookupDict);
        modal->SetFillText(modalHeadline);
    }
    ResetWatchAdButton();

    // A savegame that has already had its trigger does not watch the condition again, but the
    // dialog is ready for a direct call to OpenForcedAdSpinnerModal.
    if (firstTrigger->Value()) return;
    trigger = condition->GetIsConditionSolved().ChangeAsObservable(false).Subscribe([this](const bool& solved) {
        if (solved) OnFirstTrigger();
    });
    // Runs after the subscription is stored in trigger, so a change made during this call reaches
    // OnFirstTrigger, which can then dispose of it.
    condition->SolveCondition();
}

// The flag check makes a repeated signal harmless. The flag is set whether or not a dialog could
// be opened, so the condition gets one try per savegame.
void ForcedAdSpinnerModalHandler::OnFirstTrigger() {
    if (firstTrigger->Value()) return;
    trigger.Dispose();
    OpenForcedAdSpinnerModal();
    firstTrigger->SetValue(true);
    // Into the savegame tree at once, so the next save holds it whatever happens to the dialog.
    firstTrigger->OnSave();
}

ForcedAdSpinnerModal* ForcedAdSpinnerModalHandler::GetAdSpinnerModal() const { return forcedAdSpinnerModal.get(); }

void ForcedAdSpinnerModalHandler::OpenForcedAdSpinnerModal() {
    ForcedAdSpinnerModal* modal = forcedAdSpinnerModal.get();
    if (!modal || ModalHandler::IsShuttingDown()) {
        engine::Log::Info("[ForcedAdSpinner] no spinner dialog to open");
        return;
    }
    // The first callback binds the dialog's buttons for this opening, the second resets the wheel
    // when the dialog is closed.
    ModalHandler::Instance()->OpenModal(
        modal, [this] { handleModalSubscriptions(); },
        [this](ModalControl::CloseType type) { onModalIsClosed(type); });
}

// Puts the button into its first stage. It must also reactivate it, because a spin leaves the
// button inactive and the same dialog object is used again.
void ForcedAdSpinnerModalHandler::ResetWatchAdButton() {
    ForcedAdSpinnerModal* modal = forcedAdSpinnerModal.get();
    IconTextButton* spin = modal ? modal->GetSpinButton() : nullptr;
    if (!spin) return;
    if (TemplateButton* button = spin->GetTemplateButton()) {
        button->SetActive(true);
        button->SetColor(TemplateButton::ButtonColor::COLOR_ORANGE);
    }
    spin->SetText("Get Free Spin");
    Icons* icons = SceneIcons();
    spin->SetIcon(icons ? icons->adIcon : nullptr);
}

// Second stage of the same button: only its look changes here, while spinWithAds binds the new
// click.
void ForcedAdSpinnerModalHandler::SetFreeSpinButton() {
    ForcedAdSpinnerModal* modal = forcedAdSpinnerModal.get();
    IconTextButton* spin = modal ? modal->GetSpinButton() : nullptr;
    if (!spin) return;
    if (TemplateButton* button = spin->GetTemplateButton()) button->SetColor(TemplateButton::ButtonColor::COLOR_GREEN);
    spin->SetText("Spin");
    Icons* icons = SceneIcons();
    spin->SetIcon(icons ? icons->dailyRewardIcon : nullptr);
}

void ForcedAdSpinnerModalHandler::handleModalSubscriptions() {
    // Comes before the checks and bindings, so a reopened dialog does not start with the look of
    // the previous spin.
    ResetWatchAdButton();
    ForcedAdSpinnerModal* modal = forcedAdSpinnerModal.get();
    TemplateButton* button = modal && modal->GetSpinButton() ? modal->GetSpinButton()->GetTemplateButton() : nullptr;
    if (!modal || !button) return;
    // Drops what an earlier opening bound; otherwise one click could ask for several ads.
    dialogSubscriptions.Clear();
    const auto closed = modal->CloseAsObservable();
    // Stays bound after an ad that was not watched to the end, so the player can try again. A
    // watched ad ends it through userWatchedAd, which keeps the later spin click from asking for
    // another ad.
    dialogSubscriptions.Add(button->ButtonClickAsObservable()
                                .TakeUntil(userWatchedAd.AsObservable())
                                .TakeUntil(closed)
                                .Subscribe([this](const ButtonType&) {
                                    GameState* root = GameState::InstanceIfExists();
                                    if (!root || !root->AdManager) return;
                                    root->AdManager->UserChoseToWatchAd([this](bool watched) { spinWithAds(watched); },
                                                                        AdManager::AdContext::AdForcedVipSpinner);
                                }));
    if (SpinnerControl* wheel = modal->GetSpinnerControl()) {
        dialogSubscriptions.Add(wheel->spinnerAnimationDone.ChangeAsObservable(false).TakeUntil(closed).Subscribe(
            [this](const bool& done) {
                // Only the change to true matters; a change back to false must not start the
                // timer.
                if (!done) return;
                engine::MainLoop& loop = engine::MainLoop::Current();
                // Removes an earlier timer first, so at most one close is pending.
                loop.Cancel(closeTimer);
                closeTimer = loop.After(CLOSE_AFTER_REWARD_SECONDS, [this] {
                    // Zero stands for no pending timer, which the destructor relies on; it is
                    // cleared before closing because the timer has already fired.
                    closeTimer = 0;
                    closeModal();
                });
            }));
    }
}

// The order matters: userWatchedAd first ends the ad binding, then the button changes its look and
// gets the spin binding. In reverse, both bindings would be live on one button for a moment.
void ForcedAdSpinnerModalHandler::spinWithAds(bool adWatched) {
    if (!adWatched) return;
    userWatchedAd.OnNext(true);
    SetFreeSpinButton();
    ForcedAdSpinnerModal* modal = forcedAdSpinnerModal.get();
    TemplateButton* button = modal && modal->GetSpinButton() ? modal->GetSpinButton()->GetTemplateButton() : nullptr;
    if (!modal || !button) return;
    // Take(1) allows one spin for each watched ad, even if clicks follow quickly.
    dialogSubscriptions.Add(button->ButtonClickAsObservable().Take(1).TakeUntil(modal->CloseAsObservable()).Subscribe(
        [this](const ButtonType&) {
            ForcedAdSpinnerModal* dialog = forcedAdSpinnerModal.get();
            if (!dialog) return;
            // The colours are numbered 0 (BLUE) to 4 (PURPLE) without gaps, so a drawn number
            // serves directly as a colour, and IDLE at -999 lies outside the range. A new colour
            // has to continue the numbering and raise COLOUR_COUNT.
            if (SpinnerControl* wheel = dialog->GetSpinnerControl())
                wheel->PlayRewardAnimation(engine::Random::Current().Range(0, COLOUR_COUNT));
            dialog->ShowCloseButton(true);
            if (IconTextButton* spin = dialog->GetSpinButton()) {
                if (TemplateButton* b = spin->GetTemplateButton()) b->SetActive(false);
            }
        }));
}

// The timer's way of closing; it shares the path of a close by the player, and the close type
// passed has no effect there.
void ForcedAdSpinnerModalHandler::closeModal() { onModalIsClosed(ModalControl::CloseType::NOT_DEFINED); }

void ForcedAdSpinnerModalHandler::onModalIsClosed(ModalControl::CloseType) {
    ForcedAdSpinnerModal* modal = forcedAdSpinnerModal.get();
    if (!modal) return;
    // The wheel is reset before the dialog closes, so the next opening starts with an unspun
    // wheel.
    if (SpinnerControl* wheel = modal->GetSpinnerControl()) wheel->ResetSpinner();
    modal->Close();
}

}  // namespace game
