#include "supervisors/SupervisorBoostControl.h"

#include "chain/ProductiveEntityControl.h"
#include "supervisors/SupervisorCohortControl.h"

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

void SupervisorBoostControl::AssignSupervisor(SupervisorControl* supervisor, ManagerState state) {
    supervisorControl = supervisor;
    producingEntity.SetAutomation(true);
    SupervisorState.SetValue(state);
    CheckAndGetBoost(state);
}

void SupervisorBoostControl::UnassignSupervisor() {
    producingEntity.SetAutomation(false);
    supervisorControl = nullptr;
    SupervisorState.SetValue(ManagerState::Placeholder);
    CheckAndGetBoost(ManagerState::Placeholder);
}

}  // namespace game
