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
#include "ui/views/widgets/GenericButton.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

using P = ParameterLookup::ParameterType;
using Mode = BuildTypes::BuildMode;
using Flag = EntityEnvironment::RevealFlag;

namespace {

// The water counter of the chain's factory; null while the chain or its factory's model is missing.
LargeNumber* ChainWaterCounter(const PcId& pcId) {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->worldsHandler) return nullptr;
    try {
        auto* chain = dynamic_cast<StandardProductionChain*>(state->worldsHandler->GetWorld(pcId).GetPC(pcId.pcTheme));
        if (!chain || !chain->factoryHandler || !chain->factoryHandler->factory) return nullptr;
        StandardFactoryEntity& factory = chain->factoryHandler->GetFactory();
        if (!factory.entityModel || !factory.factoryModel().lowerInputCounter) return nullptr;
        return &factory.GetWaterCounter();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

// --- model ---

StandardPumpModel::StandardPumpModel(const std::string& key, Mode mode, int32_t entityNumber, const PcId& chain)
    : GenericFarmModel(key, mode, entityNumber) {
    pcId = chain;
    productiveType = ProductiveType::StandardPump;
    performanceStatistic = EntityEnvironments::Current().PerformanceStatisticOf(pcId, productiveType);
    maxLevelReached.SetValue(Tables().GetIsMaxLevel(*this));
}

void StandardPumpModel::Load() {
    upgradeCosts = std::make_unique<GigaCostParameter>(*this, true);
    initializeUpgradeStep();
    performance = std::make_unique<GigaUpgradableParameter>(P::TotalPerformance, *this, true);
    pumpCycleTime = std::make_unique<FloatUpgradableParameter>(P::RotationSpeed, *this, true);
    pumpVolume = std::make_unique<GigaUpgradableParameter>(P::PumpVolume, *this, true);
    pumpRotationsSpeed = std::make_unique<GigaUpgradableParameter>(P::RotationSpeed, *this, false);
    modalParameters = {performance.get(), pumpRotationsSpeed.get(), pumpVolume.get()};
    initializeSuper();
}

void StandardPumpModel::StartWorker() {
    cancelSubscriptionsSubject.OnNext(true);
    workerSubscriptions.Clear();
    startUpgradeStepCalculation();
    pumpCycleTime->ChangeAsObservable(true).Subscribe([this](const auto&) { updateRotationSpeed(); }).AddTo(workerSubscriptions);
    for (const Bool* flag : {&pumpVolume->isBoosted, &pumpRotationsSpeed->isBoosted})
        flag->ChangeAsObservable(false).Subscribe([this](const bool& b) { updatePerformance(b); }).AddTo(workerSubscriptions);
    UpdatePerformance();
    updateNextBoostParameters();
}

void StandardPumpModel::UpdateUpgradableParameters() {
    upgradeCosts->UpdateParameter(1.0f);
    pumpVolume->UpdateParameter(1.0f);
    pumpCycleTime->UpdateParameter(1.0f);
    UpdatePerformance();
    updateNextBoostParameters();
}

void StandardPumpModel::AddBoostParameters(SupervisorBoostParameters& parameters) {
    parameters.Add(P::RotationSpeed, pumpCycleTime.get());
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
    supervisorCohortControl = cohort;
    waterCounterOf = [this] { return ChainWaterCounter(pcId); };
}

StandardPumpHandler::~StandardPumpHandler() = default;

void StandardPumpHandler::TriggerAddNextEntity() {
    if (container) engine::Forget(container->AddCave(Mode::ReadyToBuild), "StandardPumpHandler.TriggerAddNextEntity");
}

void StandardPumpHandler::handleSubscriptionsOnUpgradeModalOpen() {
    bindUpgradeModal();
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
            if (FactoryControl* factory = factoryControl.get()) factory->DoPumpAnimation();
            triggerNextWorkStep(COLLECT, m.pumpCycleTime->currentValue);
            break;
        case COLLECT:
            if (waterCounter) waterCounter->SetValue(waterCounter->Value() + m.pumpVolume->currentValue);
            triggerNextWorkStep(IDLE, 0);
            break;
        default:
            break;
    }
}

engine::Task<void> StandardPumpHandler::load() {
    entityModel = std::make_unique<StandardPumpModel>(baseKey + ".model", tempMode, tempEntityNumber, pcId);
    entityModel->Load();
    co_return;
}

engine::Task<void> StandardPumpHandler::unLoad() {
    onUpgradeModalClose.OnNext(true);
    co_return;
}

engine::Task<void> StandardPumpHandler::startWorker() {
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
        pumpControl = control->AddPump();
        if (PumpControl* view = pumpControl.get()) {
            buildControl = view->GetBuildControl();
            bindView(*view);
        }
        factoryControl = control->GetFactoryControl();
    }
    waterCounter = waterCounterOf ? waterCounterOf() : nullptr;
    PumpControl* view = pumpControl.get();
    supervisorBoostControl = std::make_unique<PumpSupervisorBoostControl>(
        *this, supervisorCohortControl, view ? view->GetSupervisorPerson() : nullptr, true);
    BuildSlotEnvironment& slots = BuildSlotEnvironments::Current();
    // Gaining an entitlement while the slot is on screen turns its barrier into "Unlock" at once.
    for (Bool* entitlement : {slots.PermanentVip(), slots.PermanentNoWaitingTimes()}) {
        if (!entitlement) continue;
        entitlement->ChangeAsObservable(false)
            .Subscribe([this](const bool& owned) { onVipChange(owned); })
            .AddTo(renderSubscriptions);
    }
    SetBuildMode(GetBuildMode());
    co_await GenericFarm::startRendering(control);
    if (Bool* statusButtons = EntityEnvironments::Current().RevealFlagOf(pcId, Flag::withStatusButtons)) {
        engine::WeakRef<PumpControl> ref = pumpControl;
        statusButtons->ChangeAsObservable(true).Subscribe([ref](const bool& shown) {
            PumpControl* p = ref.get();
            if (GenericButton* b = p ? p->GetStatusButton() : nullptr) b->gameObject().SetActive(shown);
        }).AddTo(renderSubscriptions);
    } else if (PumpControl* p = pumpControl.get()) {
        // A chain without onboarding has not revealed the status buttons.
        if (GenericButton* b = p->GetStatusButton()) b->gameObject().SetActive(false);
    }
}

