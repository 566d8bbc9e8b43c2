#pragma once

#include <cstdint>

#include "engine/Task.h"
#include "supervisors/SupervisorModel.h"
#include "core/values/PcIdCore.h"

namespace game {

class ProductiveEntityControl;
class StandardProductionChain;
class SupervisorCohortControl;

// The first moves of a new chain as a player makes them, for runs without a player (the headless
// runner, end-to-end tests): the first floor is offered and built, and, for the tests, the first
// supervisor of the farm floor, the transport and the factory is hired onto each through its cohort
// without pay. Moves already made (a built floor, an assigned supervisor) are left as they are.
class ScriptedFirstMoves {
public:
    // The chain must be rendered; the task ends once the last hire has joined. Without hire only the
    // floor is built (what the tutorial offers for free).
    static engine::Task<void> Play(StandardProductionChain& chain, bool hire = true);
    // How many supervisors the last Play hired.
    static int32_t LastHires();
    // Hires the area's next cash candidate onto the entity, the way the manager dialog does; false
    // (and nothing hired) when the entity already has a supervisor or there is no cohort.
    static engine::Task<bool> HireOnto(SupervisorCohortControl* cohort, ProductiveEntityControl* entity,
                                       SupervisorModel::ApplicationField area, const PcId& pcId);
};

}  // namespace game
