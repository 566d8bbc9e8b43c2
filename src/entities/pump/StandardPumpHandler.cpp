/*
 * Runs one pump cave: its model computes cycle time, volume and performance, and its handler turns
 * each finished cycle into water for the chain's factory. The model exists from load on, and the
 * worker subscribes to its parameters so that boosts are carried into the derived rows. Rendering
 * start looks up the factory and its water counter, binds the view and then creates the
 * supervisor's boost control; rendering stop lets go of all of these. A cave does not create its
 * successor but passes that request to its container.
 */
#include "chain/BuildTypes.h"
#include "entities/pump/StandardPumpHandler.h"

#include <stdexcept>
#include <string>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "chain/ParameterLookup.h"
#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "core/values/Calculations.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/PumpSupervisorBoostControl.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorBoostTable.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

using P = ParameterLookup::ParameterType;
using Mode = BuildTypes::BuildMode;
using Flag = EntityEnvironment::RevealFlag;

namespace {

// The chain's factory; null while the chain or its factory is missing.
StandardFactoryEntity* ChainFactory(const PcId& pcId) {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->worldsHandler) return nullptr;
    try {
        // A chain of another type fails the cast and counts as having no factory. An out_of_range
        // from the lookups is likewise answered with null, so callers need only a null check.
        auto* chain = dynamic_cast<StandardProductionChain*>(state->worldsHandler->GetWorld(pcId).GetPC(pcId.pcTheme));
        if (!chain || !chain->factoryHandler || !chain->factoryHandler->factory) return nullptr;
        return &chain->factoryHandler->GetFactory();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

// The water counter of the chain's factory; null while the chain or its factory's model is missing.
LargeNumber* ChainWaterCounter(const PcId& pcId) {
    StandardFactoryEntity* factory = ChainFactory(pcId);
    // Checked before the counter is asked for, since GetWaterCounter hands out a reference and a
    // reference has no way to report an absent counter.
    if (!factory || !factory->entityModel || !factory->factoryModel().lowerInputCounter) return nullptr;
    return &factory->GetWaterCounter();
}

}  // namespace

// --- model ---

StandardPumpModel::StandardPumpModel(const std::string& key, Mode mode, int32_t entityNumber, const PcId& chain)
    : GenericFarmModel(key, mode, entityNumber) {
    // Chain and type are filled in before the calls below, which use them directly or are handed
    // this model.
    pcId = chain;
    productiveType = ProductiveType::StandardPump;
    performanceStatistic = EntityEnvironments::Current().PerformanceStatisticOf(pcId, productiveType);
    maxLevelReached.SetValue(Tables().GetIsMaxLevel(*this));
}

void StandardPumpModel::Load() {
    upgradeCosts = std::make_unique<GigaCostParameter>(*this, true);
    initializeUpgradeStep();
    // The rotation speed parameter is created twice on purpose. pumpCycleTime carries the table's
    // value and times the cycle, while pumpRotationsSpeed is only the dialog's row and gets its
    // numbers from updateRotationSpeed.
    performance = std::make_unique<GigaUpgradableParameter>(P::TotalPerformance, *this, true);
    pumpCycleTime = std::make_unique<FloatUpgradableParameter>(P::RotationSpeed, *this, true);
    pumpVolume = std::make_unique<GigaUpgradableParameter>(P::PumpVolume, *this, true);
    pumpRotationsSpeed = std::make_unique<GigaUpgradableParameter>(P::RotationSpeed, *this, false);
    // Borrowed pointers to the parameters made above: whoever replaces one of those must fill this
    // list again.
    modalParameters = {performance.get(), pumpRotationsSpeed.get(), pumpVolume.get()};
    initializeSuper();
}

void StandardPumpModel::StartWorker() {
    // Ends what an earlier start left running. Without this and the Clear below, a restarted
    // worker would react twice to each change.
    cancelSubscriptionsSubject.OnNext(true);
    workerSubscriptions.Clear();
    startUpgradeStepCalculation();
    pumpCycleTime->ChangeAsObservable(true).Subscribe([this](const auto&) { updateRotationSpeed(); }).AddTo(workerSubscriptions);
    // Either boost flag changes the performance, so both lead to a new calculation; the flag's
    // value itself is not used.
    for (const Bool* flag : {&pumpVolume->isBoosted, &pumpRotationsSpeed->isBoosted})
        flag->ChangeAsObservable(false).Subscribe([this](const bool& b) { updatePerformance(b); }).AddTo(workerSubscriptions);
    UpdatePerformance();
    updateNextBoostParameters();
}

void StandardPumpModel::UpdateUpgradableParameters() {
    upgradeCosts->UpdateParameter(1.0f);
    pumpVolume->UpdateParameter(1.0f);
    pumpCycleTime->UpdateParameter(1.0f);
    // Comes after volume and cycle time, because the boosted performance is calculated from their
    // new values.
    UpdatePerformance();
    updateNextBoostParameters();
}

void StandardPumpModel::AddBoostParameters(SupervisorBoostParameters& parameters) {
    parameters.Add(P::RotationSpeed, pumpCycleTime.get());
    // The volume has its own setter, since a new multiplier must also reach the performance. With
    // an unchanged multiplier it stops early and recalculates nothing.
    parameters.SetSetter(P::PumpVolume, [this](float multiplier) {
        const float old = pumpVolume->boostValue;
        pumpVolume->SetBoostValue(multiplier, false);
        if (multiplier == old) return;
        pumpVolume->UpdateParameter(1.0f);
        // The flag changed before the volume did: the performance follows the new volume.
        UpdatePerformance();
    });
}

void StandardPumpModel::UpdateBoostedPerformance() {
    // Without a boost the table's own performance applies. With one it is calculated as volume per
    // cycle: volume 100 with a step of 20 and a cycle of 4 s with a step of -1 give 100 / 4 = 25
    // now and 120 / 3 = 40 after the upgrade, so the step is 15.
    if (!pumpVolume->isBoosted.Value() && !pumpRotationsSpeed->isBoosted.Value()) {
        performance->UpdateParameter(1.0f);
        performance->isBoosted.SetValue(false);
        return;
    }
    // The current values already carry the supervisor's multipliers.
    const GigaNumber current = pumpVolume->currentValue / GigaNumber(static_cast<double>(pumpCycleTime->currentValue));
    const GigaNumber next = (pumpVolume->currentValue + pumpVolume->upgradeValue) /
                            GigaNumber(static_cast<double>(pumpCycleTime->currentValue + pumpCycleTime->upgradeValue));
    performance->SetParameter(current, next - current);
    performance->isBoosted.SetValue(true);
}

void StandardPumpModel::updateRotationSpeed() {
    // Without the supervisor's volume boost.
    const GigaNumber boost(static_cast<double>(pumpVolume->boostValue));
    // A volume of 300 under a threefold boost enters as 100. The row therefore shows the pace
    // alone, and its boost mark follows the cycle time, not the volume.
    const GigaNumber v = pumpVolume->currentValue / boost;
    const GigaNumber dv = pumpVolume->upgradeValue / boost;
    pumpRotationsSpeed->SetParameter(
        Calculations::CalculateVolumeSpeed(v, pumpCycleTime->currentValue),
        Calculations::CalculateUpgradeVolumeSpeed(v, dv, pumpCycleTime->currentValue, pumpCycleTime->upgradeValue));
    pumpRotationsSpeed->isBoosted.SetValue(pumpCycleTime->isBoosted.Value());
}

// --- handler ---

StandardPumpHandler::StandardPumpHandler(const std::string& containerKey, int32_t entityNumber, const PcId& chain,
                                         SupervisorCohortControl* cohort, Mode initialMode)
    : GenericFarm(ProductiveType::StandardPump, entityNumber, chain,
                  containerKey + ".Pump." + std::to_string(entityNumber)),
      tempMode(initialMode),
      tempEntityNumber(entityNumber) {
    // The model is not made yet: mode and number wait in the two temp members until load builds
    // it. The cohort is borrowed.
    supervisorCohortControl = cohort;
    waterCounterOf = [this] { return ChainWaterCounter(pcId); };
}

StandardPumpHandler::~StandardPumpHandler() { pumpView.Release(); }

void StandardPumpHandler::TriggerAddNextEntity() {
    // Started without waiting, so the caller goes on before the new cave is ready. A cave without
    // a container ends the row here.
    if (container) engine::Forget(container->AddCave(Mode::ReadyToBuild), "StandardPumpHandler.TriggerAddNextEntity");
}

void StandardPumpHandler::handleSubscriptionsOnUpgradeModalOpen() {
    bindUpgradeModal();
    // A dialog can open on a cave that has not been loaded; there is no level to follow then.
    if (!entityModel) return;
    modalLevel = entityModel->entityLevel.ChangeAsObservable(true)
                     .TakeUntil(onUpgradeModalClose.AsObservable())
                     .Subscribe([this](const int32_t& level) { TriggerModalLevelUpdate(level); });
}

void StandardPumpHandler::handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) {
    GenericFarm::handleWorkStateMachineStep(previousStep, currentStep);
    if (!entityModel) return;
    StandardPumpModel& m = pumpModel();
    switch (currentStep) {
        case START:
            if (renderedFactory) renderedFactory->ShowPumpCycle();
            // One cycle is START, a wait of one cycle time, COLLECT, then IDLE at once. With 4 s
            // and a volume of 100, the water rises by 100 four seconds after START.
            triggerNextWorkStep(COLLECT, m.pumpCycleTime->currentValue);
            break;
        case COLLECT:
            // The volume is read when the cycle ends, so an upgrade made during the cycle already
            // counts. Without a counter the cycle runs on but its water goes nowhere.
            if (waterCounter) waterCounter->SetValue(waterCounter->Value() + m.pumpVolume->currentValue);
            triggerNextWorkStep(IDLE, 0);
            break;
        default:
            break;
    }
}

