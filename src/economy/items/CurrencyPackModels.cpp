/*
 * Builds the models for packs of bottle caps and chips and duplicates them. Both kinds have one
 * constructor for store packages, which keeps the product and its catalogue entry, and one that
 * works from a plain amount. The constructors share one helper for the inherited fields and then
 * set what is particular to the kind. GetCopy looks at the two stored optionals to decide which
 * constructor to run again, so a copy is built afresh from the current field values.
 */
#include "economy/items/CurrencyPackModels.h"

namespace game {
namespace {

// The base class sets nothing itself, so the constructors below call this from their bodies. It
// leaves price and count alone; a kind that has a price assigns it afterwards.
void Fill(GenericItemModel& model, ItemCardTypes::ItemCardType type, const std::string& name,
          ItemCardTypes::PackageSize packageSize, const std::string& highlightText, int32_t slotSize,
          GenericItemModel::ItemState itemState) {
    model.name.SetValue(name);
    model.itemType = type;
    model.packageSize = packageSize;
    model.highlightText = highlightText;
    model.slotSize = slotSize;
    model.itemState.SetValue(itemState);
}

}  // namespace

BottleCapsItemModel::BottleCapsItemModel(const std::string& name, const InAppStore::Product& purchaseProduct,
                                         const IAPManager::IapProductConfig& productConfig, PackageSize packageSize,
                                         const std::string& highlightText, int32_t slotSize, ItemState itemState)
    : purchaseProduct(purchaseProduct), productConfig(productConfig), priceTag(purchaseProduct.localizedPriceString) {
    Fill(*this, ItemCardTypes::ItemCardType::BottleCapsItem, name, packageSize, highlightText, slotSize, itemState);
    // The parameter hides the optional member of the same name, so the payout is read without
    // unwrapping anything.
    bottleCapsValue.SetValue(productConfig.payoutAmount);
}

BottleCapsItemModel::BottleCapsItemModel(const std::string& name, int64_t bottlecapsValue, PackageSize packageSize,
                                         const std::string& highlightText, int32_t slotSize, ItemState itemState) {
    Fill(*this, ItemCardTypes::ItemCardType::BottleCapsItem, name, packageSize, highlightText, slotSize, itemState);
    bottleCapsValue.SetValue(bottlecapsValue);
}

std::unique_ptr<BottleCapsItemModel> BottleCapsItemModel::GetCopy() const {
    std::unique_ptr<BottleCapsItemModel> copy;
    // The store constructor fills both optionals and the reward constructor neither. Both are
    // tested because both are dereferenced below.
    if (purchaseProduct && productConfig) {
        copy = std::make_unique<BottleCapsItemModel>(name.Value(), *purchaseProduct, *productConfig, packageSize,
                                                     highlightText, slotSize, itemState.Value());
    } else {
        // The state is passed explicitly, otherwise the copy would fall back to the default Free.
        copy = std::make_unique<BottleCapsItemModel>(name.Value(), bottleCapsValue.Value(), packageSize, highlightText,
                                                     slotSize, itemState.Value());
    }
    return copy;
}

ChipItemModel::ChipItemModel(const std::string& name, const Price& price, int64_t amount, PackageSize packageSize,
                             const std::string& highlightText, ItemState itemState)
    : chipsAmount(std::make_unique<LongNumber>(amount)) {
    // This constructor takes no slot size, hence the 0.
    Fill(*this, ItemCardTypes::ItemCardType::ChipItem, name, packageSize, highlightText, 0, itemState);
    this->price = price;
}

ChipItemModel::ChipItemModel(const std::string& name, const InAppStore::Product& purchaseProduct,
                             const IAPManager::IapProductConfig& productConfig, PackageSize packageSize,
                             const std::string& highlightText, int32_t slotSize, ItemState itemState)
    : purchaseProduct(purchaseProduct), productConfig(productConfig), priceTag(purchaseProduct.localizedPriceString) {
    Fill(*this, ItemCardTypes::ItemCardType::ChipItem, name, packageSize, highlightText, slotSize, itemState);
}

std::unique_ptr<ChipItemModel> ChipItemModel::GetCopy() const {
    if (purchaseProduct && productConfig) {
        return std::make_unique<ChipItemModel>(name.Value(), *purchaseProduct, *productConfig, packageSize,
                                               highlightText, slotSize, itemState.Value());
    }
    // ChipsAmount turns a null amount into 0, and an empty price becomes 0 bottle caps, so neither
    // is dereferenced while empty.
    auto copy = std::make_unique<ChipItemModel>(name.Value(), price.value_or(Price(Price::CurrencyType::BottleCaps, int64_t{0})),
                                                ChipsAmount(), packageSize, highlightText, itemState.Value());
    // The constructor has just set the slot size to 0. A pack given size 2 after construction
    // would lose it in the copy without this line.
    copy->slotSize = slotSize;
    return copy;
}

}  // namespace game
