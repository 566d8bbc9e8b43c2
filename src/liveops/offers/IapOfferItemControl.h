#pragma once

#include <string>

#include "economy/items/GenericItemControl.h"
#include "economy/items/GenericItemModel.h"

namespace game {

class IapOfferModel;

// A timed offer as an item: its name, and the offer it sells for real money.
class IapOfferItemModel : public GenericItemModel {
public:
    IapOfferItemModel(const std::string& name, IapOfferModel& offer);

    IapOfferModel& iapOfferModel;
};

// The shop card of a timed offer: its contents as bullets, the discount badge during a discount, the
// countdown, the price of the product it sells now, and the info button that opens its dialog.
class IapOfferItemControl : public GenericItemControl {
public:
    static constexpr const char* ALREADY_OWNED = "You already possess this function.";
    static constexpr double BANNER_SECONDS = 1.5;

    explicit IapOfferItemControl(IapOfferItemModel& model);

    void OnLoaded() override;
    void InitializeItemCard() override;
    void HandleItemCardSubscriptions(engine::rx::Observable<bool> onCancel) override;
    // Refused with a banner when an entitlement of the offer is owned already.
    void OnAcquireWithFiat() override;
    void OnInfoButtonClick() override;
    // Offers are no daily rewards.
    void CollectAsDailyReward(bool) override {}
    std::string GetRewardValueString(bool) override { return ""; }

    // The bullets the card shows, in order.
    static std::vector<std::string> Bullets(const IapOfferModel& offer);

    IapOfferItemModel* itemModel;
};

}  // namespace game
