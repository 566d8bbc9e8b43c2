/*
 * Keeps a chain's saved figures together with the factors, prices and income worked out from them.
 * Construction derives the table values once, so they can be read early; loading derives them
 * again, builds the statistics and follows the boosts. The on-screen worker then recomputes the
 * income whenever a stable total or the boost factor changes. Loading has to come before the
 * worker and before showing, since both use the statistics it creates. Subscriptions carry a
 * changed factor on to the multiplicators.
 */
#include "chain/GenericPCMetrics.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "chain/BottleneckHandler.h"
#include "chain/ChainLookup.h"
#include "chain/ChainValueLookup.h"
#include "chain/GenericProductionChain.h"
#include "chain/PCStatistics.h"
#include "chain/StandardProductionChain.h"
#include "core/values/Calculations.h"
#include "economy/boosts/BoostItemGroup.h"
#include "world/worlds/GenericWorld.h"

namespace game {
namespace {

// Gives the highest level a saved prestige level may keep: a table maximum of 6 gives 6, while 0
// gives INT32_MAX, so a saved level 4 stays 4.
int32_t UpperBound(const ChainValueLookup& lookup, const PcId& pcId) {
    const int32_t max = lookup.GetMaxPrestigeLevel(pcId);
    return max < 1 ? INT32_MAX : max;
}

WorldConfigHandler::ProductionChainConfig RowOf(const GigaNumber& buildCosts, float baseFactor,
                                                std::vector<float> prestigeFactors) {
    WorldConfigHandler::ProductionChainConfig row;
    row.buildCosts = buildCosts;
    row.baseFactor = baseFactor;
    row.prestigeFactors = std::move(prestigeFactors);
    return row;
}

}  // namespace

GenericPCMetrics::GenericPCMetrics(const std::string& pcKey, const PcId& pcId, GenericWorld* world,
                                   const ChainValueLookup& lookup)
    : GenericPCMetrics(pcKey, pcId, world, &lookup, nullptr) {}

// Each public constructor hands over exactly one source, a borrowed lookup or an owned one-row
// table, and the private constructor relies on that when it picks between them.
GenericPCMetrics::GenericPCMetrics(const std::string& pcKey, const PcId& pcId, GenericWorld* world,
                                   const GigaNumber& costs, float baseFactor,
                                   std::vector<float> prestigeFactors)
    : GenericPCMetrics(
          pcKey, pcId, world, nullptr,
          std::make_unique<ChainConfigValues>(RowOf(costs, baseFactor, std::move(prestigeFactors)))) {}

// The saved figures are bound here, in the order of the savegame's entries, so that the chain's
// other parts and the world can read them before the chain loads.
GenericPCMetrics::GenericPCMetrics(const std::string& pcKey, const PcId& pcId, GenericWorld* world,
                                   const ChainValueLookup* givenLookup,
                                   std::unique_ptr<ChainValueLookup> owned)
    : ChainPart("metrics"),
      baseKey(pcKey),
      idleIncome(pcKey + ".idleIncome"),
      boostFactor(pcKey + ".boostFactor", 0.0f, false),
      collectableIdleCash(pcKey + ".collectableIdleCash"),
      // A new chain's ticker starts now.
      idleTicker(pcKey + ".idleTicker", 0, false),
      idleSeconds(pcKey + ".idleSeconds", 0, false),
      idleIncomeBoostFactor(pcKey + ".idleIncomeBoostFactor", 0.0f, false),
      // A saved level below 1 would index before the prestige lists; one above the maximum is lowered
      // to it. Both are logged and saved back corrected with the next save.
      prestigeLevel(std::make_unique<IntNumberFromSavegame>(
          pcKey + ".prestigeLevel", 1, true, 1, UpperBound(givenLookup ? *givenLookup : *owned, pcId))),
      buildMode(std::make_unique<EnumFromSavegame<PcBuildMode>>(pcKey + ".buildMode",
                                                                PcBuildMode::OnlyLandscape, true)),
      boosts(std::make_unique<BoostItemGroup>(pcKey + ".boosts")),
      pcId(pcId),
      world(world),
      ownedLookup(std::move(owned)),
      lookup(givenLookup ? givenLookup : ownedLookup.get()) {
    // Members initialise in the header's order: the level's bound reads `owned` before it is moved
    // into ownedLookup, and lookup takes its pointer after that. Moving prestigeLevel below
    // ownedLookup in the header would dereference an emptied pointer.
    deriveChainValues();
}

// Defined here because the header only forward-declares the types its unique_ptrs hold, and
// deleting them needs the complete types.
GenericPCMetrics::~GenericPCMetrics() = default;

int32_t GenericPCMetrics::MaxPrestigeLevel() const {
    return UpperBound(*lookup, pcId);
}

void GenericPCMetrics::deriveChainValues() {
    baseFactor.SetValue(lookup->GetBaseFactor(pcId));
    const int32_t level = prestigeLevel->Value();
    prestigeFactor.SetValue(lookup->GetPrestigeFactor(level, pcId));
    prestigeUpgradeCosts.SetValue(lookup->GetPrestigePrice(level + 1, pcId));
    buildCosts.SetValue(lookup->GetPcBuildCosts(pcId));
    // Compares with the table's own maximum, not with UpperBound, so a table without levels counts
    // as the maximum reached.
    isMaxPrestige.SetValue(level >= lookup->GetMaxPrestigeLevel(pcId));
    // Called directly because no subscription exists yet when the constructor gets here.
    updatePerformanceMultiplicator();
}

// With a base factor of 2, a current prestige factor of 3 and a next one of 5, this publishes 6
// and 10.
void GenericPCMetrics::updatePerformanceMultiplicator() {
    const int32_t level = prestigeLevel->Value();
    performanceMultiplicator.SetValue(baseFactor.Value() * prestigeFactor.Value());
    // The level is at most the table's maximum (6), so the next one does not overflow.
    const int32_t next = level < INT32_MAX ? level + 1 : level;
    nextPerformanceMultiplicator.SetValue(lookup->GetPrestigeFactor(next, pcId) * baseFactor.Value());
}

engine::Task<void> GenericPCMetrics::load() {
    deriveChainValues();
    auto unloaded = onUnloaded.AsObservable();
    // Cleared first, so that loading again does not leave handlers running twice.
    loadSubscriptions.Clear();
    // The upgrade methods below only set prestigeFactor; this subscription is what brings both
    // multiplicators up to date after them.
    loadSubscriptions.Add(prestigeFactor.ChangeAsObservable(false).TakeUntil(unloaded).Subscribe(
        [this](const float&) { updatePerformanceMultiplicator(); }));
    loadSubscriptions.Add(baseFactor.ChangeAsObservable(true).TakeUntil(unloaded).Subscribe(
        [this](const float&) { updatePerformanceMultiplicator(); }));

    pcStatistics = std::make_unique<PCStatistics>(pcId);
    // The income follows the smallest total, so a total left over from earlier statistics could
    // hold it down.
    stablePerformances.clear();
    for (const auto& [type, record] : pcStatistics->GetAllPerformanceStatistics()) {
        stablePerformances.push_back(record.stablePerformance);
    }

    // Also prunes run-out boosts once a second, for every loaded chain, on screen or not.
    loadSubscriptions.Add(boosts->CumulatedBoostOverviewAsObservable(1, {}).TakeUntil(unloaded).Subscribe(
        [this](const BoostItemGroup::BoostFactorOverview& overview) {
            // Runs off screen too, so the boost factor can move away from the one idleIncome was
            // computed with.
            boostFactor.SetValue(overview.BoostFactor);
        }));
    co_return;
}

// Only while the chain is on screen: off screen the income stays at its saved value.
engine::Task<void> GenericPCMetrics::startWorker() {
    auto stopped = onStopWorker.AsObservable();
    workerSubscriptions.Clear();
    // The list is filled by load; before that only the boost factor would trigger a computation.
    for (const auto& stable : stablePerformances) {
        workerSubscriptions.Add(stable->ChangeAsObservable(false).TakeUntil(stopped).Subscribe(
            [this](const GigaNumber&) { calculateIdleIncome(); }));
    }
    workerSubscriptions.Add(boostFactor.ChangeAsObservable(true).TakeUntil(stopped).Subscribe(
        [this](const float&) { calculateIdleIncome(); }));
    co_return;
}

// Every entity is built and rendered now, and none is shown yet.
engine::Task<void> GenericPCMetrics::show() {
    // Without statistics, so before the first load, there is nothing to show. The cast also yields
    // null for a chain of another kind.
    if (pcStatistics) {
        // A chain outside its world lists no entities.
        pcStatistics->Show(world ? dynamic_cast<StandardProductionChain*>(FindChainIn(*world, pcId)) : nullptr,
                           onHide.AsObservable());
    }
    co_return;
}

// Totals of 500, 300 and 800 with factor 2 give 300 / 10 x 2 = 60. The boost factor's default of 0
// counts as 1 and gives 30, so a chain without boosts still earns.
GigaNumber GenericPCMetrics::CalculateIdleIncome(std::span<const GigaNumber> stableTotals, float factor) {
    const GigaNumber income = Calculations::Min(stableTotals) / GigaNumber(10);
    return income * GigaNumber(std::max(factor, 1.0f));
}

void GenericPCMetrics::calculateIdleIncome() {
    std::vector<GigaNumber> totals;
    totals.reserve(stablePerformances.size());
    for (const auto& stable : stablePerformances) totals.push_back(stable->Value());
    // Stored before the income, so that a listener to idleIncome calling UnboostedIdleIncome
    // divides by the factor the new income carries.
    idleIncomeBoostFactor.SetValue(std::max(boostFactor.Value(), 1.0f));
    idleIncome.SetValue(CalculateIdleIncome(totals, boostFactor.Value()));
}

// An income of 60 carrying factor 2 gives 30. If both factors are 0, the lower limit of 1 returns
// the income unchanged and avoids dividing by zero.
GigaNumber GenericPCMetrics::UnboostedIdleIncome() const {
    const float carried = idleIncomeBoostFactor.Value() > 0.0f ? idleIncomeBoostFactor.Value() : boostFactor.Value();
    return idleIncome.Value() / GigaNumber(std::max(carried, 1.0f));
}

// Takes no payment itself.
void GenericPCMetrics::UpgradePrestigeLevel() {
    const int32_t level = prestigeLevel->Value();
    // Summed in 64 bits because the bound can be INT32_MAX, where a 32-bit level + 1 would
    // overflow. With a maximum of 6, level 5 passes (6 > 6 is false) and level 6 stops.
    if (int64_t{level} + 1 > int64_t{MaxPrestigeLevel()}) {
        isMaxPrestige.SetValue(true);
        return;
    }
    // Set before the factor, because the factor's subscription reads the level to find the next
    // multiplicator.
    prestigeLevel->SetValue(level + 1);
    prestigeFactor.SetValue(lookup->GetPrestigeFactor(level + 1, pcId));
    // `level` still holds the old value: going from 3 to 4, this is the price of level 5.
    prestigeUpgradeCosts.SetValue(lookup->GetPrestigePrice(level + 2, pcId));
}

// The factor is not saved, and the next deriveChainValues replaces it with the table's. It is set
// before the entities re-read their parameters, so that they can see the new multiplicator.
void GenericPCMetrics::UpdatePrestigeFactor(float factor) {
    prestigeFactor.SetValue(factor);
    if (world) world->GetPC(pcId.pcTheme)->UpdateParameters();
}

void GenericPCMetrics::OnAllPcsLoaded() {
    // A chain that is not yet bought, or has no world, leaves the land after it alone.
    if (buildMode->Value() != PcBuildMode::Bought || !world) return;
    world->GetPC(pcId.pcTheme)->OnPcWasBought();
}

}  // namespace game
