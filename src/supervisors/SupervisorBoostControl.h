#pragma once

#include <string>

#include "core/values/EnumType.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "entities/EntityViewPort.h"
#include "supervisors/SupervisorBoostTable.h"
#include "supervisors/SupervisorModel.h"

namespace game {

class ProductiveEntityControl;
class SupervisorCohortControl;
class SupervisorControl;
class SupervisorPersonControl;

// Links one producing entity with the supervisor assigned to it and with the supervisor figure on
// the entity's view. Assignment alone automates the entity; the boost functions act only while the
// supervisor boosts. Each entity makes a new one of its kind whenever it starts rendering and
// cancels it when it stops; the cohort then binds the assigned supervisor.
class SupervisorBoostControl {
public:
    using ManagerState = SupervisorModel::ManagerState;

    using Figure = EntityViewPort<SupervisorBoostControl>;

    // Runs initialize: registers the entity's number with the cohort, has the figure bind (its two
    // buttons, what it shows) and takes the first state from the chain's onboarding.
    SupervisorBoostControl(ProductiveEntityControl& producingEntity,
                           SupervisorCohortControl* supervisorCohortControl, Figure* supervisorPersonControl,
                           bool showSupervisor);
    virtual ~SupervisorBoostControl();
    SupervisorBoostControl(const SupervisorBoostControl&) = delete;
    SupervisorBoostControl& operator=(const SupervisorBoostControl&) = delete;

    // The kind's boosts for the supervisor's state: with a bound supervisor in BoostIsActive its
    // functions set their parameters' multipliers, in every other case every multiplier of the kind
    // goes back to 1.
    virtual void CheckAndGetBoost(ManagerState state) = 0;

    // Stores the state and shows it on the figure (NoShow while the figure may not be shown).
    void SetSupervisorState(ManagerState state);
    // Re-applies the current state to the figure.
    void ShowSupervisor(bool show);
    // Binds the supervisor: countdown, state and boost follow it, the figure wears it, the entity
    // works by itself. A new binding replaces the previous one.
    void AssignSupervisor(SupervisorControl* supervisor);
    // Lets the bound supervisor go: no automation, the placeholder figure, every multiplier 1.
    void UnassignSupervisor();
    void OnActivateBoost();
    void OnSupervisorPersonClick();
    // Ends every binding and closes both signals; the control is not used afterwards.
    void CancelSubscriptions();

    SupervisorControl* supervisorControl = nullptr;
    ProductiveEntityControl& producingEntity;
    SupervisorCohortControl* supervisorCohortControl;
    // Set by the figure as it binds; null once the figure's view is gone.
    engine::WeakRef<SupervisorPersonControl> supervisorPersonControl;
    bool showSupervisor;
    // What the entity shows; the statistics rows treat NoShow and Placeholder as no supervisor.
    EnumType<ManagerState> SupervisorState{ManagerState::NoShow};
    // End the button bindings and the supervisor bindings.
    engine::rx::Subject<bool> onCancelSubscriptions;
    engine::rx::Subject<bool> onAssignStateChange;

    // What the figure shows: the state (NoShow while it may not be shown), the countdown, and the
    // bound supervisor's boosts, gender and rank.
    struct SupervisorLook {
        SupervisorModel::FunctionSet functions;
        SupervisorModel::Gender gender{};
        SupervisorModel::SupervisorRank rank{};
    };
    engine::rx::Subject<ManagerState> onShownState;
    engine::rx::Subject<std::string> onTimeText;
    engine::rx::Subject<SupervisorLook> onSupervisorLook;

protected:
    // The kind's table applied to the entity's parameters found by type (the money discount on the
    // upgrade costs, the others among the dialog's parameters); a parameter the entity lacks is
    // passed over.
    void ApplyBoostTable(ProductiveEntityModel::ProductiveType kind, ManagerState state);

private:
    void initialize(Figure* figure);

    // The three bindings of the bound supervisor.
    engine::rx::Subscriptions supervisorSubscriptions;
};

}  // namespace game
