/*
 * Connects the buy-more prompt to its dialog in both directions. Values the prompt publishes flow
 * through subscriptions into the dialog's setters, while button clicks and closing go back to the
 * prompt, whose isOpen value decides whether the dialog is shown. OnLoaded finds the prompt and
 * Follow does the wiring, dropping the earlier subscriptions first. The dialog is held weakly, so
 * the callbacks look it up again each time they run.
 */
#include "economy/views/BuyItemModalPresenter.h"

#include <string>

#include "core/state/GameState.h"
#include "economy/shop/BuyItemHandler.h"
#include "economy/views/BuyItemModal.h"
#include "economy/views/ItemCardNew.h"
#include "engine/Log.h"
#include "liveops/offers/IAPManager.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

// Null when there is no game state, no store manager or no prompt in it; callers have to check.
BuyItemHandler* BuyItemModalPresenter::Prompt() {
    GameState* root = GameState::InstanceIfExists();
    return root && root->IapManager ? root->IapManager->GetBuyItemHandler() : nullptr;
}

void BuyItemModalPresenter::OnLoaded() {
    BuyItemHandler* prompt = Prompt();
    if (!prompt) {
        engine::Log::Error("[BuyItemHandler] no buy-more prompt to show");
        return;
    }
    Follow(*prompt);
}

void BuyItemModalPresenter::Follow(BuyItemHandler& prompt) {
    // Clearing first keeps a second call from handling each change and click twice, and releases
    // callbacks that refer to the former prompt.
    subscriptions.Clear();
    // An existing dialog is kept and only wired again; a new one is created when the reference is
    // empty.
    if (!buyItemModal) {
        // The shutdown test comes before Instance, so the registry is not requested while it is
        // being torn down.
        LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
        ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
        buyItemModal = collection ? collection->Create<BuyItemModal>(&ModalCollection::buyItemModal) : nullptr;
    }
    BuyItemModal* modal = buyItemModal.get();
    if (!modal) {
        engine::Log::Error("[BuyItemHandler] no buy-more dialog");
        return;
    }
    modal->TakeCards(prompt.GetItemCard(), prompt.GetVipItemCard());
    // Both cards start hidden; the card subscriptions below then show what the prompt's two flags
    // ask for.
    modal->ShowCards(false, false);

    // Passing true delivers the current value at once, so the dialog is filled without waiting for
    // a change.
    prompt.headline.ChangeAsObservable(true)
        .Subscribe([this](const std::string& text) {
            if (BuyItemModal* m = buyItemModal.get()) m->SetHeadline(text);
        })
        .AddTo(subscriptions);
    prompt.infoText.ChangeAsObservable(true)
        .Subscribe([this](const std::string& text) {
            if (BuyItemModal* m = buyItemModal.get()) m->SetInfoText(text);
        })
        .AddTo(subscriptions);
    // Either flag redraws both cards from the prompt's current values, so the order in which the
    // flags change does not matter. The prompt is captured by reference and has to live as long as
    // these subscriptions.
    auto showCards = [this, &prompt](const bool&) {
        if (BuyItemModal* m = buyItemModal.get())
            m->ShowCards(prompt.itemCardShown.Value(), prompt.vipItemCardShown.Value());
    };
    prompt.itemCardShown.ChangeAsObservable(true).Subscribe(showCards).AddTo(subscriptions);
    prompt.vipItemCardShown.ChangeAsObservable(true).Subscribe(showCards).AddTo(subscriptions);
    auto showSnackbar = [this, &prompt](const auto&) {
        if (BuyItemModal* m = buyItemModal.get()) m->ShowSnackbar(prompt.snackbarShown.Value(), prompt.snackbarText.Value());
    };
    prompt.snackbarShown.ChangeAsObservable(true).Subscribe(showSnackbar).AddTo(subscriptions);
    // No initial value is needed here, because the subscription to snackbarShown has already drawn
    // the flag and the text together.
    prompt.snackbarText.ChangeAsObservable(false).Subscribe(showSnackbar).AddTo(subscriptions);
    prompt.buttonHighlight.AsObservable()
        .Subscribe([this](const engine::rx::Unit&) { Highlight(); })
        .AddTo(subscriptions);
    // Subscribed after the texts, cards and snackbar, so a prompt that is already open shows a
    // dialog with its content in place.
    prompt.isOpen.ChangeAsObservable(true)
        .Subscribe([this](const bool& open) {
            BuyItemModal* m = buyItemModal.get();
            if (!m) return;
            if (open) {
                Open();
            } else if (m->IsOpen()) {
                m->Close();
            }
        })
        .AddTo(subscriptions);

    if (TextButton* shop = modal->GetShopButton()) {
        if (TemplateButton* face = shop->GetTemplateButton()) {
            face->ButtonClickAsObservable()
                .Subscribe([](const GenericButton::ButtonType&) {
                    // The prompt is looked up at the click instead of being captured, so the click
                    // reaches the one that is current then.
                    if (BuyItemHandler* p = Prompt()) p->PressShopButton();
                })
                .AddTo(subscriptions);
        }
    }
    SnackbarControl* snackbar = modal->GetSnackbar();
    IconButton* offer = snackbar ? snackbar->GetSnackbarButton() : nullptr;
    if (TemplateButton* face = offer ? offer->GetTemplateButton() : nullptr) {
        face->ButtonClickAsObservable()
            .Subscribe([](const GenericButton::ButtonType&) {
                if (BuyItemHandler* p = Prompt()) p->PressSnackbarButton();
            })
            .AddTo(subscriptions);
    }
}

void BuyItemModalPresenter::Open() {
    BuyItemModal* modal = buyItemModal.get();
    ModalHandler* dialogs = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    // A request while the dialog is open only refreshes what it shows.
    if (!modal || !dialogs || dialogs->IsRegistered(modal)) return;
    // The close callback leads back to the prompt, so a dialog closed by the player does not leave
    // isOpen true.
    dialogs->OpenModal(modal, {}, [this](ModalControl::CloseType) { OnModalIsClosed(); });
}

void BuyItemModalPresenter::OnModalIsClosed() {
    // The X button and the backdrop: the prompt closes, and with it the dialog.
    BuyItemHandler* prompt = Prompt();
    // If the prompt is already closed, only the dialog may still need closing, and the IsOpen test
    // avoids closing it twice.
    if (prompt && prompt->isOpen.Value()) {
        prompt->Close();
    } else if (BuyItemModal* modal = buyItemModal.get(); modal && modal->IsOpen()) {
        modal->Close();
    }
}

void BuyItemModalPresenter::Highlight() {
    BuyItemModal* modal = buyItemModal.get();
    // Only the pack card is highlighted, and only if it is an ItemCardNew; another card type or a
    // missing card is passed over.
    auto* card = modal ? dynamic_cast<ItemCardNew*>(modal->GetItemCard()) : nullptr;
    if (TemplateButton* button = card ? card->GetButton() : nullptr) {
        button->SetHighlightAnimation(GenericButton::HighlightType::SWIPE_AND_JUMP);
    }
}

}  // namespace game
