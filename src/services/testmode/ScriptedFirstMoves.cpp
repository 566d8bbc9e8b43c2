#include "chain/BuildTypes.h"
#include "services/testmode/ScriptedFirstMoves.h"

#include <memory>

#include "chain/StandardProductionChain.h"
#include "engine/Log.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "supervisors/HireSupervisorControl.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorModel.h"

namespace game {

namespace {

int32_t lastHires = 0;

using Area = SupervisorModel::ApplicationField;
using Mode = BuildTypes::BuildMode;

}  // namespace

engine::Task<bool> ScriptedFirstMoves::HireOnto(SupervisorCohortControl* cohort, ProductiveEntityControl* entity,
                                                Area area, const PcId& pcId) {
    if (!cohort || !entity || !entity->entityModel) co_return false;
    SupervisorBoostControl* boost = entity->GetSupervisorBoostControl();
    if (boost && boost->supervisorControl) co_return false;
    cohort->OpenSupervisorModal(entity);
    auto candidate = std::make_unique<SupervisorModel>(SupervisorModel::HIRED_KEY, 0, true, "", SupervisorModel::Gender::Male,
                                                       area, SupervisorModel::FunctionSet{}, pcId);
    HireSupervisorControl::ChangeManagerProperties(*candidate, HireSupervisorControl::HireMode::WithCash,
                                                   cohort->GetNumberOfTotalHiredSupervisorsWithCash() == 0);
    co_await cohort->HireSupervisor(std::move(candidate), HireSupervisorControl::HireMode::WithCash);
    co_return true;
}

int32_t ScriptedFirstMoves::LastHires() { return lastHires; }

engine::Task<void> ScriptedFirstMoves::Play(StandardProductionChain& chain) {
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
    if (first->GetBuildMode() == Mode::ReadyToBuildForFree) first->AddFreeEntity();

    const PcId pcId = chain.pcId;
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
