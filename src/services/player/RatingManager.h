#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/state/DialogTypes.h"
#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/Task.h"

namespace game {

// The rating prompt's rules: five stars and a gift of bottle caps; its button leads to the store page
// or to the review mail, chosen per star by a chance from remote configuration. The dialog is the
// presenter's (services/views/RatingPresenter): it follows what is published here and reports back.
class RatingManager : public Singleton<RatingManager> {
public:
    enum class RatingState : int32_t { RequestRating = 0, GoodRating = 1, BadRating = 2 };

    static constexpr int64_t REWARD_VALUE = 200;
    static constexpr int32_t REWARD_POPUP_SECONDS = 2;
    static constexpr const char* RATING_CONFIG_KEY = "RATING_CONFIG";
    // Star indices run from 0 (one star) to this.
    static constexpr int32_t MAX_STAR_INDEX = 4;

    // Reads the filters; complete when returned.
    engine::Task<void> OnLoaded();
    // Asks for the prompt; without a dialog bound only an error is logged.
    void OpenRatingModal();

    // --- for the dialog ---
    engine::rx::Subject<engine::rx::Unit> openRequested;
    engine::rx::Subject<engine::rx::Unit> closeRequested;
    // The button's label: hidden, "rate us" or "feedback".
    engine::rx::Subject<RatingState> buttonState;
    void SetDialogAvailable(bool available) { dialogAvailable = available; }
    RatingState GetRatingState() const { return ratingState; }
    // "star_1" .. "star_5": the chance that so many stars lead to the store page.
    const std::map<std::string, double>& GetRatingFilters() const { return ratingFilters; }

    void initializeRatingFilters();
    void handleRatingState(RatingState state);
    // The button, with the stars chosen (-1: none).
    void onButtonClicked(int32_t starIndex);
    void openAppStore();
    void onSendReview();
    void CollectReward();
    void onModalIsClosed(DialogTypes::CloseType closeType, int32_t starIndex);
    void onRatingChanged(int32_t index);

private:
    // The gift waits for the player's return from the store page or the mail.
    void AwaitReturn();

    bool dialogAvailable = false;
    std::map<std::string, double> ratingFilters = {
        {"star_1", 0.0}, {"star_2", 0.0}, {"star_3", 0.0}, {"star_4", 1.0}, {"star_5", 1.0}};
    RatingState ratingState = RatingState::RequestRating;
};

}  // namespace game
