/*
 * Runs a standard dialog from its creation to its delayed destruction. OnObjectCreated turns
 * clicks on the X button and the backdrop into close events and ties the snackbar to the permanent
 * VIP flag. Open and Close set isOpen, play the animation and then call their hook. The widgets
 * are weak references tested before use, so a dialog may lack some of them.
 */
#include "ui/views/dialogs/StandardModal.h"

#include "core/state/GameState.h"
#include "economy/shop/VIPManager.h"
#include "engine/ui/Camera.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/PrefabSource.h"

namespace game {
namespace {

// The permanent VIP flag of the game-state root; null before the entitlements are bound (and once
// the game is ending).
Bool* PermanentVipFlag() {
    // A null result makes OnObjectCreated show the snackbar once from the stored vipOverride,
    // without following the flag.
    if (GameState::IsShuttingDown()) return nullptr;
    GameState* root = GameState::Instance();
    if (!root || !root->VipManager) return nullptr;
    return root->VipManager->hasPermanentVIP.get();
}

}  // namespace

void StandardModal::Open() {
    isOpen = true;
    if (engine::Animator* animator = modalAnimator.get()) animator->Play(OPEN_STATE);
    OnOpenModal();
}

void StandardModal::Close() {
    // Cleared before the hook, so whoever receives the close event already reads IsOpen() as
    // false.
    isOpen = false;
    if (engine::Animator* animator = modalAnimator.get()) animator->Play(CLOSE_STATE);
    OnCloseModal();
}

void StandardModal::SetHeadline(const std::string& text) {
    if (TextControl* headline = headlineText.get()) headline->SetText(Translator::Instance().T(text));
}

void StandardModal::ShowCloseButton(bool shown) {
    if (SimpleButton* x = closeButton.get()) x->SetActive(shown);
}

void StandardModal::SetCloseButtonInteractable(bool enabled) {
    if (SimpleButton* x = closeButton.get()) x->SetButtonInteractable(enabled);
}

ModalControl* StandardModal::NewInstance() {
    return PrefabSource::Clone<ModalControl>(*this);
}

// The object outlives this call by DESTROY_DELAY_SECONDS. Ending the stream now spares the
// registry from counting a hidden dialog as open for that time.
void StandardModal::DestroyInstance() {
    gameObject().SetActive(false);
    // Gone for the registry from now on: it cannot close any more.
    EndCloseStream();
    engine::GameObject::Destroy(&gameObject(), DESTROY_DELAY_SECONDS);
}

void StandardModal::SetCanvasCamera() {
    if (engine::Canvas* c = canvas.get()) c->SetWorldCamera(engine::Camera::main());
}

void StandardModal::OnObjectCreated() {
    SetCanvasCamera();
    if (SimpleButton* x = closeButton.get()) {
        x->ButtonClickAsObservable()
            .Subscribe([this](const GenericButton::ButtonType&) { closeSubject.OnNext(CloseType::X_BUTTON); })
            .AddTo(subscriptions);
    }
    if (Backdrop* b = backdrop.get()) {
        b->BackdropClickAsObservable()
            .Subscribe([this](const bool&) {
                // Read at each click, so SetCloseOnBackdropClick also works on a dialog that is
                // already open.
                if (allowBackdropClose) closeSubject.OnNext(CloseType::BACKDROP);
            })
            .AddTo(subscriptions);
    }
    SnackbarControl* snackbar = Snackbar.get();
    if (!snackbar) return;
    if (Bool* vip = PermanentVipFlag()) {
        // This branch has no direct ShowSnackbar call and relies on the stream delivering the
        // current value first.
        vip->ChangeAsObservable(true)
            .Subscribe([this](const bool& hasVip) {
                // Inverted: owning VIP gives false, not owning it gives true.
                vipOverride = !hasVip;
                if (SnackbarControl* s = Snackbar.get())
                    s->ShowSnackbar(enableSnackbar, vipOverride, ShowEvenWithVip);
            })
            .AddTo(subscriptions);
    } else {
        snackbar->ShowSnackbar(enableSnackbar, vipOverride, ShowEvenWithVip);
    }
    snackbar->SetSnackbarBackground(snackbarBgColor);
    snackbar->SetSnackbarIcon(SnackbarIcon);
    snackbar->SetSnackbarText(SnackbarText);
    snackbar->SetSnackbarButtonIcon(SnackbarButtonIcon);
}

void StandardModal::OnStarted() {
    SetCanvasCamera();
}

// Works from the last stored vipOverride and adds no subscription, so it can be repeated after
// each change of the settings.
void StandardModal::ApplySnackbar() {
    SnackbarControl* snackbar = Snackbar.get();
    if (!snackbar) return;
    snackbar->ShowSnackbar(enableSnackbar, vipOverride, ShowEvenWithVip);
    snackbar->SetSnackbarBackground(snackbarBgColor);
    snackbar->SetSnackbarIcon(SnackbarIcon);
    snackbar->SetSnackbarText(SnackbarText);
    snackbar->SetSnackbarButtonIcon(SnackbarButtonIcon);
}

}  // namespace game
