/*
 * Turns a candidate into a hired supervisor, either paid through the wallets or free with a preset
 * event. Query works out the price and any refusal without changing state. Execute starts from
 * that result, takes the payment, copies the candidate, waits for the cohort to hire the copy and
 * then raises the event.
 */
#include "supervisors/actions/HireCandidateAction.h"

#include <memory>
#include <string>

#include "services/events/BoostManagerEvent.h"
#include "services/events/EventHandler.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"
#include "supervisors/SupervisorModel.h"

namespace game {

using EventType = GameEvent::EventType;

HireCandidateAction::HireCandidateAction(SupervisorCohortControl* cohort, const SupervisorModel* candidate,
                                         HireMode mode, Wallets wallets)
    : cohort(cohort), candidate(candidate), mode(mode), wallets(wallets) {}

HireCandidateAction HireCandidateAction::Free(SupervisorCohortControl* cohort, const SupervisorModel* candidate,
                                              HireMode mode, EventType eventType) {
    HireCandidateAction action(cohort, candidate, mode, Wallets{});
    action.freeEvent = eventType;
    return action;
}

ActionResult HireCandidateAction::Query() const {
    if (freeEvent) {
        // A free hire is a cash result of zero, so callers handle it like a paid one.
        const ActionResult free = ActionResult::Cash(GigaNumber());
        return cohort && candidate ? free : free.Refused(ActionResult::Refusal::NotAvailable);
    }
    // A missing candidate still gives a result in the mode's currency, and its price is not read.
    const ActionResult price =
        !candidate ? ActionResult::Unavailable(mode == HireMode::WithCash ? Currency::Cash : Currency::Supercash)
        : mode == HireMode::WithCash
            ? ActionResult::Cash(candidate->purchasePrice.Value())
            : ActionResult::Whole(Currency::Supercash, candidate->supercashPurchasePrice.Value());
    if (!cohort || !candidate) return price.Refused(ActionResult::Refusal::NotAvailable);
    return wallets.Ask(price);
}

engine::Task<ActionResult> HireCandidateAction::Execute() {
    ActionResult result = Query();
    if (freeEvent) {
        if (!result.Ok()) co_return result;
    } else {
        // Query's refusal has not been tested on this path, so the candidate can still be null
        // here.
        const Spending spending =
            mode == HireMode::WithCash
                ? Spending{EventType::MoneySpendingHireManager, candidate, candidate ? std::optional(candidate->pcId)
                                                                                     : std::nullopt}
                : Spending{EventType::SupercashSpendingHireBoostManager, std::string("HireManager")};
        if (!wallets.Pay(result, spending)) co_return result;
    }
    std::unique_ptr<SupervisorModel> copy = candidate->GetCopy(true);
    // Read before the move below empties copy; the id finds the hired supervisor afterwards.
    const std::string id = copy->id.Value();
    const EventType eventType = freeEvent ? *freeEvent
                                : mode == HireMode::WithCash ? EventType::HireManagerWithCash
                                                             : EventType::HireManagerWithSupercash;
    // Target, id and eventType are locals, so the steps after the await read no members.
    SupervisorCohortControl* target = cohort;
    co_await target->HireSupervisor(std::move(copy), mode);
    // If the cohort does not hold the id after the hire, no event is raised, but the result is
    // still returned.
    if (SupervisorControl* hired = target->GetSupervisor(id); hired && hired->supervisorModel) {
        EventHandler::Instance()->OnEvent(BoostManagerEvent(eventType, *hired->supervisorModel));
    }
    co_return result;
}

}  // namespace game
