#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "chain/BuildTypes.h"
#include "chain/GenericFarm.h"
#include "chain/GenericParameter.h"
#include "engine/ui/WeakRef.h"
#include "world/views/ChainPartViews.h"
#include "core/values/PcIdCore.h"

namespace game {

class CaveManager;
class SupervisorCohortControl;

// One cave's state: its pump's cycle time and volume, and the water-per-second row of the dialog.
class StandardPumpModel : public GenericFarmModel {
public:
    StandardPumpModel(const std::string& key, BuildTypes::BuildMode mode, int32_t entityNumber, const PcId& pcId);

    void Load() override;
    void StartWorker() override;
    void UpdateBoostedPerformance() override;
    void UpdateUpgradableParameters() override;
    // The pace boost acts on the cycle time, not on its water-per-second row.
    void AddBoostParameters(SupervisorBoostParameters& parameters) override;
    void updatePerformance(bool) { UpdatePerformance(); }
    void updateRotationSpeed();

    std::unique_ptr<FloatUpgradableParameter> pumpCycleTime;
    std::unique_ptr<GigaUpgradableParameter> pumpVolume;
    // Computed from the two above, never read from the table.
    std::unique_ptr<GigaUpgradableParameter> pumpRotationsSpeed;

private:
    engine::rx::Subscriptions workerSubscriptions;
};

// One level of a chain below ground: each pump cycle adds the cave's volume to the factory's water.
class StandardPumpHandler : public GenericFarm {
public:
    enum PumpStateMachineStep : int32_t { COLLECT = 5 };

    StandardPumpHandler(const std::string& containerKey, int32_t entityNumber, const PcId& pcId,
                        SupervisorCohortControl* cohort, BuildTypes::BuildMode initialMode);
    ~StandardPumpHandler() override;

    StandardPumpModel& pumpModel() const { return static_cast<StandardPumpModel&>(*entityModel); }

    void handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) override;
    bool IsWorkAvailable() override { return true; }
    int32_t GetProducingSubEntityCount() const override { return 1; }
    void handleSubscriptionsOnUpgradeModalOpen() override;
    // The container decides whether a cave follows.
    void TriggerAddNextEntity() override;
    void SetBuildModeInRelatedObject(BuildTypes::BuildMode mode) override;

    // The cave's view from the chain scene while rendering; null without a scene.
    PumpControl* GetPumpControl() const { return pumpControl.get(); }
    // The water the cave fills while rendering; null when the chain has no factory.
    LargeNumber* GetWaterCounter() const { return waterCounter; }

    // The container that adds the next cave once this one is built; set by the container.
    CaveManager* container = nullptr;
    // Where the water goes, looked up at each rendering start: the chain's factory unless replaced.
    std::function<LargeNumber*()> waterCounterOf;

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
    void bindView(PumpControl& view);
    engine::WeakRef<PumpControl> pumpControl;
    engine::WeakRef<FactoryControl> factoryControl;
    LargeNumber* waterCounter = nullptr;
    // Ended when rendering stops.
    engine::rx::Subscriptions renderSubscriptions;
    // The dialog's second level binding, ended when the dialog closes.
    engine::rx::Subscription modalLevel;
    BuildTypes::BuildMode tempMode;
    int32_t tempEntityNumber;
};

}  // namespace game
