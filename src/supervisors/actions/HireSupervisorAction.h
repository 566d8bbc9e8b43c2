#pragma once

#include "economy/actions/Action.h"
#include "engine/Task.h"
#include "supervisors/HireSupervisorControl.h"
#include "supervisors/SupervisorModel.h"
#include "core/values/PcIdCore.h"

namespace game {

class ProductiveEntityControl;
class SupervisorCohortControl;

// Hires the area's next cash candidate onto an entity, the way the manager dialog does. A hire costs
// nothing today; it is refused while there is no cohort or entity, or the entity has a supervisor.
class HireSupervisorAction {
public:
    using Area = SupervisorModel::ApplicationField;

    HireSupervisorAction(SupervisorCohortControl* cohort, ProductiveEntityControl* entity, Area area,
                         const PcId& pcId);

    ActionResult Query() const;
    // Ends once the hire has joined the cohort's stage, which may take frames; the action must live
    // until then.
    engine::Task<ActionResult> Execute();

private:
    SupervisorCohortControl* cohort;
    ProductiveEntityControl* entity;
    Area area;
    PcId pcId;
};

}  // namespace game
