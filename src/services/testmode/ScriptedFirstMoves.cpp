/*
 * Builds a chain's first farm floor, then hires for the floor, the transport and the factory in
 * turn. Each hire is awaited before the next begins, and the count is raised as they succeed, so
 * LastHires is final only once the task from Play has ended.
 */
#include "chain/BuildTypes.h"
#include "services/testmode/ScriptedFirstMoves.h"

#include "chain/StandardProductionChain.h"
#include "engine/Log.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorModel.h"
#include "supervisors/actions/HireSupervisorAction.h"

namespace game {

namespace {

int32_t lastHires = 0;

using Area = SupervisorModel::ApplicationField;
using Mode = BuildTypes::BuildMode;

}  // namespace

engine::Task<bool> ScriptedFirstMoves::HireOnto(SupervisorCohortControl* cohort, ProductiveEntityControl* entity,
                                                Area area, const PcId& pcId) {
    HireSupervisorAction hire(cohort, entity, area, pcId);
    const ActionResult result = co_await hire.Execute();
    // Every result other than Ok becomes false; the reason is not passed on.
    co_return result.Ok();
}

int32_t ScriptedFirstMoves::LastHires() { return lastHires; }

// The chain is held by reference across the waits, so it must outlive the task.
engine::Task<void> ScriptedFirstMoves::Play(StandardProductionChain& chain, bool hire) {
    // Reset before the early exits, so a Play that finds no floor or is told not to hire reports
    // 0.
    lastHires = 0;
    FloorManager* floors = chain.farmHandler.get();
    StandardFarmHandler* first = floors ? floors->GetFarm(0) : nullptr;
    if (!first || !first->entityModel) {
        engine::Log::Warning("ScriptedFirstMoves: the chain has no first floor to build");
        co_return;
    }
    // What the onboarding's first-floor step does: it offers the floor for free, then the player
    // presses "Add farm".
    if (first->GetBuildMode() == Mode::OnlyLandscape || first->GetBuildMode() == Mode::NotExisting) {
        if (StandardPCOnboarding* onboarding = chain.standardOnboarding; onboarding && onboarding->withFirstFarm) {
            onboarding->SetWithFirstFarm(true);
        }
        first->SetBuildMode(Mode::ReadyToBuildForFree);
    }
    // The mode is read again, so a floor already on free offer at entry is built as well, while
    // one in any other mode is left alone.
    if (first->GetBuildMode() == Mode::ReadyToBuildForFree) first->AddFreeEntity();
    if (!hire) co_return;

    // A copy kept in the coroutine for as long as the hires, which take it by reference, are
    // running.
    const PcId pcId = chain.pcId;
    // A refused hire is not counted and does not stop the ones after it: if only the transport
    // refuses, the count ends at 2.
    if (co_await HireOnto(floors->GetSupervisorCohortControl(), first, Area::Farm, pcId)) ++lastHires;
    if (chain.transportHandler) {
        if (co_await HireOnto(chain.transportHandler->GetSupervisorCohortControl(),
                              &chain.transportHandler->GetTransport(), Area::Transport, pcId))
            ++lastHires;
    }
    if (chain.factoryHandler) {
        if (co_await HireOnto(chain.factoryHandler->GetSupervisorCohortControl(), &chain.factoryHandler->GetFactory(),
                              Area::Production, pcId))
            ++lastHires;
    }
}

}  // namespace game
