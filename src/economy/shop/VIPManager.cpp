/*
 * Holds four saved entitlement flags and answers which perks they grant. OnLoaded creates the
 * flags and then the lookup from package to flag, so it has to run before anything is stored;
 * until then reads answer false and writes are logged and dropped. Access by package goes through
 * the lookup, while the perk questions read the flags directly.
 */
#include "economy/shop/VIPManager.h"

#include "core/state/ServiceCalls.h"
#include "engine/Log.h"

namespace game {

VIPManager::VIPManager() { ServiceCalls::Record("new VIPManager"); }

engine::Task<void> VIPManager::OnLoaded() {
    ServiceCalls::Record("VIPManager.OnLoaded");
    hasPermanentIncomeBoost = std::make_unique<BoolFromSavegame>(baseKey + ".hasPermanentIncomeBoost", false, false);
    hasPermanentIdleCashBoost = std::make_unique<BoolFromSavegame>(baseKey + ".hasPermanentIdleCashBoost", false, false);
    hasPermanentVIP = std::make_unique<BoolFromSavegame>(baseKey + ".hasPermanentVIP", false, false);
    hasPermanentNoWaitingTimes = std::make_unique<BoolFromSavegame>(baseKey + ".hasPermanentNoWaitingTimes", false, false);
    using V = IAPManager::VipPackage;
    // The map borrows raw pointers from the unique_ptrs above, so it is filled after them, and
    // replacing a flag later means filling it again.
    vipLookup = {
        {V::PermanentIncomeBoost, hasPermanentIncomeBoost.get()},
        {V::PermanentIdleCashBoost, hasPermanentIdleCashBoost.get()},
        {V::PermanentVip, hasPermanentVIP.get()},
        {V::PermanentNoBarrierWaitingTimes, hasPermanentNoWaitingTimes.get()},
    };
    return engine::Task<void>::CompletedTask();
}

namespace {

bool Owns(const std::unique_ptr<BoolFromSavegame>& flag) { return flag && flag->Value(); }

// Without a flag the stream is a fixed false that does not switch over to a flag bound later, so a
// subscriber that needs real changes has to ask after OnLoaded.
engine::rx::Observable<bool> FlagStream(const std::unique_ptr<BoolFromSavegame>& flag) {
    if (!flag) return engine::rx::Observable<bool>::Return(false);
    return flag->ChangeAsObservable(true);
}

}  // namespace

void VIPManager::Set(BoolFromSavegame* flag, bool value, const char* name) {
    if (!flag) {
        engine::Log::Error(std::string("[VIPManager] ") + name + " set before the entitlements were loaded");
        return;
    }
    flag->SetValue(value);
}

void VIPManager::SetHasPermanentIncomeBoost(bool value) { Set(hasPermanentIncomeBoost.get(), value, "hasPermanentIncomeBoost"); }
void VIPManager::SetHasPermanentIdleCashBoost(bool value) {
    Set(hasPermanentIdleCashBoost.get(), value, "hasPermanentIdleCashBoost");
}
void VIPManager::SetHasPermanentVIP(bool value) { Set(hasPermanentVIP.get(), value, "hasPermanentVIP"); }
void VIPManager::SetHasPermanentNoWaitingTimes(bool value) {
    Set(hasPermanentNoWaitingTimes.get(), value, "hasPermanentNoWaitingTimes");
}

bool VIPManager::GetHasVipFunction(IAPManager::VipPackage package) const {
    auto it = vipLookup.find(package);
    return it != vipLookup.end() && it->second && it->second->Value();
}

void VIPManager::SetHasVipFunction(IAPManager::VipPackage package, bool value) {
    auto it = vipLookup.find(package);
    Set(it == vipLookup.end() ? nullptr : it->second, value, EnumToString(package).c_str());
}

// With only the permanent VIP owned, PermanentIdleCashBoost gives true here while
// GetHasVipFunction gives false for it. A package outside the map is not possessed, even with the
// permanent VIP.
bool VIPManager::AlreadyPossesses(IAPManager::VipPackage package) const {
    if (!vipLookup.contains(package)) return false;
    return GetHasVipFunction(IAPManager::VipPackage::PermanentVip) || GetHasVipFunction(package);
}

bool VIPManager::HasIncomeBoostForever() const { return Owns(hasPermanentVIP) || Owns(hasPermanentIncomeBoost); }

engine::rx::Observable<bool> VIPManager::IncomeBoostForeverAsObservable() const {
    // Buying the permanent VIP on top of the income boost moves the pair from false, true to true,
    // true; the OR stays true, and DistinctUntilChanged keeps that from reaching subscribers as a
    // change.
    return engine::rx::CombineLatest(FlagStream(hasPermanentVIP), FlagStream(hasPermanentIncomeBoost),
                                     [](const bool& a, const bool& b) { return a || b; })
        .DistinctUntilChanged();
}

bool VIPManager::HasFreeIdleCashDoubling() const { return Owns(hasPermanentVIP) || Owns(hasPermanentIdleCashBoost); }

bool VIPManager::HasNoWaitingTimes() const { return Owns(hasPermanentVIP) || Owns(hasPermanentNoWaitingTimes); }

bool VIPManager::HasPermanentVip() const { return Owns(hasPermanentVIP); }

}  // namespace game
