/*
 * Runs a chain's elevator, which collects the stock of the operating floors from the bottom up,
 * rides back down and unloads into the factory's fruit counter. The model holds capacity, loading
 * speed and time per floor and estimates the performance of a full round trip from them. The
 * entity plays that trip as a chain of timed steps, each of which triggers the next, with the
 * cabin load kept in the model between steps. The chain part owns the single elevator, passes the
 * lifecycle stages on to it and connects it to floors, factory and onboarding through SetChain.
 */
#include "chain/BuildTypes.h"
#include "entities/transport/StandardTransportHandler.h"

#include <mutex>
#include <utility>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "chain/ParameterLookup.h"
#include "chain/StandardProductionChain.h"
#include "core/values/Calculations.h"
#include "engine/Log.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/transport/TransportSupervisorBoostControl.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorBoostTable.h"
#include "supervisors/SupervisorCohortControl.h"
#include "world/scene/WorldControl.h"

namespace game {

using P = ParameterLookup::ParameterType;

// --- model ---

StandardTransportModel::StandardTransportModel(const std::string& key, BuildTypes::BuildMode mode,
                                               int32_t entityNumber, const PcId& chain)
    : GenericTransportModel(key, mode, entityNumber), cabinLoad(key + ".cabinLoad"), distance(10.0f) {
    // The fields are filled in first, since the calls below use them or are handed this model.
    baseKey = key;
    pcId = chain;
    productiveType = ProductiveType::StandardTransport;
    performanceStatistic = EntityEnvironments::Current().PerformanceStatisticOf(pcId, productiveType);
    maxLevelReached.SetValue(Tables().GetIsMaxLevel(*this));
}

void StandardTransportModel::Load() {
    upgradeCosts = std::make_unique<GigaCostParameter>(*this, true);
    initializeUpgradeStep();
    performance = std::make_unique<GigaUpgradableParameter>(P::TotalPerformance, *this, true);
    loadCapacity = std::make_unique<GigaUpgradableParameter>(P::LoadCapacity, *this, true);
    // The table's speed value is used here as the seconds needed per floor. The second parameter
    // of the same kind is the dialog's row, which updateSpeed derives from it, so the trip must be
    // timed with timePerStep and never with speed.
    timePerStep = std::make_unique<FloatUpgradableParameter>(P::Speed, *this, true);
    speed = std::make_unique<FloatUpgradableParameter>(P::Speed, *this, false);
    loadingSpeed = std::make_unique<GigaUpgradableParameter>(P::LoadingSpeed, *this, true);
    modalParameters = {performance.get(), speed.get(), loadingSpeed.get(), loadCapacity.get()};
}

void StandardTransportModel::StartWorker() {
    // Must come before the new subscriptions: they end at the next signal of this same subject, so
    // sending it later would end them at once.
    cancelSubscriptionsSubject.OnNext(true);
    workerSubscriptions.Clear();
    startUpgradeStepCalculation();
    const auto until = cancelSubscriptionsSubject.AsObservable();
    timePerStep->ChangeAsObservable(true).TakeUntil(until).Subscribe([this](const auto&) { updateSpeed(); }).AddTo(workerSubscriptions);
    // Each of the three boosts changes the round trip, so a change of any flag leads to a new
    // performance.
    for (const Bool* flag : {&speed->isBoosted, &loadingSpeed->isBoosted, &loadCapacity->isBoosted})
        flag->ChangeAsObservable(false).TakeUntil(until).Subscribe([this](const bool& b) { updatePerformance(b); }).AddTo(workerSubscriptions);
    UpdatePerformance();
    updateNextBoostParameters();
    // The steps move fruit by this amount, so it is set here, before the elevator's startWorker
    // goes on.
    updateLoadingSizePerTickTime();
}

void StandardTransportModel::UpdateUpgradableParameters() {
    upgradeCosts->UpdateParameter(1.0f);
    loadCapacity->UpdateParameter(1.0f);
    timePerStep->UpdateParameter(1.0f);
    loadingSpeed->UpdateParameter(1.0f);
    // Runs after the three parameters it is calculated from. The amount per tick is renewed below
    // for the same reason, as it copies the loading speed.
    UpdatePerformance();
    updateNextBoostParameters();
    updateLoadingSizePerTickTime();
}

void StandardTransportModel::AddBoostParameters(SupervisorBoostParameters& parameters) {
    // The boost acts on the seconds per floor; the speed row takes its boost mark from there in
    // updateSpeed.
    parameters.Add(P::Speed, timePerStep.get());
}

void StandardTransportModel::UpdateBoostedPerformance() {
    // Can be called before load has made all parameters, and does nothing then.
    if (!performance || !loadCapacity || !loadingSpeed || !timePerStep) return;
    const double floors = operatingFloorCount ? static_cast<double>(operatingFloorCount()) : 0.0;
    const auto rate = [floors](const GigaNumber& cap, const GigaNumber& ls, float t) {
        // Capacity divided by the time of a full trip: filling and emptying the cabin, plus the
        // way up and down for each operating floor. With capacity 100, loading speed 50, 3 floors
        // and 2 s per floor, that is 100 / (2 * 2 + 2 * 3 * 2) = 6.25 per second. Without floors
        // only the loading time remains, which gives 25.
        return cap / (GigaNumber(2) * (cap / ls) + GigaNumber(2.0 * floors * static_cast<double>(t)));
    };
    const GigaNumber cap = loadCapacity->currentValue;
    const GigaNumber ls = loadingSpeed->currentValue;
    const float t = timePerStep->currentValue;
    const GigaNumber current = rate(cap, ls, t);
    // The upgraded rate uses all three steps at once, and the difference is stored as the
    // upgrade's gain. If the capacity in the example above rises to 200 and the rest stays, the
    // rate is 200 / (8 + 12) = 10, a gain of 3.75.
    const GigaNumber upgraded = rate(cap + loadCapacity->upgradeValue, ls + loadingSpeed->upgradeValue,
                                     t + timePerStep->upgradeValue);
    performance->SetParameter(current, upgraded - current);
    performance->isBoosted.SetValue(timePerStep->isBoosted.Value() || loadingSpeed->isBoosted.Value() ||
                                    loadCapacity->isBoosted.Value());
}

void StandardTransportModel::updateSpeed() {
    speed->isBoosted.SetValue(timePerStep->isBoosted.Value());
    const float t = timePerStep->currentValue;
    const float u = timePerStep->upgradeValue;
    // The time step is added before dividing, because speed does not change in proportion to time.
    // With distance 10, 2 s per floor and a step of -0.4 s, the speed is 5 and the gain 10 / 1.6 -
    // 5 = 1.25.
    speed->SetParameter(distance / t, distance / (t + u) - distance / t);
}

void StandardTransportModel::updateLoadingSizePerTickTime() {
    // A loading speed of 50 with a tick time of 0.5 s would move 25 per tick.
    loadingSizePerTickTime = loadingSpeed->currentValue * GigaNumber(static_cast<double>(cabinLoadingTickTime));
}

// --- the elevator ---

StandardTransportEntity::StandardTransportEntity(std::string key, const PcId& chain, SupervisorCohortControl* cohort)
    : GenericTransportControl(ProductiveType::StandardTransport, 0, chain, std::move(key)) {
    supervisorCohortControl = cohort;
}

StandardTransportEntity::~StandardTransportEntity() { transportView.Release(); }

int32_t StandardTransportEntity::FloorCount() const {
    // Counts all floors in the list, built or not; OperatingFloorCount gives those that work.
    return floorManager ? static_cast<int32_t>(floorManager->GetAllFarms().size()) : 0;
}

StandardFarmHandler* StandardTransportEntity::FloorAt(int32_t index) const {
    return floorManager ? floorManager->GetFarm(index) : nullptr;
}

int32_t StandardTransportEntity::OperatingFloorCount() const {
    int32_t n = 0;
    if (!floorManager) return n;
    for (const auto& floor : floorManager->GetAllFarms()) {
        if (floor->IsOperating()) ++n;
    }
    return n;
}

void StandardTransportEntity::RegisterFloor(const StandardFarmHandler&) {
    // Which floor it is does not matter here: the number of operating floors is part of the trip
    // time, so the performance is calculated again. Before load there is nothing to update.
    if (entityModel && entityModel->performance) entityModel->UpdateBoostedPerformance();
}

bool StandardTransportEntity::IsWorkAvailable() {
    if (!floorManager) return false;
    for (const auto& floor : floorManager->GetAllFarms()) {
        // The stock is read only once the floor is loaded and has its model. One floor with stock
        // is enough to make a trip worthwhile.
        if (floor->HasLifeTimeStateReached(LifeTimeState::IsLoaded) && floor->entityModel &&
            floor->GetStock().Value() > GigaNumber()) {
            return true;
        }
    }
    return false;
}

void StandardTransportEntity::HideTransport() {
    onVisible.OnNext(false);
}

void StandardTransportEntity::ShowTransport() {
    onVisible.OnNext(true);
}

void StandardTransportEntity::handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) {
    // The base class handles the step first; the switch adds what is particular to the elevator.
    // The usual order is START, MOVE_UP and COLLECT_FRUITS in turn per floor, MOVE_DOWN per floor,
    // DUMP_FRUITS, then IDLE.
    GenericTransportControl::handleWorkStateMachineStep(previousStep, currentStep);
    if (!entityModel) return;
    StandardTransportModel& m = transportModel();
    const GigaNumber perTick = m.loadingSizePerTickTime;
    // Amounts up to this limit count as nothing moved. This is what ends the loading and unloading
    // loops.
    const GigaNumber minimum(MIN_MOVED_AMOUNT);
    // The share of a full tick that an amount takes, in seconds.
    const auto tickSeconds = [&](const GigaNumber& moved) {
        // With 25 per tick and a tick of 0.5 s, an amount of 10 takes 0.2 s, so the last partial
        // tick is not charged in full.
        return static_cast<double>(m.cabinLoadingTickTime) * (moved / perTick).GetValue();
    };
    switch (currentStep) {
        case START:
            shown.farmNumber = 0;
            onFarmNumber.OnNext(0);
            // -1 stands for the ground, below floor 0. The first MOVE_UP therefore heads for floor
            // 0.
            currentServingFarmIndex = -1;
            triggerNextWorkStep(MOVE_UP, 0);
            break;
        case MOVE_UP: {
            StandardFarmHandler* next = FloorAt(currentServingFarmIndex + 1);
            // The ride ends at the first floor that is not operating, even if there are more above
            // it. With floors 0 and 1 operating and 2 not, the elevator serves two floors and
            // turns back.
            if (currentServingFarmIndex + 1 < FloorCount() && next && next->IsOperating()) {
                const float t = m.timePerStep->currentValue;
                shown.lastMoveSeconds = t;
                onMove.OnNext({true, t});
                // Raised when the ride begins, so during the ride the index already names the
                // floor ahead. The collecting step starts after the travel time.
                ++currentServingFarmIndex;
                triggerNextWorkStep(COLLECT_FRUITS, t);
            } else {
                triggerNextWorkStep(MOVE_DOWN, 0);
            }
            break;
        }
        case COLLECT_FRUITS: {
            StandardFarmHandler* floor = FloorAt(currentServingFarmIndex);
            // The floor can have stopped operating during the ride or between two ticks; the
            // elevator then tries the next one.
            if (!floor || !floor->IsOperating()) {
                triggerNextWorkStep(MOVE_UP, 0);
                break;
            }
            // Limited by the free space as well as by the tick: with capacity 100, a load of 90
            // and 25 per tick, at most 10 are taken.
            const GigaNumber take = Calculations::Min({m.loadCapacity->currentValue - m.cabinLoad.Value(), perTick});
            const GigaNumber taken = floor->GetStock().DecrementToZero(take);
            m.cabinLoad.SetValue(m.cabinLoad.Value() + taken);
            if (taken > minimum) {
                const double d = tickSeconds(taken);
                shown.lastCollectSeconds = static_cast<float>(d);
                floor->ShowFruitCollection(static_cast<float>(d));
                // The step repeats itself, each time after the seconds its amount took. With
                // capacity 100, 25 per tick and ample stock, four ticks fill the cabin; the fifth
                // has no room, takes nothing and so reaches the decision below.
                triggerNextWorkStep(COLLECT_FRUITS, d);
                break;
            }
            bool full = false;
            {
                std::lock_guard<std::recursive_mutex> lock(c_lock);
                full = m.cabinLoad.Value() >= m.loadCapacity->currentValue;
            }
            // A full cabin skips the floors above. Otherwise this floor has nothing more to give
            // and the next one is tried.
            triggerNextWorkStep(full ? MOVE_DOWN : MOVE_UP, 0);
            break;
        }
        case MOVE_DOWN:
            // Back on the ground, or never left it because no floor was operating; either way
            // unloading follows.
            if (currentServingFarmIndex < 0) {
                triggerNextWorkStep(DUMP_FRUITS, 0);
                break;
            }
            shown.lastMoveSeconds = m.timePerStep->currentValue;
            onMove.OnNext({false, m.timePerStep->currentValue});
            // One ride per floor down to -1. From floor 2 that makes three rides, as many as it
            // took to get there, which matches the trip time in the performance estimate.
            --currentServingFarmIndex;
            triggerNextWorkStep(MOVE_DOWN, m.timePerStep->currentValue);
            break;
        case DUMP_FRUITS: {
            GigaNumber moved;
            {
                std::lock_guard<std::recursive_mutex> lock(c_lock);
                // Leaving the cabin and entering the counter happen under one lock, so that code
                // holding the same lock never sees the amount missing or counted twice. A load of
                // 60 with 25 per tick leaves as 25, 25 and 10.
                moved = m.cabinLoad.DecrementToZero(Calculations::Min({m.cabinLoad.Value(), perTick}));
                m.loadCounter->SetValue(m.loadCounter->Value() + moved);
            }
            if (moved > minimum) {
                triggerNextWorkStep(DUMP_FRUITS, tickSeconds(moved));
            } else {
                // A remainder is cleared, so that the next trip starts with an empty cabin.
                m.cabinLoad.SetValue(GigaNumber());
                triggerNextWorkStep(IDLE, 0);
            }
            break;
        }
        default:
            break;
    }
}

