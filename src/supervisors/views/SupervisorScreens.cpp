/*
 * Subscribes to the cohort rendering signal and gives each reported cohort a newly built screen;
 * without chain signals it stays idle.
 */
#include "supervisors/views/SupervisorScreens.h"

#include <memory>

#include "chain/ChainSignals.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/views/SupervisorModalControl.h"

namespace game {

SupervisorScreens::SupervisorScreens() {
    ChainSignals* signals = ChainSignals::Get();
    if (!signals) return;
    rendering = signals->supervisorCohortRendering.Subscribe([](SupervisorCohortControl* const& cohort) {
        if (!cohort) return;
        auto screen = std::make_unique<SupervisorModalControl>(*cohort);
        screen->Initialize();
        // The screen has its cards before the cohort takes ownership of it.
        cohort->supervisorModalControl = std::move(screen);
    });
}

}  // namespace game
