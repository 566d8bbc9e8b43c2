#pragma once

#include <string>

#include "economy/actions/Action.h"
#include "engine/Task.h"

namespace game {

class SupervisorCohortControl;

// Sells a hired supervisor at its record's current sales price (a plain sale has lowered it to a
// twentieth before): the cohort's sale steps, the price credited to the chain's world
// (ObtainMoneyManagerSale). Refused for a supervisor the cohort does not hold.
class SellSupervisorAction {
public:
    SellSupervisorAction(SupervisorCohortControl* cohort, std::string supervisorId);

    // The payout in cash.
    ActionResult Query() const;
    // Ends once the sold supervisor's control is taken down; the action must live until then.
    engine::Task<ActionResult> Execute();

private:
    SupervisorCohortControl* cohort;
    std::string supervisorId;
};

}  // namespace game
