/*
 * Keeps the caves of one chain in an ordered list, where a cave's index is also its number, and
 * walks them with the container through loading, work, rendering and display. At load the saved
 * count decides how many caves are made; during rendering the onboarding flag brings in cave 0,
 * and a cave asks for its successor through AddCave, which raises the list and the saved count
 * together. Flag reports are chained one behind the other, because handling one can suspend while
 * a cave is added. Rebalancing measures the whole list but changes a single cave.
 */
#include "entities/pump/CaveManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "engine/Log.h"
#include "entities/pump/StandardPumpHandler.h"
#include "supervisors/SupervisorCohortControl.h"
#include "world/scene/WorldControl.h"

namespace game {

using State = PcLifetimeHook::LifeTimeState;
using Type = ProductiveEntityModel::ProductiveType;
using Flag = EntityEnvironment::RevealFlag;

CaveManager::CaveManager(const std::string& key, const PcId& pcId, int32_t containerNumber)
    : SupervisedChainPart("pumps", key + ".CaveManager." + std::to_string(containerNumber), Type::StandardPump,
                          pcId),
      pcId(pcId),
      baseKey(key + ".CaveManager." + std::to_string(containerNumber)) {
    // The cohort reaches caves by number through this lookup and gets null for a number outside
    // the list. The lambda holds a plain pointer to the container, so it must not be called after
    // the container is destroyed.
    supervisorCohortControl->SetEntityLookup(
        [this](int32_t number) -> ProductiveEntityControl* { return GetCave(number); });
}

CaveManager::~CaveManager() {
    // Disposed first, so that no new flag report can start another run once the current one is
    // dropped below.
    withCavesSubscription.Dispose();
    // A report still in hand must not resume into a container that is gone.
    withCavesRun = engine::Task<void>();
}

StandardPumpHandler* CaveManager::GetCave(int32_t caveNumber) const {
    // The list has no gaps, so number and index agree. Negative numbers are valid input:
    // TopCaveIndex gives -1 for an empty list, and that ends here as null.
    if (caveNumber < 0 || caveNumber >= GetNumberOfCaves()) return nullptr;
    return pumps[static_cast<size_t>(caveNumber)].get();
}

IntNumber* CaveManager::GetNumberOfPumps() const { return numberOfCaves.get(); }

WorldControl* CaveManager::SceneControl() const {
    // During rendering the given control wins. Before startRendering, after stopRendering or once
    // the weak reference has lapsed, the environment is asked instead, and its answer can be null
    // too.
    if (WorldControl* control = renderControl.get()) return control;
    return EntityEnvironments::Current().SceneOf(pcId);
}

// --- lifecycle ---

engine::Task<void> CaveManager::load() {
    co_await SupervisedChainPart::load();
    // The stages loop by index because AddCave may append to the list while a cave is awaited. A
    // push_back can invalidate iterators, whereas here the size is read again in each round.
    for (size_t i = 0; i < pumps.size(); ++i) co_await pumps[i]->Load();
    co_await OnLoaded();
}

engine::Task<void> CaveManager::OnLoaded() {
    numberOfCaves = std::make_unique<IntNumberFromSavegame>(baseKey + ".numberOfCaves", 0, false);
    const BalancingHandler* tables = BalancingHandler::Instance();
    // Without tables there is no upper limit for the count, so loading fails here before a cave is
    // made.
    if (!tables) throw std::runtime_error("CaveManager: no balancing tables");
    maxCaveNumber = tables->GetMaxEntityNumber(Type::StandardPump);
    const int32_t saved = numberOfCaves->Value();
    // The saved count is kept as it is: a table that grows again gets those caves back.
    const int32_t count = std::clamp(saved, 0, maxCaveNumber);
    // With 6 caves saved and a table limit of 4, four are loaded and 6 stays in the savegame. A
    // negative count gives an empty list.
    if (count != saved) {
        engine::Log::Warning("CaveManager: the savegame counts " + std::to_string(saved) + " caves, the table allows " +
                             std::to_string(maxCaveNumber) + "; " + std::to_string(count) + " are loaded");
    }
    // Starts at the present list length, so a repeated load adds only the caves that are still
    // absent and creates no number twice.
    for (int32_t n = GetNumberOfCaves(); n < count; ++n) {
        auto cave = std::make_unique<StandardPumpHandler>(baseKey, n, pcId, supervisorCohortControl.get(),
                                                          Mode::ReadyToBuild);
        // Set before the cave joins the list: without its container a cave cannot ask for the next
        // one.
        cave->container = this;
        pumps.push_back(std::move(cave));
    }
    for (size_t i = 0; i < pumps.size(); ++i) co_await pumps[i]->Load();
}

engine::Task<void> CaveManager::unLoad() {
    co_await SupervisedChainPart::unLoad();
    for (size_t i = 0; i < pumps.size(); ++i) co_await pumps[i]->UnLoad();
}

engine::Task<void> CaveManager::startWorker() {
    co_await SupervisedChainPart::startWorker();
    for (size_t i = 0; i < pumps.size(); ++i) co_await pumps[i]->StartWorker();
}

engine::Task<void> CaveManager::stopWorker() {
    co_await SupervisedChainPart::stopWorker();
    for (size_t i = 0; i < pumps.size(); ++i) co_await pumps[i]->StopWorker();
}

engine::Task<void> CaveManager::startRendering(WorldControl* control) {
    // Stored before the first await, so that a cave added during this stage already gets this
    // scene from SceneControl.
    renderControl = control;
    for (size_t i = 0; i < pumps.size(); ++i) co_await pumps[i]->StartRendering(control);
    // Rendering can start again, and a subscription left from the last time would handle each flag
    // change twice.
    withCavesSubscription.Dispose();
    if (Bool* flag = EntityEnvironments::Current().RevealFlagOf(pcId, Flag::withCaves)) {
        withCavesSubscription = flag->ChangeAsObservable(true)
                                    .TakeUntil(onWithCaves.AsObservable())
                                    .TakeUntil(onStopRendering.AsObservable())
                                    .Subscribe([this](const bool& on) { OnWithCaves(on); });
    } else {
        // A chain without onboarding has not brought in the caves.
        OnWithCaves(false);
    }
    co_await SupervisedChainPart::startRendering(control);
}

engine::Task<void> CaveManager::stopRendering() {
    // The flag goes first, so that no report starts adding a cave while the stages below take the
    // rendering down.
    withCavesSubscription.Dispose();
    co_await SupervisedChainPart::stopRendering();
    for (size_t i = 0; i < pumps.size(); ++i) co_await pumps[i]->StopRendering();
    // Cleared last; until then SceneControl still answers with the scene the caves were rendered
    // in.
    renderControl = nullptr;
}

engine::Task<void> CaveManager::show() {
    co_await SupervisedChainPart::show();
    for (size_t i = 0; i < pumps.size(); ++i) co_await pumps[i]->Show();
}

engine::Task<void> CaveManager::hide() {
    co_await SupervisedChainPart::hide();
    for (size_t i = 0; i < pumps.size(); ++i) co_await pumps[i]->Hide();
}

// --- adding caves ---

void CaveManager::OnWithCaves(bool withCaves) { withCavesRun = runWithCaves(withCavesRun, withCaves); }

// Takes the previous run by value, which keeps that task in hand while this one waits for it.
// Standard exceptions are logged and end here, so a failed report does not also fail the next one
// that awaits it.
engine::Task<void> CaveManager::runWithCaves(engine::Task<void> previous, bool withCaves) {
    // A report handled while the previous one still adds a cave would see the list without it.
    if (previous.IsValid() && !previous.IsCompleted()) co_await previous;
    try {
        co_await handleWithCaves(withCaves);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CaveManager: the caves flag could not be handled: ") + e.what());
    }
}

engine::Task<void> CaveManager::handleWithCaves(bool withCaves) {
    if (!withCaves) {
        // The placeholder is needed only once: with a cave in the list, an off report changes
        // nothing.
        if (pumps.empty()) co_await AddCave(Mode::NotExisting);
        co_return;
    }
    if (pumps.empty()) {
        co_await AddCave(Mode::ReadyToBuildForFree);
    } else {
        StandardPumpHandler& first = *pumps.front();
        const State state = first.GetLifeTimeState();
        // These are the stages before rendering. A cave still in one of them is brought up first,
        // so that the mode change below meets a rendered cave; a cave already further along is not
        // taken back.
        if (state == State::IsCreated || state == State::IsLoaded || state == State::WorkerIsStarted) {
            co_await first.BringToLifeTimeState(State::IsRendered, SceneControl());
        }
        // Only the placeholder becomes a free offer. A cave in another mode keeps it, so a
        // repeated on report does not reset a built cave.
        if (first.GetBuildMode() == Mode::NotExisting) first.SetBuildMode(Mode::ReadyToBuildForFree);
        // Savegames whose third cave was built before the fourth was offered get it now.
        if (pumps.size() == 3 && pumps[2]->GetBuildMode() == Mode::BuildupBasic) co_await AddCave(Mode::ReadyToBuild);
    }
    // Reached only in the on state. The emission also ends the flag's subscription through its
    // TakeUntil.
    onWithCaves.OnNext(true);
    onWithCaves.OnCompleted();
}

engine::Task<void> CaveManager::AddCave(Mode caveMode) {
    if (addingCave) {
        engine::Log::Warning("CaveManager: cave " + std::to_string(GetNumberOfCaves()) +
                             " is being added already; the second request is dropped");
        co_return;
    }
    const int32_t n = GetNumberOfCaves();
    // At the table's limit, or before load has made the saved counter, the request ends without a
    // change.
    if (n >= maxCaveNumber || !numberOfCaves) co_return;
    addingCave = true;
    // Clears the flag on every way out of the coroutine, exceptions included; otherwise one failed
    // cave would block all later requests.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{addingCave};

    const BalancingHandler* tables = BalancingHandler::Instance();
    // The table can turn the requested mode into a barrier. The check for cave 1 comes after it
    // and wins: while the second cave is not revealed, only its landscape is set up, barrier or
    // not.
    if (tables && tables->GetIsBarrier(Type::StandardPump, n)) caveMode = Mode::Barrier;
    if (n == 1 && !EntityEnvironments::Current().IsRevealed(pcId, Flag::withSecondCave)) caveMode = Mode::OnlyLandscape;
    auto cave = std::make_unique<StandardPumpHandler>(baseKey, n, pcId, supervisorCohortControl.get(), caveMode);
    cave->container = this;
    // Held here while it walks: the list only ever holds caves that reached the container's stage.
    co_await cave->BringToLifeTimeState(GetNextLifeTimeState(), SceneControl());
    // List and count change only after the walk has succeeded. If it throws, both stay as they
    // were and the next request uses the same number again.
    pumps.push_back(std::move(cave));
    numberOfCaves->SetValue(numberOfCaves->Value() + 1);
    WorldControl* scene = EntityEnvironments::Current().SceneOf(pcId);
    if (scene && scene->worldLogic) scene->worldLogic->GetProducingEntityHandler().UpdatePumpList(GetAllCavesReversed());
}

const std::vector<ProductiveEntityControl*>& CaveManager::GetAllCavesReversed() {
    updateCavesReversed();
    return pumpsReversed;
}

void CaveManager::updateCavesReversed() {
    // Rebuilt from scratch each time, so caves 0, 1, 2 give 2, 1, 0. The pointers are borrowed
    // from the owning list.
    pumpsReversed.clear();
    for (auto& cave : pumps) pumpsReversed.push_back(cave.get());
    std::reverse(pumpsReversed.begin(), pumpsReversed.end());
    if (WorldControl* scene = EntityEnvironments::Current().SceneOf(pcId))
        scene->UpdateEntityList(Type::StandardPump, pumpsReversed);
}

// --- performance ---

GigaNumber CaveManager::GetPerformance() const {
    GigaNumber sum;
    for (const auto& cave : pumps) {
        const State state = cave->GetLifeTimeState();
        // A cave gets its model in load, so one that is merely created or between two stages is
        // left out of the sum.
        if (state == State::IsCreated || state == State::InProgress) continue;
        if (cave->GetBuildMode() != Mode::BuildupBasic) continue;
        sum = sum + cave->GetPerformance();
    }
    return sum;
}

int32_t CaveManager::TopCaveIndex() const {
    // With 6 saved and 4 in the list this is 3; with 2 saved and 3 in the list it is 1. Before
    // load it is -1.
    const int32_t saved = numberOfCaves ? numberOfCaves->Value() : 0;
    return std::min(saved, GetNumberOfCaves()) - 1;
}

GigaNumber CaveManager::GetUpgradeCostsToTargetPerformance(const GigaNumber& targetPerformance) const {
    const StandardPumpHandler* top = GetCave(TopCaveIndex());
    // If all caves give 200, the top one 50 of that, and the target is 260, the top cave is asked
    // for the costs of reaching 110.
    if (!top) return GigaNumber();
    // The top cave has to make up the whole gap on top of what it gives now.
    return top->GetUpgradeCostsToTargetPerformance(top->GetPerformance() + (targetPerformance - GetPerformance()));
}

std::string CaveManager::AdaptPerformance(const GigaNumber& targetPerformance, float allowedGap, bool allowDecrement) {
    // The allowed gap shrinks the difference: from 600 to a target of 1000 with 0.1 allowed, 400 *
    // 0.9 = 360 is handed on. The value is a change, not a total, and is negative when the target
    // lies below the present performance.
    const GigaNumber gap =
        (targetPerformance - GetPerformance()) * GigaNumber(1.0 - static_cast<double>(allowedGap));
    StandardPumpHandler* candidate = nullptr;
    // Searches downwards, because the top cave may still be an offer or a barrier that has nothing
    // to upgrade.
    for (int32_t n = TopCaveIndex(); n >= 0 && !candidate; --n) {
        StandardPumpHandler* cave = GetCave(n);
        if (cave && cave->GetBuildMode() == Mode::BuildupBasic) candidate = cave;
    }
    if (!candidate) candidate = GetCave(0);
    if (!candidate || candidate->GetBuildMode() != Mode::BuildupBasic) return "No upgrade possible";
    return candidate->AdaptPerformance(gap, allowedGap, allowDecrement);
}

void CaveManager::UpdateParameters() {
    for (auto& cave : pumps) cave->UpdateParameters(true);
}

std::string CaveManager::ToString() const { return "CaveCount: " + std::to_string(GetNumberOfCaves()); }

}  // namespace game
