/*
 * Runs the rating dialog from the choice of stars to the gift of bottle caps. Choosing stars sets
 * the state shown on the button; clicking the button draws a random number against that star's
 * filter and leads to the store page or the review mail. Both ways subscribe CollectReward to the
 * next resume and ask the dialog to close, so the gift comes when the player returns. Closing by
 * the backdrop or the X button grants it at once. The filters can be replaced by remote config in
 * OnLoaded.
 */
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
#include "ui/dialogs/MilestonePopups.h"
#include "ui/localisation/Translator.h"

namespace game {

engine::Task<void> RatingManager::OnLoaded() {
    ServiceCalls::Record("RatingManager.OnLoaded");
    initializeRatingFilters();
    // The filters are already read by now, as nothing here runs asynchronously.
    return engine::Task<void>::CompletedTask();
}

void RatingManager::initializeRatingFilters() {
    const std::string text = FRCHandler::Instance()->GetConfigValue(RATING_CONFIG_KEY).StringValue;
    // No value: the built-in filters, without a complaint.
    if (text.empty()) return;
    try {
        const nlohmann::json config = nlohmann::json::parse(text);
        // Goes through the built-in keys, so unknown keys in the config are ignored and the number
        // of filters stays as it was. A value that is not a number throws; filters replaced before
        // it keep their new values.
        for (auto& [key, value] : ratingFilters) {
            if (!config.contains(key)) continue;
            value = static_cast<double>(config.at(key).get<float>());
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("PARSING ERROR RC ") + RATING_CONFIG_KEY + ": " + e.what());
    }
}

void RatingManager::OpenRatingModal() {
    if (!dialogAvailable) {
        engine::Log::Error("[RatingManager] no rating dialog to open");
        return;
    }
    EventHandler::Instance()->OnEvent(GameEvent(GameEvent::EventType::ShowRatingModal, GameEvent::EventClass::GameEvent));
    openRequested.OnNext({});
}

void RatingManager::onRatingChanged(int32_t index) {
    // The first choice of stars fixes the state for the rest of the game.
    if (ratingState != RatingState::RequestRating) return;
    // A negative index means no star: the button is told to wait, and a later choice still counts.
    if (index < 0) {
        handleRatingState(RatingState::RequestRating);
        return;
    }
    // Indices start at 0, so index 2, the third star, is still a bad rating and index 3 a good
    // one.
    ratingState = index <= 2 ? RatingState::BadRating : RatingState::GoodRating;
    handleRatingState(ratingState);
}

void RatingManager::handleRatingState(RatingState state) {
    buttonState.OnNext(state);
}

void RatingManager::onButtonClicked(int32_t index) {
    // The button shows only after a star was chosen.
    if (index < 0 || index > MAX_STAR_INDEX) return;
    // Set before the draw, so the player counts as rated whether the store or the mail follows.
    if (GameState* root = GameState::InstanceIfExists(); root && root->globalOnboarding)
        root->globalOnboarding->SetRatedAlready(true);
    const double draw = engine::Random::Current().NextDouble();
    auto filter = ratingFilters.begin();
    // The position in the container picks the filter, so it must hold an entry for each index up
    // to MAX_STAR_INDEX. The choice rests on the star's filter, not on ratingState.
    std::advance(filter, index);
    // With a filter of 0.25, a draw of 0.2 opens the store and a draw of 0.3 the mail; a tie goes
    // to the store.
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
    closeRequested.OnNext({});
}

void RatingManager::openAppStore() {
    // Subscribed before the link opens, so the resume that follows leaving the app finds
    // CollectReward waiting.
    AwaitReturn();
    LinkManager::OnOpenAppstore();
}

void RatingManager::onSendReview() {
    AwaitReturn();
    LinkManager::OnSendMailReview();
}

void RatingManager::onModalIsClosed(DialogTypes::CloseType closeType, int32_t index) {
    if (closeType == DialogTypes::CloseType::BACKDROP || closeType == DialogTypes::CloseType::X_BUTTON) CollectReward();
    if (index >= 0 && index <= MAX_STAR_INDEX) {
        // Relies on the star events standing in the enum one after another from StarRating1: index
        // 2 gives the value two after it.
        const auto type = static_cast<GameEvent::EventType>(static_cast<int32_t>(GameEvent::EventType::StarRating1) + index);
        if (StatisticsTracking* tracking = StatisticsTracking::Instance())
            tracking->LogRatingEvent(GameEvent(type, GameEvent::EventClass::GameEvent));
    }
}

void RatingManager::CollectReward() {
    // Dropped before the gift is given, so further resumes do not grant it again.
    if (PersistentSavegame* store = PersistentSavegame::Instance())
        store->UnsubscribeOnResume(this, &RatingManager::CollectReward);
    MilestonePopups::Show(Translator::Instance().T("Congratulations"), std::to_string(REWARD_VALUE),
                          IconTypes::IconId::BottleCaps, REWARD_POPUP_SECONDS);
    GameState* root = GameState::InstanceIfExists();
    if (root && root->SuperCashCounter)
        root->SuperCashCounter->ObtainSupercashReward(GameEvent::EventType::ObtainSupercashRewardRating, REWARD_VALUE);
}

}  // namespace game
