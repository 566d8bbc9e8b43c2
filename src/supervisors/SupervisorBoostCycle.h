#pragma once

#include "engine/Rx.h"
#include "supervisors/SupervisorModel.h"

namespace game {

// The boost cycle of one supervisor record, ReadyToBoost -> BoostIsActive -> Cooldown ->
// ReadyToBoost, on a one-second main-thread tick against the record's working timer, plus the
// assign, unassign and sell steps with their game events. The supervisor control owns one per
// record and starts the tick when its worker starts.
//
// The timer keeps an absolute end second, so a boost or cooldown runs on while the game is closed or
// the chain is not shown; the first tick afterwards catches up. NoShow and Placeholder take no part:
// a record in one of them never changes state here.
class SupervisorBoostCycle {
public:
    using ManagerState = SupervisorModel::ManagerState;
    using AssignState = SupervisorModel::AssignState;

    explicit SupervisorBoostCycle(SupervisorModel& supervisorModel) : supervisorModel(supervisorModel) {}
    SupervisorBoostCycle(const SupervisorBoostCycle&) = delete;
    SupervisorBoostCycle& operator=(const SupervisorBoostCycle&) = delete;

    // Only from ReadyToBoost: the timer runs the boost length and the state turns BoostIsActive. A
    // running boost is not extended, a cooldown not skipped.
    void Activate();
    // Only in BoostIsActive: a full cooldown from now.
    void DeactivateBoost();
    // An equal state changes nothing and publishes nothing.
    void SetManagerState(ManagerState state);
    ManagerState GetManagerState() const { return supervisorModel.managerState.Value(); }
    void SetAssignState(AssignState state);

    // AssignManager raised with the record, then Assigned.
    void AssignSupervisor();
    // UnassignManager raised with the record, then Unassigned, then a running boost turns into a
    // full cooldown.
    void UnassignSupervisor();
    // Unassigns first (also an unassigned supervisor), raises SellManager, then Sold and the record's
    // keys deleted.
    void SellSupervisor();

    // Ticks at once and then every second, until stopWorker emits, StopTick or destruction.
    void StartTick(engine::rx::Observable<bool> stopWorker = engine::rx::Observable<bool>::Never());
    void StopTick() { tick.Dispose(); }

    // One tick: an ended boost becomes a cooldown shortened by the overshoot (0 when that has passed
    // too), then an ended cooldown becomes ReadyToBoost, both in the same call.
    void handleStateChange();

private:
    SupervisorModel& supervisorModel;
    engine::rx::Subscription tick;
};

}  // namespace game
