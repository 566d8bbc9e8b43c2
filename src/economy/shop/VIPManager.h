#pragma once

#include <memory>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"
#include "engine/Rx.h"
#include "engine/Task.h"

namespace game {

// The permanent entitlements the player bought, saved under "VIPManager". The flags exist once
// OnLoaded has bound them (start-up step 6).
// Still lacks: the lookup from entitlement kind (IAPManager::VipPackage) to flag and the granting.
class VIPManager {
public:
    static constexpr const char* BASE_KEY = "VIPManager";

    VIPManager();

    // Binds the four entitlements (default false); complete when returned.
    engine::Task<void> OnLoaded();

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
    std::string baseKey = BASE_KEY;
};

}  // namespace game
