#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The product-package catalogue and the timed offers.
// Still lacks: the catalogue ("IAP_PRODUCTS"), the timed offers, their observable flags, the shop
// items of packages and the buy-more prompt.
class IAPManager {
public:
    enum class ProductCategory : int32_t { BottleCaps = 0, Vip = 1, Chips = 2, Bundle = 3 };
    enum class VipPackage : int32_t {
        PermanentIncomeBoost = 0,
        PermanentIdleCashBoost = 1,
        PermanentVip = 2,
        PermanentNoBarrierWaitingTimes = 3
    };

    IAPManager();
    void OnLoaded();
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