engine::Task<void> StandardTransportEntity::load() {
    // Without the elevator table the transport has no parameters: it stays idle rather than
    // failing its whole chain.
    const BalancingHandler* tables = BalancingHandler::Instance();
    // No model is made in this case, and the later stages and the work steps check for that before
    // they use it.
    if (!tables || !tables->HasKind(ProductiveType::StandardTransport)) {
        engine::Log::Warning("Transport " + baseKey + ": no elevator balancing table, the transport stays idle");
        co_return;
    }
    auto model = std::make_unique<StandardTransportModel>(baseKey + ".model", BuildTypes::BuildMode::BuildupBasic, 0, pcId);
    // The model gets a function instead of a number, because floors start operating over time. The
    // captured entity owns the model, so the pointer holds for as long as the model lives.
    model->operatingFloorCount = [this] { return OperatingFloorCount(); };
    entityModel = std::move(model);
    entityModel->Load();
}

engine::Task<void> StandardTransportEntity::unLoad() {
    onUpgradeModalClose.OnNext(true);
    co_return;
}

engine::Task<void> StandardTransportEntity::startWorker() {
    if (!entityModel) co_return;
    StandardTransportModel& m = transportModel();
    m.StartWorker();
    // Looked up again at each worker start. Without a factory counter the elevator unloads into
    // its model's own counter, so loadCounter is set before any DUMP_FRUITS step of this worker
    // needs it.
    LargeNumber* fruit = fruitCounterOf ? fruitCounterOf() : nullptr;
    m.loadCounter = fruit ? fruit : &m.ownLoadCounter;
    // A trip that was cut off left its load in the cabin: it reaches the factory now.
    if (m.cabinLoad.Value() > GigaNumber()) {
        // Credited first and cleared after; with the cabin emptied, a further start does not
        // credit the same load again.
        m.loadCounter->SetValue(m.loadCounter->Value() + m.cabinLoad.Value());
        m.cabinLoad.SetValue(GigaNumber());
    }
}

