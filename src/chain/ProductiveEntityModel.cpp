/*
 * Keeps the saved or plain state of one producing entity consistent: level, affordable upgrade
 * step, next boost and share of the kind's totals. Once the worker starts, cash and level changes
 * lead to SetMaxUpgradeStep, which refreshes the selected step and the upgrade flag when the
 * affordable step has moved. A level change made through SetEntityLevel recomputes the kind's
 * parameters, whose slot is expected to end in UpdatePerformance. StopWorker ends the
 * subscriptions that feed this flow.
 */
#include "chain/ProductiveEntityModel.h"

#include <stdexcept>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "chain/GenericParameter.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "economy/wallets/MoneyCounter.h"

namespace game {

// The public references are bound to the owned holders, so the holders must stay declared before
// them in the class: members are initialised in declaration order, and a reference bound first
// would dereference an empty pointer.
ProductiveEntityModel::ProductiveEntityModel(const std::string& key, BuildModeTypes::BuildMode mode,
                                             int32_t entityNumber)
    : buildModeHolder(
          std::make_unique<EnumFromSavegame<BuildModeTypes::BuildMode>>(key + ".buildMode", mode, false)),
      // A level below 1 would read rows before the table; the store logs and takes the bound.
      entityLevelHolder(std::make_unique<IntNumberFromSavegame>(key + ".level", 1, false, 1, INT32_MAX)),
      buildMode(*buildModeHolder),
      entityLevel(*entityLevelHolder),
      entityNumber(entityNumber) {}

ProductiveEntityModel::ProductiveEntityModel(ProductiveType productiveType, int32_t entityNumber, PcId pcId)
    : buildModeHolder(
          std::make_unique<EnumType<BuildModeTypes::BuildMode>>(BuildModeTypes::BuildMode::NotExisting)),
      entityLevelHolder(std::make_unique<IntNumber>(1)),
      buildMode(*buildModeHolder),
      entityLevel(*entityLevelHolder),
      pcId(pcId),
      productiveType(productiveType),
      entityNumber(entityNumber) {}

// Defined here because the header only forward-declares the parameter types, and destroying their
// unique_ptrs needs the complete types.
ProductiveEntityModel::~ProductiveEntityModel() = default;

float ProductiveEntityModel::CostMultiplier() const {
    return upgradeCosts ? upgradeCosts->boostValue : 1.0f;
}

const BalancingHandler& ProductiveEntityModel::Tables() const {
    const BalancingHandler* tables = BalancingHandler::Instance();
    if (!tables) throw std::runtime_error("no balancing tables");
    return *tables;
}

// The maximum itself is accepted: with a maximum of 50, level 50 is stored and 51 is ignored. The
// level is written before the recalculation so that the kind's slot reads the new one.
void ProductiveEntityModel::SetEntityLevel(int32_t level) {
    if (level > Tables().GetMaxLevel(*this)) return;
    entityLevel.SetValue(level);
    UpdateUpgradableParameters();
}

void ProductiveEntityModel::initializeUpgradeStep() {
    SetMaxUpgradeStep();
    // SetMaxUpgradeStep returns early when the step has not moved, so the flag is set here as
    // well. With both steps at their defaults, 0 >= 1 gives false.
    upgradePossible.SetValue(maxPossibleUpgradeStep.Value() >= selectedUpgradeStep.Value());
    maxPossibleUpgradeStep.SetValue(Tables().GetMaxUpgradeStep(*this));
    nextBoostLevel.SetValue(Tables().GetNextBoostLevel(*this));
}

void ProductiveEntityModel::startUpgradeStepCalculation() {
    // Dropping the earlier subscriptions first keeps a repeated start from handling each change
    // twice. A caller that emits on the cancel subject must do so before this call, since a later
    // emission ends the new subscriptions too.
    upgradeStepSubscriptions.Clear();
    const auto until = cancelSubscriptionsSubject.AsObservable();
    if (MoneyCounter* cash = EntityEnvironments::Current().WorldCash(pcId)) {
        cash->ChangeAsObservable(false)
            .TakeUntil(until)
            .Subscribe([this](const GigaNumber&) { SetMaxUpgradeStep(); })
            .AddTo(upgradeStepSubscriptions);
    }
    entityLevel.ChangeAsObservable(true)
        .TakeUntil(until)
        .Subscribe([this](const int32_t&) { SetMaxUpgradeStep(); })
        .AddTo(upgradeStepSubscriptions);
    upgradePossible.SetValue(maxPossibleUpgradeStep.Value() >= selectedUpgradeStep.Value());
    maxPossibleUpgradeStep.SetValue(Tables().GetMaxUpgradeStep(*this));
    nextBoostLevel.SetValue(Tables().GetNextBoostLevel(*this));
}

void ProductiveEntityModel::SetMaxUpgradeStep() {
    const int32_t step = Tables().GetMaxUpgradeStep(*this);
    // Cash can change often while the affordable step stays the same; nothing below runs then.
    if (step == maxPossibleUpgradeStep.Value()) return;
    maxPossibleUpgradeStep.SetValue(step);
    // The selection has to follow before the check. In UpgradeMax mode a drop from 5 to 3 would
    // otherwise compare 3 with the old selection 5 and report the upgrade as impossible.
    updateSelectedUpgradeStepAndParameters();
    CheckIfUpgradePossible();
}

void ProductiveEntityModel::updateSelectedUpgradeStepAndParameters() {
    if (upgradeMode != UpgradeFactor::UpgradeMax) return;
    // The selection never falls below one level here. With nothing affordable it is 1 while the
    // maximum is 0, so the upgrade flag becomes false.
    selectedUpgradeStep.SetValue(std::max(maxPossibleUpgradeStep.Value(), 1));
    // The dialog's price follows the cash.
    if (modalIsOpen.Value()) UpdateUpgradableParameters();
}

void ProductiveEntityModel::CheckIfUpgradePossible() {
    upgradePossible.SetValue(maxPossibleUpgradeStep.Value() >= selectedUpgradeStep.Value());
}

void ProductiveEntityModel::updateNextBoostParameters() {
    const BalancingHandler& tables = Tables();
    nextBoostLevel.SetValue(tables.GetNextBoostLevel(*this));
    nextBoostSupercashReward.SetValue(tables.GetNextBoostLevelBottleCapsReward(*this));
    nextBoostChipsReward.SetValue(tables.GetNextBoostLevelChipsReward(*this));
    nextBoostPerformanceIncrease.SetValue(tables.GetNextBoostLevelBoost(*this));
}

void ProductiveEntityModel::UpdatePerformance() {
    std::lock_guard<std::recursive_mutex> lock(c_lock);
    // Comes first because the live value published below is read from performance, which this slot
    // refreshes.
    UpdateBoostedPerformance();
    // The previous contribution is kept before it is overwritten, so the totals change by the
    // difference only. Going from 100 to 130 adds 30; losing automation at 130 adds -130 and
    // leaves the other entities' shares untouched.
    const GigaNumber s0 = stableEntityPerformance.Value();
    const GigaNumber c0 = currentOperatingEntityPerformance.Value();
    if (isAutomated) {
        stableEntityPerformance.SetValue(Tables().GetPerformance(*this));
        currentOperatingEntityPerformance.SetValue(performance ? performance->currentValue : GigaNumber());
    } else {
        stableEntityPerformance.SetValue(GigaNumber());
        currentOperatingEntityPerformance.SetValue(GigaNumber());
    }
    if (!performanceStatistic) return;
    PerformanceStatisticRecord& totals = *performanceStatistic;
    totals.stablePerformance->SetValue(totals.stablePerformance->Value() +
                                       (stableEntityPerformance.Value() - s0));
    totals.currentPerformance->SetValue(totals.currentPerformance->Value() +
                                        (currentOperatingEntityPerformance.Value() - c0));
    // Compared only after both totals are updated, so the flag describes the whole kind and not
    // just this entity.
    totals.isBoosted->SetValue(totals.currentPerformance->Value() > totals.stablePerformance->Value());
}

void ProductiveEntityModel::StopWorker() {
    cancelSubscriptionsSubject.OnNext(true);
    upgradeStepSubscriptions.Clear();
}

}  // namespace game
