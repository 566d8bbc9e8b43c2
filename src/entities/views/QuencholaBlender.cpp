/*
 * Drives two animators: one mixes inside the blender, the other pours the drink out. Build puts
 * both, along with the pipe, below one container, so hiding that hides the whole machine. SetSkin
 * remembers the skin and gives its number to the pipe and the blender animator; DoMixingAnimation
 * sends it again before it fires the trigger.
 */
#include "entities/views/QuencholaBlender.h"

#include "engine/Log.h"
#include "engine/ui/Animator.h"
#include "entities/views/AnimationSpeed.h"
#include "entities/views/ViewSprites.h"
#include "ui/views/widgets/PrincipalSkinner.h"

namespace game {

void QuencholaBlender::SetSkin(WorldControlTypes::Skin newSkin) {
    skin = newSkin;
    if (PrincipalSkinner* skinner = pipeSkinner.get()) skinner->ShowSkin(static_cast<int>(skin));
    if (engine::Animator* animator = blenderAnimator.get()) animator->SetInteger("glimberryFruitId", static_cast<int>(skin));
}

void QuencholaBlender::DoMixingAnimation(float seconds) {
    engine::Animator* animator = blenderAnimator.get();
    if (!animator) return;
    // The parameters go in before the trigger, so the mixing state is entered with the current
    // fruit.
    animator->SetInteger("glimberryFruitId", static_cast<int>(skin));
    animator->SetFloat("speed", SpeedFor(blendAnimationDuration, seconds));
    animator->SetTrigger("startMixing");
}

void QuencholaBlender::DoQuencholaOutAnimation(float seconds) {
    engine::Animator* animator = quencholaOutAnimator.get();
    if (!animator || !animator->HasState(QUENCHOLA_OUT_STATE)) {
        // The pour is decoration: a scene without it still sells.
        engine::Log::Warning("POTENTIAL ERROR");
        return;
    }
    animator->SetSpeed(SpeedFor(QUENCHOLA_OUT_CLIP_SECONDS, seconds));
    animator->Play(QUENCHOLA_OUT_STATE);
}

QuencholaBlender* QuencholaBlender::Build(engine::GameObject& root) {
    auto* blender = root.AddComponent<QuencholaBlender>();
    engine::GameObject* container = engine::GameObject::Create("Container", &root);
    blender->container = container;
    views::AddSprite(*container, "Factory/blender", {0.35f, 0.45f}, {0.85f, 0.85f, 0.95f, 1});
    auto* animator = container->AddComponent<engine::Animator>();
    animator->AddState(IDLE_STATE, 1.0f, 0, true);
    // This state's length and blendAnimationDuration, which DoMixingAnimation scales from, start
    // from the same constant and must stay equal.
    animator->AddState(MIXING_STATE, BLEND_ANIMATION_DURATION);
    // The trigger enters mixing and the exit transition leads back to idle, so no call is needed
    // to end a mix.
    animator->AddTriggerTransition("", "startMixing", MIXING_STATE);
    animator->AddExitTransition(MIXING_STATE, IDLE_STATE);
    blender->blenderAnimator = animator;
    engine::GameObject* out = engine::GameObject::Create("QuencholaOut", container);
    out->transform().localPosition = {0.3f, -0.15f, 0};
    auto* outAnimator = out->AddComponent<engine::Animator>();
    outAnimator->AddState(QUENCHOLA_OUT_STATE, QUENCHOLA_OUT_CLIP_SECONDS);
    blender->quencholaOutAnimator = outAnimator;
    engine::GameObject* pipe = engine::GameObject::Create("Pipe", container);
    pipe->transform().localPosition = {0.3f, -0.1f, 0};
    // The sprite numbered 0 is shown until SetSkin picks another with the same prefix.
    engine::SpriteRenderer* pipeSlot = views::AddSprite(*pipe, "Factory/blender_pipe_0", {0.2f, 0.05f});
    blender->pipeSkinner = views::AddSkinner(*pipe, pipeSlot, "Factory/blender_pipe_");
    blender->pipe = pipe;
    return blender;
}

}  // namespace game
