#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "chain/ChainPart.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"
#include "world/worlds/PcIdCore.h"

namespace game {

class BoostItemGroup;
class GenericWorld;

// The metrics part of a chain: its purchase state, land price, prestige, idle figures and boost ledger.
// The build mode, the prestige level and the ledger survive a prestige reset (soft-persistent).
class GenericPCMetrics : public ChainPart {
public:
    enum class PcBuildMode : int32_t { OnlyLandscape = 0, ReadyToBuy = 1, Bought = 2 };

    GenericPCMetrics(const std::string& pcKey, const PcId& pcId, GenericWorld* world, const GigaNumber& buildCosts,
                     float baseFactor, std::vector<float> prestigeFactors);
    ~GenericPCMetrics() override;

    PcId pcId;
    std::unique_ptr<EnumFromSavegame<PcBuildMode>> buildMode;
    LargeNumber buildCosts;
    LargeNumber collectableIdleCash;
    IntNumber idleSeconds{0};
    // The chain's idle income per second; its world sums them.
    LargeNumber idleIncome;
    std::unique_ptr<IntNumberFromSavegame> prestigeLevel;
    FloatNumber performanceMultiplicator{1.0f};
    Bool isMaxPrestige{false};
    // The summed factor of the running boosts, following the ledger once a second while loaded.
    // Still lacks: its binding to ".boostFactor".
    FloatNumber boostFactor{0.0f};
    // Bound to ".boosts" when the chain loads.
    std::unique_ptr<BoostItemGroup> boosts;

    // A chain bought in an earlier session readies the land after it again.
    void OnAllPcsLoaded();

protected:
    engine::Task<void> load() override;

private:
    void UpdateMultiplicator();

    GenericWorld* world;
    float baseFactor;
    std::vector<float> prestigeFactors;
    std::string pcKey;
    engine::rx::Subscription boostSubscription;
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
