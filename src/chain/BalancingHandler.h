#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "chain/ChainValueLookup.h"
#include "chain/ParameterLookup.h"
#include "chain/ProductiveEntityModel.h"
#include "core/state/Singleton.h"
#include "engine/Task.h"

namespace game {

class FarmDataLoader;
class ProductionDataLoader;
class ProductiveEntityControl;
class PumpDataLoader;
class TransportDataLoader;

// The balancing lookups: every number of a chain and its producing entities by kind, number and
// level. The entity values come from the four balancing-table loaders' lists (held by reference),
// the chain values from the world table's rows.
//
// Values read from a savegame (levels, entity numbers) are clamped into their tables: a level past
// the last row reads the last row, a negative one row 0, and an entity number past the depth table
// reads its last row. A (kind, parameter) pair that no table registers throws std::out_of_range.
class BalancingHandler : public Singleton<BalancingHandler>, public ChainValueLookup {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;
    using ParameterType = ParameterLookup::ParameterType;
    template <class V>
    using DataLookup = std::map<ProductiveType, std::map<ParameterType, const std::vector<V>*>>;

    // The smallest money multiplier a supervisor discount can give: a discount of 1 or more would
    // make prices free or negative and the budget a division by zero.
    static constexpr float MIN_COST_MULTIPLIER = 0.01f;

    DataLookup<GigaNumber> gigaDataLookup;
    DataLookup<GigaNumber> depthFactorLookup;
    DataLookup<float> floatDataLookup;
    DataLookup<int32_t> intDataLookup;
    DataLookup<int64_t> longDataLookup;
    std::map<ProductiveType, int32_t> maxLevelLookup;
    std::map<ProductiveType, int32_t> maxEntityNumberLookup;
    std::map<ProductiveType, std::map<ParameterType, ParameterType>> parameterDepthFactorLookup;
    std::set<ParameterType> depthRelatedParameters;

    // Live values read by the by-model forms; the game's world handler unless a test replaces them.
    std::function<float(const PcId&)> performanceMultiplicatorOf;
    std::function<GigaNumber(const PcId&)> cashOf;
    std::function<bool()> chipsEnabled;

    BalancingHandler();

    // Complete when returned; fails when a loader has not read its tables.
    engine::Task<void> OnLoaded();
    // Registers the loaders' lists (OnLoaded with the game's loaders).
    void Fill(const FarmDataLoader& farm, const PumpDataLoader& pump, const TransportDataLoader& transport,
              const ProductionDataLoader& factory);

    // Whether the kind's tables were filled in.
    bool HasKind(ProductiveType type) const { return maxLevelLookup.count(type) > 0; }
    int32_t GetMaxEntityNumber(ProductiveType type) const;
    int32_t GetMaxLevel(ProductiveType type) const;
    int32_t GetMaxLevel(const ProductiveEntityModel& model) const { return GetMaxLevel(model.productiveType); }
    bool GetIsMaxLevel(const ProductiveEntityModel& model) const;
    float GetPeformanceMultiplicator(const PcId& pcId) const;

    GigaNumber GetGigaValue(ParameterType parameterType, const ProductiveEntityModel& model) const;
    GigaNumber GetGigaValue(ParameterType parameterType, ProductiveType type, int32_t entityNumber, int32_t level,
                            float performanceMultiplicator) const;
    GigaNumber GetPerformance(const ProductiveEntityModel& model) const;
    GigaNumber GetGigaUpgradeValueAdaption(ParameterType parameterType, const ProductiveEntityModel& model) const;
    GigaNumber GetGigaUpgradeValueAdaption(ParameterType parameterType, ProductiveType type, int32_t entityNumber,
                                           int32_t level, int32_t upgradeStep,
                                           float performanceMultiplicator) const;

