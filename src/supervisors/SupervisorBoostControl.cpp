#include "supervisors/SupervisorBoostControl.h"

#include "chain/ProductiveEntityControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"

namespace game {

SupervisorBoostControl::SupervisorBoostControl(ProductiveEntityControl& producingEntity,
                                               SupervisorCohortControl* cohort,
                                               SupervisorPersonControl* supervisorPersonControl,
                                               bool showSupervisor)
    : supervisorPersonControl(supervisorPersonControl),
      producingEntity(producingEntity),
      cohort(cohort),
      showSupervisor(showSupervisor) {
    if (cohort) cohort->RegisterEntity(producingEntity.GetEntityNumber());
}

SupervisorBoostControl::~SupervisorBoostControl() = default;

void SupervisorBoostControl::AssignSupervisor(SupervisorControl* supervisor) {
    subscriptions.Clear();
    supervisorControl = supervisor;
    producingEntity.SetAutomation(true);
    SupervisorModel* model = supervisor ? supervisor->supervisorModel.get() : nullptr;
    if (!model) {
        SupervisorState.SetValue(ManagerState::Placeholder);
        CheckAndGetBoost(ManagerState::Placeholder);
        return;
    }
    model->managerState.ChangeAsObservable(true)
        .Subscribe([this](const ManagerState& state) {
            SupervisorState.SetValue(state);
            CheckAndGetBoost(state);
        })
        .AddTo(subscriptions);
}

void SupervisorBoostControl::UnassignSupervisor() {
    subscriptions.Clear();
    producingEntity.SetAutomation(false);
    supervisorControl = nullptr;
    SupervisorState.SetValue(ManagerState::Placeholder);
    CheckAndGetBoost(ManagerState::Placeholder);
}

}  // namespace game
