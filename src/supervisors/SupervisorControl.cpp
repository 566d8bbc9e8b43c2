/*
 * Forwards the operations on one supervisor to its boost cycle or its record. Record and cycle
 * come into being together, either from a record handed to the constructor or in the load step
 * from the saved key, and until then the operations do nothing. Starting the worker uses both
 * unchecked, so it must come after the load; it starts the tick, which the stop-worker signal
 * ends. The remaining lifecycle steps complete at once.
 */
#include "supervisors/SupervisorControl.h"

#include <utility>

namespace game {

SupervisorControl::SupervisorControl(std::string savegameKey, const PcId& pcId)
    : savegameKey(std::move(savegameKey)), pcId(pcId) {}

SupervisorControl::SupervisorControl(std::unique_ptr<SupervisorModel> model)
    : supervisorModel(std::move(model)) {
    // pcId is taken from the record and savegameKey stays empty; the load step reads the key only
    // when there is no record.
    if (supervisorModel) {
        pcId = supervisorModel->pcId;
        cycle = std::make_unique<SupervisorBoostCycle>(*supervisorModel);
    }
}

// The tick refers to the record: it ends before the record goes.
SupervisorControl::~SupervisorControl() {
    cycle.reset();
}

void SupervisorControl::Activate() {
    if (cycle) cycle->Activate();
}

void SupervisorControl::DeactivateBoost() {
    if (cycle) cycle->DeactivateBoost();
}

void SupervisorControl::SetManagerState(ManagerState state) {
    if (cycle) cycle->SetManagerState(state);
}

SupervisorControl::ManagerState SupervisorControl::GetManagerState() const {
    // NoShow stands in while there is no record.
    return supervisorModel ? supervisorModel->managerState.Value() : ManagerState::NoShow;
}

engine::rx::Observable<SupervisorControl::ManagerState> SupervisorControl::GetSupervisorState() const {
    // This stream stays silent even after the load step has made the record, so a subscriber has
    // to come after the load.
    if (!supervisorModel) return engine::rx::Observable<ManagerState>::Never();
    return supervisorModel->managerState.ChangeAsObservable(true);
}

void SupervisorControl::SetAssignState(AssignState state) {
    if (cycle) cycle->SetAssignState(state);
}

void SupervisorControl::AssignSupervisor() {
    if (cycle) cycle->AssignSupervisor();
}

void SupervisorControl::UnassignSupervisor() {
    if (cycle) cycle->UnassignSupervisor();
}

void SupervisorControl::SellSupervisor() {
    if (cycle) cycle->SellSupervisor();
}

void SupervisorControl::Delete() {
    if (supervisorModel) supervisorModel->DeleteFromSavegame();
}

void SupervisorControl::ChangeSupervisorProperties(const std::string& name, SupervisorModel::Gender gender,
                                                   const SupervisorModel::FunctionSet& functions,
                                                   int32_t level) {
    if (supervisorModel) supervisorModel->ChangeSupervisorProperties(name, gender, functions, level);
}

engine::Task<void> SupervisorControl::load() {
    // A record that is already there is kept, so a repeated load leaves the cycle's reference to
    // it valid.
    if (!supervisorModel) {
        supervisorModel = std::make_unique<SupervisorModel>(savegameKey, pcId);
        cycle = std::make_unique<SupervisorBoostCycle>(*supervisorModel);
    }
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> SupervisorControl::startWorker() {
    // This comes before the tick starts, so no tick runs on a record that has not had this step.
    supervisorModel->InitializeAfterSupervisorCohortControl();
    return initialize();
}

engine::Task<void> SupervisorControl::initialize() {
    cycle->StartTick(onStopWorker.AsObservable());
    return engine::Task<void>::CompletedTask();
}

// The base's stop-worker signal ends the tick.
engine::Task<void> SupervisorControl::stopWorker() {
    return engine::Task<void>::CompletedTask();
}
engine::Task<void> SupervisorControl::unLoad() {
    return engine::Task<void>::CompletedTask();
}
engine::Task<void> SupervisorControl::startRendering(WorldControl*) {
    return engine::Task<void>::CompletedTask();
}
engine::Task<void> SupervisorControl::stopRendering() {
    return engine::Task<void>::CompletedTask();
}
engine::Task<void> SupervisorControl::show() {
    return engine::Task<void>::CompletedTask();
}
engine::Task<void> SupervisorControl::hide() {
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
