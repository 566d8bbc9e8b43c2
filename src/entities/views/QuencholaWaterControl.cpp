/*
 * Builds the blender's water feed and plays its two animations. Build registers each clip under
 * the same constant that the Do methods play later, so the names have to stay shared. The pipe
 * hangs on the root beside the container, not inside it, so Show switches the feeder and the
 * outflow but leaves the pipe to ShowPipe.
 */
#include "entities/views/QuencholaWaterControl.h"

#include "engine/ui/Animator.h"
#include "engine/ui/SkeletonAnimation.h"
#include "entities/views/AnimationSpeed.h"
#include "entities/views/ViewSprites.h"

namespace game {

void QuencholaWaterControl::DoWaterOutAnimation(float seconds) {
    if (engine::Animator* animator = waterOutAnimator.get()) {
        // The speed is set again on each call because the wanted seconds can differ; it fits the
        // one-second clip to them.
        animator->SetSpeed(SpeedFor(WATER_OUT_CLIP_SECONDS, seconds));
        animator->Play(WATER_OUT_STATE);
    }
}

void QuencholaWaterControl::DoPumpInAnimation(float /*seconds*/) {
    if (engine::SkeletonAnimation* figure = pumpInSkeletonAnimation.get()) {
        figure->SetAnimation(0, PUMP_IN_ANIMATION, false);
    }
}

void QuencholaWaterControl::ShowPipe(bool show) { views::SetActive(pipe, show); }
void QuencholaWaterControl::Show(bool show) { views::SetActive(container, show); }

QuencholaWaterControl* QuencholaWaterControl::Build(engine::GameObject& root) {
    auto* water = root.AddComponent<QuencholaWaterControl>();
    engine::GameObject* container = engine::GameObject::Create("Container", &root);
    water->container = container;
    engine::GameObject* feeder = engine::GameObject::Create("WaterFeeder", container);
    water->waterFeeder = feeder;
    views::AddSprite(*feeder, "Factory/water_feeder", {0.3f, 0.25f}, {0.55f, 0.8f, 1, 1});
    // The figure sits on the feeder object itself, next to its sprite, so both are shown, hidden
    // and moved together.
    auto* pumpIn = feeder->AddComponent<engine::SkeletonAnimation>();
    pumpIn->DefineAnimation(PUMP_IN_ANIMATION, PUMP_IN_SECONDS);
    pumpIn->size = {0.3f, 0.25f};
    water->pumpInSkeletonAnimation = pumpIn;
    engine::GameObject* out = engine::GameObject::Create("WaterOut", container);
    out->transform().localPosition = {0, -0.15f, 0};
    auto* outAnimator = out->AddComponent<engine::Animator>();
    outAnimator->AddState(WATER_OUT_STATE, WATER_OUT_CLIP_SECONDS);
    water->waterOutAnimator = outAnimator;
    engine::GameObject* pipe = engine::GameObject::Create("Pipe", &root);
    pipe->transform().localPosition = {0.3f, -0.05f, 0};
    views::AddSprite(*pipe, "Factory/water_pipe", {0.3f, 0.05f}, {0.55f, 0.8f, 1, 1});
    water->pipe = pipe;
    return water;
}

}  // namespace game
