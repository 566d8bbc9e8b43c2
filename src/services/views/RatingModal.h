#pragma once

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/TextButton.h"

namespace game {

class StarRatingBar;

// The rating prompt's dialog: the gift, the question, five stars and the button that leads to the
// store page or the review mail. Its presenter is RatingManager.
class RatingModal : public StandardModal {
public:
    engine::WeakRef<TextControl> upperText;
    engine::WeakRef<TextControl> supercashReward;
    engine::WeakRef<TextControl> ratingRequest;
    // The layout's reject and review buttons carry no behaviour.
    engine::WeakRef<TextButton> rejectButton;
    engine::WeakRef<TextButton> ratingButton;
    engine::WeakRef<TextButton> reviewButton;
    engine::WeakRef<StarRatingBar> starRatingBar;

    static engine::Prefab Template();

    // Shown as a decimal number.
    void SetSupercash(int64_t supercash);
    TextButton* GetRejectRatingButton() const { return rejectButton.get(); }
    TextButton* GetRatingButton() const { return ratingButton.get(); }
    StarRatingBar* GetStarRatingBar() const { return starRatingBar.get(); }
    TextButton* GetReviewButton() const { return reviewButton.get(); }

protected:
    void Awake() override;
};

}  // namespace game
