#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chain/ChainPart.h"
#include "chain/GenericProductionChain.h"
#include "world/worlds/WorldConfigHandler.h"

namespace game {

// The one kind of chain: metrics, onboarding, factory, transport, floor and cave containers and the
// beach, stepped in this order by every lifecycle step.
class StandardProductionChain : public GenericProductionChain {
public:
    StandardProductionChain(const std::string& worldKey, const WorldConfigHandler::ProductionChainConfig& config,
                            GenericWorld* world);
    ~StandardProductionChain() override;

    // The stage tables of the income boost (2x) and the permanent booster (0.5x) in the game-wide
    // lookup; every chain's constructor registers them again.
    static void RegisterBoostStageTables();

    std::unique_ptr<ChainPart> factoryHandler;
    std::unique_ptr<ChainPart> transportHandler;
    std::unique_ptr<ChainPart> farmHandler;
    std::unique_ptr<ChainPart> pumpHandler;
    std::unique_ptr<ChainPart> beach;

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
    std::vector<PcLifetimeHook*> Parts() const;
};

}  // namespace game
