#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/state/DialogTypes.h"
#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"

namespace game {

class RatingModal;

// The rating prompt: five stars and a gift of bottle caps; its button leads to the store page or to
// the review mail, chosen per star by a chance from remote configuration.
class RatingManager : public Singleton<RatingManager> {
public:
    enum class RatingState : int32_t { RequestRating = 0, GoodRating = 1, BadRating = 2 };

    static constexpr int64_t REWARD_VALUE = 200;
    static constexpr const char* RATING_CONFIG_KEY = "RATING_CONFIG";

    // Makes the dialog and reads the filters; complete when returned.
    engine::Task<void> OnLoaded();
    void OpenRatingModal();

    RatingModal* GetModal() const;
    RatingState GetRatingState() const { return ratingState; }
    // "star_1" .. "star_5": the chance that so many stars lead to the store page.
    const std::map<std::string, double>& GetRatingFilters() const { return ratingFilters; }

    void initializeRatingFilters();
    void handleRatingState(RatingState state);
    void handleModalSubscriptions();
    void onButtonClicked();
    void openAppStore();
    void onSendReview();
    void CollectReward();
    void onModalIsClosed(DialogTypes::CloseType closeType);
    void onRatingChanged(int32_t index);

private:
    // The gift waits for the player's return from the store page or the mail.
    void AwaitReturn();

    engine::WeakRef<RatingModal> ratingModal;
    std::map<std::string, double> ratingFilters = {
        {"star_1", 0.0}, {"star_2", 0.0}, {"star_3", 0.0}, {"star_4", 1.0}, {"star_5", 1.0}};
    RatingState ratingState = RatingState::RequestRating;
    engine::rx::Subscriptions modalSubscriptions;
};

}  // namespace game
