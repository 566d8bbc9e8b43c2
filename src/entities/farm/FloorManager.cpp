/*
 * Keeps the farm floors of one chain in a list indexed by floor number and takes them through the
 * chain's lifecycle together with their supervisor cohort. Loading rebuilds the floors covered by
 * the saved count and fills the list up to the table's limit with placeholders. A floor that asks
 * for its successor goes through StartActivation to ActivateNextFloorBuildControl, which brings
 * the next floor to the container's stage, sets its build mode and then writes the saved count.
 * Reaching six opened floors starts a walk that shows the remaining placeholders. These coroutines
 * share the list, the count and the stage, and other work may run while one is suspended.
 */
#include "chain/BuildTypes.h"
#include "entities/farm/FloorManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "chain/StandardProductionChain.h"
#include "engine/Log.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "supervisors/SupervisorCohortControl.h"
#include "world/scene/WorldControl.h"

namespace game {

using State = PcLifetimeHook::LifeTimeState;
using Mode = BuildTypes::BuildMode;
using Type = ProductiveEntityModel::ProductiveType;

namespace {

// The base class is built before baseKey, so both get their key from this function. Key "a" with
// number 0 gives "a.FloorManager.0", and floor 2 below it saves under
// "a.FloorManager.0.SingleFloor.2"; a changed format would no longer find the saved values.
std::string ContainerKey(const std::string& key, int32_t number) {
    return key + ".FloorManager." + std::to_string(number);
}

bool IsBarrier(int32_t number) {
    const BalancingHandler* tables = BalancingHandler::Instance();
    return tables && tables->GetIsBarrier(Type::StandardFarm, number);
}

}  // namespace

FloorManager::FloorManager(const std::string& key, const PcId& pcId, int32_t containerNumber)
    : SupervisedChainPart("farms", ContainerKey(key, containerNumber), Type::StandardFarm, pcId),
      baseKey(ContainerKey(key, containerNumber)),
      pcId(pcId),
      containerNumber(containerNumber),
      numberOfInitializedFloors(baseKey + ".numberOfFloors", 0, false) {
    // The cohort asks by number on each use and so never holds a position in the list; a number
    // outside it yields null.
    supervisorCohortControl->SetEntityLookup([this](int32_t n) -> ProductiveEntityControl* { return GetFarm(n); });
}

// The running activations refer to the floors: they end first.
FloorManager::~FloorManager() {
    running.clear();
    // The callback captures this and uses the cohort, so it has to be cut before the members go.
    countSubscriptions.Clear();
}

// Checks against the whole list, so placeholders are returned too, not just activated floors.
// Callers may pass -1, as GetUpgradeCostsToTargetPerformance does without an activated floor. The
// list keeps ownership.
StandardFarmHandler* FloorManager::GetFarm(int32_t floorNumber) const {
    if (floorNumber < 0 || static_cast<size_t>(floorNumber) >= farms.size()) return nullptr;
    return farms[static_cast<size_t>(floorNumber)].get();
}

int32_t FloorManager::GetNumberOfFarms() const {
    if (!loaded) return 0;
    return std::clamp(numberOfInitializedFloors.Value(), 0, static_cast<int32_t>(farms.size()));
}

// Only creates the floor: the caller puts it into the list and brings it to its stage. The back
// pointer is what lets a finished floor ask for the next one.
std::unique_ptr<StandardFarmHandler> FloorManager::NewFloor(int32_t number, Mode mode) {
    auto floor = std::make_unique<StandardFarmHandler>(baseKey, number, pcId, supervisorCohortControl.get(), mode);
    floor->floorManager = this;
    return floor;
}

StandardTransportHandler* FloorManager::Transport() const {
    return chain ? chain->transportHandler.get() : nullptr;
}

WorldControl* FloorManager::SceneControl() const {
    if (chain) return chain->GetWorldControl();
    return EntityEnvironments::Current().SceneOf(pcId);
}

// Counts as not reached when there is no chain, no onboarding or no flag.
bool FloorManager::OnboardingFlag(bool withSecond) const {
    const StandardPCOnboarding* onboarding = chain ? chain->standardOnboarding : nullptr;
    if (!onboarding) return false;
    const auto& flag = withSecond ? onboarding->withSecondFarm : onboarding->withFirstFarm;
    return flag && flag->Value();
}

// Does nothing until floor and transport both work. A floor opened earlier than that is registered
// by startRendering instead.
void FloorManager::RegisterOnTransport(StandardFarmHandler& floor) {
    StandardTransportHandler* transport = Transport();
    if (!transport) return;
    if (floor.HasLifeTimeStateReached(State::WorkerIsStarted) &&
        transport->HasLifeTimeStateReached(State::WorkerIsStarted)) {
        transport->RegisterFloor(floor);
    }
}

void FloorManager::ApplyBuildMode(StandardFarmHandler& floor, Mode mode) {
    if (floor.HasLifeTimeStateReached(State::IsRendered)) {
        floor.SetBuildMode(mode);
    } else if (floor.entityModel) {
        // Without a view the mode is only stored; the floor applies it when it starts rendering.
        floor.entityModel->buildMode.SetValue(mode);
    }
}

// --- lifecycle ---

engine::Task<void> FloorManager::load() {
    // The list is empty on the first load, since OnLoaded fills it. The lifecycle loops use an
    // index because an iterator would break if the list grew while a floor's step is suspended.
    co_await supervisorCohortControl->Load();
    for (size_t i = 0; i < farms.size(); ++i) co_await farms[i]->Load();
    co_await OnLoaded();
}

engine::Task<void> FloorManager::OnLoaded() {
    const BalancingHandler* tables = BalancingHandler::Instance();
    maxFloorNumber = tables ? tables->GetMaxEntityNumber(Type::StandardFarm) : 0;
    const int32_t saved = numberOfInitializedFloors.Value();
    // A count beyond the table (a shortened table, an edited savegame) would read past the table's
    // rows; the saved count stays as it is, so a longer table later finds every floor again.
    if (saved > maxFloorNumber) {
        engine::Log::Warning("FloorManager " + baseKey + ": the savegame counts " + std::to_string(saved) +
                             " floors, the table allows " + std::to_string(maxFloorNumber) +
                             "; loading the table's floors");
    }
    // With 30 floors in the table, a saved 3 rebuilds floors 0 to 2 and leaves 3 to 29 to
    // initializeEmptyFarms; a negative count rebuilds none.
    const int32_t count = std::clamp(saved, 0, maxFloorNumber);
    loaded = true;
    // Starts at the current size, so loading again does not add the same floors twice.
    for (int32_t n = static_cast<int32_t>(farms.size()); n < count; ++n) farms.push_back(NewFloor(n, Mode::ReadyToBuild));
    co_await initializeEmptyFarms();

    numberOfInitializedFloors.ChangeAsObservable(false)
        .TakeUntil(onUnloaded.AsObservable())
        .Subscribe([this](const int32_t&) { supervisorCohortControl->UpdateSalesPrices(); })
        .AddTo(countSubscriptions);

    if (farms.empty()) co_return;
    // With a saved count of 0, floor 0 is itself a placeholder whose switches initializeEmptyFarms
    // has turned off.
    farms[0]->EnableLifeTimeStateSwitches(true);
    for (size_t i = 0; i < farms.size(); ++i) co_await farms[i]->Load();
    const Mode first = farms[0]->GetBuildMode();
    // Floor 0 has no predecessor to open it, so loading does. In a new game it is NotExisting
    // here, and the call raises the count from 0 to 1.
    if (first == Mode::NotExisting || first == Mode::OnlyLandscape) co_await ActivateNextFloorBuildControl(0);
    triggerSupervisorSalesPriceUpdate();
}

// Fills the list up to the table's limit. Below six activated floors the placeholders stay
// NotExisting with their switches off, and startRendering skips them; from six on they get their
// look and follow the container's stage at once.
engine::Task<void> FloorManager::initializeEmptyFarms() {
    const int32_t count = static_cast<int32_t>(farms.size());
    if (count < THRESHOLD_FARM_NUMBER) {
        for (int32_t n = count; n < maxFloorNumber; ++n) {
            auto floor = NewFloor(n, Mode::NotExisting);
            floor->EnableLifeTimeStateSwitches(false);
            farms.push_back(std::move(floor));
        }
        co_return;
    }
    for (int32_t n = count; n < maxFloorNumber; ++n) {
        farms.push_back(NewFloor(n, IsBarrier(n) ? Mode::OnlyBarrier : Mode::OnlyLandscape));
        // The reference survives later growth of the list, because the vector moves only the
        // owning pointers and not the floors.
        StandardFarmHandler& floor = *farms.back();
        floor.EnableLifeTimeStateSwitches(true);
        co_await floor.BringToLifeTimeState(nextLifeTimeState, SceneControl());
    }
}

engine::Task<void> FloorManager::ActivateNextFloorBuildControl(int32_t n) {
    if (n < 0 || n >= maxFloorNumber) co_return;
    StandardFarmHandler* floor = GetFarm(n);
    if (!floor) co_return;
    Mode mode = IsBarrier(n) ? Mode::Barrier : Mode::ReadyToBuild;
    // The first two floors wait for the onboarding: without its flag they stay landscape, floor 1
    // even where the table has a barrier. The count below is raised in that case as well.
    if (n == 0) mode = OnboardingFlag(false) ? Mode::ReadyToBuildForFree : Mode::OnlyLandscape;
    if (n == 1 && !OnboardingFlag(true)) mode = Mode::OnlyLandscape;

    // Placeholders created below the threshold have their switches off, so this comes before the
    // stage change.
    floor->EnableLifeTimeStateSwitches(true);
    co_await floor->BringToLifeTimeState(nextLifeTimeState, SceneControl());
    RegisterOnTransport(*floor);
    ApplyBuildMode(*floor, mode);
    // Sets the count from the floor number instead of adding one, so opening the same floor twice
    // does not count it twice.
    numberOfInitializedFloors.SetValue(n + 1);
    triggerSupervisorSalesPriceUpdate();
    // Opening floor 5 makes the count 6, and the walk then covers floor 6 and up. It is kept in
    // running and not awaited, so this activation ends without waiting for it. With a higher saved
    // count, loading has already shown the placeholders.
    if (n + 1 == THRESHOLD_FARM_NUMBER) {
        running.push_back(RunLogged(showAndLoadAllFarms(), "showing the floors beyond the sixth"));
    }
}

void FloorManager::StartActivation(int32_t nextEntityNumber) {
    // Finished tasks are dropped here, which keeps the list from growing with each opened floor.
    std::erase_if(running, [](const engine::Task<void>& t) { return t.IsCompleted(); });
    engine::Task<void> task = RunLogged(ActivateNextFloorBuildControl(nextEntityNumber),
                                        "activating floor " + std::to_string(nextEntityNumber));
    if (!task.IsCompleted()) running.push_back(std::move(task));
}

// Takes task and text by value: the coroutine's frame then owns them after the caller has
// returned, where references would dangle.
engine::Task<void> FloorManager::RunLogged(engine::Task<void> task, std::string what) {
    try {
        co_await task;
    } catch (const std::exception& e) {
        engine::Log::Error("FloorManager " + baseKey + ": " + what + " failed: " + e.what());
    }
}

engine::Task<void> FloorManager::showAndLoadAllFarms() {
    for (int32_t i = GetNumberOfFarms(); i < maxFloorNumber; ++i) co_await ShowPlaceholder(i);
}

engine::Task<void> FloorManager::ShowPlaceholder(int32_t number) {
    StandardFarmHandler* floor = GetFarm(number);
    if (!floor) co_return;
    // OnlyBarrier shows the barrier without the build panel, unlike the Barrier mode that an
    // activated floor gets.
    const Mode mode = IsBarrier(number) ? Mode::OnlyBarrier : Mode::OnlyLandscape;
    floor->EnableLifeTimeStateSwitches(true);
    // The container's stage is read anew for each floor: the chain may have moved meanwhile.
    co_await floor->BringToLifeTimeState(nextLifeTimeState, SceneControl());
    RegisterOnTransport(*floor);
    ApplyBuildMode(*floor, mode);
}

engine::Task<void> FloorManager::startWorker() {
    co_await supervisorCohortControl->StartWorker();
    for (size_t i = 0; i < farms.size(); ++i) co_await farms[i]->StartWorker();
}

engine::Task<void> FloorManager::startRendering(WorldControl* control) {
    StandardTransportHandler* transport = Transport();
    for (size_t i = 0; i < farms.size(); ++i) {
        StandardFarmHandler& floor = *farms[i];
        // Skips the placeholders that have not been woken yet; ActivateNextFloorBuildControl or
        // ShowPlaceholder brings them up later.
        if (!floor.IsLifeTimeStateSwitchEnabled()) continue;
        co_await floor.StartRendering(control);
        if (transport && floor.GetBuildMode() != Mode::NotExisting) transport->RegisterFloor(floor);
    }
    // After the floors: the cohort attaches its saved supervisors to them.
    co_await supervisorCohortControl->StartRendering(control);
}

engine::Task<void> FloorManager::show() {
    co_await supervisorCohortControl->Show();
    for (size_t i = 0; i < farms.size(); ++i) co_await farms[i]->Show();
}

engine::Task<void> FloorManager::hide() {
    co_await supervisorCohortControl->Hide();
    for (size_t i = 0; i < farms.size(); ++i) co_await farms[i]->Hide();
}

engine::Task<void> FloorManager::stopRendering() {
    // The cohort stops first, the reverse of startRendering, so the floors' views still exist
    // while it does.
    co_await supervisorCohortControl->StopRendering();
    for (size_t i = 0; i < farms.size(); ++i) co_await farms[i]->StopRendering();
}

engine::Task<void> FloorManager::stopWorker() {
    co_await supervisorCohortControl->StopWorker();
    for (size_t i = 0; i < farms.size(); ++i) co_await farms[i]->StopWorker();
}

engine::Task<void> FloorManager::unLoad() {
    // The floors stay in the list and loaded stays set, so GetNumberOfFarms still answers
    // afterwards.
    co_await supervisorCohortControl->UnLoad();
    for (size_t i = 0; i < farms.size(); ++i) co_await farms[i]->UnLoad();
}

// --- sale prices ---

void FloorManager::triggerSupervisorSalesPriceUpdate() {
    supervisorCohortControl->UpdateSalesPrices();
    // Before SetChain only the farm cohort can be updated.
    if (!chain) return;
    const SupervisedChainPart* others[] = {chain->pumpHandler.get(), chain->transportHandler.get(),
                                           chain->factoryHandler.get()};
    for (const SupervisedChainPart* part : others) {
        if (SupervisorCohortControl* cohort = part ? part->GetSupervisorCohortControl() : nullptr) {
            cohort->UpdateSalesPrices();
        }
    }
}

// --- performance ---

void FloorManager::UpdateParameters() {
    for (auto& floor : farms) floor->UpdateParameters(false);
}

GigaNumber FloorManager::GetPerformance() const {
    GigaNumber sum;
    const BalancingHandler* tables = BalancingHandler::Instance();
    if (!tables) return sum;
    for (const auto& floor : farms) {
        const State state = floor->GetLifeTimeState();
        // Comes before the build mode is asked for: such a floor may have no model yet or one
        // still being loaded.
        if (state == State::IsCreated || state == State::InProgress || !floor->entityModel) continue;
        if (floor->GetBuildMode() != Mode::BuildupBasic) continue;
        sum = sum + tables->GetPerformance(*floor->entityModel);
    }
    return sum;
}

std::string FloorManager::AdaptPerformance(const GigaNumber& targetPerformance, float allowedGap,
                                           bool allowDecrement) {
    // The tolerated share is taken off the gap: target 1000, present 600 and allowedGap 0.1 give
    // 400 * 0.9 = 360. Above the target the gap is negative.
    const GigaNumber gap = (targetPerformance - GetPerformance()) * GigaNumber(1.0 - static_cast<double>(allowedGap));
    StandardFarmHandler* candidate = GetFarm(0);
    for (int32_t n = GetNumberOfFarms() - 1; n >= 0; --n) {
        // Cannot be null, since GetNumberOfFarms never exceeds the size of the list.
        StandardFarmHandler* floor = GetFarm(n);
        if (floor->GetTreeHandler().GetTreeCount() >= 1 && floor->GetBuildMode() == Mode::BuildupBasic) {
            candidate = floor;
            break;
        }
    }
    if (!candidate || candidate->GetBuildMode() != Mode::BuildupBasic) return "No upgrade possible";
    return candidate->AdaptPerformance(gap, allowedGap, allowDecrement);
}

GigaNumber FloorManager::GetUpgradeCostsToTargetPerformance(const GigaNumber& targetPerformance) const {
    // The highest activated floor, built or not. If it gives 50 of a total of 200 and the target
    // is 260, it is asked for the costs of reaching 50 + 60 = 110.
    const StandardFarmHandler* top = GetFarm(GetNumberOfFarms() - 1);
    if (!top) return GigaNumber();
    // The top floor has to make up the whole gap on top of what it gives now.
    return top->GetUpgradeCostsToTargetPerformance(top->GetPerformance() + (targetPerformance - GetPerformance()));
}

}  // namespace game
