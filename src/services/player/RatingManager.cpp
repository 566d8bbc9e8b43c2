#include "core/state/DialogTypes.h"
#include "services/player/RatingManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/events/EventHandler.h"
#include "services/events/GameEvent.h"
#include "services/player/LinkManager.h"
#include "services/views/RatingModal.h"
#include "services/views/StarRatingBar.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

void ShowText(TextControl* element, const std::string& text) {
    if (element) element->SetText(text);
}

}  // namespace

RatingModal* RatingManager::GetModal() const {
    return ratingModal.get();
}

engine::Task<void> RatingManager::OnLoaded() {
    ServiceCalls::Record("RatingManager.OnLoaded");
    LoadedGameObject* registry = LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    RatingModal* modal = collection ? collection->Create<RatingModal>(&ModalCollection::ratingModal) : nullptr;
    if (modal) {
        ratingModal = modal;
        Translator& tr = Translator::Instance();
        modal->SetHeadline("Well done!");
        ShowText(modal->upperText.get(), tr.T("Here is a gift for your great \n job so far!"));
        ShowText(modal->ratingRequest.get(), tr.T("Do you like our game?"));
        if (TextButton* button = modal->GetRatingButton()) {
            button->IgnoreI18N(true);
            if (TemplateButton* face = button->GetTemplateButton()) face->SetButtonType(GenericButton::ButtonType::AcceptRating);
        }
        modal->SetSupercash(REWARD_VALUE);
    } else {
        engine::Log::Error("[RatingManager] no rating dialog");
    }
    initializeRatingFilters();
    return engine::Task<void>::CompletedTask();
}

void RatingManager::initializeRatingFilters() {
    const std::string text = FRCHandler::Instance()->GetConfigValue(RATING_CONFIG_KEY).StringValue;
    // No value: the built-in filters, without a complaint.
    if (text.empty()) return;
    try {
        const nlohmann::json config = nlohmann::json::parse(text);
        for (auto& [key, value] : ratingFilters) {
            if (!config.contains(key)) continue;
            value = static_cast<double>(config.at(key).get<float>());
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("PARSING ERROR RC ") + RATING_CONFIG_KEY + ": " + e.what());
    }
}

void RatingManager::OpenRatingModal() {
    RatingModal* modal = ratingModal.get();
    if (!modal) {
        engine::Log::Error("[RatingManager] no rating dialog to open");
        return;
    }
    EventHandler::Instance()->OnEvent(GameEvent(GameEvent::EventType::ShowRatingModal, GameEvent::EventClass::GameEvent));
    handleRatingState(ratingState);
    ModalHandler::Instance()->OpenModal(
        modal, [this] { handleModalSubscriptions(); },
        [this](DialogTypes::CloseType type) { onModalIsClosed(type); });
    if (StarRatingBar* stars = modal->GetStarRatingBar()) stars->AnimateStarsChain();
}

void RatingManager::handleModalSubscriptions() {
    RatingModal* modal = ratingModal.get();
    if (!modal) return;
    modalSubscriptions.Clear();
    const auto untilClosed = modal->CloseAsObservable().AsUnit();
    if (TextButton* button = modal->GetRatingButton()) {
        if (TemplateButton* face = button->GetTemplateButton()) {
            face->ButtonClickAsObservable()
                .TakeUntil(untilClosed)
                .Subscribe([this](const GenericButton::ButtonType&) { onButtonClicked(); })
                .AddTo(modalSubscriptions);
        }
    }
    if (StarRatingBar* stars = modal->GetStarRatingBar()) {
        stars->GetStarRatingIndex()
            .ChangeAsObservable(true)
            .TakeUntil(untilClosed)
            .Subscribe([this](const int32_t& index) { onRatingChanged(index); })
            .AddTo(modalSubscriptions);
    }
}

