#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/values/ObservableType.h"
#include "core/values/Price.h"
#include "economy/items/GenericItemModel.h"
#include "liveops/offers/IAPManager.h"
#include "liveops/store/InAppStore.h"

namespace game {

// A pack of bottle caps: a store package, or a reward of the daily reward calendar.
class BottleCapsItemModel : public GenericItemModel {
public:
    using PackageSize = ItemCardTypes::PackageSize;

    // The store package: the caps are the catalogue entry's payout, the price text the store's.
    BottleCapsItemModel(const std::string& name, const InAppStore::Product& purchaseProduct,
                        const IAPManager::IapProductConfig& productConfig, PackageSize packageSize = PackageSize::M,
                        const std::string& highlightText = "", int32_t slotSize = 1,
                        ItemState itemState = ItemState::BuyableWithFiat);
    // A reward: no product, no catalogue entry.
    BottleCapsItemModel(const std::string& name, int64_t bottlecapsValue, PackageSize packageSize = PackageSize::M,
                        const std::string& highlightText = "", int32_t slotSize = 1,
                        ItemState itemState = ItemState::Free);

    // The same package for a second card, with the current name, size, highlight, slot and state.
    std::unique_ptr<BottleCapsItemModel> GetCopy() const;

    LongNumber bottleCapsValue{0};
    std::optional<InAppStore::Product> purchaseProduct;
    std::optional<IAPManager::IapProductConfig> productConfig;
    std::string priceTag;
};

// A pack of chips: bought with bottle caps in the shop (and given by the calendar), or a store
// package whose chips the catalogue grants.
class ChipItemModel : public GenericItemModel {
public:
    using PackageSize = ItemCardTypes::PackageSize;

    // For bottle caps; the slot size stays 0.
    ChipItemModel(const std::string& name, const Price& price, int64_t amount, PackageSize packageSize = PackageSize::M,
                  const std::string& highlightText = "", ItemState itemState = ItemState::BuyableWithBottleCaps);
    // The store package; no chip amount of its own.
    ChipItemModel(const std::string& name, const InAppStore::Product& purchaseProduct,
                  const IAPManager::IapProductConfig& productConfig, PackageSize packageSize = PackageSize::M,
                  const std::string& highlightText = "", int32_t slotSize = 1,
                  ItemState itemState = ItemState::BuyableWithFiat);

    std::unique_ptr<ChipItemModel> GetCopy() const;
    // 0 for store packages.
    int64_t ChipsAmount() const { return chipsAmount ? chipsAmount->Value() : 0; }

    std::unique_ptr<LongNumber> chipsAmount;
    std::optional<InAppStore::Product> purchaseProduct;
    std::optional<IAPManager::IapProductConfig> productConfig;
    std::string priceTag;
};

}  // namespace game
