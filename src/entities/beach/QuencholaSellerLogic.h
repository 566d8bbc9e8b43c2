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
#include "engine/ui/WeakRef.h"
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
// when it stops; a waiting reward is lost then.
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

    // The key is the beach's base key; figure and dialog template may be null (no scene). The
    // random source draws the waits and the rewards; null is the game's current one.
    QuencholaSellerLogic(BeachManager& beach, const std::string& beachBaseKey, const PcId& pcId,
                         SellerPersonControl* sellerPerson, BeachSellerModalControl* modalTemplate,
                         engine::Random* random);
    ~QuencholaSellerLogic();
    QuencholaSellerLogic(const QuencholaSellerLogic&) = delete;
    QuencholaSellerLogic& operator=(const QuencholaSellerLogic&) = delete;

    // Starts the seller once; does nothing when false.
    void Initialize(bool withBeachSeller);
    void CancelSubscriptions();
    // Destroys the dialog copy and the figure and stops the reward loop for good.
    void DestroyInstance();

    void OpenBeachSellerModal();
    void onCollectReward();
    void onBoostPriceFactorButton();
    void onBoostAdFactorButton();
    void onAutoCollectButton();
    void onUpgradeBeachButton();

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
    BeachSellerModalControl* GetBeachSellerModalControl() const;
    bool IsModalOpen() const { return isModalOpen; }

    const std::string& GetBaseKey() const { return baseKey; }

private:
    void GenerateNextReward();
    void onRewardWaitOver();
    void calculateTotalIncome();
    void updateBeachReward(const GigaNumber& income);
    void onVipChange(bool hasPermanentVip);
    bool HasPermanentVip() const;
    void boostWithAd(TimedFactor* factor, AdManager::AdContext context, int64_t seconds, float value,
                     bool collectFirst);
    void writeBackFactors();
    void makeModalCopy(BeachSellerModalControl* modalTemplate);
    void destroyModalCopy();
    void setBeachReward();
    void setBeachRewardAvailable(bool available);
    void bindModal(BeachSellerModalControl& dialog);

    BeachManager* beach;
    PcId pcId;
    std::string baseKey;
    engine::WeakRef<SellerPersonControl> quencholaSellerPersonControl;
    engine::WeakRef<BeachSellerModalControl> beachSellerModalControl;
    engine::Random* random;
    Bool isRewardAvailable{false};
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
    engine::rx::Subject<bool> onBeachRewardAvailable;
    engine::rx::Subscriptions subscriptions;
    engine::rx::Subscriptions modalSubscriptions;
    engine::rx::Subscription collectClick;
    engine::MainLoop::Id rewardWait = 0;
    engine::MainLoop::Id autoCollectWait = 0;
    // Expires with the seller, so that an ad that ends later grants nothing to a dead object.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game
