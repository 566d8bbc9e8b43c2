#pragma once

#include <cstdint>
#include <string>

#include "core/values/EnumNames.h"
#include "economy/items/ItemCardTypes.h"
#include "liveops/store/InAppStore.h"

namespace game {

// The product-package catalogue and the timed offers.
// Still lacks: the catalogue ("IAP_PRODUCTS"), the timed offers, their observable flags, the shop
// items of packages, the buy-more prompt, and the granting of a completed purchase (AcquirePurchase).
class IAPManager {
public:
    enum class ProductCategory : int32_t { BottleCaps = 0, Vip = 1, Chips = 2, Bundle = 3 };
    enum class VipPackage : int32_t {
        PermanentIncomeBoost = 0,
        PermanentIdleCashBoost = 1,
        PermanentVip = 2,
        PermanentNoBarrierWaitingTimes = 3
    };

    enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
    enum class PayoutType : int32_t { Other = 0, Currency = 1, Item = 2, Resource = 3 };

    // One product package of the catalogue, as its cards and the granting read it.
    struct IapProductConfig {
        // The store product id: application identifier, ".", name.
        std::string id;
        std::string name;
        ProductType productType = ProductType::Consumable;
        ProductCategory productCategory = ProductCategory::BottleCaps;
        PayoutType payoutType = PayoutType::Other;
        // Bottle caps or chips granted; 1 for the entitlement packages.
        int32_t payoutAmount = 0;
        bool isEnabled = false;
        ItemCardTypes::PackageSize packageSize = ItemCardTypes::PackageSize::M;
        int32_t slotSize = 1;
        std::string highlightText;
        bool availableInShop = false;
    };

    IAPManager();
    void OnLoaded();

    // Hands the product to the store; what a completed purchase grants comes back through
    // AcquirePurchase, never from the card that started it.
    void PurchaseProduct(const InAppStore::Product& product);
    // A purchase the store has completed, whatever its outcome.
    void AcquirePurchase(const InAppStore::PurchaseResult& result);
};

template <>
struct EnumNames<IAPManager::VipPackage> {
    static constexpr EnumEntry<IAPManager::VipPackage> entries[] = {
        {IAPManager::VipPackage::PermanentIncomeBoost, "PermanentIncomeBoost"},
        {IAPManager::VipPackage::PermanentIdleCashBoost, "PermanentIdleCashBoost"},
        {IAPManager::VipPackage::PermanentVip, "PermanentVip"},
        {IAPManager::VipPackage::PermanentNoBarrierWaitingTimes, "PermanentNoBarrierWaitingTimes"},
    };
};

}  // namespace game
