/*
 * Creates the settings dialog once, labels its buttons and joins it to the SettingsManager. A
 * request from the heads-up display goes to the SettingsManager, whose openRequested stream leads
 * to Open; that wires the buttons and switches and hands the dialog to the ModalHandler. Two sets
 * of subscriptions keep the lifetimes apart: bindings outlasts the openings, while
 * modalSubscriptions belongs to one opening and is emptied when the dialog closes.
 */
#include "services/views/SettingsPresenter.h"

#include "economy/rewards/VoucherHandler.h"

#include "core/state/GameState.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/player/LinkManager.h"
#include "services/player/SettingsManager.h"
#include "services/testmode/TestingModalManager.h"
#include "services/views/SettingsModal.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/HudDialogs.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

// Looked up anew at each use, so that callbacks that run much later hold no pointer to the
// settings. Null while there is no game state, which callers have to check.
SettingsManager* Settings() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->SettingsManagement.get() : nullptr;
}

// A button missing from the layout is passed over, so the remaining labels are still set.
void Label(TextButton* button, const char* text) {
    if (button) button->SetText(text);
}

}  // namespace

SettingsModal* SettingsPresenter::GetModal() const { return settingsModal.get(); }

// Nothing is awaited here. If the dialog or the settings are missing, the task still completes,
// but the dialog is neither bound nor reported as available, so a caller can't tell failure from
// the task.
engine::Task<void> SettingsPresenter::OnLoaded() {
    LoadedGameObject* registry = LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    SettingsModal* modal = collection ? collection->Create<SettingsModal>(&ModalCollection::settingsModal) : nullptr;
    SettingsManager* settings = Settings();
    if (!modal || !settings) {
        engine::Log::Error("[SettingsManager] no settings dialog");
        return engine::Task<void>::CompletedTask();
    }
    settingsModal = modal;
    // The switches take the stored values before anything listens to their streams;
    // HandleModalSubscriptions connects those at opening, so this first state isn't written back
    // to the settings.
    modal->SetEffectToggleStatus(settings->isSoundEffectActive->Value());
    modal->SetMusicToggleStatus(settings->isMusicActive->Value());
    modal->SetHeadline("SETTINGS");
    Label(modal->GetRatingButton(), "Rate us");
    Label(modal->GetIdeaButton(), "Write us");
    for (TextButton* social : {modal->GetFacebookButton(), modal->GetInstagramButton(), modal->GetTwitterButton(),
                               modal->GetRedditButton()})
        Label(social, "Follow");
    Label(modal->GetRedeemVoucherButton(), "Redeem");
    for (TextButton* open : {modal->GetPrivacyButton(), modal->GetTermsButton(), modal->GetImprintButton()})
        Label(open, "Open");
    Label(modal->GetCopyIdButton(), "copy player ID");

    // Dropping the earlier subscription keeps a repeated load from answering one request with two
    // openings.
    bindings.Clear();
    settings->openRequested.Subscribe([this](const engine::rx::Unit&) { Open(); }).AddTo(bindings);
    // Comes after the subscription, so that a request made as soon as the dialog counts as
    // available already finds its listener.
    settings->SetDialogAvailable(true);
    HudDialogs::Instance().OpenSettingsModal = [] {
        if (SettingsManager* s = Settings()) s->OpenSettingsModal();
    };
    return engine::Task<void>::CompletedTask();
}

// The player id is read at each opening, and the wiring is done before the dialog is shown, so its
// first click already has a handler. If a part is missing, the request is dropped without a
// message.
void SettingsPresenter::Open() {
    SettingsModal* modal = settingsModal.get();
    SettingsManager* settings = Settings();
    ModalHandler* handler = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    if (!modal || !settings || !handler) return;
    modal->SetPlayerId(settings->GetPlayerId());
    HandleModalSubscriptions();
    handler->OpenModal(modal, {}, [this](DialogTypes::CloseType type) { OnModalIsClosed(type); });
}

