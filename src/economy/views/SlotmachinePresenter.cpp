/*
 * Connects the slot machine dialog to the handler that runs the game. OnLoaded creates the dialog
 * and puts the lasting links in bindings: open requests, the slider's bet and the wheel starter.
 * Open shows the dialog, HandleModalOpenSubscriptions fills modalSubscriptions for that opening,
 * and OnClosed empties them again. A bet travels from the slider into the handler's spinFactor and
 * from there to the flames. Callbacks reach the dialog through weak references and the handler
 * through Machine(), and test both before use, since either may be gone by then.
 */
#include "economy/views/SlotmachinePresenter.h"

#include <string>

#include "core/state/GameState.h"
#include "economy/slotmachine/SlotmachineHandler.h"
#include "economy/views/SlotmachineModal.h"
#include "economy/wallets/ChipsCounter.h"
#include "engine/Log.h"
#include "engine/RxTime.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

// Looked up at each use: a tap may come after the game-state root has gone.
SlotmachineHandler* Machine() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->slotmachineHandler.get() : nullptr;
}

// Null during shutdown or without a registry; the buttons then get their text but no icon.
Icons* Catalogue() {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::InstanceIfExists();
    return registry ? registry->icons.get() : nullptr;
}

TemplateButton* ButtonOf(IconTextButton* face) { return face ? face->GetTemplateButton() : nullptr; }

}  // namespace

engine::Task<void> SlotmachinePresenter::OnLoaded(SlotmachineHandler& handler) {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    SlotmachineModal* dialog =
        collection ? collection->Create<SlotmachineModal>(&ModalCollection::slotmachineModal) : nullptr;
    // Without a dialog nothing is subscribed and no wheel starter is set, yet the returned task is
    // complete, so a caller awaiting it goes on.
    if (!dialog) {
        engine::Log::Error("[Slotmachine] There is no slot machine dialog");
        return engine::Task<void>::CompletedTask();
    }
    modal = dialog;
    Translator& translator = Translator::Instance();
    dialog->SetHeadline("Slot machine");
    // A tap beside the dialog must not close it, or it would get round the X that is locked while
    // a spin runs.
    dialog->SetCloseOnBackdropClick(false);
    Icons* icons = Catalogue();
    if (IconTextButton* spin = dialog->GetSpinButton()) {
        spin->SetText(translator.T("SPIN"));
        if (icons) spin->SetIcon(icons->chipsIcon);
    }
    if (IconTextButton* chips = dialog->GetChipsButton()) {
        chips->SetText("+");
        if (icons) chips->SetIcon(icons->chipsIcon);
    }
    // Emptied before subscribing, so that a second OnLoaded does not leave two sets of links
    // behind.
    bindings.Clear();
    handler.OpenRequests().Subscribe([this](const engine::rx::Unit&) { Open(); }).AddTo(bindings);
    // The slider keeps its bet between openings.
    if (StepSliderSlotmachine* steps = dialog->GetStepSliderSlotmachine()) {
        // Kept in bindings rather than modalSubscriptions, so closing the dialog does not cut the
        // link from slider to handler.
        steps->spinFactor.ChangeAsObservable(true)
            .Subscribe([](const int32_t& bet) {
                if (SlotmachineHandler* machine = Machine()) machine->spinFactor.SetValue(bet);
            })
            .AddTo(bindings);
    }
    // The starter is handed to the handler and may be called after the dialog has gone, so it
    // holds a weak reference and no plain pointer.
    engine::WeakRef<SlotmachineModal> target = dialog;
    handler.SetWheelStarter([target](const SlotmachineHandler::Symbols& symbols) {
        SlotmachineModal* m = target.get();
        // With the dialog gone, a timer of the spin's length publishes true in place of the
        // wheels, so the spin still receives its end signal.
        if (!m) return engine::rx::Timer(SlotmachineHandler::SPIN_SECONDS).Select([](const int64_t&) { return true; });
        return m->StartWheels(symbols[0], symbols[1], symbols[2]);
    });
    return engine::Task<void>::CompletedTask();
}

void SlotmachinePresenter::Open() {
    SlotmachineModal* dialog = modal.get();
    ModalHandler* modals = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    if (!dialog || !modals) {
        engine::Log::Warning("[Slotmachine] There is no slot machine dialog to open");
        return;
    }
    // A request while the dialog is open is dropped, so OpenModal is not called again and no
    // second pair of callbacks is handed over.
    if (dialog->IsOpen()) return;
    // The first callback links the dialog's content for this opening, the second undoes it. The
    // close type is ignored: however the dialog closes, the same cleanup runs.
    modals->OpenModal(dialog, [this] { HandleModalOpenSubscriptions(); },
                      [this](ModalControl::CloseType) { OnClosed(); });
    if (SlotmachineHandler* machine = Machine()) machine->OnModalShown();
}

