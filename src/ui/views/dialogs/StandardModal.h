#pragma once

#include <string>

#include "engine/Rx.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/Backdrop.h"
#include "ui/views/dialogs/ModalControl.h"
#include "ui/views/dialogs/ModalStateHelper.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/SnackbarControl.h"

namespace game {

// The standard dialog: open and close animation, backdrop, X button, translated headline and the
// optional snackbar strip, which disappears for players with permanent VIP unless ShowEvenWithVip.
// The X button and the backdrop only report on the close stream; the owner's close callback decides,
// and as a rule calls Close. Close may run twice for one close: the second run changes nothing.
class StandardModal : public ModalControl {
public:
    static constexpr const char* OPEN_STATE = "open_modal";
    static constexpr const char* CLOSE_STATE = "close_modal";
    // How long a dialog handed to DestroyInstance lingers before it is destroyed.
    static constexpr double DESTROY_DELAY_SECONDS = 3.0;

    engine::WeakRef<engine::Animator> modalAnimator;
    engine::WeakRef<Backdrop> backdrop;
    engine::WeakRef<TextControl> headlineText;
    engine::WeakRef<SimpleButton> closeButton;
    engine::WeakRef<engine::Canvas> canvas;
    engine::WeakRef<ModalStateHelper> modalStateHelper;
    bool isOpen = false;
    bool allowBackdropClose = true;

    engine::WeakRef<SnackbarControl> Snackbar;
    bool enableSnackbar = false;
    SnackbarControl::SnackbarBackgroundColor snackbarBgColor =
        SnackbarControl::SnackbarBackgroundColor::SHADOW_DARK;
    bool ShowEvenWithVip = false;
    engine::SpritePtr SnackbarIcon;
    // Each dialog's settings replace this placeholder.
    std::string SnackbarText = "test12345";
    engine::SpritePtr SnackbarButtonIcon;
    // True while the player does not own permanent VIP.
    bool vipOverride = true;

    void Open() override;
    void Close() override;
    // Shown translated; callers pass the English text.
    void SetHeadline(const std::string& text) override;
    void SetCloseOnBackdropClick(bool allowed) override { allowBackdropClose = allowed; }
    void ShowCloseButton(bool shown) override;
    void SetCloseButtonInteractable(bool enabled);
    ModalControl* NewInstance() override;
    // The copy as the dialog's own class.
    template <class T>
    T* NewInstanceAs() {
        return dynamic_cast<T*>(NewInstance());
    }
    // Hides the dialog at once and destroys it a little later; it can no longer close from then on.
    void DestroyInstance();
    bool IsOpen() const { return isOpen; }
    SnackbarControl* GetSnackbar() const { return Snackbar.get(); }

    virtual void OnOpenModal() {}
    // Reports NOT_DEFINED on the close stream.
    virtual void OnCloseModal() { closeSubject.OnNext(CloseType::NOT_DEFINED); }

    // The snackbar's visibility and looks from the dialog's settings and the VIP state.
    void ApplySnackbar();

protected:
    // Dialog classes with start-up code of their own call this first.
    void Awake() override { OnObjectCreated(); }
    void Start() override { OnStarted(); }
    void OnObjectCreated();
    void OnStarted();
    // The scene settings were edited: the snackbar is shown as it will look.
    void OnValidate() { ApplySnackbar(); }

private:
    void SetCanvasCamera();

    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