// The action is a plain function pointer, so lambdas passed here can't capture anything and must
// look up what they need when clicked. The subscription ends at the dialog's next close or when
// modalSubscriptions is cleared, whichever comes first.
void SettingsPresenter::Wire(TextButton* button, void (*action)()) {
    SettingsModal* modal = settingsModal.get();
    TemplateButton* face = button ? button->GetTemplateButton() : nullptr;
    if (!modal || !face) return;
    face->ButtonClickAsObservable()
        .TakeUntil(modal->CloseAsObservable().AsUnit())
        .Subscribe([action](const GenericButton::ButtonType&) { action(); })
        .AddTo(modalSubscriptions);
}

void SettingsPresenter::HandleModalSubscriptions() {
    SettingsModal* modal = settingsModal.get();
    if (!modal) return;
    // Without this, a second opening that had not gone through OnModalIsClosed would leave two
    // handlers on each button, and one click would act twice.
    modalSubscriptions.Clear();
    const auto untilClosed = modal->CloseAsObservable().AsUnit();
    modal->EffectToggleAsObservable()
        .TakeUntil(untilClosed)
        .Subscribe([](const bool& on) {
            if (SettingsManager* s = Settings()) s->OnEffectsToggle(on);
        })
        .AddTo(modalSubscriptions);
    modal->MusicToggleAsObservable()
        .TakeUntil(untilClosed)
        .Subscribe([](const bool& on) {
            if (SettingsManager* s = Settings()) s->OnMusicToggle(on);
        })
        .AddTo(modalSubscriptions);
    Wire(modal->GetRatingButton(), &LinkManager::OnOpenAppstore);
    Wire(modal->GetIdeaButton(), &LinkManager::OnSendMail);
    Wire(modal->GetFacebookButton(), &LinkManager::OnOpenFacebook);
    Wire(modal->GetInstagramButton(), &LinkManager::OnOpenInstagram);
    Wire(modal->GetTwitterButton(), &LinkManager::OnOpenTwitter);
    Wire(modal->GetRedditButton(), &LinkManager::OnOpenReddit);
    Wire(modal->GetRedeemVoucherButton(), [] {
        GameState* root = GameState::InstanceIfExists();
        if (root && root->voucherHandler) root->voucherHandler->OpenVoucherModal();
    });
    Wire(modal->GetPrivacyButton(), &LinkManager::OnOpenPrivacyPolicy);
    Wire(modal->GetTermsButton(), &LinkManager::OnOpenTerms);
    Wire(modal->GetImprintButton(), &LinkManager::OnOpenImprint);
    Wire(modal->GetCopyIdButton(), [] {
        if (SettingsManager* s = Settings()) s->OnCopyPlayerId();
    });
    if (TextButton* version = modal->GetVersionButton()) {
        // The build's commit hash lives in the dialog, which this lambda can't capture, so it
        // reaches it through the presenter's instance.
        Wire(version, [] {
            SettingsPresenter* presenter = SettingsPresenter::InstanceIfExists();
            SettingsModal* m = presenter ? presenter->GetModal() : nullptr;
            if (SettingsManager* s = Settings(); s && m) s->OnCopyVersion(m->buildInfo.buildCommitHash);
        });
    }
    // Test mode is read at each opening.
    const bool testMode = FeatureToggles::Instance().ENABLE_TEST_MODE;
    // Set in both directions, so the container disappears again at the next opening after test
    // mode is switched off.
    if (engine::GameObject* container = modal->testingContainer.get()) container->SetActive(testMode);
    if (testMode) {
        Wire(modal->GetTestingButton(), [] {
            GameState* root = GameState::InstanceIfExists();
            if (root && root->testingModalManager) root->testingModalManager->OpenTestingModal();
        });
    }
}

void SettingsPresenter::OnModalIsClosed(DialogTypes::CloseType /*closeType*/) {
    // Cleared before Close, so that whatever the dialog emits while closing no longer reaches this
    // opening's handlers.
    modalSubscriptions.Clear();
    if (SettingsModal* modal = settingsModal.get()) modal->Close();
}

}  // namespace game
