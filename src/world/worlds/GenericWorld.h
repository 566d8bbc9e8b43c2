#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/values/GenericProductionChainTypes.h"
#include "engine/Rx.h"
#include "core/values/GenericWorldTypes.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "world/worlds/OrderedMap.h"
#include "world/worlds/WorldRecords.h"

namespace game {

class GenericProductionChain;
class PcId;
class WorldControl;
class WorldHandler;
class WorldMetrics;
class WorldOnboarding;

// A themed world with its production chains: it creates and loads them all at start, knows which one
// is on screen, walks the visible chain through the lifecycle, readies lands and resets chains.
class GenericWorld : public GenericWorldTypes {
public:
    using PcTheme = GenericProductionChainTypes::PcTheme;
    using PcChangeEvent = std::function<void()>;
    using Chains = OrderedMap<PcTheme, std::shared_ptr<GenericProductionChain>>;

    virtual ~GenericWorld();

    std::string baseKey;
    Chains productionChains;
    WorldConfig worldConfig;
    std::unique_ptr<WorldMetrics> worldMetrics;
    std::unique_ptr<WorldOnboarding> worldOnboarding;

    engine::Task<void> SwitchProductionChain(const PcId& pcId, bool forceReload);
    GenericProductionChain* GetCurrentPC() const { return currentPc.get(); }
    // A theme the world does not hold throws std::out_of_range.
    GenericProductionChain* GetPC(PcTheme theme) const;
    const Chains& GetAllPcs() const { return productionChains; }
    WorldControl* GetWorldControl() const;

    // Listeners are told after every completed switch; the returned id removes one again.
    uint64_t SubscribeOnPcChange(PcChangeEvent listener, bool triggerOnSubscribe);
    void UnsubscribeOnPcChange(uint64_t listenerId);

    engine::Task<void> InitializePc(const ProductionChainConfig& config);
    void OnAllPcsLoaded();
    void OnPcWasBought(const PcId& pcId);
    engine::Task<void> ResetPc(const PcId& pcId);

    // The handler that owns this world (the reset switches through it); may be null in tests.
    void SetWorldHandler(WorldHandler* handler) { worldHandler = handler; }
    WorldHandler* GetWorldHandler() const { return worldHandler; }

protected:
    GenericWorld() = default;

    std::shared_ptr<GenericProductionChain> currentPc;
    engine::WeakRef<WorldControl> worldControl;
    engine::rx::Subject<engine::rx::Unit> pcChanged;
    std::map<uint64_t, engine::rx::Subscription> pcChangeListener;
    uint64_t nextListenerId = 1;
    WorldHandler* worldHandler = nullptr;

private:
    void NotifyPcChange();
};

// The one kind of world.
class StandardWorld : public GenericWorld {
public:
    StandardWorld(const std::string& baseKey, WorldConfig config);
    engine::Task<void> Initialize();
};

}  // namespace game
