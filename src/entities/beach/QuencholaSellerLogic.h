#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/AdManager.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"
#include "core/values/TickerObservableType.h"
#include "core/values/TimedFactor.h"
#include "engine/MainLoop.h"
#include "engine/Rx.h"
#include "entities/EntityViewPort.h"
#include "entities/beach/BeachReward.h"
#include "core/values/PcIdCore.h"

namespace engine {
class Random;
}

namespace game {

class BeachManager;
class BeachSellerModalControl;
class SellerPersonControl;

// The beach seller: once the chain's onboarding reveals him he hands out one random reward after
// each random wait, shows the chain's total income (idle income × beach, price and ad factors) and
// sells three timed boosts for a rewarded ad. Made each time the chain starts rendering and dropped
// when it stops; a waiting reward is lost then. The figure and the dialog bind to what it publishes
// and send their taps into it.
class QuencholaSellerLogic {
public:
    using RewardType = BeachReward::RewardType;

    static constexpr const char* PER_SEC = "/s";
    static constexpr int32_t MIN_REWARD_SECONDS = 20;
    static constexpr int32_t MAX_REWARD_SECONDS = 120;
    static constexpr int64_t FIRST_COUNTDOWN_SECONDS = 10;
    static constexpr double AUTO_COLLECT_DELAY_SECONDS = 2.0;
    static constexpr float PRICE_FACTOR = 2.0f;
    static constexpr int64_t PRICE_FACTOR_SECONDS = 600;
    static constexpr float AD_FACTOR = 1.5f;
    static constexpr int64_t AD_FACTOR_SECONDS = 900;
    static constexpr int64_t AUTO_COLLECT_SECONDS = 1800;
    static constexpr float BANNER_SECONDS = 1.5f;

    // The key is the beach's base key. The random source draws the waits and the rewards; null is
    // the game's current one.
    QuencholaSellerLogic(BeachManager& beach, const std::string& beachBaseKey, const PcId& pcId,
                         engine::Random* random);
    ~QuencholaSellerLogic();
    QuencholaSellerLogic(const QuencholaSellerLogic&) = delete;
    QuencholaSellerLogic& operator=(const QuencholaSellerLogic&) = delete;

    // Starts the seller once; does nothing when false.
    void Initialize(bool withBeachSeller);
    void CancelSubscriptions();
    // Lets the dialog copy and the figure go (both are destroyed) and stops the reward loop for good.
    void DestroyInstance();

    void OpenBeachSellerModal();
    void onCollectReward();
    void onBoostPriceFactorButton();
    void onBoostAdFactorButton();
    void onAutoCollectButton();
    void onUpgradeBeachButton();
    // The bound dialog reports that it closed.
    void OnDialogClosed() { isModalOpen = false; }

    bool IsInitialized() const { return isInitialized; }
    const Bool& IsRewardAvailable() const { return isRewardAvailable; }
    const BeachReward* GetBeachReward() const { return beachReward.get(); }
    const LargeNumber& GetTotalIncome() const { return totalIncome; }
    int32_t GetRewardDuration() const { return rewardDuration; }
    const GameTicker& GetNextAvailableTime() const { return nextAvailableTime; }
    // Null until the seller started.
    TimedFactor* GetPriceFactor() const { return priceFactor.get(); }
    TimedFactor* GetAdFactor() const { return adFactor.get(); }
    TimedFactor* GetAutoCollectSpan() const { return autoCollectSpan.get(); }
    // The bound dialog copy; null without one.
    BeachSellerModalControl* GetBeachSellerModalControl() const { return dialogView.Get(); }
    bool IsModalOpen() const { return isModalOpen; }
    bool HasPermanentVip() const;
    BeachManager& GetBeach() const { return *beach; }
    const PcId& GetPcId() const { return pcId; }

    const std::string& GetBaseKey() const { return baseKey; }

    // What the views follow. True once the seller came out (the figure shows).
    const Bool& IsShown() const { return shown; }
    // The reward drawn anew, or changed with the income while the dialog is open: the dialog shows it.
    engine::rx::Subject<bool> onShowReward;
    // Asks the bound dialog to open.
    engine::rx::Subject<bool> onOpenDialog;
    // The seller is gone for good: the figure destroys itself.
    engine::rx::Subject<bool> onDestroyed;
    // Ends the views' click and dialog bindings.
    engine::rx::Observable<bool> CancelAsObservable() const { return onCancelSubscriptions.AsObservable(); }
    // The figure and the dialog copy bind themselves here.
    BoundView<QuencholaSellerLogic, SellerPersonControl> figureView;
    BoundView<QuencholaSellerLogic, BeachSellerModalControl> dialogView;

private:
    void GenerateNextReward();
    void onRewardWaitOver();
    void calculateTotalIncome();
    void updateBeachReward(const GigaNumber& income);
    void onVipChange(bool hasPermanentVip);
    void boostWithAd(TimedFactor* factor, AdManager::AdContext context, int64_t seconds, float value,
                     bool collectFirst);
    void writeBackFactors();

    BeachManager* beach;
    PcId pcId;
    std::string baseKey;
    engine::Random* random;
    Bool isRewardAvailable{false};
    Bool shown{false};
    std::unique_ptr<BeachReward> beachReward;
    LargeNumber totalIncome;
    std::unique_ptr<TimedFactor> priceFactor;
    std::unique_ptr<TimedFactor> adFactor;
    std::unique_ptr<TimedFactor> autoCollectSpan;
    GameTicker nextAvailableTime{FIRST_COUNTDOWN_SECONDS};
    int32_t rewardDuration = 0;
    bool isModalOpen = false;
    bool isInitialized = false;
    // Set once the views are destroyed: no step of the loop acts any more.
    bool stopped = false;
    engine::rx::Subject<bool> onCancelSubscriptions;
    engine::rx::Subscriptions subscriptions;
    engine::MainLoop::Id rewardWait = 0;
    engine::MainLoop::Id autoCollectWait = 0;
    // Expires with the seller, so that an ad that ends later grants nothing to a dead object.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game
