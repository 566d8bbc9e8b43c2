#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "chain/BuildModeTypes.h"
#include "chain/PerformanceStatisticRecord.h"
#include "chain/UpgradeTypes.h"
#include "core/values/EnumNames.h"
#include "core/values/EnumType.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "world/worlds/PcIdCore.h"

namespace game {

class BalancingHandler;
class GigaCostParameter;
class GigaUpgradableParameter;
class ParameterFunctions;
class SupervisorBoostParameters;

// The state of one producing entity (farm floor, pump cave, factory or transport): its saved level
// and build mode, its parameters, the bookkeeping of its next upgrade and its share of the chain's
// per-kind performance totals. Each kind derives its own model and fills the four slots.
class ProductiveEntityModel {
private:
    // Owned holders behind buildMode and entityLevel: saved ones for an entity, plain ones for a
    // model that only feeds the balancing lookups.
    std::unique_ptr<EnumType<BuildModeTypes::BuildMode>> buildModeHolder;
    std::unique_ptr<IntNumber> entityLevelHolder;

public:
    enum class ProductiveType : int32_t {
        StandardFarm = 0,
        StandardPump = 1,
        StandardFactory = 2,
        StandardTransport = 3
    };
    using UpgradeFactor = UpgradeTypes::UpgradeFactor;

    // An entity's model: the build mode and the level are bound to key + ".buildMode" and
    // key + ".level" (default 1), read at once. The kind sets baseKey, pcId and productiveType.
    ProductiveEntityModel(const std::string& key, BuildModeTypes::BuildMode mode, int32_t entityNumber);
    // A model of no entity, with unsaved values: what the balancing lookups read for a kind,
    // number and level.
    ProductiveEntityModel(ProductiveType productiveType, int32_t entityNumber, PcId pcId);
    virtual ~ProductiveEntityModel();
    ProductiveEntityModel(const ProductiveEntityModel&) = delete;
    ProductiveEntityModel& operator=(const ProductiveEntityModel&) = delete;

    EnumType<BuildModeTypes::BuildMode>& buildMode;
    IntNumber& entityLevel;
    std::string baseKey;
    PcId pcId;
    ProductiveType productiveType = ProductiveType::StandardFarm;
    // Counted from 0 within the kind.
    int32_t entityNumber;
    // The price of the selected step; its boostValue is the supervisor's money multiplier. The
    // kind creates it in Load; null until then.
    std::unique_ptr<GigaCostParameter> upgradeCosts;
    // The dialog's rows in row order; the kind owns the parameters and fills the list in Load.
    std::vector<ParameterFunctions*> modalParameters;
    // Its current value is the entity's live (boosted) performance; created by the kind.
    std::unique_ptr<GigaUpgradableParameter> performance;
    // The record of this kind in the chain (PCStatistics::PerformanceStatistic); set by the kind.
    std::optional<PerformanceStatisticRecord> performanceStatistic;
    LargeNumber currentOperatingEntityPerformance;
    LargeNumber stableEntityPerformance;
    IntNumber maxPossibleUpgradeStep{0};
    IntNumber selectedUpgradeStep{1};
    Bool upgradePossible{false};
    IntNumber nextBoostLevel{0};
    LongNumber nextBoostSupercashReward{0};
    LongNumber nextBoostChipsReward{0};
    FloatNumber nextBoostPerformanceIncrease{0.0f};
    Bool maxLevelReached{false};
    UpgradeFactor upgradeMode = UpgradeFactor::Upgrade1x;
    bool isAutomated = false;
    Bool modalIsOpen{false};
    // Makes each UpdatePerformance one unit. Recursive: everything runs on the main thread, and a
    // value published inside may reach a subscriber that calls back in.
    std::recursive_mutex c_lock;
    engine::rx::Subject<bool> cancelSubscriptionsSubject;

    // The kind's slots. Load creates the parameters (the cost parameter first, then
    // initializeUpgradeStep, then the others) and fills modalParameters; StartWorker emits on
    // cancelSubscriptionsSubject, calls startUpgradeStepCalculation, subscribes what the kind needs
    // and ends with UpdatePerformance and updateNextBoostParameters; UpdateBoostedPerformance sets
    // performance from the parameters; UpdateUpgradableParameters recomputes every parameter and
    // ends with UpdatePerformance and updateNextBoostParameters. A model of no entity does nothing.
    virtual void Load() {}
    virtual void StartWorker() {}
    virtual void UpdateBoostedPerformance() {}
    virtual void UpdateUpgradableParameters() {}
    // The supervisor's boosts reach the dialog rows by type; a kind whose boosted parameters are
    // not its rows (a farm floor's times, its tree-scaled volume) adds or replaces them here.
    virtual void AddBoostParameters(SupervisorBoostParameters& /*parameters*/) {}

    // Above the kind's maximum level nothing happens.
    void SetEntityLevel(int32_t level);
    void initializeUpgradeStep();
    // Follows every later cash change of the chain's world and the level until the model's
    // subscriptions are cancelled.
    void startUpgradeStepCalculation();
    void SetMaxUpgradeStep();
    void updateSelectedUpgradeStepAndParameters();
    void CheckIfUpgradePossible();
    void updateNextBoostParameters();
    // Adds the difference to this entity's previous contribution to the kind's totals; only an
    // automated entity contributes.
    void UpdatePerformance();
    void StopWorker();

    // The supervisor's money multiplier (1 − discount), 1 while there is no cost parameter.
    float CostMultiplier() const;

protected:
    // The game's balancing tables.
    const BalancingHandler& Tables() const;

private:
    engine::rx::Subscriptions upgradeStepSubscriptions;
};

template <>
struct EnumNames<ProductiveEntityModel::ProductiveType> {
    static constexpr EnumEntry<ProductiveEntityModel::ProductiveType> entries[] = {
        {ProductiveEntityModel::ProductiveType::StandardFarm, "StandardFarm"},
        {ProductiveEntityModel::ProductiveType::StandardPump, "StandardPump"},
        {ProductiveEntityModel::ProductiveType::StandardFactory, "StandardFactory"},
        {ProductiveEntityModel::ProductiveType::StandardTransport, "StandardTransport"},
    };
};

}  // namespace game
