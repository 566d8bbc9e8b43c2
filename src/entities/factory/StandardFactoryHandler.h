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

class StandardPCOnboarding;

// The factory's state: the chain's water, fruit and output counters and the batch parameters.
class StandardFactoryModel : public GenericFactoryModel {
public:
    StandardFactoryModel(const std::string& key, BuildTypes::BuildMode mode, int32_t entityNumber, const PcId& pcId);

    void Load() override;
    void StartWorker() override;
    void UpdateBoostedPerformance() override;
    void UpdateUpgradableParameters() override;
    // The time boosts act on the mixing and filling times, not on their speed rows.
    void AddBoostParameters(SupervisorBoostParameters& parameters) override;

    void updateMixingSpeed();
    void updateFillingSpeed();
    void updatePerformance(bool) { UpdatePerformance(); }

    // Water (filled by the caves), fruit (filled by the transport), shipped goods not yet sold.
    std::unique_ptr<LargeNumberFromSavegame> lowerInputCounter;
    std::unique_ptr<LargeNumberFromSavegame> upperInputCounter;
    std::unique_ptr<LargeNumberFromSavegame> outputCounter;
    std::unique_ptr<FloatUpgradableParameter> mixingTime;
    std::unique_ptr<GigaUpgradableParameter> mixingSpeed;
    std::unique_ptr<FloatUpgradableParameter> fillingTime;
    std::unique_ptr<GigaUpgradableParameter> fillingSpeed;
    std::unique_ptr<GigaUpgradableParameter> batchSize;

private:
    engine::rx::Subscriptions workerSubscriptions;
    void updateSpeedRow(const FloatUpgradableParameter& time, GigaUpgradableParameter& row);
};

// The factory as a producing entity: each batch takes equal water and fruit up to the batch size,
// is mixed and filled, and is sold at once for the batch × the chain's boost factor (at least 1).
class StandardFactoryEntity : public GenericFactory {
public:
    enum FactoryStateMachineStep : int32_t { BLEND = 5, FILL = 6, SHIP = 7 };
    // An empty input is looked at again after this long.
    static constexpr double RETRY_SECONDS = 0.25;
    static constexpr double PROGRESS_TICK_SECONDS = 0.25;

    // The key is the factory handler's base key; the cohort is the factory area's.
    StandardFactoryEntity(std::string baseKey, const PcId& pcId, SupervisorCohortControl* cohort);
    ~StandardFactoryEntity() override;

    StandardFactoryModel& factoryModel() const { return static_cast<StandardFactoryModel&>(*entityModel); }
    LargeNumberFromSavegame& GetWaterCounter() const { return *factoryModel().lowerInputCounter; }
    LargeNumberFromSavegame& GetFruitCounter() const { return *factoryModel().upperInputCounter; }
    void IncrementWaterCounter(const GigaNumber& amount);
    // Sells the output to the world's cash.
    void CollectMoney();

    bool IsWorkAvailable() override;
    int32_t GetProducingSubEntityCount() const override { return 1; }
    void handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) override;
    void handleSubscriptionsOnUpgradeModalOpen() override { bindUpgradeModal(); }

    // The batch in progress; not saved.
    GigaNumber progressingQuencholaAmount;
    // The chain's summed boost factor (0 while none runs); the game's chain metrics unless replaced.
    std::function<float()> boostFactorOf;
    // The chain's onboarding, whose flags reveal the factory's parts; null without one.
    std::function<StandardPCOnboarding*()> onboardingOf;

    // The chain scene's factory view while rendering; null without a scene.
    FactoryControl* GetFactoryControl() const { return factoryControl.get(); }

    // What the factory's progress bar and animations are told; kept here as well, so the batch can
    // be followed without a scene.
    struct Shown {
        std::string barText;
        float barMax = 0;
        float barValue = 0;
        float mixingSeconds = 0;
        float fillingSeconds = 0;
        float truckSeconds = 0;
        std::string collectingText;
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
    void startProgressTicks();
    void showBarText(const std::string& text);
    void showBarValue(float value);
    void bindView(FactoryControl& view);
    engine::WeakRef<FactoryControl> factoryControl;
    engine::rx::Subscriptions viewSubscriptions;
    engine::rx::Subscription progressTicks;
    engine::rx::Subscription stepWatch;
};

// The chain's factory part: the factory entity, then the area's supervisor cohort, in every step.
class StandardFactoryHandler : public SupervisedChainPart, public PerformanceRegulation {
public:
    StandardFactoryHandler(std::string baseKey, const PcId& pcId);
    ~StandardFactoryHandler() override;

    // Re-reads the upgradable parameters.
    void UpdateParameters(bool force) { factory->UpdateParameters(force); }

    GigaNumber GetPerformance() const override { return factory->GetPerformance(); }
    GigaNumber GetUpgradeCostsToTargetPerformance(const GigaNumber& target) const override {
        return factory->GetUpgradeCostsToTargetPerformance(target);
    }
    void SetPerformance(const GigaNumber& gap, float allowedGap, bool allowDecrement) override {
        factory->SetPerformance(gap, allowedGap, allowDecrement);
    }

    StandardFactoryEntity& GetFactory() const { return *factory; }

    std::string baseKey;
    PcId pcId;
    std::unique_ptr<StandardFactoryEntity> factory;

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
