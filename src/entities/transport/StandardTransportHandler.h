#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "chain/BuildTypes.h"
#include "chain/GenericEntityKinds.h"
#include "chain/GenericParameter.h"
#include "chain/PerformanceRegulation.h"
#include "chain/SupervisedChainPart.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "engine/ui/WeakRef.h"
#include "world/views/ChainPartViews.h"
#include "core/values/PcIdCore.h"

namespace game {

class FloorManager;
class StandardFarmHandler;
class StandardProductionChain;

// The elevator's state: the saved cabin load and the trip parameters.
class StandardTransportModel : public GenericTransportModel {
public:
    // One loading or unloading tick moves loadingSpeed × this much fruit.
    static constexpr float CABIN_LOADING_TICK_TIME = 0.5f;

    StandardTransportModel(const std::string& key, BuildTypes::BuildMode mode, int32_t entityNumber,
                           const PcId& pcId);

    void Load() override;
    void StartWorker() override;
    // cap / (2 × cap / loading speed + 2 × operating floors × time per floor).
    void UpdateBoostedPerformance() override;
    void UpdateUpgradableParameters() override;
    // The speed boost divides the time per floor, not the shown speed row.
    void AddBoostParameters(SupervisorBoostParameters& parameters) override;

    void updateSpeed();
    void updateLoadingSizePerTickTime();
    void updatePerformance(bool) { UpdatePerformance(); }

    LargeNumberFromSavegame cabinLoad;
    std::unique_ptr<GigaUpgradableParameter> loadCapacity;
    std::unique_ptr<FloatUpgradableParameter> timePerStep;
    // distance / timePerStep, for the dialog.
    std::unique_ptr<FloatUpgradableParameter> speed;
    std::unique_ptr<GigaUpgradableParameter> loadingSpeed;
    float distance;
    // Where the cabin unloads: a counter of its own until the worker starts, then the factory's fruit.
    LargeNumber ownLoadCounter{GigaNumber()};
    LargeNumber* loadCounter = &ownLoadCounter;
    GigaNumber loadingSizePerTickTime;
    float cabinLoadingTickTime = CABIN_LOADING_TICK_TIME;
    // How many of the chain's floors operate now; 0 when nobody tells.
    std::function<int32_t()> operatingFloorCount;

private:
    engine::rx::Subscriptions workerSubscriptions;
};

// The elevator as a producing entity: each trip goes up while the next floor operates, loads each
// floor in half-second ticks until the cabin is full or the floor empty, comes down and unloads
// into the factory's fruit.
class StandardTransportEntity : public GenericTransportControl {
public:
    enum TransportStateMachineStep : int32_t { MOVE_UP = 5, COLLECT_FRUITS = 6, MOVE_DOWN = 7, DUMP_FRUITS = 8 };
    // A tick that moves no more than this ends the loading or unloading.
    static constexpr double MIN_MOVED_AMOUNT = static_cast<double>(0.001f);

    // The key is the transport handler's base key; the cohort is the transport area's.
    StandardTransportEntity(std::string baseKey, const PcId& pcId, SupervisorCohortControl* cohort);
    ~StandardTransportEntity() override;

    StandardTransportModel& transportModel() const { return static_cast<StandardTransportModel&>(*entityModel); }

    // The chain's floors, lowest first; the entity reads them, it does not own them.
    void SetFloors(const FloorManager* floors) { floorManager = floors; }
    // The unload target from the worker start on; null keeps the cabin's own counter.
    void SetFruitCounter(std::function<LargeNumber*()> counter) { fruitCounterOf = std::move(counter); }
    // Whether the chain's onboarding shows the status buttons; none shows them.
    void SetStatusButtonsFlag(std::function<Bool*()> flag) { statusButtonsOf = std::move(flag); }

    // The performance follows the number of operating floors.
    void RegisterFloor(const StandardFarmHandler& floor);
    int32_t OperatingFloorCount() const;

    void handleOnBuildModeChangeSubscriptions(BuildTypes::BuildMode) override {}
    void SetBuildModeInRelatedObject(BuildTypes::BuildMode) override {}
    void handleSubscriptionsOnUpgradeModalOpen() override { bindUpgradeModal(); }
    void handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) override;
    // A loaded floor has fruit in stock.
    bool IsWorkAvailable() override;
    int32_t GetProducingSubEntityCount() const override { return 1; }

    FarmTransportControl* GetFarmTransport() const { return farmTransport.get(); }
    void HideTransport();
    void ShowTransport();

    // -1 is the factory level, n the floor at position n.
    int32_t currentServingFarmIndex = -1;

    // What the wagon's view is told; kept here as well, so a trip can be followed without a scene.
    struct Shown {
        int32_t farmNumber = 0;
        float lastMoveSeconds = 0;
        float lastCollectSeconds = 0;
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
    StandardFarmHandler* FloorAt(int32_t index) const;
    int32_t FloorCount() const;
    void bindView(FarmTransportControl& view);

    const FloorManager* floorManager = nullptr;
    std::function<LargeNumber*()> fruitCounterOf;
    std::function<Bool*()> statusButtonsOf;
    engine::WeakRef<FarmTransportControl> farmTransport;
    engine::rx::Subscriptions viewSubscriptions;
};

// The chain's transport part: the elevator, then the area's supervisor cohort, in every step. It
// follows the chain's lifecycle as the fourth part, after the factory whose fruit counter it fills.
class StandardTransportHandler : public SupervisedChainPart, public PerformanceRegulation {
public:
    StandardTransportHandler(std::string baseKey, const PcId& pcId);
    ~StandardTransportHandler() override;

    // The chain hands itself over before it loads its parts: the floors, the factory and the
    // onboarding are read through it.
    void SetChain(StandardProductionChain* owner);

    void RegisterFloor(const StandardFarmHandler& floor) { transport->RegisterFloor(floor); }
    // Re-reads the upgradable parameters.
    void UpdateParameters(bool force) { transport->UpdateParameters(force); }

    GigaNumber GetPerformance() const override { return transport->GetPerformance(); }
    GigaNumber GetUpgradeCostsToTargetPerformance(const GigaNumber& target) const override {
        return transport->GetUpgradeCostsToTargetPerformance(target);
    }
    void SetPerformance(const GigaNumber& gap, float allowedGap, bool allowDecrement) override {
        transport->SetPerformance(gap, allowedGap, allowDecrement);
    }

    StandardTransportEntity& GetTransport() const { return *transport; }

    std::string baseKey;
    PcId pcId;
    std::unique_ptr<StandardTransportEntity> transport;

protected:
    engine::Task<void> load() override;
    engine::Task<void> unLoad() override;
    engine::Task<void> startWorker() override;
    engine::Task<void> stopWorker() override;
    engine::Task<void> startRendering(WorldControl* control) override;
    engine::Task<void> stopRendering() override;
    engine::Task<void> show() override;
    engine::Task<void> hide() override;
};

}  // namespace game
