#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "liveops/offers/IAPManager.h"

namespace game {

// The permanent entitlements the player bought, saved under "VIPManager". The flags exist once
// OnLoaded has bound them (start-up step 6); acquiring a package sets its flag, nothing clears one.
class VIPManager {
public:
    static constexpr const char* BASE_KEY = "VIPManager";

    VIPManager();

    // Binds the four entitlements (default false); complete when returned.
    engine::Task<void> OnLoaded();

    // The flags themselves (null before OnLoaded): readers take the value or subscribe.
    BoolFromSavegame* GetHasPermanentIncomeBoost() const { return hasPermanentIncomeBoost.get(); }
    BoolFromSavegame* GetHasPermanentIdleCashBoost() const { return hasPermanentIdleCashBoost.get(); }
    BoolFromSavegame* GetHasPermanentVIP() const { return hasPermanentVIP.get(); }
    BoolFromSavegame* GetHasPermanentNoWaitingTimes() const { return hasPermanentNoWaitingTimes.get(); }
    // Published at once, saved at the next save; ignored (with a log line) before OnLoaded.
    void SetHasPermanentIncomeBoost(bool value);
    void SetHasPermanentIdleCashBoost(bool value);
    void SetHasPermanentVIP(bool value);
    void SetHasPermanentNoWaitingTimes(bool value);
    // The flag of the package's own entitlement; false before OnLoaded.
    bool GetHasVipFunction(IAPManager::VipPackage package) const;
    void SetHasVipFunction(IAPManager::VipPackage package, bool value);
    // Whether the package would give nothing new: its own flag, or the permanent VIP, which holds
    // the other three.
    bool AlreadyPossesses(IAPManager::VipPackage package) const;

    // One question per perk: the permanent VIP grants every perk, each package its own. False
    // before the flags are bound.
    // The income boost that never runs out.
    bool HasIncomeBoostForever() const;
    // Its changes, the current answer first; false and no change before the flags are bound.
    engine::rx::Observable<bool> IncomeBoostForeverAsObservable() const;
    // The idle cash doubled without an ad.
    bool HasFreeIdleCashDoubling() const;
    // Barriers and buildings that open without waiting.
    bool HasNoWaitingTimes() const;
    // The permanent VIP itself (its icon, and the perks only it grants).
    bool HasPermanentVip() const;

    std::unique_ptr<BoolFromSavegame> hasPermanentIncomeBoost;
    std::unique_ptr<BoolFromSavegame> hasPermanentIdleCashBoost;
    std::unique_ptr<BoolFromSavegame> hasPermanentVIP;
    std::unique_ptr<BoolFromSavegame> hasPermanentNoWaitingTimes;

private:
    static void Set(BoolFromSavegame* flag, bool value, const char* name);

    std::string baseKey = BASE_KEY;
    std::map<IAPManager::VipPackage, BoolFromSavegame*> vipLookup;
};

}  // namespace game
