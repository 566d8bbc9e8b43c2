#pragma once

#include <string>

#include "economy/items/CurrencyPackModels.h"
#include "economy/items/GenericItemControl.h"

namespace game {

// The card of a chip pack: chips for bottle caps (shop, calendar) or a store package.
class ChipItemControl : public GenericItemControl {
public:
    // The banner after chips bought with caps.
    static constexpr double BANNER_SECONDS = 1.5;

    explicit ChipItemControl(ChipItemModel& model);

    void OnLoaded() override;
    void SetItemCard(ItemCard* card);
    void SetChipItemModel(ChipItemModel& model);

    void InitializeItemCard() override;
    void HandleItemCardSubscriptions(engine::rx::Observable<bool> onCancel) override;
    void OnAcquireWithFiat() override;
    // Spends the price in caps through BuyChipsWithCapsAction; on success the banner "+N chips".
    void OnAcquireWithBottleCaps() override;
    // CollectDailyReward with the chips, doubled with the ad boost, for the chain on screen.
    void CollectAsDailyReward(bool adBoost = false) override;
    std::string GetRewardValueString(bool adBoost = false) override;

    ChipItemModel* itemModel;
};

}  // namespace game