void RatingManager::onRatingChanged(int32_t index) {
    // The first choice of stars fixes the state for the rest of the game.
    if (ratingState != RatingState::RequestRating) return;
    if (index < 0) {
        handleRatingState(RatingState::RequestRating);
        return;
    }
    ratingState = index <= 2 ? RatingState::BadRating : RatingState::GoodRating;
    handleRatingState(ratingState);
}

void RatingManager::handleRatingState(RatingState state) {
    RatingModal* modal = ratingModal.get();
    TextButton* button = modal ? modal->GetRatingButton() : nullptr;
    TemplateButton* face = button ? button->GetTemplateButton() : nullptr;
    if (!button || !face) return;
    switch (state) {
        case RatingState::RequestRating:
            face->SetActive(false);
            break;
        case RatingState::GoodRating:
            face->SetActive(true);
            button->SetText(Translator::Instance().T("Please rate us") + " ;)");
            break;
        case RatingState::BadRating:
            face->SetActive(true);
            button->SetText(Translator::Instance().T("Give us your feedback") + " ;-)");
            break;
    }
}

void RatingManager::onButtonClicked() {
    RatingModal* modal = ratingModal.get();
    StarRatingBar* stars = modal ? modal->GetStarRatingBar() : nullptr;
    if (!stars) return;
    const int32_t index = stars->GetStarRatingIndex().Value();
    // The button shows only after a star was chosen.
    if (index < 0 || index > StarRatingBar::MAX_INDEX) return;
    if (GameState* root = GameState::InstanceIfExists(); root && root->globalOnboarding)
        root->globalOnboarding->SetRatedAlready(true);
    const double draw = engine::Random::Current().NextDouble();
    auto filter = ratingFilters.begin();
    std::advance(filter, index);
    if (filter->second >= draw) {
        openAppStore();
    } else {
        onSendReview();
    }
}

void RatingManager::AwaitReturn() {
    if (PersistentSavegame* store = PersistentSavegame::Instance()) {
        // Once, however often the player comes back before the gift was granted.
        store->UnsubscribeOnResume(this, &RatingManager::CollectReward);
        store->SubscribeOnResume(this, &RatingManager::CollectReward);
    }
    if (RatingModal* modal = ratingModal.get()) modal->OnCloseModal();
}

void RatingManager::openAppStore() {
    AwaitReturn();
    LinkManager::OnOpenAppstore();
}

void RatingManager::onSendReview() {
    AwaitReturn();
    LinkManager::OnSendMailReview();
}

void RatingManager::onModalIsClosed(DialogTypes::CloseType closeType) {
    modalSubscriptions.Clear();
    if (closeType == DialogTypes::CloseType::BACKDROP || closeType == DialogTypes::CloseType::X_BUTTON) CollectReward();
    RatingModal* modal = ratingModal.get();
    StarRatingBar* stars = modal ? modal->GetStarRatingBar() : nullptr;
    const int32_t index = stars ? stars->GetStarRatingIndex().Value() : -1;
    if (index >= 0 && index <= StarRatingBar::MAX_INDEX) {
        const auto type = static_cast<GameEvent::EventType>(static_cast<int32_t>(GameEvent::EventType::StarRating1) + index);
        if (StatisticsTracking* tracking = StatisticsTracking::Instance())
            tracking->LogRatingEvent(GameEvent(type, GameEvent::EventClass::GameEvent));
    }
    if (modal) modal->Close();
}

void RatingManager::CollectReward() {
    if (PersistentSavegame* store = PersistentSavegame::Instance())
        store->UnsubscribeOnResume(this, &RatingManager::CollectReward);
    // Still lacks: the milestone pop-up ("Congratulations", "200", the bottle-cap icon, 2 s), which
    // the animation manager does not offer yet.
    GameState* root = GameState::InstanceIfExists();
    if (root && root->SuperCashCounter)
        root->SuperCashCounter->ObtainSupercashReward(GameEvent::EventType::ObtainSupercashRewardRating, REWARD_VALUE);
}

}  // namespace game
