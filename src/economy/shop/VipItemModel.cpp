/*
 * Builds an entitlement package's model from a store product and its catalogue entry, keeping
 * copies of both.
 */
#include "economy/shop/VipItemModel.h"

namespace game {

VipItemModel::VipItemModel(const std::string& name, IAPManager::VipPackage vipType,
                           const InAppStore::Product& purchaseProduct, const IAPManager::IapProductConfig& productConfig,
                           ItemState itemState)
    : purchaseProduct(purchaseProduct),
      priceTag(purchaseProduct.localizedPriceString),
      vipType(vipType),
      productConfig(productConfig) {
    // The parameters name and itemState hide the inherited members, so this-> is needed to reach
    // those.
    this->name.SetValue(name);
    itemType = ItemCardTypes::ItemCardType::VipItem;
    packageSize = productConfig.packageSize;
    highlightText = productConfig.highlightText;
    slotSize = productConfig.slotSize;
    this->itemState.SetValue(itemState);
}

// Goes through the constructor, so size, highlight, slot size and price text come afresh from the
// stored product and entry, not from later changes to those fields.
std::unique_ptr<VipItemModel> VipItemModel::GetCopy() const {
    return std::make_unique<VipItemModel>(name.Value(), vipType, purchaseProduct, productConfig,
                                          ItemState::BuyableWithFiat);
}

}  // namespace game
