#include "entities/views/QuencholaGateAnimationControl.h"

#include "engine/ui/Renderer.h"
#include "engine/ui/Sprite.h"

namespace game {

void QuencholaGateAnimationControl::DoOpen(float seconds) {
    if (engine::Animator* animator = gateAnimator.get()) {
        animator->SetSpeed(seconds);
        animator->Play(GATE_OPENING);
    }
}

void QuencholaGateAnimationControl::DoClose(float seconds) {
    if (engine::Animator* animator = gateAnimator.get()) {
        animator->SetSpeed(gateClosingAnimationDelay * seconds);
        animator->Play(GATE_CLOSING);
    }
}

QuencholaGateAnimationControl* QuencholaGateAnimationControl::Build(engine::GameObject& object) {
    auto* gate = object.AddComponent<QuencholaGateAnimationControl>();
    engine::GameObject* bar = engine::GameObject::Create("GateBar", &object);
    // Small and low enough that, turned up about its hinge, it stays inside its own row: the floor
    // above starts less than half a unit over the gate.
    bar->transform().localScale = {BAR_SCALE, BAR_SCALE, 1};
    bar->transform().localPosition = {BAR_SCALE / 2 - 0.5f, BAR_Y, 0};
    bar->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprites::Load("Transport/gate_bar");
    auto* animator = bar->AddComponent<engine::Animator>();
    animator->AddState("gate_bar_idle", 1, 0, true);
    animator->AddState(GATE_OPENING, gateAnimationDuration);
    animator->AddState(GATE_CLOSING, gateAnimationDuration);
    animator->keepAnimatorStateOnDisable = true;
    gate->gateAnimator = animator;
    return gate;
}

}  // namespace game
