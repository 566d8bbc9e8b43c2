#pragma once

#include <memory>
#include <string>

#include "economy/items/GenericItemModel.h"
#include "liveops/offers/IAPManager.h"
#include "liveops/store/InAppStore.h"

namespace game {

// An entitlement package of the store, shown on a premium card.
class VipItemModel : public GenericItemModel {
public:
    // Size, highlight and slot size come from the catalogue entry, the price text from the store.
    VipItemModel(const std::string& name, IAPManager::VipPackage vipType, const InAppStore::Product& purchaseProduct,
                 const IAPManager::IapProductConfig& productConfig, ItemState itemState = ItemState::BuyableWithFiat);

    // The same package, always buyable.
    std::unique_ptr<VipItemModel> GetCopy() const;

    InAppStore::Product purchaseProduct;
    std::string priceTag;
    IAPManager::VipPackage vipType;
    IAPManager::IapProductConfig productConfig;
};

}  // namespace game
