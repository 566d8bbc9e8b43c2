/*
 * Hands every lifecycle step of a chain part on to the one supervisor cohort that the constructor
 * creates and the part owns. Each override awaits the cohort's matching step, so the part's step
 * finishes only after the cohort's has. A derived part that overrides a step must await the
 * version here at the point where the cohort's turn comes, or the cohort misses that step.
 */
#include "chain/SupervisedChainPart.h"

#include <utility>

#include "supervisors/SupervisorCohortControl.h"

namespace game {

SupervisedChainPart::SupervisedChainPart(std::string name, const std::string& cohortKey,
                                         ProductiveEntityModel::ProductiveType relatedEntityType,
                                         const PcId& pcId)
    : ChainPart(std::move(name)),
      supervisorCohortControl(std::make_unique<SupervisorCohortControl>(cohortKey, relatedEntityType, pcId)) {
}

// Defined here because the header only forward-declares SupervisorCohortControl, and the
// unique_ptr needs the complete type to delete it.
SupervisedChainPart::~SupervisedChainPart() = default;

engine::Task<void> SupervisedChainPart::load() {
    co_await supervisorCohortControl->Load();
}
engine::Task<void> SupervisedChainPart::unLoad() {
    co_await supervisorCohortControl->UnLoad();
}
engine::Task<void> SupervisedChainPart::startWorker() {
    co_await supervisorCohortControl->StartWorker();
}
engine::Task<void> SupervisedChainPart::stopWorker() {
    co_await supervisorCohortControl->StopWorker();
}
engine::Task<void> SupervisedChainPart::startRendering(WorldControl* control) {
    co_await supervisorCohortControl->StartRendering(control);
}
engine::Task<void> SupervisedChainPart::stopRendering() {
    co_await supervisorCohortControl->StopRendering();
}
engine::Task<void> SupervisedChainPart::show() {
    co_await supervisorCohortControl->Show();
}
engine::Task<void> SupervisedChainPart::hide() {
    co_await supervisorCohortControl->Hide();
}

}  // namespace game
