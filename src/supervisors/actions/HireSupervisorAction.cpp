/*
 * Creates a fresh supervisor model for an entity and has the cohort hire it at a price of zero.
 * Execute runs Query first and relies on its null checks for the cohort and entity it then uses.
 */
#include "supervisors/actions/HireSupervisorAction.h"

#include <memory>

#include "chain/ProductiveEntityControl.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorCohortControl.h"

namespace game {

HireSupervisorAction::HireSupervisorAction(SupervisorCohortControl* cohort, ProductiveEntityControl* entity, Area area,
                                           const PcId& pcId)
    : cohort(cohort), entity(entity), area(area), pcId(pcId) {}

ActionResult HireSupervisorAction::Query() const {
    const ActionResult free = ActionResult::Cash(GigaNumber());
    if (!cohort || !entity || !entity->entityModel) return free.Refused(ActionResult::Refusal::NotAvailable);
    const SupervisorBoostControl* boost = entity->GetSupervisorBoostControl();
    // A missing boost control counts as a free place, just like one without a supervisor.
    if (boost && boost->supervisorControl) return free.Refused(ActionResult::Refusal::NotAvailable);
    return free;
}

engine::Task<ActionResult> HireSupervisorAction::Execute() {
    const ActionResult result = Query();
    if (!result.Ok()) co_return result;
    using HireMode = HireSupervisorControl::HireMode;
    // HireSupervisor is not passed the entity, so the cohort must be given it first.
    cohort->SetRelatedEntity(entity);
    auto candidate = std::make_unique<SupervisorModel>(SupervisorModel::HIRED_KEY, 0, true, "",
                                                       SupervisorModel::Gender::Male, area,
                                                       SupervisorModel::FunctionSet{}, pcId);
    // The flag is true while the cohort counts no cash hires; it is read before this hire can
    // change the count.
    HireSupervisorControl::ChangeManagerProperties(*candidate, HireMode::WithCash,
                                                   cohort->GetNumberOfTotalHiredSupervisorsWithCash() == 0);
    co_await cohort->HireSupervisor(std::move(candidate), HireMode::WithCash);
    co_return result;
}

}  // namespace game
