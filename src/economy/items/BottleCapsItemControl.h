#pragma once

#include <string>

#include "economy/items/CurrencyPackModels.h"
#include "economy/items/GenericItemControl.h"

namespace game {

// The card of a bottle-cap pack: a store package in the shop and the buy-more prompt, or a reward
// of the daily reward calendar (which draws its own tiles, so the card is left alone then).
class BottleCapsItemControl : public GenericItemControl {
public:
    explicit BottleCapsItemControl(BottleCapsItemModel& model);

    // Makes the card and fills it.
    void OnLoaded() override;
    void SetItemCard(ItemCard* card);
    void SetBottleCapsItemModel(BottleCapsItemModel& model);

    void InitializeItemCard() override;
    void HandleItemCardSubscriptions(engine::rx::Observable<bool> onCancel) override;
    void OnAcquireWithFiat() override;
    // ObtainSupercashRewardDailyReward with the caps, doubled with the ad boost.
    void CollectAsDailyReward(bool adBoost = false) override;
    std::string GetRewardValueString(bool adBoost = false) override;

    BottleCapsItemModel* itemModel;
};

}  // namespace game
