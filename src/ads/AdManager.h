#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The rewarded-ad mediator (platform "android").
// Still lacks the four ad networks taken from InitialLoadedGameObjects, the per-context limits, the
// sequence limits of "AD_SUPPLIERS", UserChoseToWatchAd and the availability stream.
class AdManager {
public:
    // Why an ad is watched; each has its own remote key, cooldown and sequence limit. The names reach
    // analytics as "ad_context" and in the per-context ad event.
    enum class AdContext : int32_t {
        AdBoostIncome = 0,
        AdBoostCollectIdleCash = 1,
        AdBoostBarrierRemovementFarm = 2,
        AdBoostBarrierRemovementPump = 3,
        AdBoostManagerSalesPrice = 4,
        AdRewardMessaging = 5,
        AdBoostPriceFactorQuencholaSeller = 6,
        AdBoostAdFactorQuencholaSeller = 7,
        AdBoostAutoCollectQuencholaSeller = 8,
        AdBoostTreeGrow = 9,
        AdBoostTreeGrow_1 = 10,
        AdBoostTreeGrow_2 = 11,
        AdBoostTreeGrow_3 = 12,
        AdBoostAllManagers = 13,
        AdFreeChips = 14,
        AdDailyReward = 15,
        AdForcedVipSpinner = 16,
    };

    AdManager();
    void OnLoaded();
};

template <>
struct EnumNames<AdManager::AdContext> {
    using E = AdManager::AdContext;
    static constexpr EnumEntry<E> entries[] = {
        {E::AdBoostIncome, "AdBoostIncome"},
        {E::AdBoostCollectIdleCash, "AdBoostCollectIdleCash"},
        {E::AdBoostBarrierRemovementFarm, "AdBoostBarrierRemovementFarm"},
        {E::AdBoostBarrierRemovementPump, "AdBoostBarrierRemovementPump"},
        {E::AdBoostManagerSalesPrice, "AdBoostManagerSalesPrice"},
        {E::AdRewardMessaging, "AdRewardMessaging"},
        {E::AdBoostPriceFactorQuencholaSeller, "AdBoostPriceFactorQuencholaSeller"},
        {E::AdBoostAdFactorQuencholaSeller, "AdBoostAdFactorQuencholaSeller"},
        {E::AdBoostAutoCollectQuencholaSeller, "AdBoostAutoCollectQuencholaSeller"},
        {E::AdBoostTreeGrow, "AdBoostTreeGrow"},
        {E::AdBoostTreeGrow_1, "AdBoostTreeGrow_1"},
        {E::AdBoostTreeGrow_2, "AdBoostTreeGrow_2"},
        {E::AdBoostTreeGrow_3, "AdBoostTreeGrow_3"},
        {E::AdBoostAllManagers, "AdBoostAllManagers"},
        {E::AdFreeChips, "AdFreeChips"},
        {E::AdDailyReward, "AdDailyReward"},
        {E::AdForcedVipSpinner, "AdForcedVipSpinner"},
    };
};

}  // namespace game
