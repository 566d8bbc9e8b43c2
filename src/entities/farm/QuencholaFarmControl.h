#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/Animator.h"
#include "engine/ui/WeakRef.h"
#include "supervisors/SupervisorPersonControl.h"
#include "entities/farm/TreeControl.h"
#include "world/scene/ChainPartViews.h"

namespace game {

class GenericText;
class SimpleButton;

// The drink world's farm floor view: the build panel with its removal progress bar, the status and
// farmer buttons, the supervisor figure, the workers, the three tree views, the level, layer and
// stock texts and the fruit box animator, with one object per floor look. It holds no game state;
// the floor handler and its build slot push into it.
// Still lacks: the themed farmers (their walk and harvest animations), the box-emptying sequence,
// the backgrounds' colours and decorations per layer, the skinners and the notification badge,
// which come with the floor's themed animations.
class QuencholaFarmControl : public FarmControl {
public:
    // Fills the view's object with its children; called once by the scene's builder.
    static QuencholaFarmControl* Build(engine::GameObject& root);

    engine::WeakRef<engine::GameObject> addFarmObject;
    engine::WeakRef<engine::GameObject> basicFarmObject;
    engine::WeakRef<engine::GameObject> barrierFarmObject;
    engine::WeakRef<BuildControl> buildControl;
    engine::WeakRef<SimpleButton> statusButton;
    engine::WeakRef<SimpleButton> farmerButton;
    engine::WeakRef<SupervisorPersonControl> supervisorPerson;
    engine::WeakRef<GenericText> levelCountText;
    engine::WeakRef<GenericText> layernumberText;
    engine::WeakRef<GenericText> boxText;
    engine::WeakRef<engine::Animator> farmBoxAnimator;
    // The farmers (with their button), shown once the floor has a tree.
    engine::WeakRef<engine::GameObject> workerObject;
    std::array<engine::WeakRef<TreeControl>, 3> trees;
    BuildControl::BuildMode floorMode = BuildControl::BuildMode::NotExisting;
    int32_t layerNumber = 0;
    bool fruitsAvailable = false;
    int32_t notificationCount = 0;
    int32_t farmerCount = 0;
    // Whether the farmers are out harvesting, and the times of the last harvest walk.
    bool farmersHarvesting = false;
    float harvestSeconds = 0;
    float walkSeconds = 0;

    FarmControl* NewInstance(const engine::Vector3& position, WorldControlTypes::Skin newSkin) override;
    bool IsInitialized() const override { return initialized; }
    void SetFloorMode(BuildControl::BuildMode mode) override;
    void SetLevelCounter(int32_t level) override;
    void SetNotificationCounter(int32_t count) override { notificationCount = count; }
    void SetLayerNumber(int32_t number) override;
    void SetFruitStockText(const GigaNumber& stock) override;
    void SetFarmerCount(int32_t count) override { farmerCount = count; }
    void DoFarmerHarvestAnimation(float harvest, float walk, int32_t trees) override;
    void StopFarmerHarvestAnimation() override { farmersHarvesting = false; }
    BuildControl* GetBuildControl() const override { return buildControl.get(); }
    GenericButton* GetWorkerButton() const override;
    GenericButton* GetStatusButton() const override;
    SupervisorPersonControl* GetSupervisorPerson() const override { return supervisorPerson.get(); }
    TreeControl* GetTreeControl(int32_t slot) const override;
    engine::GameObject* GetWorkerObject() const override { return workerObject.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    bool initialized = false;
};

}  // namespace game
