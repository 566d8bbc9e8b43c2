/*
 * Charges the hire control's reset price once and then moves both hire modes on to their next
 * candidate.
 */
#include "supervisors/actions/ShuffleCandidatesAction.h"

#include <string>

#include "supervisors/HireSupervisorControl.h"

namespace game {

ShuffleCandidatesAction::ShuffleCandidatesAction(HireSupervisorControl& hireControl, SupercashCounter* supercash)
    : hireControl(hireControl) {
    // The price is in supercash alone, so no other wallet is filled in.
    wallets.supercash = supercash;
}

ActionResult ShuffleCandidatesAction::Query() const {
    return wallets.Ask(ActionResult::Whole(Currency::Supercash, hireControl.supercashToReset.Value()));
}

ActionResult ShuffleCandidatesAction::Execute() {
    ActionResult result = Query();
    // The spending record is built up front, and Pay must succeed before either candidate is
    // replaced.
    const Spending spending{GameEvent::EventType::SupercashSpendingResetHireManager, std::string("ResetManagers")};
    if (!wallets.Pay(result, spending)) return result;
    hireControl.GetNextManager(HireSupervisorControl::HireMode::WithCash);
    hireControl.GetNextManager(HireSupervisorControl::HireMode::WithSupercash);
    return result;
}

}  // namespace game
