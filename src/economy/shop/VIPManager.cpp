#include "economy/shop/VIPManager.h"

#include "core/state/ServiceCalls.h"

namespace game {

VIPManager::VIPManager() { ServiceCalls::Record("new VIPManager"); }

engine::Task<void> VIPManager::OnLoaded() {
    ServiceCalls::Record("VIPManager.OnLoaded");
    hasPermanentIncomeBoost = std::make_unique<BoolFromSavegame>(baseKey + ".hasPermanentIncomeBoost", false, false);
    hasPermanentIdleCashBoost = std::make_unique<BoolFromSavegame>(baseKey + ".hasPermanentIdleCashBoost", false, false);
    hasPermanentVIP = std::make_unique<BoolFromSavegame>(baseKey + ".hasPermanentVIP", false, false);
    hasPermanentNoWaitingTimes = std::make_unique<BoolFromSavegame>(baseKey + ".hasPermanentNoWaitingTimes", false, false);
    return engine::Task<void>::CompletedTask();
}

namespace {

bool Owns(const std::unique_ptr<BoolFromSavegame>& flag) { return flag && flag->Value(); }

engine::rx::Observable<bool> FlagStream(const std::unique_ptr<BoolFromSavegame>& flag) {
    if (!flag) return engine::rx::Observable<bool>::Return(false);
    return flag->ChangeAsObservable(true);
}

}  // namespace

bool VIPManager::HasIncomeBoostForever() const { return Owns(hasPermanentVIP) || Owns(hasPermanentIncomeBoost); }

engine::rx::Observable<bool> VIPManager::IncomeBoostForeverAsObservable() const {
    return engine::rx::CombineLatest(FlagStream(hasPermanentVIP), FlagStream(hasPermanentIncomeBoost),
                                     [](const bool& a, const bool& b) { return a || b; })
        .DistinctUntilChanged();
}

bool VIPManager::HasFreeIdleCashDoubling() const { return Owns(hasPermanentVIP) || Owns(hasPermanentIdleCashBoost); }

bool VIPManager::HasNoWaitingTimes() const { return Owns(hasPermanentVIP) || Owns(hasPermanentNoWaitingTimes); }

bool VIPManager::HasPermanentVip() const { return Owns(hasPermanentVIP); }

}  // namespace game
