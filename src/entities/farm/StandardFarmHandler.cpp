/*
 * Runs a single farm floor: the model computes its production values and the handler drives its
 * work cycle, lifecycle and view. The model turns harvest time, walking time, volume and number of
 * workers into speeds and a total performance, and recomputes them when an upgrade, a boost or the
 * tree factor changes. The handler steps through harvesting, walking back and collecting with the
 * model's times, and adds the harvest to the stock. It owns the tree handler, which the model
 * reads its tree factor from, so the trees are loaded before the model. Views are bound in
 * startRendering and released in stopRendering, and listen to the handler's events in between.
 */
#include "chain/BuildTypes.h"
#include "entities/farm/StandardFarmHandler.h"

#include "world/scene/WorldControl.h"

#include <string>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "chain/ParameterLookup.h"
#include "core/values/Calculations.h"
#include "entities/farm/FarmSupervisorBoostControl.h"
#include "entities/farm/FloorManager.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorBoostTable.h"

namespace game {

using P = ParameterLookup::ParameterType;
using Mode = BuildTypes::BuildMode;

// --- model ---

StandardFarmModel::StandardFarmModel(const std::string& key, Mode mode, int32_t entityNumber, const PcId& chain,
                                     const TreeHandler& trees)
    : GenericFarmModel(key, mode, entityNumber),
      stock(key + ".stock"),
      distance(GameParameters::Instance()->farmWalkingDistance.Value()),
      trees(trees) {
    // Chain and kind are set first, because the statistic is looked up by both and the table gets
    // the whole model to judge its level.
    pcId = chain;
    productiveType = ProductiveType::StandardFarm;
    performanceStatistic = EntityEnvironments::Current().PerformanceStatisticOf(pcId, productiveType);
    maxLevelReached.SetValue(Tables().GetIsMaxLevel(*this));
}

void StandardFarmModel::Load() {
    upgradeCosts = std::make_unique<GigaCostParameter>(*this, true);
    initializeUpgradeStep();
    performance = std::make_unique<GigaUpgradableParameter>(P::TotalPerformance, *this, true);
    numberOfWorkers = std::make_unique<IntUpgradableParameter>(P::NumberOfFarmers, *this, true);
    // Harvest and walking each have two parameters: the time, which the work cycle and the
    // performance use, and the speed, which updateHarvestSpeed and updateWalkingSpeed derive from
    // it.
    timePerHarvest = std::make_unique<FloatUpgradableParameter>(P::HarvestSpeed, *this, true);
    harvestSpeed = std::make_unique<GigaUpgradableParameter>(P::HarvestSpeed, *this, false);
    walkingTime = std::make_unique<FloatUpgradableParameter>(P::WalkingSpeed, *this, true);
    walkingSpeed = std::make_unique<FloatUpgradableParameter>(P::WalkingSpeed, *this, false);
    harvestVolume = std::make_unique<GigaUpgradableParameter>(P::HarvestVolume, *this, true);
    // Needs the tree factor, so the tree handler must be loaded by now.
    harvestVolume->UpdateParameter(trees.GetTreeFactor());
    // Plain pointers to the parameters created above; each Load replaces those objects and
    // therefore has to refill this list. It holds the speeds, not the times.
    modalParameters = {performance.get(), numberOfWorkers.get(), harvestSpeed.get(), walkingSpeed.get(),
                       harvestVolume.get()};
    initializeSuper();
}

void StandardFarmModel::StartWorker() {
    // Ends what an earlier start subscribed; otherwise each change would be handled twice after a
    // restart.
    cancelSubscriptionsSubject.OnNext(true);
    workerSubscriptions.Clear();
    startUpgradeStepCalculation();
    walkingTime->ChangeAsObservable(true).Subscribe([this](const auto&) { updateWalkingSpeed(); }).AddTo(workerSubscriptions);
    timePerHarvest->ChangeAsObservable(true).Subscribe([this](const auto&) { updateHarvestSpeed(); }).AddTo(workerSubscriptions);
    // The two speeds copy their flag from the matching time, so a boost on a time reaches the
    // performance through them. The volume has its own flag.
    for (const Bool* flag : {&harvestSpeed->isBoosted, &walkingSpeed->isBoosted, &harvestVolume->isBoosted})
        flag->ChangeAsObservable(false).Subscribe([this](const bool& b) { updatePerformance(b); }).AddTo(workerSubscriptions);
    UpdatePerformance();
    updateNextBoostParameters();
}

void StandardFarmModel::UpdateUpgradableParameters() {
    const float treeFactor = trees.GetTreeFactor();
    upgradeCosts->UpdateParameter(1.0f);
    numberOfWorkers->UpdateParameter(1.0f);
    // The volume goes before the harvest time: a change of the time runs updateHarvestSpeed, which
    // reads the volume.
    harvestVolume->UpdateParameter(treeFactor);
    timePerHarvest->UpdateParameter(1.0f);
    walkingTime->UpdateParameter(1.0f);
    // Follows the parameters, because the performance is computed from their new values.
    UpdatePerformance();
    updateNextBoostParameters();
}

void StandardFarmModel::AddBoostParameters(SupervisorBoostParameters& parameters) {
    parameters.Add(P::HarvestSpeed, timePerHarvest.get());
    parameters.Add(P::WalkingSpeed, walkingTime.get());
    // The times can be boosted directly. The volume also contains the tree factor, so its setter
    // has to recompute it with that factor.
    parameters.SetSetter(P::HarvestVolume, [this](float multiplier) {
        // Read before SetBoostValue overwrites it; an unchanged multiplier then ends the setter
        // without recomputing.
        const float old = harvestVolume->boostValue;
        harvestVolume->SetBoostValue(multiplier, false);
        if (multiplier == old) return;
        harvestVolume->UpdateParameter(trees.GetTreeFactor());
        // The flag changed before the volume did: the performance follows the new volume.
        UpdatePerformance();
    });
}

// Performance is volume per full round times workers. Volume 100, harvest 4 s, walk 6 s and 3
// workers give 100 / 10 * 3 = 30. If the upgrade adds 20 volume and one worker, the next value is
// 120 / 10 * 4 = 48, and 18 is stored as the gain.
void StandardFarmModel::UpdateBoostedPerformance() {
    const GigaNumber volume = harvestVolume->currentValue;
    const GigaNumber workers(static_cast<double>(numberOfWorkers->currentValue));
    const GigaNumber current =
        volume / GigaNumber(static_cast<double>(timePerHarvest->currentValue + walkingTime->currentValue)) * workers;
    const GigaNumber next =
        (volume + harvestVolume->upgradeValue) /
        GigaNumber(static_cast<double>(timePerHarvest->currentValue + timePerHarvest->upgradeValue +
                                       walkingTime->currentValue + walkingTime->upgradeValue)) *
        GigaNumber(static_cast<double>(numberOfWorkers->currentValue + numberOfWorkers->upgradeValue));
    performance->SetParameter(current, next - current);
    // One boosted factor is enough to mark the total as boosted.
    performance->isBoosted.SetValue(timePerHarvest->isBoosted.Value() || walkingTime->isBoosted.Value() ||
                                    harvestVolume->isBoosted.Value());
}

void StandardFarmModel::updateWalkingSpeed() {
    walkingSpeed->isBoosted.SetValue(walkingTime->isBoosted.Value());
    const float c = walkingTime->currentValue;
    const float u = walkingTime->upgradeValue;
    // The upgrade value of a time is a signed change, so a shorter walk becomes a gain in speed.
    // Distance 12, time 4 and change -1 give a speed of 3 and a gain of 12 / 3 - 3 = 1.
    walkingSpeed->SetParameter(distance / c, distance / (c + u) - distance / c);
}

void StandardFarmModel::updateHarvestSpeed() {
    // Without the supervisor's volume boost, with the tree factor.
    const GigaNumber boost(static_cast<double>(harvestVolume->boostValue));
    // A volume of 300 under a boost of 3 counts as 100 here, and its upgrade step is divided in
    // the same way. A boost on the harvest time does stay in the result.
    const GigaNumber v = harvestVolume->currentValue / boost;
    const GigaNumber dv = harvestVolume->upgradeValue / boost;
    harvestSpeed->SetParameter(
        Calculations::CalculateVolumeSpeed(v, timePerHarvest->currentValue),
        Calculations::CalculateUpgradeVolumeSpeed(v, dv, timePerHarvest->currentValue, timePerHarvest->upgradeValue));
    // Follows the time alone, since the volume boost was divided out above.
    harvestSpeed->isBoosted.SetValue(timePerHarvest->isBoosted.Value());
}

// --- handler ---

StandardFarmHandler::StandardFarmHandler(const std::string& containerKey, int32_t entityNumber, const PcId& chain,
                                         SupervisorCohortControl* cohort, Mode initialMode)
    : GenericFarm(ProductiveType::StandardFarm, entityNumber, chain,
                  containerKey + ".SingleFloor." + std::to_string(entityNumber)),
      treehandler(baseKey, *this),
      tempMode(initialMode),
      tempEntityNumber(entityNumber) {
    supervisorCohortControl = cohort;
    // The tree handler is a member, so the registered pointer lives as long as this floor.
    lifetimeEntities.insert(&treehandler);
}

StandardFarmHandler::~StandardFarmHandler() { farmView.Release(); }

void StandardFarmHandler::TakeFood(const GigaNumber& amount) { GetStock().DecrementToZero(amount); }

void StandardFarmHandler::TriggerAddNextEntity() {
    // The activation is not awaited: floor 2 asks for floor 3 and carries on. Without a manager
    // nothing opens, and past the table's last floor the activation ends at once.
    if (floorManager) floorManager->StartActivation(GetEntityNumber() + 1);
}

void StandardFarmHandler::handleSubscriptionsOnUpgradeModalOpen() {
    // The binding also sets the dialog's shown floor number (entity number + 1).
    bindUpgradeModal();
}

// One round runs START_WORK, GO_BACK, COLLECT, IDLE. With a harvest of 4 s and a walk of 6 s,
// GO_BACK follows after 4 s and COLLECT 6 s later, when the stock grows; IDLE comes without a
// delay. The base class handles the step first, and without a model nothing further happens.
void StandardFarmHandler::handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) {
    GenericFarm::handleWorkStateMachineStep(previousStep, currentStep);
    if (!entityModel) return;
    StandardFarmModel& m = farmModel();
    switch (currentStep) {
        case START_WORK:
            shown.farmerHarvesting = true;
            shown.harvestSeconds = m.timePerHarvest->currentValue;
            onFarmerWork.OnNext({true, shown.harvestSeconds, m.walkingTime->currentValue, treehandler.GetTreeCount()});
            triggerNextWorkStep(GO_BACK, m.timePerHarvest->currentValue);
            break;
        case GO_BACK:
            shown.farmerHarvesting = false;
            shown.walkingSeconds = m.walkingTime->currentValue;
            // Carries the harvest time noted at START_WORK, so a boost that changed since then
            // does not alter it, while the walking time is read afresh.
            onFarmerWork.OnNext({false, shown.harvestSeconds, shown.walkingSeconds, treehandler.GetTreeCount()});
            triggerNextWorkStep(COLLECT, m.walkingTime->currentValue);
            break;
        case COLLECT:
            m.stock.SetValue(m.stock.Value() + m.harvestVolume->currentValue);
            triggerNextWorkStep(IDLE, 0);
            break;
        default:
            break;
    }
}

