#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "chain/ChainPart.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/TickerFromSavegame.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"
#include "core/values/PcIdCore.h"

namespace game {

class BoostItemGroup;
class ChainValueLookup;
class GenericWorld;
class PCStatistics;

// The metrics part of a chain, its first part: the chain's saved figures (idle income and the idle
// cash waiting, the boost factor and ledger, the prestige level, the purchase state), the values
// derived from the world table (base and prestige factors, prestige price, land price) and the
// per-kind performance totals. The prestige level, the build mode and the ledger survive a
// prestige reset (soft-persistent); every other saved figure starts again from its default.
class GenericPCMetrics : public ChainPart {
public:
    enum class PcBuildMode : int32_t { OnlyLandscape = 0, ReadyToBuy = 1, Bought = 2 };

    // The chain's values through the lookup, which outlives the metrics.
    GenericPCMetrics(const std::string& pcKey, const PcId& pcId, GenericWorld* world,
                     const ChainValueLookup& lookup);
    // A chain outside the world table, with its values given directly (no prestige prices).
    GenericPCMetrics(const std::string& pcKey, const PcId& pcId, GenericWorld* world,
                     const GigaNumber& buildCosts, float baseFactor, std::vector<float> prestigeFactors);
    ~GenericPCMetrics() override;

    std::string baseKey;
    // Cash per second the chain earns while it is not on screen; its world sums them.
    LargeNumberFromSavegame idleIncome;
    // The summed factor of the running boosts, following the ledger once a second while loaded.
    FloatNumberFromSavegame boostFactor;
    LargeNumberFromSavegame collectableIdleCash;
    // Seconds since the last idle accrual.
    IdleTickerFromSaveGame idleTicker;
    // Idle seconds gathered since the last collection.
    LongNumberFromSavegame idleSeconds;
    // The factor (at least 1) that idleIncome carries: the boost factor of its last computation. 0 in
    // savegames from before it was kept.
    FloatNumberFromSavegame idleIncomeBoostFactor;
    // Read within 1 and the table's maximum.
    std::unique_ptr<IntNumberFromSavegame> prestigeLevel;
    std::unique_ptr<EnumFromSavegame<PcBuildMode>> buildMode;
    std::unique_ptr<BoostItemGroup> boosts;

    FloatNumber prestigeFactor{0.0f};
    // The price of the next prestige level.
    LargeNumber prestigeUpgradeCosts;
    FloatNumber baseFactor{0.0f};
    // baseFactor x prestigeFactor: scales the entities' performances.
    FloatNumber performanceMultiplicator{0.0f};
    // baseFactor x the next level's prestige factor.
    FloatNumber nextPerformanceMultiplicator{0.0f};
    // The price of the land.
    LargeNumber buildCosts;
    Bool isMaxPrestige{false};
    PcId pcId;
    // The kinds' stable totals (farms, pumps, factory, transport); filled at load.
    std::vector<std::shared_ptr<LargeNumber>> stablePerformances;
    std::unique_ptr<PCStatistics> pcStatistics;

    // A tenth of the smallest stable total (0 for none), times the boost factor where that is above 1.
    static GigaNumber CalculateIdleIncome(std::span<const GigaNumber> stableTotals, float boostFactor);

    // idleIncome without the boost factor it carries; a savegame that does not know that factor
    // takes the saved boost factor for it.
    GigaNumber UnboostedIdleIncome() const;

    // A chain bought in an earlier session readies the land after it again.
    void OnAllPcsLoaded();
    // One level up with its factor and the next price; at the maximum only isMaxPrestige is set.
    void UpgradePrestigeLevel();
    // Sets the factor directly and lets the chain re-read its entities' parameters.
    void UpdatePrestigeFactor(float factor);

protected:
    engine::Task<void> load() override;
    engine::Task<void> startWorker() override;
    engine::Task<void> show() override;

private:
    GenericPCMetrics(const std::string& pcKey, const PcId& pcId, GenericWorld* world,
                     const ChainValueLookup* lookup, std::unique_ptr<ChainValueLookup> ownedLookup);
    // The saved level's upper bound; a table without levels bounds nothing, so that a table that
    // failed to load does not cost the player the level at the next save.
    int32_t MaxPrestigeLevel() const;
    void deriveChainValues();
    void updatePerformanceMultiplicator();
    void calculateIdleIncome();

    GenericWorld* world;
    std::unique_ptr<ChainValueLookup> ownedLookup;
    const ChainValueLookup* lookup;
    // Last, so that they end before the values they listen to go.
    engine::rx::Subscriptions loadSubscriptions;
    engine::rx::Subscriptions workerSubscriptions;
};

template <>
struct EnumNames<GenericPCMetrics::PcBuildMode> {
    static constexpr EnumEntry<GenericPCMetrics::PcBuildMode> entries[] = {
        {GenericPCMetrics::PcBuildMode::OnlyLandscape, "OnlyLandscape"},
        {GenericPCMetrics::PcBuildMode::ReadyToBuy, "ReadyToBuy"},
        {GenericPCMetrics::PcBuildMode::Bought, "Bought"},
    };
};

}  // namespace game
