#pragma once

#include <cstdint>

#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "world/views/ChainPartViews.h"

namespace game {

class QuencholaFarmer;

// The farmers of a floor: the first one always stands there, the further ones are copies of it kept
// under a container, one per further worker. They set out one after another.
class QuencholaFarmerCollection : public Skinnable {
public:
    // Between two farmers setting out.
    static constexpr double FARMER_START_DELAY_SECONDS = 0.3;

    engine::WeakRef<QuencholaFarmer> initialQuencholaFarmer;
    engine::WeakRef<engine::GameObject> farmersContainer;

    void SetFarmerCount(int32_t count);
    void DoFarmerHarvestAnimation(float harvestSeconds, float walkBackSeconds, int32_t trees);
    void StopFarmerHarvestAnimation();
    void InitSkin(WorldControlTypes::Skin newSkin) override;

    // Adds the first farmer and the container to the object.
    static QuencholaFarmerCollection* Build(engine::GameObject& object);

private:
    static engine::Task<void> startFurtherFarmers(std::weak_ptr<QuencholaFarmerCollection> weak, float harvestSeconds,
                                                  float walkBackSeconds, int32_t trees);
};

}  // namespace game
