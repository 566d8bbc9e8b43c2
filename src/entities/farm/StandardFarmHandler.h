#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "chain/BuildTypes.h"
#include "chain/GenericFarm.h"
#include "chain/GenericParameter.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "engine/ui/WeakRef.h"
#include "entities/farm/TreeHandler.h"
#include "world/views/ChainPartViews.h"
#include "core/values/PcIdCore.h"

namespace game {

class FloorManager;
class SupervisorCohortControl;

// One floor's state: its fruit stock and its harvest parameters.
class StandardFarmModel : public GenericFarmModel {
public:
    static constexpr int32_t MAX_TREE_NUMBER = 3;

    StandardFarmModel(const std::string& key, BuildTypes::BuildMode mode, int32_t entityNumber, const PcId& pcId,
                      const TreeHandler& trees);

    void Load() override;
    void StartWorker() override;
    void UpdateBoostedPerformance() override;
    void UpdateUpgradableParameters() override;
    // The harvest and walking times take the time boosts; the volume boost keeps the tree factor.
    void AddBoostParameters(SupervisorBoostParameters& parameters) override;
    void updatePerformance(bool) { UpdatePerformance(); }
    void updateWalkingSpeed();
    void updateHarvestSpeed();
    static int32_t GetMaxTreeNumber() { return MAX_TREE_NUMBER; }

    // Saved; the transport takes from it.
    LargeNumberFromSavegame stock;
    std::unique_ptr<IntUpgradableParameter> numberOfWorkers;
    std::unique_ptr<FloatUpgradableParameter> timePerHarvest;
    std::unique_ptr<GigaUpgradableParameter> harvestSpeed;
    std::unique_ptr<FloatUpgradableParameter> walkingTime;
    std::unique_ptr<FloatUpgradableParameter> walkingSpeed;
    std::unique_ptr<GigaUpgradableParameter> harvestVolume;
    float distance;

private:
    const TreeHandler& trees;
    engine::rx::Subscriptions workerSubscriptions;
};

// One storey of a chain above ground: its workers harvest the trees, walk back and fill the stock.
class StandardFarmHandler : public GenericFarm {
public:
    enum FarmStateMachineStep : int32_t { START_WORK = 4, GO_BACK = 5, COLLECT = 6 };

    StandardFarmHandler(const std::string& containerKey, int32_t entityNumber, const PcId& pcId,
                        SupervisorCohortControl* cohort, BuildTypes::BuildMode initialMode);
    ~StandardFarmHandler() override;

    StandardFarmModel& farmModel() const { return static_cast<StandardFarmModel&>(*entityModel); }
    LargeNumberFromSavegame& GetStock() const { return farmModel().stock; }
    // The stock loses the amount, not below zero.
    void TakeFood(const GigaNumber& amount);
    TreeHandler& GetTreeHandler() { return treehandler; }

    void handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) override;
    bool IsWorkAvailable() override { return true; }
    int32_t GetProducingSubEntityCount() const override { return treehandler.GetTreeCount(); }
    void handleSubscriptionsOnUpgradeModalOpen() override;
    void TriggerAddNextEntity() override;

    // The floor's view from the chain scene while rendering; null without a scene.
    FarmControl* GetFarmControl() const { return farmControl.get(); }
    void SetBuildModeInRelatedObject(BuildTypes::BuildMode mode) override;

    // The container that made the floor; a built floor has it offer the next one. Null for a
    // floor on its own.
    FloorManager* floorManager = nullptr;

    // What the floor's view is told; kept here as well, so the work can be followed without a scene.
    struct Shown {
        bool farmerHarvesting = false;
        float harvestSeconds = 0;
        float walkingSeconds = 0;
    } shown;

protected:
    engine::Task<void> load() override;
    engine::Task<void> unLoad() override;
    engine::Task<void> startWorker() override;
    engine::Task<void> stopWorker() override;
    engine::Task<void> startRendering(WorldControl* control) override;
    engine::Task<void> stopRendering() override;
    engine::Task<void> show() override;
    engine::Task<void> hide() override;

private:
    void bindView(FarmControl& view);
    // Every grown tree sways while the workers harvest it.
    void showTreeHarvest(bool harvesting);
    engine::WeakRef<FarmControl> farmControl;
    engine::rx::Subscriptions viewSubscriptions;
    TreeHandler treehandler;
    BuildTypes::BuildMode tempMode;
    int32_t tempEntityNumber;
};

}  // namespace game
