#pragma once

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace engine {
class Animator;
class SkeletonAnimation;
}  // namespace engine

namespace game {

// The water feed of the blender: the pump-in figure the caves set off, the water flowing out into the
// blender, and the pipe.
class QuencholaWaterControl : public engine::Component {
public:
    static constexpr const char* PUMP_IN_ANIMATION = "animation";
    static constexpr const char* WATER_OUT_STATE = "FloatingAnimation";
    static constexpr float WATER_OUT_CLIP_SECONDS = 1.0f;
    static constexpr float PUMP_IN_SECONDS = 1.0f;

    engine::WeakRef<engine::GameObject> container;
    engine::WeakRef<engine::GameObject> waterFeeder;
    engine::WeakRef<engine::SkeletonAnimation> pumpInSkeletonAnimation;
    engine::WeakRef<engine::Animator> waterOutAnimator;
    engine::WeakRef<engine::GameObject> pipe;

    void DoWaterOutAnimation(float seconds);
    // The figure always plays its own length: the caves' pump cycles overlap.
    void DoPumpInAnimation(float seconds);
    engine::GameObject* GetWaterFeeder() const { return waterFeeder.get(); }
    void ShowPipe(bool show);
    void Show(bool show);

    static QuencholaWaterControl* Build(engine::GameObject& root);
};

}  // namespace game
