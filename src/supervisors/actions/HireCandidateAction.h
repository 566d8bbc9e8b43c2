#pragma once

#include <optional>

#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"
#include "engine/Task.h"
#include "services/events/GameEvent.h"
#include "supervisors/HireSupervisorControl.h"

namespace game {

class SupervisorCohortControl;
class SupervisorModel;

// Hires a saved copy of a hire card's candidate into the cohort: with cash (the record's cash hire
// price from the world's wallet, MoneySpendingHireManager), with bottle caps (its bottle-cap price,
// SupercashSpendingHireBoostManager, "HireManager") or for free with a given event. The copy is
// taken at once, so it keeps the candidate's properties although the candidate is rolled again;
// the hire event describes the hired supervisor.
class HireCandidateAction {
public:
    using HireMode = HireSupervisorControl::HireMode;

    // A paid hire: WithCash pays cash, any other mode bottle caps.
    HireCandidateAction(SupervisorCohortControl* cohort, const SupervisorModel* candidate, HireMode mode,
                        Wallets wallets);
    // A free hire in the mode, raising the event.
    static HireCandidateAction Free(SupervisorCohortControl* cohort, const SupervisorModel* candidate, HireMode mode,
                                    GameEvent::EventType eventType);

    ActionResult Query() const;
    // Ends once the hire has joined the cohort's stage; the action must live until then. On a
    // refusal nothing is hired; a shortage has been raised by the wallet.
    engine::Task<ActionResult> Execute();

private:
    SupervisorCohortControl* cohort;
    const SupervisorModel* candidate;
    HireMode mode;
    Wallets wallets;
    // Set for free hires only.
    std::optional<GameEvent::EventType> freeEvent;
};

}  // namespace game
