/*
 * Moves one supervisor record through its boost cycle and its assign, unassign and sell steps.
 * Calls from outside start or cut short a boost, while the tick ends boosts and cooldowns by
 * reading the working timer. Each transition sets the timer before the state, because listeners to
 * the state read the timer as soon as it changes.
 */
#include "supervisors/SupervisorBoostCycle.h"

#include "engine/RxTime.h"
#include "services/events/BoostManagerEvent.h"
#include "services/events/EventHandler.h"

namespace game {
namespace {

void Raise(GameEvent::EventType type, const SupervisorModel& model) {
    // Without an event handler the event is dropped and the step that raised it goes on.
    if (EventHandler* bus = EventHandler::Instance()) bus->OnEvent(BoostManagerEvent(type, model));
}

}  // namespace

void SupervisorBoostCycle::Activate() {
    if (GetManagerState() != ManagerState::ReadyToBoost) return;
    supervisorModel.workingTicker.SetValue(supervisorModel.boostDuration.Value());
    SetManagerState(ManagerState::BoostIsActive);
}

void SupervisorBoostCycle::DeactivateBoost() {
    if (GetManagerState() != ManagerState::BoostIsActive) return;
    supervisorModel.workingTicker.SetValue(supervisorModel.cooldownDuration.Value());
    SetManagerState(ManagerState::Cooldown);
}

void SupervisorBoostCycle::SetManagerState(ManagerState state) {
    if (supervisorModel.managerState.Value() != state) supervisorModel.managerState.SetValue(state);
}

void SupervisorBoostCycle::SetAssignState(AssignState state) {
    if (supervisorModel.assignState.Value() != state) supervisorModel.assignState.SetValue(state);
}

void SupervisorBoostCycle::AssignSupervisor() {
    Raise(GameEvent::EventType::AssignManager, supervisorModel);
    SetAssignState(AssignState::Assigned);
}

void SupervisorBoostCycle::UnassignSupervisor() {
    Raise(GameEvent::EventType::UnassignManager, supervisorModel);
    SetAssignState(AssignState::Unassigned);
    // Only a running boost is affected: a supervisor unassigned during Cooldown keeps the time it
    // has left.
    DeactivateBoost();
}

void SupervisorBoostCycle::SellSupervisor() {
    UnassignSupervisor();
    Raise(GameEvent::EventType::SellManager, supervisorModel);
    SetAssignState(AssignState::Sold);
    supervisorModel.DeleteFromSavegame();
}

void SupervisorBoostCycle::StartTick(engine::rx::Observable<bool> stopWorker) {
    // The previous tick goes first, so a second start does not leave two ticks running.
    tick.Dispose();
    tick = engine::rx::Timer(0.0, 1.0).TakeUntil(stopWorker).Subscribe([this](const int64_t&) {
        handleStateChange();
    });
}

void SupervisorBoostCycle::handleStateChange() {
    GameTicker& ticker = supervisorModel.workingTicker;
    if (GetManagerState() == ManagerState::BoostIsActive) {
        const int64_t remaining = ticker.Value();
        if (remaining > 0) return;
        // The overshoot comes off the cooldown: it ends at the boost's end plus the cooldown length.
        ticker.SetValue(remaining + supervisorModel.cooldownDuration.Value());
        // With a cooldown of 100, a boost found 40 seconds past its end gets 60 seconds of
        // Cooldown. Found 130 seconds past it, the timer stands at -30, and the check below turns
        // the record to ReadyToBoost in the same call.
        SetManagerState(ManagerState::Cooldown);
    }
    if (GetManagerState() == ManagerState::Cooldown && ticker.Value() <= 0) SetManagerState(ManagerState::ReadyToBoost);
}

}  // namespace game
