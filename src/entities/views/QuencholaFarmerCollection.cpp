/*
 * Keeps a floor's farmers at the wanted number and passes harvest, stop and skin requests on to
 * them. The first farmer is held by its own reference, and the container holds only the further
 * ones, so its child count is the number of copies. A harvest starts the first farmer at once and
 * leaves the rest to a coroutine, which a new harvest or a stop cancels. The stored skin is given
 * to copies made later.
 */
#include "entities/views/QuencholaFarmerCollection.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "entities/views/FarmingContainerAnimationController.h"
#include "entities/views/QuencholaFarmer.h"

namespace game {

// Brings the copies to count - 1 by removing or adding just the difference. A count of 4 means
// three copies: from five children, those at positions 4 and 3 go; from one child, farmers 2 and 3
// are added. A count of 0 or less still leaves the first farmer.
void QuencholaFarmerCollection::SetFarmerCount(int32_t count) {
    engine::GameObject* container = farmersContainer.get();
    QuencholaFarmer* first = initialQuencholaFarmer.get();
    if (!container) return;
    const int32_t further = std::max(count - 1, 0);
    // Runs from the end, so removing a child does not shift the ones still to be visited, and the
    // farmers with the highest numbers leave first.
    for (int32_t i = static_cast<int32_t>(container->ChildCount()) - 1; i >= further; --i) {
        engine::GameObject::Destroy(container->GetChild(static_cast<size_t>(i)));
    }
    if (!first) return;
    // The child at position i is farmer i + 1, since number 0 is the first farmer outside the
    // container.
    for (int32_t index = static_cast<int32_t>(container->ChildCount()) + 1; index <= further; ++index) {
        if (QuencholaFarmer* farmer = first->NewInstance(index, skin)) farmer->gameObject().SetParent(container, false);
    }
}

void QuencholaFarmerCollection::DoFarmerHarvestAnimation(float harvestSeconds, float walkBackSeconds, int32_t trees) {
    // A new walk replaces farmers still waiting to set out on the last one.
    StopAllCoroutines();
    // With no trees, waiting farmers have already been cancelled above, but those already walking
    // are not stopped.
    if (trees <= 0) return;
    if (QuencholaFarmer* first = initialQuencholaFarmer.get()) first->DoFarmerHarvestAnimation(harvestSeconds, walkBackSeconds, trees);
    if (farmersContainer && farmersContainer->ChildCount() > 0) {
        StartCoroutine(startFurtherFarmers(WeakSelf<QuencholaFarmerCollection>(), harvestSeconds, walkBackSeconds, trees));
    }
}

// Static and given a weak reference, so a suspended wait neither keeps the collection alive nor
// touches it after it is gone. The child at position i sets out about (i + 1) * 0.3 seconds after
// the first farmer, so position 2 starts at about 0.9.
engine::Task<void> QuencholaFarmerCollection::startFurtherFarmers(std::weak_ptr<QuencholaFarmerCollection> weak,
                                                                  float harvestSeconds, float walkBackSeconds,
                                                                  int32_t trees) {
    for (size_t i = 0;; ++i) {
        co_await engine::Delay(FARMER_START_DELAY_SECONDS);
        // Locked anew after each wait and released at the end of the round, before the next wait
        // begins.
        auto self = weak.lock();
        if (!self || self->IsDestroyed()) co_return;
        engine::GameObject* container = self->farmersContainer.get();
        // The count is read afresh each round, so farmers removed meanwhile are not reached and
        // those added before the end still set out.
        if (!container || i >= container->ChildCount()) co_return;
        if (auto* farmer = container->GetChild(i)->GetComponent<QuencholaFarmer>()) {
            farmer->DoFarmerHarvestAnimation(harvestSeconds, walkBackSeconds, trees);
        }
    }
}

void QuencholaFarmerCollection::StopFarmerHarvestAnimation() {
    // Farmers still waiting to set out stay home.
    StopAllCoroutines();
    if (QuencholaFarmer* first = initialQuencholaFarmer.get()) first->StopFarmerHarvestAnimation();
    engine::GameObject* container = farmersContainer.get();
    if (!container) return;
    for (size_t i = 0; i < container->ChildCount(); ++i) {
        if (auto* farmer = container->GetChild(i)->GetComponent<QuencholaFarmer>()) farmer->StopFarmerHarvestAnimation();
    }
}

void QuencholaFarmerCollection::InitSkin(WorldControlTypes::Skin newSkin) {
    // Remembered for SetFarmerCount, which would otherwise give new copies the earlier skin.
    skin = newSkin;
    std::vector<QuencholaFarmer*> farmers;
    if (QuencholaFarmer* first = initialQuencholaFarmer.get()) farmers.push_back(first);
    if (engine::GameObject* container = farmersContainer.get()) {
        for (size_t i = 0; i < container->ChildCount(); ++i) {
            if (auto* farmer = container->GetChild(i)->GetComponent<QuencholaFarmer>()) farmers.push_back(farmer);
        }
    }
    for (QuencholaFarmer* farmer : farmers) {
        if (auto* controller = farmer->animationController.get()) controller->InitSkin(newSkin);
    }
}

QuencholaFarmerCollection* QuencholaFarmerCollection::Build(engine::GameObject& object) {
    auto* collection = object.AddComponent<QuencholaFarmerCollection>();
    engine::GameObject* first = engine::GameObject::Instantiate(QuencholaFarmer::Template(), &object);
    first->SetName("InitialFarmer");
    // Its index stays at the default 0, which puts it at the start of the row when a harvest
    // begins.
    collection->initialQuencholaFarmer = first->GetComponent<QuencholaFarmer>();
    collection->farmersContainer = engine::GameObject::Create("Farmers", &object);
    return collection;
}

}  // namespace game
