#pragma once

#include <string>

#include "economy/items/GenericItemControl.h"
#include "economy/items/InstantCashItemModel.h"

namespace game {

// The card of an instant-cash item: it offers the cash its world earns idle over the item's span,
// following the world's income while shown, and sells it for bottle caps.
class InstantCashItemControl : public GenericItemControl {
public:
    static constexpr double BANNER_SECONDS = 1.5;
    // What a daily reward pays at least.
    static constexpr int64_t DAILY_REWARD_MINIMUM = 1000;

    explicit InstantCashItemControl(InstantCashItemModel& model);

    void OnLoaded() override;
    void InitializeItemCard() override;
    int64_t GetRewardDuration() override { return itemModel.durationSeconds.Value(); }
    void HandleItemCardSubscriptions(engine::rx::Observable<bool> onCancel) override;
    // Pays through BuyInstantCashWithCapsAction: the banner "+<cash> cash"; too few caps: the prompt.
    void OnAcquireWithBottleCaps() override;
    void OnUseItem() override {}
    void OnReferenceClick() override {}
    void CollectAsDailyReward(bool adBoost = false) override;
    std::string GetRewardValueString(bool adBoost = false) override;

    void SetInstantCash(const GigaNumber& idleEarnings);
    const GigaNumber& GetInstantCash() const { return itemModel.instantCash; }
    void DestroyItem();

    InstantCashItemModel& itemModel;

private:
    engine::rx::Subscriptions incomeSubscriptions;
};

}  // namespace game
