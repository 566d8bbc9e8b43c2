/*
 * Connects the rating dialog to RatingManager in both directions. OnLoaded creates the dialog and
 * subscribes to the manager's open, close and button-state streams; those subscriptions live in
 * bindings and outlast a single opening. Open shows the dialog and hands the modal handler two
 * callbacks: one wires the stars and the button back to the manager, the other reports the
 * closing. The per-opening subscriptions live in modalSubscriptions. The dialog is held by a weak
 * reference, so later methods fetch it again and check for null.
 */
#include "services/views/RatingPresenter.h"

#include <string>

#include "engine/Log.h"
#include "services/views/RatingModal.h"
#include "services/views/StarRatingBar.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

void ShowText(TextControl* element, const std::string& text) {
    if (element) element->SetText(text);
}

}  // namespace

RatingModal* RatingPresenter::GetModal() const {
    return ratingModal.get();
}

engine::Task<void> RatingPresenter::OnLoaded() {
    LoadedGameObject* registry = LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    RatingModal* modal = collection ? collection->Create<RatingModal>(&ModalCollection::ratingModal) : nullptr;
    RatingManager* rating = RatingManager::Instance();
    // Without a dialog or a manager nothing is subscribed and the dialog is not announced as
    // available; the task still completes, so the caller sees the failure only in the log.
    if (!modal || !rating) {
        engine::Log::Error("[RatingManager] no rating dialog");
        return engine::Task<void>::CompletedTask();
    }
    ratingModal = modal;
    Translator& tr = Translator::Instance();
    modal->SetHeadline("Well done!");
    ShowText(modal->upperText.get(), tr.T("Here is a gift for your great \n job so far!"));
    ShowText(modal->ratingRequest.get(), tr.T("Do you like our game?"));
    if (TextButton* button = modal->GetRatingButton()) {
        button->IgnoreI18N(true);
        if (TemplateButton* face = button->GetTemplateButton()) face->SetButtonType(GenericButton::ButtonType::AcceptRating);
    }
    modal->SetSupercash(RatingManager::REWARD_VALUE);

    // Emptied first so that a second OnLoaded does not leave two handlers on a stream, which would
    // run Open twice per request.
    bindings.Clear();
    rating->openRequested.Subscribe([this](const engine::rx::Unit&) { Open(); }).AddTo(bindings);
    rating->closeRequested
        .Subscribe([this](const engine::rx::Unit&) {
            if (RatingModal* m = ratingModal.get()) m->OnCloseModal();
        })
        .AddTo(bindings);
    rating->buttonState.Subscribe([this](const RatingManager::RatingState& state) { ShowState(state); }).AddTo(bindings);
    // Comes after the subscriptions, so a request the manager makes in answer to this already
    // finds its handler.
    rating->SetDialogAvailable(true);
    return engine::Task<void>::CompletedTask();
}

void RatingPresenter::Open() {
    RatingModal* modal = ratingModal.get();
    RatingManager* rating = RatingManager::InstanceIfExists();
    if (!modal || !rating) return;
    // Sets the button for the manager's current state before the dialog opens; later changes
    // arrive through buttonState.
    ShowState(rating->GetRatingState());
    ModalHandler::Instance()->OpenModal(
        modal, [this] { handleModalSubscriptions(); },
        [this](DialogTypes::CloseType type) { onModalIsClosed(type); });
    if (StarRatingBar* stars = modal->GetStarRatingBar()) stars->AnimateStarsChain();
}

// RequestRating hides the button, the other two states show it with their own label. The smiley is
// appended after translation, so the translation key stays the bare sentence.
void RatingPresenter::ShowState(RatingManager::RatingState state) {
    RatingModal* modal = ratingModal.get();
    TextButton* button = modal ? modal->GetRatingButton() : nullptr;
    TemplateButton* face = button ? button->GetTemplateButton() : nullptr;
    if (!button || !face) return;
    switch (state) {
        case RatingManager::RatingState::RequestRating:
            face->SetActive(false);
            break;
        case RatingManager::RatingState::GoodRating:
            face->SetActive(true);
            button->SetText(Translator::Instance().T("Please rate us") + " ;)");
            break;
        case RatingManager::RatingState::BadRating:
            face->SetActive(true);
            button->SetText(Translator::Instance().T("Give us your feedback") + " ;-)");
            break;
    }
}

void RatingPresenter::handleModalSubscriptions() {
    RatingModal* modal = ratingModal.get();
    if (!modal) return;
    // Each opening starts with an empty set, so one click is not reported twice after a reopening.
    modalSubscriptions.Clear();
    const auto untilClosed = modal->CloseAsObservable().AsUnit();
    if (TextButton* button = modal->GetRatingButton()) {
        if (TemplateButton* face = button->GetTemplateButton()) {
            face->ButtonClickAsObservable()
                .TakeUntil(untilClosed)
                .Subscribe([this](const GenericButton::ButtonType&) {
                    // The stars are read at the click, not at subscription, so the manager gets
                    // the latest choice.
                    if (RatingManager* rating = RatingManager::InstanceIfExists()) rating->onButtonClicked(ChosenStars());
                })
                .AddTo(modalSubscriptions);
        }
    }
    if (StarRatingBar* stars = modal->GetStarRatingBar()) {
        stars->GetStarRatingIndex()
            .ChangeAsObservable(true)
            .TakeUntil(untilClosed)
            .Subscribe([](const int32_t& index) {
                if (RatingManager* rating = RatingManager::InstanceIfExists()) rating->onRatingChanged(index);
            })
            .AddTo(modalSubscriptions);
    }
}

// Gives -1 when the dialog or its star bar is gone; otherwise the bar's index is passed on
// unchanged.
int32_t RatingPresenter::ChosenStars() const {
    RatingModal* modal = ratingModal.get();
    StarRatingBar* stars = modal ? modal->GetStarRatingBar() : nullptr;
    return stars ? stars->GetStarRatingIndex().Value() : -1;
}

// The star index is read for the manager before Close is called on the dialog.
void RatingPresenter::onModalIsClosed(DialogTypes::CloseType closeType) {
    modalSubscriptions.Clear();
    if (RatingManager* rating = RatingManager::InstanceIfExists()) rating->onModalIsClosed(closeType, ChosenStars());
    if (RatingModal* modal = ratingModal.get()) modal->Close();
}

}  // namespace game