void SlotmachinePresenter::HandleModalOpenSubscriptions() {
    SlotmachineModal* dialog = modal.get();
    SlotmachineHandler* machine = Machine();
    if (!dialog || !machine) return;
    // Links of an earlier opening go first; otherwise one tap on the spin button would call
    // onSpinButtonClick twice.
    modalSubscriptions.Clear();
    machine->OnModalShown();
    if (TemplateButton* spin = ButtonOf(dialog->GetSpinButton())) {
        spin->SetHighlightAnimation(GenericButton::HighlightType::SWIPE_AND_JUMP);
        spin->ButtonClickAsObservable()
            .Subscribe([](const GenericButton::ButtonType&) {
                if (SlotmachineHandler* m = Machine()) m->onSpinButtonClick();
            })
            .AddTo(modalSubscriptions);
    }
    if (TemplateButton* chips = ButtonOf(dialog->GetChipsButton())) {
        chips->ButtonClickAsObservable()
            .Subscribe([](const GenericButton::ButtonType&) {
                if (SlotmachineHandler* m = Machine()) m->openShop();
            })
            .AddTo(modalSubscriptions);
    }
    engine::WeakRef<SlotmachineModal> target = dialog;
    GameState* root = GameState::InstanceIfExists();
    if (ChipsCounter* wallet = root ? root->ChipsCounter.get() : nullptr) {
        // The balance is shown as plain digits without separators: 12500 chips read "12500".
        wallet->ChangeAsObservable(true)
            .Subscribe([target](const int64_t& chips) {
                if (SlotmachineModal* m = target.get())
                    if (GenericText* text = m->GetChipsCounterText()) text->SetText(std::to_string(chips));
            })
            .AddTo(modalSubscriptions);
    }
    // The flames follow the handler's bet and not the slider itself. PositionOf turns the bet back
    // into a slider position: 25 gives Chips25x, position 2.
    machine->spinFactor.ChangeAsObservable(true)
        .Subscribe([target](const int32_t& bet) {
            SlotmachineModal* m = target.get();
            if (SlotmachineFlamesAnimationControl* flames = m ? m->slotmachineFlamesAnimationControl.get() : nullptr)
                flames->SelectFlamesAnimation(StepSliderSlotmachine::PositionOf(bet));
        })
        .AddTo(modalSubscriptions);
    // The flames start 0.01 s later instead of inside the opening callback. The timer sits in
    // modalSubscriptions, so closing the dialog sooner cancels the start.
    engine::rx::Timer(0.01)
        .First()
        .Subscribe([target](const int64_t&) {
            SlotmachineModal* m = target.get();
            if (SlotmachineFlamesAnimationControl* flames = m ? m->slotmachineFlamesAnimationControl.get() : nullptr)
                flames->StartAnimation();
        })
        .AddTo(modalSubscriptions);
    machine->resultBarText.ChangeAsObservable(true)
        .Subscribe([target](const std::string& line) {
            if (SlotmachineModal* m = target.get())
                if (GenericText* text = m->GetResultBarText()) text->SetText(line);
        })
        .AddTo(modalSubscriptions);
    // While a spin runs: the spin button selected, the X locked.
    machine->spinActive.ChangeAsObservable(true)
        .Subscribe([target](const bool& spinning) {
            SlotmachineModal* m = target.get();
            if (!m) return;
            if (TemplateButton* spin = ButtonOf(m->GetSpinButton())) spin->SetSelected(spinning);
            m->SetCloseButtonInteractable(!spinning);
        })
        .AddTo(modalSubscriptions);
}

void SlotmachinePresenter::OnClosed() {
    // Cleared before the handler hears of the close, so whatever it changes in response no longer
    // reaches the dialog's texts, flames and buttons.
    modalSubscriptions.Clear();
    if (SlotmachineHandler* machine = Machine()) machine->onSlotmachineModalClosed();
    // Closes the dialog only if it still counts as open after the handler has reacted; one already
    // closed is left alone.
    if (SlotmachineModal* dialog = modal.get(); dialog && dialog->IsOpen()) dialog->Close();
}

}  // namespace game
