#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdLimitHandler.h"
#include "ads/AdManager.h"
#include "chain/BuildPanel.h"
#include "chain/BuildTypes.h"
#include "chain/ProductiveEntityControl.h"
#include "chain/ProductiveEntityModel.h"
#include "core/savegame/TickerFromSavegame.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "services/ServiceSlot.h"

namespace game {

class BuildControl;

// What a buildable slot reads of the running game beyond the wallets: the world's summed idle
// income, the permanent entitlements and the rewarded ads. Tests install one over their fixtures.
class BuildSlotEnvironment {
public:
    using AdContext = AdManager::AdContext;
    using AdInformation = AdLimitHandler::AdInformation;

    virtual ~BuildSlotEnvironment() = default;
    // Null when the chain's world does not exist.
    virtual LargeNumber* WorldIdleIncome(const PcId& pcId) = 0;
    // Null without a shop.
    virtual Bool* PermanentVip() = 0;
    virtual Bool* PermanentNoWaitingTimes() = 0;
    // None without an ad mediator.
    virtual std::optional<engine::rx::Observable<AdInformation>> AdInfo(AdContext context) = 0;
    virtual void WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) = 0;
};

class GameBuildSlotEnvironment : public BuildSlotEnvironment {
public:
    LargeNumber* WorldIdleIncome(const PcId& pcId) override;
    Bool* PermanentVip() override;
    Bool* PermanentNoWaitingTimes() override;
    std::optional<engine::rx::Observable<AdInformation>> AdInfo(AdContext context) override;
    void WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) override;
};

using BuildSlotEnvironments = ServiceSlot<BuildSlotEnvironment, GameBuildSlotEnvironment>;

// The model of a floor or cave slot: its build and barrier prices and the barrier countdown.
class GenericFarmModel : public ProductiveEntityModel {
public:
    GenericFarmModel(const std::string& key, BuildTypes::BuildMode mode, int32_t entityNumber);

    // Called by the kind's Load after its own parameters: reads the slot's prices and binds the
    // countdown, whose default end is now plus the table barrier time.
    void initializeSuper();

    // Stored as its absolute end second, so a removal runs on while the game is closed.
    std::unique_ptr<GameTickerFromSaveGame> barrierTimeTicker;
    LargeNumber nextEntityCosts{GigaNumber()};
    LongNumber nextEntityCostsSuperCash{0};
    int64_t originalBarrierTime = 0;
    LargeNumber barrierCosts{GigaNumber()};
    FloatNumber barrierProgress{0.0f};
    LongNumber barrierCostsSuperCash{0};
    LongNumber barrierSuperCashForTimeReduction{0};
    Bool spendingIsPossibleRightBuildControl{false};
    Bool spendingIsPossibleMiddleBuildControl{false};
    LargeNumber cashSpendingBuildControl{GigaNumber()};
    Bool enableSuperCashBuild{false};
    // The table bottle-cap price; the dynamic price starts from it.
    int64_t tableEntityCostsSuperCash = 0;
};

// A floor or cave slot: the build life from the barrier to the built entity, on top of the
// producing-entity base. The kinds render the slot; their view binds its panel, which follows
// what `panel` publishes.
class GenericFarm : public ProductiveEntityControl {
public:
    static constexpr int32_t COST_PER_HOUR = 70;
    static constexpr int32_t MAX_SUPERCASH_COSTS = 4000;
    // The ad takes this much off a running removal.
    static constexpr int64_t AD_TIME_REDUCTION_SECONDS = 1800;

    using ProductiveEntityControl::ProductiveEntityControl;

    // The bound panel, only to find it: the slot itself publishes through `panel`.
    BuildControl* buildControl = nullptr;
    BuildPanel panel;
    engine::rx::Subject<bool> onBuildModeChangeSubject;
    engine::rx::Subject<bool> onUpdateAdButtonAsync;

    GenericFarmModel& genericFarmModel() const { return static_cast<GenericFarmModel&>(*entityModel); }

    void handleOnBuildModeChangeSubscriptions(BuildTypes::BuildMode mode) override;
    // Called right after a build: the container offers the next slot.
    virtual void TriggerAddNextEntity() {}

    GigaNumber GetNextEntityCosts() const { return genericFarmModel().nextEntityCosts.Value(); }
    bool IsOperating() const;
    // Re-wires the current mode without storing it again.
    void onVipChange(bool);
    void TriggerModalLevelUpdate(int32_t level);

    // --- buttons and timers ---
    void onRemoveBarrier();
    void onRemoveBarrierWithSuperCash();
    void onSpeedUpBarrierRemovementBySuperCash();
    void onSpeedUpBarrierRemovementByAd();
    void onBarrierAdIsFinished(bool wasSuccessful);
    void onRemoveBarrierInstantly();
    void onBarrierRemoved();
    void onUnlockBarrier();
    void onBuildButton();
    void onBuildButtonWithSuperCash();
    void AddFreeEntity();
    // Returns whether the slot moved on to BarrierCompleted.
    bool initializeAddNewEntity(BuildTypes::BuildMode mode);
    void updateNextEntityCostsSuperCash(const GigaNumber& idleIncome);
    void checkIfSpendingRightIsPossible(const GigaNumber& cash);
    void checkIfSpendingMiddleIsPossible(const GigaNumber& cash);
    void updateBarrierProgress(int64_t remaining);
    void setTimeProgressSlider(float progress);
    void UpdateAdButton(const AdLimitHandler::AdInformation& information);
    // A tap on the panel: whatever the current wiring made of that button.
    void TapPanel(BuildPanel::Button button);
    // Ends the current wiring's subscriptions (also done when rendering stops).
    void endWiring();

protected:
    AdManager::AdContext BarrierAdContext() const;
    // "StandardFarm3" for the fourth floor.
    std::string KindAndNumber() const;

private:
    // The spends of the slot: each pays and then moves the slot on.
    friend class BuildEntityAction;
    friend class RemoveBarrierAction;
    friend class SpeedUpBarrierAction;

    void wireBarrier();
    void wireBarrierInRemovement();
    void wireReadyToBuild();
    // Ended by the next wiring and by the stop of rendering.
    engine::rx::Subscriptions wiring;
    void OnTap(BuildPanel::Button button, std::function<void()> handler);
    // The taps of the current wiring, and the ad's, which follows the ad state.
    std::array<std::function<void()>, 3> taps;
    std::function<void()> adTap;
    // Counts the wirings, so a wiring can tell that a handler inside it moved the slot on.
    int64_t wiringCount = 0;
};

}  // namespace game
