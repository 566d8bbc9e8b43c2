#pragma once

#include <string>
#include <vector>

#include "economy/items/GenericItemControl.h"
#include "economy/shop/VipItemModel.h"

namespace game {

// The premium card of an entitlement package: its feature lines and colour by entitlement, a buy
// button that refuses a package the player already owns, and an info button for the package's
// product offer.
class VipItemControl : public GenericItemControl {
public:
    static constexpr const char* ALREADY_OWNED = "You already possess this function.";
    static constexpr double BANNER_SECONDS = 1.5;

    explicit VipItemControl(VipItemModel& model);

    // A premium card.
    ItemCard* createItemCardInstance() override;
    void SetItemCard(ItemCard* card);
    // Shows another package on the same card.
    void SetVipItemModel(VipItemModel& model);
    void InitializeItemCard() override;
    // Fills the card again, then binds the main and the info button.
    void HandleItemCardSubscriptions(engine::rx::Observable<bool> onCancel) override;
    void OnAcquireWithFiat() override;
    void OnInfoButtonClick() override;
    // Entitlements are no calendar rewards.
    void CollectAsDailyReward(bool) override {}
    std::string GetRewardValueString(bool) override { return ""; }

    // The feature lines (English, translated by the card) and background of an entitlement's card;
    // false for a value outside the four.
    static bool FeaturesOf(IAPManager::VipPackage package, std::vector<std::string>& features,
                           ItemCardTypes::BackgroundColors& background);

    VipItemModel* itemModel;
};

}  // namespace game