engine::Task<void> StandardPumpHandler::load() {
    // Each load builds a new model, so pointers into the old one do not survive a second load.
    entityModel = std::make_unique<StandardPumpModel>(baseKey + ".model", tempMode, tempEntityNumber, pcId);
    entityModel->Load();
    co_return;
}

engine::Task<void> StandardPumpHandler::unLoad() {
    onUpgradeModalClose.OnNext(true);
    co_return;
}

engine::Task<void> StandardPumpHandler::startWorker() {
    // Needs the model from load; there is no check here.
    entityModel->StartWorker();
    co_return;
}

engine::Task<void> StandardPumpHandler::stopWorker() {
    onUpgradeModalClose.OnNext(true);
    entityModel->StopWorker();
    co_return;
}

engine::Task<void> StandardPumpHandler::startRendering(WorldControl* control) {
    renderSubscriptions.Clear();
    // Without a scene the panel is whatever buildControl was given.
    if (control) {
        // The view sets its build panel and supervisor figure here as it binds.
        if (EntityViewPort<StandardPumpHandler>* view = control->AddPumpPort()) view->BindTo(*this);
        // Only the pump animation needs this pointer. Without a scene it stays null, while the
        // water counter below is looked up all the same.
        renderedFactory = ChainFactory(pcId);
    }
    waterCounter = waterCounterOf ? waterCounterOf() : nullptr;
    // Made after the view is bound, because binding sets the supervisor figure that is passed in
    // here.
    supervisorBoostControl =
        std::make_unique<PumpSupervisorBoostControl>(*this, supervisorCohortControl, supervisorPerson, true);
    BuildSlotEnvironment& slots = BuildSlotEnvironments::Current();
    // Gaining an entitlement while the slot is on screen turns its barrier into "Unlock" at once.
    for (Bool* entitlement : {slots.PermanentVip(), slots.PermanentNoWaitingTimes()}) {
        // An environment may lack one of the two flags; the other is still followed.
        if (!entitlement) continue;
        entitlement->ChangeAsObservable(false)
            .Subscribe([this](const bool& owned) { onVipChange(owned); })
            .AddTo(renderSubscriptions);
    }
    // Sets the mode the cave already has, now that the view is bound and the entitlements are
    // followed.
    SetBuildMode(GetBuildMode());
    co_await GenericFarm::startRendering(control);
}

engine::Task<void> StandardPumpHandler::stopRendering() {
    // The order matters: the dialog and the boost control end while the view still exists, then
    // the view is released, and last the borrowed pointers are cleared. A COLLECT step that comes
    // later finds no counter and adds nothing.
    onUpgradeModalClose.OnNext(true);
    if (supervisorBoostControl) supervisorBoostControl->CancelSubscriptions();
    endWiring();
    renderSubscriptions.Clear();
    pumpView.Release();
    supervisorPerson = nullptr;
    renderedFactory = nullptr;
    waterCounter = nullptr;
    co_await GenericFarm::stopRendering();
}

engine::Task<void> StandardPumpHandler::show() { co_return; }

engine::Task<void> StandardPumpHandler::hide() {
    // A hidden cave must not keep its upgrade dialog, which also ends the level subscription made
    // when it opened.
    onUpgradeModalClose.OnNext(true);
    co_return;
}

void StandardPumpHandler::SetBuildModeInRelatedObject(Mode mode) { onBuildModeShown.OnNext(mode); }

}  // namespace game
