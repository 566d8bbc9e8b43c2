/*
 * Binds one producing entity to the supervisor assigned to it, so that the record's countdown,
 * state and boost reach both the figure and the entity's parameters. AssignSupervisor subscribes
 * to the record, and from then on each state change updates the figure and runs CheckAndGetBoost,
 * which a derived class supplies and for which ApplyBoostTable does the table work. Taps go the
 * other way: they are handed to the cohort, which decides what happens. onAssignStateChange ends
 * the bindings to a record, while onCancelSubscriptions ends those of the figure.
 */
#include "supervisors/SupervisorBoostControl.h"

#include <cstdint>

#include "chain/EntityEnvironment.h"
#include "chain/ProductiveEntityControl.h"
#include "core/values/Calculations.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"

namespace game {

SupervisorBoostControl::SupervisorBoostControl(ProductiveEntityControl& producingEntity,
                                               SupervisorCohortControl* supervisorCohortControl,
                                               Figure* supervisorPersonControl, bool showSupervisor)
    : producingEntity(producingEntity), supervisorCohortControl(supervisorCohortControl), showSupervisor(showSupervisor) {
    initialize(supervisorPersonControl);
}

// The figure's bindings end on the signal, so its taps never reach a control that is gone.
SupervisorBoostControl::~SupervisorBoostControl() { onCancelSubscriptions.OnNext(true); }

// This runs inside the base constructor, where the derived override does not exist yet, so neither
// it nor the figure's BindTo may call CheckAndGetBoost. The cancel signal has to precede BindTo,
// or it would end the bindings just made.
void SupervisorBoostControl::initialize(Figure* figure) {
    const int32_t number = producingEntity.GetEntityNumber();
    if (supervisorCohortControl) supervisorCohortControl->AddEntity(number);
    onCancelSubscriptions.OnNext(true);
    if (figure) figure->BindTo(*this);

    using Flag = EntityEnvironment::RevealFlag;
    EntityEnvironment& environment = EntityEnvironments::Current();
    const PcId& pcId = producingEntity.pcId;
    if (environment.IsRevealed(pcId, Flag::withSupervisors) ||
        (producingEntity.GetEntityType() == ProductiveEntityModel::ProductiveType::StandardFarm &&
         environment.IsRevealed(pcId, Flag::withFarmSupervisor))) {
        // This comes after BindTo because onShownState is a plain subject: a figure that
        // subscribes later would miss the value. With neither flag revealed, the state stays
        // NoShow until a supervisor is bound.
        SetSupervisorState(ManagerState::Placeholder);
    }
}

void SupervisorBoostControl::SetSupervisorState(ManagerState state) {
    SupervisorState.SetValue(state);
    // The real state is stored even while the figure is hidden. In Cooldown with showSupervisor
    // false the figure gets NoShow, and a later ShowSupervisor(true) sends Cooldown.
    onShownState.OnNext(showSupervisor ? state : ManagerState::NoShow);
}

void SupervisorBoostControl::ShowSupervisor(bool show) {
    showSupervisor = show;
    onShownState.OnNext(showSupervisor ? SupervisorState.Value() : ManagerState::NoShow);
}

void SupervisorBoostControl::AssignSupervisor(SupervisorControl* supervisor) {
    onAssignStateChange.OnNext(true);
    supervisorSubscriptions.Clear();
    supervisorControl = supervisor;
    // With no supervisor or no record, the old bindings are gone but automation, shown state and
    // multipliers stay as they were; UnassignSupervisor is the call that resets them.
    if (!supervisor || !supervisor->supervisorModel) return;
    SupervisorModel& model = *supervisor->supervisorModel;
    const auto until = onAssignStateChange.AsObservable();

    // The countdown every second, and at once whenever the state changes.
    GameTicker& ticker = model.workingTicker;
    auto readings = ticker.ValueAsObservable(1).Merge(model.managerState.ChangeAsObservable(true).Select(
        [&ticker](const ManagerState&) { return ticker.Value(); }));
    supervisorSubscriptions.Add(readings.TakeUntil(until).Subscribe([this](const int64_t& seconds) {
        onTimeText.OnNext(Calculations::ToTimeString(seconds));
    }));
    supervisorSubscriptions.Add(model.managerState.ChangeAsObservable(true).TakeUntil(until).Subscribe(
        [this](const ManagerState& state) { SetSupervisorState(state); }));
    supervisorSubscriptions.Add(model.managerState.ChangeAsObservable(false).TakeUntil(until).Subscribe(
        [this](const ManagerState& state) { CheckAndGetBoost(state); }));

    onSupervisorLook.OnNext({model.Functions(), model.gender.Value(), model.supervisorRank.Value()});
    producingEntity.SetAutomation(true);
    // The current state is applied explicitly, so a control made anew while its supervisor is in
    // BoostIsActive gets the multipliers back at once.
    CheckAndGetBoost(model.managerState.Value());
}

void SupervisorBoostControl::UnassignSupervisor() {
    onAssignStateChange.OnNext(true);
    supervisorSubscriptions.Clear();
    producingEntity.SetAutomation(false);
    SetSupervisorState(ManagerState::Placeholder);
    supervisorControl = nullptr;
    // With supervisorControl already null, the check finds no functions and puts the kind's
    // multipliers back to 1.
    CheckAndGetBoost(ManagerState::Placeholder);
}

void SupervisorBoostControl::OnActivateBoost() {
    if (supervisorCohortControl) supervisorCohortControl->ActivateBoost(producingEntity.GetEntityNumber());
}

void SupervisorBoostControl::OnSupervisorPersonClick() {
    if (!supervisorCohortControl) return;
    supervisorCohortControl->OpenSupervisorModal(&producingEntity);
}

void SupervisorBoostControl::CancelSubscriptions() {
    onCancelSubscriptions.OnNext(true);
    onAssignStateChange.OnNext(true);
    supervisorSubscriptions.Clear();
    // A completed subject passes on no more values, so both ending signals must go out before this
    // point.
    onCancelSubscriptions.OnCompleted();
    onAssignStateChange.OnCompleted();
}

void SupervisorBoostControl::ApplyBoostTable(ProductiveEntityModel::ProductiveType kind, ManagerState state) {
    ProductiveEntityModel* model = producingEntity.entityModel.get();
    if (!model) return;
    SupervisorBoostParameters parameters = SupervisorBoostParameters::Of(*model);
    const SupervisorModel* supervisor =
        supervisorControl ? supervisorControl->supervisorModel.get() : nullptr;
    if (!supervisor) {
        // Null functions select the resetting branch of BoostSettings, so the 1.0f passed as boost
        // value is not used.
        parameters.Apply(SupervisorBoostTable::BoostSettings(kind, state, nullptr, 1.0f));
        return;
    }
    const SupervisorModel::FunctionSet functions = supervisor->Functions();
    parameters.Apply(
        SupervisorBoostTable::BoostSettings(kind, state, &functions, supervisor->boostValue.Value()));
}

}  // namespace game
