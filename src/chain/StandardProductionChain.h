#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "chain/GenericProductionChain.h"
#include "chain/PerformanceRegulation.h"
#include "world/worlds/WorldConfigHandler.h"

namespace game {

class BeachManager;
class CaveManager;
class ChainValueLookup;
class FloorManager;
class IntNumberFromSavegame;
class StandardFactoryHandler;
class StandardPCOnboarding;
class StandardTransportHandler;

// The one kind of chain: metrics, onboarding, factory, transport, floor and cave containers and the
// beach, stepped in this order by every lifecycle step, backward steps included.
class StandardProductionChain : public GenericProductionChain {
public:
    using RegulationMode = PerformanceRegulation::RegulationMode;

    static constexpr int32_t CURRENT_BALANCING_VERSION = 1;
    // The rebalancing adapts a kind only when the cash it lacks takes longer than this to earn.
    static constexpr double BALANCING_THRESHOLD_DAYS = 1000000;

    // The chain's values come from the lookup (the balancing tables unless one is given); it must
    // outlive the chain.
    StandardProductionChain(const std::string& worldKey,
                            const WorldConfigHandler::ProductionChainConfig& config, GenericWorld* world,
                            const ChainValueLookup* lookup = nullptr);
    ~StandardProductionChain() override;

    // The stage tables of the income boost (2x) and the permanent booster (0.5x) in the game-wide
    // lookup; every chain's constructor registers them again.
    static void RegisterBoostStageTables();

    // -1 for a chain that has never been rebalanced; not kept by the prestige reset.
    std::unique_ptr<IntNumberFromSavegame> balancingVersion;
    std::unique_ptr<FloorManager> farmHandler;
    std::unique_ptr<CaveManager> pumpHandler;
    std::unique_ptr<StandardTransportHandler> transportHandler;
    std::unique_ptr<StandardFactoryHandler> factoryHandler;
    std::unique_ptr<BeachManager> beachHandler;
    // The same object as onboarding.
    StandardPCOnboarding* standardOnboarding = nullptr;

    // The parts in fan-out order.
    std::vector<PcLifetimeHook*> LifeTimeEntities() const;

    void UpdateParameters() override;

    // The one-off migration of the first chain's old savegames to the current balancing.
    void BalancePerformances(RegulationMode mode, float allowedGap, bool allowDecrement);
    GigaNumber GetTargetPerformance(RegulationMode mode) const;
    bool checkAndUpgradeEntities(const GigaNumber& targetPerformance, float allowedGap, bool allowDecrement,
                                 double timeThreshold);

    // The adaptation itself, over the four kinds in the order farms, pumps, factory, transport: each
    // kind whose missing cash (its cost to the target less the cash) takes more than timeThreshold
    // days to earn at the slowest kind's rate is set to the target (the containers, first two) or
    // towards it by the reduced gap (the single entities). Nothing changes while the slowest rate is
    // 10 or less. True when a kind was adapted.
    static bool CheckAndUpgradeEntities(const std::array<PerformanceRegulation*, 4>& kinds,
                                        const GigaNumber& targetPerformance, float allowedGap,
                                        bool allowDecrement, double timeThreshold, const GigaNumber& cash);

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
    std::array<PerformanceRegulation*, 4> Kinds() const;
};

}  // namespace game
