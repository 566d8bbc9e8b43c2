/*
 * Makes copies of a farmer and turns a floor's harvest and walk-back seconds into the speeds of
 * its path animator. A copy receives its skin, index and drawing order in NewInstance; the index
 * later decides where it stands when a harvest starts. The template puts the farmer, its path
 * animator and its sorting order on one root, with the figure as a child.
 */
#include "entities/views/QuencholaFarmer.h"

#include "entities/views/FarmingContainerAnimationController.h"
#include "entities/views/QuencholaFarmerAnimation.h"
#include "ui/views/widgets/BaseSortingOrder.h"
#include "ui/views/widgets/PrefabSource.h"

namespace game {

// Called on the farmer to be copied, which itself stays unchanged. Returns null if cloning fails.
// The order is negative for further farmers: index 2 gives -60, behind index 1 at -30.
QuencholaFarmer* QuencholaFarmer::NewInstance(int32_t index, WorldControlTypes::Skin skin) {
    auto* copy = PrefabSource::Clone<QuencholaFarmer>(*this);
    if (!copy) return nullptr;
    if (auto* controller = copy->animationController.get()) controller->InitSkin(skin);
    copy->gameObject().SetActive(true);
    copy->farmerIndex = index;
    if (auto* order = copy->sortingOrder.get()) order->SetOrder(index * SORTING_ORDER_STEP);
    return copy;
}

// The guard on trees comes before the divisions by their number, and with no trees even the
// position is left alone.
void QuencholaFarmer::DoFarmerHarvestAnimation(float harvestSeconds, float walkBackSeconds, int32_t trees) {
    // The step times are shares of the times per tree.
    if (trees <= 0) return;
    transform().localPosition = {static_cast<float>(farmerIndex) * FARMER_SPACING, 0, 0};
    const float t = static_cast<float>(trees);
    // Half of each time is spent tree by tree, the other half in one piece. With 12 harvest
    // seconds, 6 walk-back seconds and 3 trees, a harvest step takes 2 and a walk step 1;
    // unloading takes 2 * 3 = 6 and the way back 1 * 3 = 3. The sums are 3 * 2 + 6 = 12 and 3 * 1
    // + 3 = 6 again.
    const float harvestStep = harvestSeconds / (2 * t);
    const float walkStep = walkBackSeconds / (2 * t);
    if (auto* controller = animationController.get()) {
        // The controller is handed the step seconds themselves, while the path animator below gets
        // their reciprocals.
        controller->wakingSpeed = walkStep;
        controller->unloadSpeed = harvestStep * t;
    }
    engine::Animator* path = farmerPathAnimator.get();
    if (!path) return;
    path->SetInteger(TREES, trees);
    // A longer step means a slower clip: in the example above, harvesting runs at 1 / 2 and
    // unloading at 1 / 6.
    path->SetFloat(WALKING_SPEED, 1 / walkStep);
    path->SetFloat(WALK_BACK_SPEED, 1 / (walkStep * t));
    path->SetFloat(HARVEST_SPEED, 1 / harvestStep);
    path->SetFloat(UNLOAD_SPEED, 1 / (harvestStep * t));
    path->SetBool(OPERATE, true);
    path->Play(PATH_STATE, 0, 0.0f);
}

void QuencholaFarmer::StopFarmerHarvestAnimation() {
    // Only clears the flag; the position and the speeds stay as the last harvest set them.
    if (engine::Animator* path = farmerPathAnimator.get()) path->SetBool(OPERATE, false);
}

engine::Prefab QuencholaFarmer::Template() {
    return PrefabSource::Make("QuencholaFarmer", [](engine::GameObject& root) {
        auto* farmer = root.AddComponent<QuencholaFarmer>();
        auto* path = root.AddComponent<engine::Animator>();
        // Still lacks: the path clip with its key frames (walk to each tree, harvest, walk back,
        // unload), which raise the figure's events; it comes with the floor's art.
        path->AddState(PATH_STATE, 1, 0, true);
        path->keepAnimatorStateOnDisable = true;
        farmer->farmerPathAnimator = path;
        engine::GameObject* figure = engine::GameObject::Create("Figure", &root);
        farmer->animationController = FarmingContainerAnimationController::Build(*figure);
        QuencholaFarmerAnimation::Build(*engine::GameObject::Create("Skeleton", figure));
        farmer->sortingOrder = root.AddComponent<BaseSortingOrder>();
    });
}

}  // namespace game
