#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/WeakRef.h"

namespace game {

// The skeletal farmer: the key frames of its walk name what it does next, and it plays the matching
// animation on track 0, showing the fruit box only while it carries the harvest away.
class QuencholaFarmerAnimation : public engine::Component {
public:
    // The event names the walk's key frames pass.
    static constexpr const char* IDLE = "IDLE";
    static constexpr const char* WALK_WITHOUT_GLIMBERRYS = "WALK_WITHOUT_GLIMBERRYS";
    static constexpr const char* WALK_WITH_GLIMBERRYS = "WALK_WITH_GLIMBERRYS";
    static constexpr const char* STOP_AFTER_WALK = "STOP_AFTER_WALK";
    static constexpr const char* STOP_AND_FARM = "STOP_AND_FARM";
    static constexpr const char* TRANSPORT_GLIMBERRYS = "TRANSPORT_GLIMBERRYS";
    static constexpr const char* TRANSPORT_GLIMBERRYS_FINISHED = "TRANSPORT_GLIMBERRYS_FINISHED";
    // The skeleton's animations and the box's state.
    static constexpr const char* ANIMATION_IDLE = "idle";
    static constexpr const char* ANIMATION_WALK = "walk";
    static constexpr const char* ANIMATION_WALK_WITH_GLIMBERRYS = "walk_with_glimberrys";
    static constexpr const char* ANIMATION_IDLE_WITH_GLIMBERRYS = "idle_with_glimberrys";
    static constexpr const char* ANIMATION_GLIMBERRYS_WITH_IDLE = "glimberrys_with_idle";
    static constexpr const char* BOX_TRANSPORT_STATE = "GlimberryBoxTransport";
    // The clips were drawn for these rates at speed 1.
    static constexpr float CLIP_RATE = 7.5f;
    static constexpr float FARM_RATE = 2.25f;
    static constexpr float BOX_RATE = 1.1f;

    engine::WeakRef<engine::SkeletonAnimation> skeletonAnimation;
    engine::WeakRef<engine::Animator> glimberryBoxAnimator;
    engine::WeakRef<engine::GameObject> glimberryBox;
    bool isActivated = false;
    float speed = 1;

    void SetFarmerAnimation(std::string_view name);
    void SetAnimationSpeed(float value) { speed = value; }

    // Adds the skeleton and the fruit box to the object.
    static QuencholaFarmerAnimation* Build(engine::GameObject& object);

protected:
    void Start() override;
    void OnDestroy() override { isActivated = false; }

private:
    void showBox(bool show);
};

}  // namespace game
