#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/AdBoostTypes.h"
#include "chain/GenericPCMetrics.h"
#include "core/values/GenericProductionChainTypes.h"
#include "chain/IdleCashTypes.h"
#include "chain/PcLifetimeHook.h"
#include "core/values/EnumType.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "world/scene/WorldControlTypes.h"
#include "core/values/PcIdCore.h"
#include "world/worlds/WorldConfigHandler.h"

namespace game {

class GenericPCOnboarding;
class GenericWorld;

// One production chain (land) of a world: a tree of parts that walk the chain's lifecycle with it.
class GenericProductionChain : public PcLifetimeHook, public GenericProductionChainTypes {
public:
    using BoostMode = AdBoostTypes::BoostMode;

    GenericProductionChain(PcId pcId, std::string baseKey, WorldConfigHandler::ProductionChainConfig config,
                           GenericWorld* world);
    ~GenericProductionChain() override;

    std::string baseKey;
    // The chain's row of the world table, as it was given.
    WorldConfigHandler::ProductionChainConfig productionChainConfig;
    std::unique_ptr<GenericPCOnboarding> onboarding;
    std::unique_ptr<GenericPCMetrics> metrics;
    // The chain's number within its world; lands are sold in this order.
    int32_t pcNumber = 0;
    PcId pcId;

    // Chain themes 1 to 4 keep their number as skin; every other value gives the first skin.
    static WorldControlTypes::Skin TranslatePcThemeToWorldSkin(PcTheme theme);

    const std::string& GetBaseKey() const { return baseKey; }
    int32_t GetPcNumber() const { return pcNumber; }
    // The purchase state; every change is published.
    EnumType<GenericPCMetrics::PcBuildMode>& GetPcBuildMode();

    // Sets the build mode to Bought and lets the world ready the next land.
    void OnPcWasBought();
    // OnlyLandscape becomes ReadyToBuy; any other build mode stays.
    void OnReadyToBuy();
    // A chain bought in an earlier session readies the land after it again.
    void OnAllPcLoaded();
    // Pays the land from the world's cash and, when that covered it, shows the bought chain. The
    // build mode is not asked: the world map offers only buyable lands.
    engine::Task<void> OnBuyPc();

    GenericWorld* GetWorld() const { return world; }
    // The scene the chain renders into, while it renders.
    WorldControl* GetWorldControl() const;

    // Re-reads the upgradable parameters of every entity (after the prestige factor was set).
    virtual void UpdateParameters() = 0;

    // --- idle cash ---

    using CollectMode = IdleCashTypes::CollectMode;
    // The dialog is offered only above this many idle seconds.
    static constexpr int32_t IDLE_SECONDS_THRESHOLD = 50;
    static constexpr double IDLE_ACCRUAL_PERIOD_SECONDS = 5.0;
    static constexpr double COLLECT_CHECK_DELAY_SECONDS = 1.0;
    // A collect waiting for an ad pays its plain amount when the ad has not answered by then.
    static constexpr double AD_ANSWER_TIMEOUT_SECONDS = 180.0;

    // One accrual: the time since the last one becomes idle seconds and cash, weighted by the boosts
    // that ran meanwhile; on screen only the first accrual counts, and only above the threshold.
    void calculateAvailableIdleCash();
    // Offers the collect dialog when more than the threshold of idle seconds and some cash gathered.
    void checkCollectIdleCash();
    // Takes the whole waiting amount into this collect and pays it as the mode says; a collect
    // that finds nothing does nothing.
    void CollectIdleCash(CollectMode collectMode);
    // The ad's answer for a collect of `amount`: x2 with the pop-up when watched, else x1.
    void onCollectIdleCash(const GigaNumber& amount, bool adWatched);
    void onCollectIdleCashWithBottlecaps(const GigaNumber& amount);
    // Pays into the world's cash wallet, after the pop-up when asked.
    void collectIdleCash(const GigaNumber& amount, bool showMilestone);

    // The income-boost dialog's two offers: 300 bottle caps, or a rewarded ad unless a permanent
    // entitlement already doubles the income.
    void BoostIncome(BoostMode boostMode);
    // Paid or watched: a 2-hour boost (an additional 0.5x one for entitled players) in the ledger.
    void onActivateBoost(bool adWatched);
    // The bottom bar's boost button for the chain on screen.
    void OnAdBoostButtonClick();
    // Runs the prestige unpaid, when the switch allows it and the chain is below the maximum.
    void UpdatePrestigeLevel();
    // Raises the level and resets the chain through its world, which replaces this object: nothing
    // of it is touched once the reset has begun.
    engine::Task<void> onConfirmPrestigeUpdate(bool confirmed);

protected:
    // The chain's own work at load and at the start of rendering, after its parts'.
    engine::Task<void> load() override;
    engine::Task<void> startRendering(WorldControl* control) override;
    // Keeps the endless boost in the ledger exactly while an entitlement is owned, until unloaded.
    void handlePurchasedBoosts();

    GenericWorld* world;
    engine::WeakRef<WorldControl> worldControl;

private:
    // Shows a rewarded ad for the collect; its amount waits with the ad's answer or the time-out.
    void collectIdleCashWithAd(const GigaNumber& amount);

    bool firstTimeCalculated = false;
    // Callbacks that may come after the chain went (ads, time-outs) check this first.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
    // Last, so that they end before anything they call into goes.
    engine::rx::Subscriptions loadSubscriptions;
    engine::rx::Subscriptions renderingSubscriptions;
};

}  // namespace game