engine::Task<void> StandardPumpHandler::stopRendering() {
    onUpgradeModalClose.OnNext(true);
    if (supervisorBoostControl) supervisorBoostControl->CancelSubscriptions();
    endWiring();
    renderSubscriptions.Clear();
    pumpControl = nullptr;
    factoryControl = nullptr;
    waterCounter = nullptr;
    co_await GenericFarm::stopRendering();
}

engine::Task<void> StandardPumpHandler::show() { co_return; }

engine::Task<void> StandardPumpHandler::hide() {
    onUpgradeModalClose.OnNext(true);
    co_return;
}

void StandardPumpHandler::SetBuildModeInRelatedObject(Mode mode) {
    if (PumpControl* view = pumpControl.get()) view->SetCaveMode(mode);
}

void StandardPumpHandler::bindView(PumpControl& view) {
    engine::WeakRef<PumpControl> ref = &view;
    StandardPumpModel& m = pumpModel();
    if (GenericButton* b = view.GetStatusButton()) {
        b->ButtonClickAsObservable().Subscribe([this](const ButtonType&) { onEntityStatusButton(); }).AddTo(renderSubscriptions);
    }
    if (GenericButton* b = view.GetWorkerButton()) {
        b->ButtonClickAsObservable().Subscribe([this](const ButtonType&) { onWorkerClick(); }).AddTo(renderSubscriptions);
    }
    m.maxPossibleUpgradeStep.ChangeAsObservable(true).Subscribe([ref](const int32_t& n) {
        if (PumpControl* p = ref.get()) p->SetNotificationCounter(n);
    }).AddTo(renderSubscriptions);
    m.entityLevel.ChangeAsObservable(true).Subscribe([ref](const int32_t& n) {
        if (PumpControl* p = ref.get()) p->SetLevelCounter(n);
    }).AddTo(renderSubscriptions);
}

}  // namespace game