engine::Task<void> StandardFarmHandler::load() {
    // The mode and number given to the constructor wait in tempMode and tempEntityNumber until the
    // model is created here.
    entityModel = std::make_unique<StandardFarmModel>(baseKey + ".model", tempMode, tempEntityNumber, pcId, treehandler);
    // Before the model's Load, which multiplies the tree factor into the harvest volume.
    co_await treehandler.Load();
    entityModel->Load();
}

engine::Task<void> StandardFarmHandler::unLoad() {
    // Unloading, stopping the worker, stopping the rendering and hiding each send this, so an open
    // upgrade dialog is told to close whichever comes first. The model itself stays until the next
    // load replaces it.
    onUpgradeModalClose.OnNext(true);
    co_await treehandler.UnLoad();
}

engine::Task<void> StandardFarmHandler::startWorker() {
    entityModel->StartWorker();
    co_await treehandler.StartWorker();
}

engine::Task<void> StandardFarmHandler::stopWorker() {
    onUpgradeModalClose.OnNext(true);
    entityModel->StopWorker();
    co_await treehandler.StopWorker();
}

// The view is bound first because binding supplies the supervisor figure that the boost control
// receives. The build mode, the trees and the base class follow once both are in place.
engine::Task<void> StandardFarmHandler::startRendering(WorldControl* control) {
    // Without a scene the panel is whatever buildControl was given.
    if (control) {
        // The view sets its build panel and supervisor figure here as it binds.
        if (EntityViewPort<StandardFarmHandler>* view = co_await control->AddFarmPort()) view->BindTo(*this);
    }
    supervisorBoostControl =
        std::make_unique<FarmSupervisorBoostControl>(*this, supervisorCohortControl, supervisorPerson, true);
    // Gaining an entitlement while the slot is on screen turns its barrier into "Unlock" at once.
    BuildSlotEnvironment& slots = BuildSlotEnvironments::Current();
    for (Bool* entitlement : {slots.PermanentVip(), slots.PermanentNoWaitingTimes()}) {
        // Either entitlement may be absent.
        if (!entitlement) continue;
        entitlement->ChangeAsObservable(false)
            .TakeUntil(onStopRendering.AsObservable())
            .Subscribe([this](const bool& owned) { onVipChange(owned); })
            .AddTo(viewSubscriptions);
    }
    // Sends the stored mode again, so a mode that was set while there was no view now takes
    // effect.
    SetBuildMode(GetBuildMode());
    co_await treehandler.StartRendering(control);
    co_await GenericFarm::startRendering(control);
}

engine::Task<void> StandardFarmHandler::stopRendering() {
    onUpgradeModalClose.OnNext(true);
    // The boost control works with the supervisor figure, so its subscriptions end before the view
    // is released and the pointer cleared. It is null if the floor was never rendered.
    if (supervisorBoostControl) supervisorBoostControl->CancelSubscriptions();
    endWiring();
    viewSubscriptions.Clear();
    farmView.Release();
    supervisorPerson = nullptr;
    co_await treehandler.StopRendering();
    co_await GenericFarm::stopRendering();
}

// The handler does not touch the view here; whoever shows the mode listens to this event.
void StandardFarmHandler::SetBuildModeInRelatedObject(BuildTypes::BuildMode mode) { onBuildModeShown.OnNext(mode); }

engine::Task<void> StandardFarmHandler::show() { co_await treehandler.Show(); }

engine::Task<void> StandardFarmHandler::hide() {
    onUpgradeModalClose.OnNext(true);
    co_await treehandler.Hide();
}

}  // namespace game