    float GetFloatValue(ParameterType parameterType, const ProductiveEntityModel& model) const;
    float GetFloatValue(ParameterType parameterType, ProductiveType type, int32_t entityNumber, int32_t level) const;
    int32_t GetIntValue(ParameterType parameterType, const ProductiveEntityModel& model) const;
    int32_t GetIntValue(ParameterType parameterType, ProductiveType type, int32_t entityNumber, int32_t level) const;
    int64_t GetLongValue(ParameterType parameterType, const ProductiveEntityModel& model) const;
    int64_t GetLongValue(ParameterType parameterType, ProductiveType type, int32_t entityNumber, int32_t level) const;
    float GetFloatUpgradeValueAdaption(ParameterType parameterType, const ProductiveEntityModel& model) const;
    float GetFloatUpgradeValueAdaption(ParameterType parameterType, ProductiveType type, int32_t entityNumber,
                                       int32_t level, int32_t upgradeStep) const;
    int32_t GetIntUpgradeValueAdaption(ParameterType parameterType, const ProductiveEntityModel& model) const;
    int32_t GetIntUpgradeValueAdaption(ParameterType parameterType, ProductiveType type, int32_t entityNumber,
                                       int32_t level, int32_t upgradeStep) const;
    int64_t GetLongUpgradeValueAdaption(ParameterType parameterType, const ProductiveEntityModel& model) const;
    int64_t GetLongUpgradeValueAdaption(ParameterType parameterType, ProductiveType type, int32_t entityNumber,
                                        int32_t level, int32_t upgradeStep) const;

    bool GetIsBarrier(const ProductiveEntityModel& model) const;
    bool GetIsBarrier(ProductiveType type, int32_t entityNumber) const;

    int32_t GetNextBoostLevel(const ProductiveEntityModel& model) const;
    // Performance at the next boost level ÷ performance one level before; 0 when that divisor is 0.
    float GetNextBoostLevelBoost(const ProductiveEntityModel& model) const;
    int64_t GetNextBoostLevelBottleCapsReward(const ProductiveEntityModel& model) const;
    int64_t GetNextBoostLevelChipsReward(const ProductiveEntityModel& model) const;
    int32_t CalculateLastBoostLevel(const ProductiveEntityModel& model) const;
    int32_t CalculateLastBoostLevel(ProductiveType type, int32_t currentLevel) const;
    int64_t GetBottleCapsReward(const ProductiveEntityModel& model, int32_t previousLevel) const;
    int64_t GetChipsReward(const ProductiveEntityModel& model, int32_t previousLevel) const;

    // Never negative.
    GigaNumber GetUpgradeCosts(ProductiveType type, int32_t entityNumber, int32_t entityLevel,
                               int32_t upgradeSteps) const;
    GigaNumber GetUpgradeCosts(const ProductiveEntityModel& model) const;
    GigaNumber getCostDepthFactor(const ProductiveEntityModel& model) const;
    GigaNumber getCostDepthFactor(ProductiveType type, int32_t entityNumber) const;
    int32_t GetMaxUpgradeStep(const ProductiveEntityModel& model) const;
    int32_t GetMaxUpgradeStep(const ProductiveEntityModel& model, const GigaNumber& cash) const;
    GigaNumber GetUpgradeCostsToTargetPerformance(const ProductiveEntityModel& model,
                                                  const GigaNumber& targetPerformance) const;
    GigaNumber GetEntityCosts(const ProductiveEntityModel& model) const;
    int64_t GetEntityCostsBottleCaps(const ProductiveEntityModel& model) const;
    int32_t GetMaxWorkers(const ProductiveEntityControl& entity) const;

    // Results below 1000 become whole numbers, halves to even.
    static GigaNumber RoundSmallNumbers(const GigaNumber& value);
    // The supervisor multiplier as prices use it: at least MIN_COST_MULTIPLIER.
    static float ClampCostMultiplier(float multiplier);

    // A chain the world table does not hold throws std::out_of_range.
    float GetBaseFactor(const PcId& pcId) const override;
    float GetPrestigeFactor(int32_t prestigeLevel, const PcId& pcId) const override;
    GigaNumber GetPrestigePrice(int32_t prestigeLevel, const PcId& pcId) const override;
    int32_t GetMaxPrestigeLevel(const PcId& pcId) const override;
    GigaNumber GetPcBuildCosts(const PcId& pcId) const override;

private:
    static const ProductionChainConfig& Row(const PcId& pcId);
    template <class V>
    const std::vector<V>& List(const DataLookup<V>& lookup, ProductiveType type, ParameterType parameterType) const;
    // The row of a plain lookup: the level, or the entity number for a depth-related parameter.
    int32_t RowOf(ParameterType parameterType, int32_t entityNumber, int32_t level) const {
        return depthRelatedParameters.count(parameterType) ? entityNumber : level;
    }
    bool ChipsOn() const;
};

}  // namespace game
