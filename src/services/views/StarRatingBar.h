#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/values/ObservableType.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"

namespace game {

class IconButton;

// Five stars: the player's input in the rating prompt, a level's display on the prestige dialog and
// the land cards (which switch the clicks off). The chosen stars turn golden one after the other.
class StarRatingBar : public engine::Component {
public:
    static constexpr int32_t STAR_COUNT = 5;
    // The highest index a selection reaches.
    static constexpr int32_t MAX_INDEX = 4;
    static constexpr const char* POPUP_STAR = "popup_star";
    static constexpr const char* POPUP_STAR_GOOD = "popup_star_good";
    static constexpr const char* IDLE_STAR_BOUNCE = "idle_star_bounce";
    static constexpr const char* IDLE_STAR = "idle_star";

    // The stars from left to right.
    std::vector<engine::WeakRef<IconButton>> starButtons;
    // The chosen star's 0-based index; -1 for none.
    IntNumber ratingIndex{-1};
    // Milliseconds between two stars of an animation.
    int32_t starRatingIntervalSpeed = 120;
    Bool allowClick{false};

    // A row of stars of that size under parent, centred y above its middle.
    static StarRatingBar* Build(engine::GameObject& parent, engine::Vector2 starSize = {40, 40}, float y = 40);

    void SetAllowClick(bool allowed);
    IntNumber& GetStarRatingIndex() { return ratingIndex; }
    // Indexes above the last star choose the last; a negative one chooses none.
    void SetStarsSelected(int32_t index);
    void onStarClicked(int32_t index);
    void AnimateStarsChain();
    void ResetAnimation();
    // The golden stars.
    int32_t GetFilledStars() const;

protected:
    void Awake() override { SetAllowClick(true); }

private:
    static engine::Task<void> animateStars(std::weak_ptr<StarRatingBar> weak, int32_t idx);
    static engine::Task<void> animateStarsChain(std::weak_ptr<StarRatingBar> weak);
    void Play(int32_t star, const char* state) const;
    void SetStarIcon(int32_t star, bool golden) const;
    // Starts the routine while the bar is on screen; a hidden bar only shows the end state.
    void Run(engine::Task<void> routine);

    int32_t golden = 0;
    engine::rx::Subscriptions starClicks;
};

}  // namespace game
