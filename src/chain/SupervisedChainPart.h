#pragma once

#include <memory>
#include <string>

#include "chain/ChainPart.h"
#include "chain/ProductiveEntityModel.h"
#include "core/values/PcIdCore.h"

namespace game {

class SupervisorCohortControl;

// A chain part whose area has supervisors (the floor and cave containers, the factory, the
// transport): it owns the area's cohort and walks it through each of its own steps. A part with
// entities renders them first and the cohort after them, since the cohort binds its supervisors to
// their boost controls.
class SupervisedChainPart : public ChainPart {
public:
    // The cohort's saved state lies under cohortKey + ".SupervisorCohortControl".
    SupervisedChainPart(std::string name, const std::string& cohortKey,
                        ProductiveEntityModel::ProductiveType relatedEntityType, const PcId& pcId);
    ~SupervisedChainPart() override;

    SupervisorCohortControl* GetSupervisorCohortControl() const { return supervisorCohortControl.get(); }

    std::unique_ptr<SupervisorCohortControl> supervisorCohortControl;

protected:
    engine::Task<void> load() override;
    engine::Task<void> unLoad() override;
    engine::Task<void> startWorker() override;
    engine::Task<void> stopWorker() override;
    engine::Task<void> startRendering(WorldControl* control) override;
    engine::Task<void> stopRendering() override;
    engine::Task<void> show() override;
    engine::Task<void> hide() override;
};

}  // namespace game
