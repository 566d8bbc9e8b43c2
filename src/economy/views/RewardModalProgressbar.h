#pragma once

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/widgets/ProgressbarController.h"

namespace game {

// One week's star on the calendar's progress bar.
class RewardProgressbarStar : public engine::Component {
public:
    enum class StarState : int32_t { ACTIVE = 0, COLLECTED = 1 };

    engine::WeakRef<engine::GameObject> activeStar;
    engine::WeakRef<engine::GameObject> collectedStar;
    engine::WeakRef<engine::Animator> starAnimator;

    void SetState(StarState state);
    engine::Animator* GetStarAnimator() const { return starAnimator.get(); }
};

// The progress bar over the 28 days, with one star per week. It has no target marker.
class RewardModalProgressbar : public ProgressbarController {
public:
    static constexpr double STAR_STEP_SECONDS = 0.08;
    static constexpr int32_t WEEKS = 4;

    std::vector<engine::WeakRef<RewardProgressbarStar>> rewardProgressbarStars;
    engine::SpritePtr newBackgroundImage;

    void initialize() override;
    void setNewBackgroundImage(engine::SpritePtr sprite) { newBackgroundImage = std::move(sprite); }
    void ShowTarget(bool /*show*/) override {}
    engine::Task<bool> TriggerTargetReachedAnimation() override;
    // Plays "target_reached" on the first `checkpoint` stars, one every 80 ms.
    engine::Task<void> TriggerCheckpointReachedAnimation(int32_t checkpoint);

    static engine::Prefab Template();
};

}  // namespace game