engine::Task<void> StandardTransportEntity::stopWorker() {
    onUpgradeModalClose.OnNext(true);
    if (entityModel) entityModel->StopWorker();
    co_return;
}

engine::Task<void> StandardTransportEntity::startRendering(WorldControl* control) {
    // An elevator without its table is not rendered at all: neither the view nor the base class is
    // started.
    if (!entityModel) co_return;
    // The view sets its supervisor figure here as it binds.
    if (EntityViewPort<StandardTransportEntity>* view = control ? control->GetFarmTransportPort() : nullptr) {
        // Must come before the boost control is made, since that takes the supervisor figure set
        // by the binding.
        view->BindTo(*this);
    }
    {
        // Both flags change under one lock, so that code holding it does not meet one of them
        // reset and the other not. This happens before the supervisor's control is created.
        std::lock_guard<std::recursive_mutex> lock(automateLock);
        isOperatingSingle = false;
        entityModel->isAutomated = false;
    }
    // updateSpeed divides this distance by the time per floor, so another value here would change
    // the speed row but not the trip itself.
    transportModel().distance = 10.0f;
    supervisorBoostControl =
        std::make_unique<TransportSupervisorBoostControl>(*this, supervisorCohortControl, supervisorPerson, true);
    SetBuildMode(BuildTypes::BuildMode::BuildupBasic);
    co_await GenericTransportControl::startRendering(control);
}

