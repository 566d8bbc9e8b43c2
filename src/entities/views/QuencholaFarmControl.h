#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/Animator.h"
#include "engine/ui/WeakRef.h"
#include "supervisors/views/SupervisorPersonControl.h"
#include "entities/views/TreeControl.h"
#include "world/views/ChainPartViews.h"

namespace game {

class GenericText;
class NotificationControl;
class PrincipalSkinner;
class PrincipalSkinnerBase;
class QuencholaFarmBackground;
class QuencholaFarmerCollection;
class SimpleButton;

// The drink world's farm floor view: the build panel with its removal progress bar, the status and
// farmer buttons, the supervisor figure, the farmers, the three tree views, the level, layer and
// stock texts, the fruit box, the backgrounds coloured by depth and the decorations that grow with
// the floor number, with one object per floor look. It holds no game state; the floor handler and
// its build slot push into it.
class QuencholaFarmControl : public FarmControl {
public:
    // Animator parameters of the fruit box.
    static constexpr const char* FRUITS_AVAILABLE = "fruitsAvailable";
    static constexpr const char* COLLECT_FRUITS = "collectFruits";
    static constexpr const char* SPEED = "speed";
    // Clip lengths of the fruit box at speed 1.
    static constexpr float emptyBoxAnimationDuration = 1.6667f;
    static constexpr float refillBoxAnimationDuration = 1.5f;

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
    engine::WeakRef<NotificationControl> updateNotification;
    // The farmers (with their button), shown once the floor has a tree.
    engine::WeakRef<QuencholaFarmerCollection> farmerCollection;
    std::array<engine::WeakRef<TreeControl>, 3> trees;
    // Floor n shows the first n + 1 fruit decorations and the first n / 3 + 1 flowers.
    std::vector<engine::WeakRef<engine::GameObject>> glimberrys;
    std::vector<engine::WeakRef<engine::GameObject>> flowers;
    engine::WeakRef<QuencholaFarmBackground> farmBackgroundRegularMode;
    engine::WeakRef<QuencholaFarmBackground> farmBackgroundAddMode;
    engine::WeakRef<QuencholaFarmBackground> farmBackgroundBarrierMode;
    engine::WeakRef<engine::Animator> farmBoxAnimator;
    engine::WeakRef<PrincipalSkinnerBase> farmCountSkinner;
    engine::WeakRef<PrincipalSkinner> farmBox;
    BuildControl::BuildMode floorMode = BuildControl::BuildMode::NotExisting;
    int32_t layerNumber = 0;
    bool fruitsAvailable = false;

    void InitSkin(WorldControlTypes::Skin newSkin) override;
    FarmControl* NewInstance(const engine::Vector3& position, WorldControlTypes::Skin newSkin) override;
    bool IsInitialized() const override { return initialized; }
    void SetFloorMode(BuildControl::BuildMode mode) override;
    void SetLevelCounter(int32_t level) override;
    void SetNotificationCounter(int32_t count) override;
    void SetLayerNumber(int32_t number) override;
    void SetFruitStockText(const GigaNumber& stock) override;
    void DoCollectFruitAnimation(float seconds) override;
    void SetFarmerCount(int32_t count) override;
    void DoFarmerHarvestAnimation(float harvestSeconds, float walkBackSeconds, int32_t treeCount) override;
    void StopFarmerHarvestAnimation() override;
    BuildControl* GetBuildControl() const override { return buildControl.get(); }
    GenericButton* GetWorkerButton() const override;
    GenericButton* GetStatusButton() const override;
    SupervisorPersonControl* GetSupervisorPerson() const override { return supervisorPerson.get(); }
    TreeControl* GetTreeControl(int32_t slot) const override;
    engine::GameObject* GetWorkerObject() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool initialized = false;
};

}  // namespace game
