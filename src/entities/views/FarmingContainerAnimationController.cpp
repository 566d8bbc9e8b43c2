/*
 * Turns walk events into animator states with a matching speed, and assembles the figure they play
 * on. Build adds the animator, registers the states TriggerEvent names and hands the animator and
 * both skinners to the controller, so it has to run before events or skins have an effect.
 * InitSkin works independently of the events, through the fruit skinner.
 */
#include "entities/views/FarmingContainerAnimationController.h"

#include <string>

#include "engine/ui/Renderer.h"
#include "engine/ui/Sprite.h"
#include "ui/views/widgets/PrincipalSkinner.h"

namespace game {

void FarmingContainerAnimationController::TriggerEvent(AnimationEvent animationEvent) {
    engine::Animator* animator = farmerAnimator.get();
    if (!animator) return;
    using E = AnimationEvent;
    // Speed 1 and the idle state are the defaults. The speed is set again on each event, so a
    // harvest after a fast walk returns to 1.
    float speed = 1;
    const char* state = FARMER_IDLE;
    switch (animationEvent) {
        case E::IDLE:
            break;
        case E::START_WALKING:
            state = FARMER_WALK_EMPTY;
            // The walk clip has length 1 and covers two steps: with steps of 0.25 seconds the
            // speed is 0.5 / 0.25 = 2, so the clip lasts half a second. wakingSpeed is a divisor
            // and must be above zero.
            speed = 0.5f / wakingSpeed;
            break;
        case E::START_HARVEST:
            state = FRUIT_FALL_WHEELBARROW_EMPTY;
            break;
        case E::WALK_TO_NEXT_TREE:
        case E::WALKING_BACK:
            state = FARMER_WALK;
            speed = 0.5f / wakingSpeed;
            break;
        case E::CONTINUE_HARVEST:
            state = FRUIT_FALL_WHEELBARROW;
            break;
        case E::UNLOADING:
            state = FARMER_UNLOADING;
            // An unloading of 2 seconds plays the clip of length 1 at half speed; zero is not a
            // valid duration.
            speed = 1 / unloadSpeed;
            break;
    }
    animator->SetSpeed(speed);
    animator->Play(state);
}

void FarmingContainerAnimationController::InitSkin(WorldControlTypes::Skin newSkin) {
    skin = newSkin;
    if (PrincipalSkinner* skinner = fruitSkinner.get()) skinner->ShowSkin(static_cast<int>(newSkin));
}

FarmingContainerAnimationController* FarmingContainerAnimationController::Build(engine::GameObject& object) {
    auto* controller = object.AddComponent<FarmingContainerAnimationController>();
    auto* animator = object.AddComponent<engine::Animator>();
    animator->AddState(FARMER_IDLE, 1, 0, true);
    animator->AddState(FARMER_WALK_EMPTY, 1, 0, true);
    animator->AddState(FRUIT_FALL_WHEELBARROW_EMPTY, 1);
    animator->AddState(FARMER_WALK, 1, 0, true);
    animator->AddState(FRUIT_FALL_WHEELBARROW, 1);
    animator->AddState(FARMER_UNLOADING, 1);
    animator->keepAnimatorStateOnDisable = true;
    controller->farmerAnimator = animator;

    const auto addSprite = [](engine::GameObject& parent, const std::string& name, const std::string& path) {
        engine::GameObject* o = engine::GameObject::Create(name, &parent);
        auto* renderer = o->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::Sprites::Load(path);
        return renderer;
    };
    addSprite(object, "Farmer", "Farmers/farmer");
    engine::SpriteRenderer* fruit = addSprite(object, "Fruit", "Farmers/fruit_0");
    auto* fruitSkins = fruit->gameObject().AddComponent<PrincipalSkinner>();
    fruitSkins->spriteSlots = {fruit};
    // Skin number i picks the sprite fruit_i, matching the cast in InitSkin; numbers 0 to 4 are
    // covered.
    for (int i = 0; i < 5; ++i) {
        fruitSkins->skinList.push_back("fruit_" + std::to_string(i));
        fruitSkins->skinAssignments.push_back({i, {engine::Sprites::Load("Farmers/fruit_" + std::to_string(i))}});
    }
    controller->fruitSkinner = fruitSkins;
    engine::SpriteRenderer* flame = addSprite(object, "Flame", "Farmers/flame_off");
    auto* flameSkins = flame->gameObject().AddComponent<PrincipalSkinner>();
    flameSkins->spriteSlots = {flame};
    flameSkins->skinList = {"off", "burning"};
    flameSkins->skinAssignments = {{0, {engine::Sprites::Load("Farmers/flame_off")}},
                                   {1, {engine::Sprites::Load("Farmers/flame_on")}}};
    controller->flameSkinner = flameSkins;
    return controller;
}

}  // namespace game
