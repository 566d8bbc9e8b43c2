#pragma once

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/WeakRef.h"
#include "world/scene/WorldControlTypes.h"

namespace game {

class BaseSortingOrder;
class FarmingContainerAnimationController;

// One farmer of a floor: its path animator walks it to the trees and back at speeds made from the
// floor's harvest and walk-back times; the figure on it follows the path's key frames.
class QuencholaFarmer : public engine::Component {
public:
    // The path animator's parameters.
    static constexpr const char* TREES = "trees";
    static constexpr const char* WALKING_SPEED = "walking_speed";
    static constexpr const char* WALK_BACK_SPEED = "walk_back_speed";
    static constexpr const char* HARVEST_SPEED = "harvest_speed";
    static constexpr const char* UNLOAD_SPEED = "unload_speed";
    static constexpr const char* OPERATE = "operate";
    // The path's state; each harvest starts it again, so its time is the time into the trip.
    static constexpr const char* PATH_STATE = "FarmerPath";
    // Each further farmer stands this far behind the previous one, and draws this much further back.
    static constexpr float FARMER_SPACING = 0.5f;
    static constexpr int SORTING_ORDER_STEP = -30;

    engine::WeakRef<engine::Animator> farmerPathAnimator;
    engine::WeakRef<FarmingContainerAnimationController> animationController;
    int32_t farmerIndex = 0;
    engine::WeakRef<BaseSortingOrder> sortingOrder;

    // A copy of this farmer, active and skinned, as farmer number `index`; the caller parents it.
    QuencholaFarmer* NewInstance(int32_t index, WorldControlTypes::Skin skin);
    // A floor without trees has nothing to walk to: its farmers stay where they are.
    void DoFarmerHarvestAnimation(float harvestSeconds, float walkBackSeconds, int32_t trees);
    void StopFarmerHarvestAnimation();

    static engine::Prefab Template();
};

}  // namespace game