engine::Task<void> StandardTransportEntity::stopRendering() {
    onUpgradeModalClose.OnNext(true);
    // Cancelled before the view and the figure are let go, so that a boost change no longer acts
    // on them.
    if (supervisorBoostControl) supervisorBoostControl->CancelSubscriptions();
    transportView.Release();
    supervisorPerson = nullptr;
    co_await GenericTransportControl::stopRendering();
}

engine::Task<void> StandardTransportEntity::show() { co_return; }

engine::Task<void> StandardTransportEntity::hide() {
    onUpgradeModalClose.OnNext(true);
    co_return;
}

// --- the chain part ---

StandardTransportHandler::StandardTransportHandler(std::string key, const PcId& chain)
    : SupervisedChainPart("transport", key + ".StandardTransportHandler",
                          ProductiveEntityModel::ProductiveType::StandardTransport, chain),
      baseKey(std::move(key)),
      pcId(chain),
      transport(std::make_unique<StandardTransportEntity>(baseKey + ".StandardTransportHandler", chain,
                                                          GetSupervisorCohortControl())) {
    // There is one elevator, number 0; any other number gives null. The lambda holds this chain
    // part by plain pointer.
    supervisorCohortControl->SetEntityLookup(
        [this](int32_t n) -> ProductiveEntityControl* { return n == 0 ? transport.get() : nullptr; });
}

