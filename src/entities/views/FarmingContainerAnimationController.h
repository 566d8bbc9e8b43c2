#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"
#include "engine/ui/Animator.h"
#include "engine/ui/WeakRef.h"
#include "world/views/ChainPartViews.h"

namespace game {

class PrincipalSkinner;

// The farmer figure with its wheelbarrow: the key frames of the farmer's walk along the floor raise
// its events, and each event plays the figure's state at a speed that fits the walk's step times.
class FarmingContainerAnimationController : public Skinnable {
public:
    enum class AnimationEvent : int32_t {
        IDLE = 0,
        START_WALKING = 1,
        START_HARVEST = 2,
        WALK_TO_NEXT_TREE = 3,
        CONTINUE_HARVEST = 4,
        WALKING_BACK = 5,
        UNLOADING = 6
    };
    // The figure animator's states.
    static constexpr const char* FARMER_IDLE = "FarmerIdle";
    static constexpr const char* FARMER_WALK_EMPTY = "FarmerWalkEmpty";
    static constexpr const char* FRUIT_FALL_WHEELBARROW_EMPTY = "FruitFallWheelbarrowEmpty";
    static constexpr const char* FARMER_WALK = "FarmerWalk";
    static constexpr const char* FRUIT_FALL_WHEELBARROW = "FruitFallWheelbarrow";
    static constexpr const char* FARMER_UNLOADING = "FarmerUnloading";

    engine::WeakRef<engine::Animator> farmerAnimator;
    engine::WeakRef<PrincipalSkinner> flameSkinner;
    engine::WeakRef<PrincipalSkinner> fruitSkinner;
    // Seconds of one walking step and of the unloading.
    float wakingSpeed = 1;
    float unloadSpeed = 1;

    void TriggerEvent(AnimationEvent animationEvent);
    // Only the fruit in the wheelbarrow changes with the skin.
    void InitSkin(WorldControlTypes::Skin newSkin) override;

    // Adds the figure's animator, sprites and skinners to the object.
    static FarmingContainerAnimationController* Build(engine::GameObject& object);
};

template <>
struct EnumNames<FarmingContainerAnimationController::AnimationEvent> {
    using E = FarmingContainerAnimationController::AnimationEvent;
    static constexpr EnumEntry<E> entries[] = {
        {E::IDLE, "IDLE"},
        {E::START_WALKING, "START_WALKING"},
        {E::START_HARVEST, "START_HARVEST"},
        {E::WALK_TO_NEXT_TREE, "WALK_TO_NEXT_TREE"},
        {E::CONTINUE_HARVEST, "CONTINUE_HARVEST"},
        {E::WALKING_BACK, "WALKING_BACK"},
        {E::UNLOADING, "UNLOADING"},
    };
};

}  // namespace game
