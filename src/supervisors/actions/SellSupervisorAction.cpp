/*
 * Finds a supervisor in the cohort by id, quotes its sales price as cash and hands an accepted
 * sale to the cohort.
 */
#include "supervisors/actions/SellSupervisorAction.h"

#include <utility>

#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"

namespace game {

SellSupervisorAction::SellSupervisorAction(SupervisorCohortControl* cohort, std::string supervisorId)
    : cohort(cohort), supervisorId(std::move(supervisorId)) {}

ActionResult SellSupervisorAction::Query() const {
    SupervisorControl* sold = cohort ? cohort->GetSupervisor(supervisorId) : nullptr;
    if (!sold || !sold->supervisorModel) return ActionResult::Unavailable(Currency::Cash);
    return ActionResult::Cash(sold->supervisorModel->salesPrice.Value());
}

engine::Task<ActionResult> SellSupervisorAction::Execute() {
    // The payout is fixed before CompleteSale, because afterwards the supervisor can no longer be
    // looked up for its price.
    const ActionResult result = Query();
    if (!result.Ok()) co_return result;
    co_await cohort->CompleteSale(supervisorId);
    co_return result;
}

}  // namespace game
