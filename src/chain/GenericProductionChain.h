#pragma once

#include <memory>
#include <string>

#include "chain/GenericPCMetrics.h"
#include "chain/GenericProductionChainTypes.h"
#include "chain/PcLifetimeHook.h"
#include "core/values/EnumType.h"
#include "engine/ui/WeakRef.h"
#include "world/scene/WorldControlTypes.h"
#include "world/worlds/PcIdCore.h"

namespace game {

class GenericPCOnboarding;
class GenericWorld;

// One production chain (land) of a world: a tree of parts that walk the chain's lifecycle with it.
class GenericProductionChain : public PcLifetimeHook, public GenericProductionChainTypes {
public:
    GenericProductionChain(PcId pcId, std::string baseKey, int32_t pcNumber, GenericWorld* world);
    ~GenericProductionChain() override;

    PcId pcId;
    std::string baseKey;
    int32_t pcNumber = 0;
    std::unique_ptr<GenericPCMetrics> metrics;
    std::unique_ptr<GenericPCOnboarding> onboarding;

    // Chain themes 1 to 4 keep their number as skin; every other value gives the first skin.
    static WorldControlTypes::Skin TranslatePcThemeToWorldSkin(PcTheme theme);

    // The purchase state; every change is published.
    EnumType<GenericPCMetrics::PcBuildMode>& GetPcBuildMode();

    // Sets the build mode to Bought and lets the world ready the next land.
    void OnPcWasBought();
    // OnlyLandscape becomes ReadyToBuy; any other build mode stays.
    void OnReadyToBuy();
    // Pays the land from the world's cash and, when it was covered, shows the bought chain.
    engine::Task<void> OnBuyPc();

    GenericWorld* GetWorld() const { return world; }
    // The scene the chain renders into, while it renders.
    WorldControl* GetWorldControl() const;

    virtual void UpdateParameters() {}

protected:
    GenericWorld* world;
    engine::WeakRef<WorldControl> worldControl;
};

}  // namespace game
