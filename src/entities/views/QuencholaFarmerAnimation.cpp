/*
 * Translates event names into skeleton animations and shows or hides the fruit box to match. Names
 * are ignored until Start has run and again after destruction. The speed is read when an event
 * arrives, so a new value takes effect with the next farming or transport event, not on a clip
 * already playing.
 */
#include "entities/views/QuencholaFarmerAnimation.h"

#include "world/views/AnimationPerformanceFix.h"

namespace game {

void QuencholaFarmerAnimation::Start() {
    isActivated = true;
    showBox(false);
}

void QuencholaFarmerAnimation::showBox(bool show) {
    if (engine::GameObject* box = glimberryBox.get()) box->SetActive(show);
}

// Names are compared by content, and an unknown one changes neither the animation nor the box.
void QuencholaFarmerAnimation::SetFarmerAnimation(std::string_view name) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!isActivated || !skeleton) return;
    // Hands back the track entry so that a caller can adjust that one run; the looping animations
    // leave it alone.
    const auto play = [skeleton](const char* animation, bool loop) { return skeleton->SetAnimation(0, animation, loop); };
    if (name == IDLE) {
        showBox(false);
        play(ANIMATION_IDLE, true);
    } else if (name == WALK_WITHOUT_GLIMBERRYS) {
        showBox(false);
        play(ANIMATION_WALK, true);
    } else if (name == WALK_WITH_GLIMBERRYS) {
        showBox(false);
        play(ANIMATION_WALK_WITH_GLIMBERRYS, true);
    } else if (name == STOP_AFTER_WALK) {
        showBox(false);
        play(ANIMATION_IDLE_WITH_GLIMBERRYS, true);
    } else if (name == STOP_AND_FARM) {
        showBox(false);
        // Farming plays once instead of looping. At speed 1 its time scale is 7.5 * 2.25 = 16.875.
        if (auto* entry = play(ANIMATION_GLIMBERRYS_WITH_IDLE, false)) entry->timeScale = speed * CLIP_RATE * FARM_RATE;
    } else if (name == TRANSPORT_GLIMBERRYS) {
        play(ANIMATION_IDLE, true);
        // The animator sits on the box itself, so the box is switched on before its state is
        // played. At speed 1 it runs at 7.5 * 1.1 = 8.25.
        showBox(true);
        if (engine::Animator* box = glimberryBoxAnimator.get()) {
            box->SetSpeed(speed * CLIP_RATE * BOX_RATE);
            box->Play(BOX_TRANSPORT_STATE);
        }
    } else if (name == TRANSPORT_GLIMBERRYS_FINISHED) {
        // The skeleton goes on with the idle loop begun by the transport event.
        showBox(false);
    }
}

QuencholaFarmerAnimation* QuencholaFarmerAnimation::Build(engine::GameObject& object) {
    auto* skeleton = object.AddComponent<engine::SkeletonAnimation>();
    for (const char* animation : {ANIMATION_IDLE, ANIMATION_WALK, ANIMATION_WALK_WITH_GLIMBERRYS,
                                  ANIMATION_IDLE_WITH_GLIMBERRYS, ANIMATION_GLIMBERRYS_WITH_IDLE}) {
        skeleton->DefineAnimation(animation, 1);
    }
    // A farmer walks only where a player can see it.
    object.AddComponent<AnimationPerformanceFix>()->Reset();
    auto* figure = object.AddComponent<QuencholaFarmerAnimation>();
    figure->skeletonAnimation = skeleton;
    // The box is a child of the skeleton's object and is not hidden here; Start does that.
    engine::GameObject* box = engine::GameObject::Create("GlimberryBox", &object);
    auto* boxAnimator = box->AddComponent<engine::Animator>();
    boxAnimator->AddState(BOX_TRANSPORT_STATE, 1);
    figure->glimberryBox = box;
    figure->glimberryBoxAnimator = boxAnimator;
    return figure;
}

}  // namespace game
