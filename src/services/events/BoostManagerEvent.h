/*
 * Carries an action on a supervisor to the listeners and to the handler of its class: the kind,
 * the supervisor concerned and a boost function.
 */
#pragma once

#include <optional>
#include <utility>

#include "services/events/GameEvent.h"
#include "supervisors/SupervisorModel.h"

namespace game {

// An action on a supervisor. The record is a reference for the length of the raise.
class BoostManagerEvent : public GameEvent {
public:
    // For actions that add no skill: addedBoostFunction is then filled with MoneyDiscount, so that
    // value alone does not prove a skill was added.
    BoostManagerEvent(EventType type, const SupervisorModel& supervisorModel,
                      std::optional<Params> params = std::nullopt)
        : BoostManagerEvent(type, supervisorModel, SupervisorModel::BoostFunction::MoneyDiscount, std::move(params)) {}
    BoostManagerEvent(EventType type, const SupervisorModel& supervisorModel,
                      SupervisorModel::BoostFunction addedBoostFunction, std::optional<Params> params = std::nullopt)
        : GameEvent(type, EventClass::BoostManagerEvent, std::move(params)),
          supervisorModel(&supervisorModel),
          addedBoostFunction(addedBoostFunction) {}

    // Not owned: the address of the constructor's argument, so the model must outlive the record.
    const SupervisorModel* supervisorModel;
    SupervisorModel::BoostFunction addedBoostFunction;
};

}  // namespace game
