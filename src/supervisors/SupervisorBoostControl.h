#pragma once

#include "core/values/EnumType.h"
#include "engine/Rx.h"
#include "supervisors/SupervisorModel.h"

namespace game {

class ProductiveEntityControl;
class SupervisorCohortControl;
class SupervisorControl;
class SupervisorPersonControl;

// Base of the per-kind boost controls, one per producing entity, created by the entity when it
// starts rendering. An assigned supervisor automates the entity and its state sets the kind's
// boosts through CheckAndGetBoost; unassigning ends the automation and the boosts (Placeholder).
// Still lacks: the figure view's supervisor and boost buttons, following the cohort's assignments,
// and ShowSupervisor re-applying the figure's state; until the supervisor issues bring them, an
// assignment arrives through AssignSupervisor.
class SupervisorBoostControl {
public:
    using ManagerState = SupervisorModel::ManagerState;

    // Registers the entity's number with the cohort (when there is one).
    SupervisorBoostControl(ProductiveEntityControl& producingEntity, SupervisorCohortControl* cohort,
                           SupervisorPersonControl* supervisorPersonControl, bool showSupervisor);
    virtual ~SupervisorBoostControl();
    SupervisorBoostControl(const SupervisorBoostControl&) = delete;
    SupervisorBoostControl& operator=(const SupervisorBoostControl&) = delete;

    // The kind's boosts for the supervisor's state: each parameter's SetBoostValue with
    // triggerUpdate true (a money discount b gives the cost 1 − b, a time function 1 / b, a volume,
    // capacity or speed-as-amount function b).
    virtual void CheckAndGetBoost(ManagerState state) = 0;

    // Keeps the supervisor, automates the entity and applies the supervisor's state, then every
    // later state change until unassigned.
    void AssignSupervisor(SupervisorControl* supervisor);
    // Ends the automation, forgets the supervisor and applies Placeholder.
    void UnassignSupervisor();
    void CancelSubscriptions() { subscriptions.Clear(); }
    void ShowSupervisor(bool show) { showSupervisor = show; }

    SupervisorControl* supervisorControl = nullptr;
    SupervisorPersonControl* supervisorPersonControl;
    EnumType<ManagerState> SupervisorState{ManagerState::Placeholder};

protected:
    ProductiveEntityControl& producingEntity;
    SupervisorCohortControl* cohort;
    bool showSupervisor;
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