StandardTransportHandler::~StandardTransportHandler() = default;

void StandardTransportHandler::SetChain(StandardProductionChain* owner) {
    // The floors are taken over at once, so the owner must already have its farmHandler at this
    // call. With null the elevator counts no floors and finds no work.
    transport->SetFloors(owner ? owner->farmHandler.get() : nullptr);
    // Factory and onboarding, by contrast, are looked up at each call, because they can appear
    // later than this one. The lambdas keep the owner as a plain pointer, so the chain must
    // outlive their use.
    transport->SetFruitCounter([owner]() -> LargeNumber* {
        if (!owner || !owner->factoryHandler) return nullptr;
        StandardFactoryEntity& factory = owner->factoryHandler->GetFactory();
        // Before the factory has its model there is no counter; null makes startWorker fall back
        // to the elevator's own.
        return factory.entityModel ? &factory.GetFruitCounter() : nullptr;
    });
    transport->SetStatusButtonsFlag([owner]() -> Bool* {
        StandardPCOnboarding* onboarding = owner ? owner->standardOnboarding : nullptr;
        return onboarding ? onboarding->withStatusButtons.get() : nullptr;
    });
}

engine::Task<void> StandardTransportHandler::load() {
    // In each stage the elevator finishes before the chain part's shared step begins, and an
    // exception from it keeps the shared step from running.
    co_await transport->Load();
    co_await SupervisedChainPart::load();
}
engine::Task<void> StandardTransportHandler::unLoad() {
    co_await transport->UnLoad();
    co_await SupervisedChainPart::unLoad();
}
engine::Task<void> StandardTransportHandler::startWorker() {
    co_await transport->StartWorker();
    co_await SupervisedChainPart::startWorker();
}
engine::Task<void> StandardTransportHandler::stopWorker() {
    co_await transport->StopWorker();
    co_await SupervisedChainPart::stopWorker();
}
engine::Task<void> StandardTransportHandler::startRendering(WorldControl* control) {
    co_await transport->StartRendering(control);
    co_await SupervisedChainPart::startRendering(control);
}
engine::Task<void> StandardTransportHandler::stopRendering() {
    // Stopping keeps the same order as starting, elevator first and shared step second, and does
    // not reverse it.
    co_await transport->StopRendering();
    co_await SupervisedChainPart::stopRendering();
}
engine::Task<void> StandardTransportHandler::show() {
    co_await transport->Show();
    co_await SupervisedChainPart::show();
}
engine::Task<void> StandardTransportHandler::hide() {
    co_await transport->Hide();
    co_await SupervisedChainPart::hide();
}

}  // namespace game
