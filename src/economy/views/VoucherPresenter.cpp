/*
 * Shows the voucher dialog when the voucher handler asks and passes the typed code back to it.
 * OnLoaded creates the dialog and subscribes to the handler's open and close requests. Open sets
 * the headline, binds the redeem button and shows the dialog; when it closes, the handler is told
 * through OnModalIsClosed.
 */
#include "economy/views/VoucherPresenter.h"

#include "core/state/GameState.h"
#include "economy/rewards/VoucherHandler.h"
#include "economy/views/VoucherModalControl.h"
#include "engine/Log.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

// Looked up at each use: the dialog's callbacks may come after the game-state root has gone.
VoucherHandler* Vouchers() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->voucherHandler.get() : nullptr;
}

}  // namespace

engine::Task<void> VoucherPresenter::OnLoaded(VoucherHandler& voucherHandler) {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    // Without a collection no dialog is made, but the requests are still subscribed; Open then
    // logs a warning and returns.
    if (collection) modal = collection->Create<VoucherModalControl>(&ModalCollection::voucherModalControl);
    bindings.Clear();
    voucherHandler.openRequested.Subscribe([this](const std::string& headline) { Open(headline); }).AddTo(bindings);
    voucherHandler.closeRequested.Subscribe([this](const engine::rx::Unit&) { Close(); }).AddTo(bindings);
    return engine::Task<void>::CompletedTask();
}

VoucherModalControl* VoucherPresenter::GetModal() const { return modal.get(); }

void VoucherPresenter::Open(const std::string& headline) {
    VoucherModalControl* dialog = modal.get();
    ModalHandler* modals = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    if (!dialog || !modals) {
        engine::Log::Warning("[VoucherHandler] There is no voucher dialog");
        return;
    }
    // Tested before the headline is set, so a request arriving while the dialog is open changes
    // nothing in it.
    if (dialog->IsOpen()) return;
    dialog->SetHeadline(headline);
    modalSubscriptions.Clear();
    TextButton* redeem = dialog->GetRedeemButton();
    if (TemplateButton* button = redeem ? redeem->GetTemplateButton() : nullptr) {
        // TakeUntil ends the click stream when the dialog closes by any route, including those
        // that do not pass through Close() and its Clear.
        button->ButtonClickAsObservable()
            .TakeUntil(dialog->CloseAsObservable())
            .Subscribe([this](const GenericButton::ButtonType&) {
                // A tap only sends the text; the dialog stays open here until the handler
                // publishes closeRequested.
                VoucherModalControl* m = modal.get();
                VoucherHandler* vouchers = Vouchers();
                if (m && vouchers) vouchers->RedeemVoucher(m->GetInputText());
            })
            .AddTo(modalSubscriptions);
    }
    // The opening callback is left empty because the button is already bound above.
    modals->OpenModal(dialog, {}, [](ModalControl::CloseType) {
        if (VoucherHandler* vouchers = Vouchers()) vouchers->OnModalIsClosed();
    });
}

void VoucherPresenter::Close() {
    modalSubscriptions.Clear();
    VoucherModalControl* dialog = modal.get();
    if (!dialog) return;
    // The field is emptied even when the dialog is already closed, so the old code does not show
    // at the next opening; only the Close call depends on IsOpen.
    dialog->ResetInputText();
    if (dialog->IsOpen()) dialog->Close();
}

}  // namespace game
