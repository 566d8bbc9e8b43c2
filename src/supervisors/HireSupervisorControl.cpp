/*
 * Keeps one cash and one bottle-cap hire candidate for a cohort, each a supervisor record found
 * again through a saved key. Initialize loads or builds both and must finish before a roll can
 * have any effect. Later rolls overwrite the existing record through ChangeManagerProperties,
 * which takes all its draws from the rule book, so the saved keys stay valid.
 */
#include "supervisors/HireSupervisorControl.h"

#include "chain/EntityEnvironment.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "engine/Log.h"
#include "supervisors/BoostManagerUpgradeManager.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"
#include "supervisors/SupervisorModel.h"
#include "supervisors/actions/ShuffleCandidatesAction.h"

namespace game {

using Stage = PcLifetimeHook::LifeTimeState;

HireSupervisorControl::HireSupervisorControl(SupervisorCohortControl& cohort)
    : baseKey(cohort.baseKey + ".HireControl"), supervisorCohortControl(cohort) {}

// Defined here because the header only forward-declares the types its unique_ptr members must
// delete.
HireSupervisorControl::~HireSupervisorControl() = default;

engine::Task<void> HireSupervisorControl::Initialize() {
    // A repeated call keeps the reference objects but still runs both loads again, replacing the
    // two controls.
    if (!boostManagerCashSavegameReference) {
        boostManagerCashSavegameReference =
            std::make_unique<StringTypeFromSavegame>(baseKey + ".boostManagerCashSavegameReference", "", false);
        boostManagerSupercashSavegameReference = std::make_unique<StringTypeFromSavegame>(
            baseKey + ".boostManagerSupercashSavegameReference", "", false);
    }
    co_await LoadOrCreate(*boostManagerCashSavegameReference, ".cash.", HireMode::WithCash, supervisorCash);
    co_await LoadOrCreate(*boostManagerSupercashSavegameReference, ".bottlecaps.", HireMode::WithSupercash,
                          supervisorBottleCaps);
}

// Leaves a usable candidate in into, from the saved key if its record is intact, otherwise from a
// new record. The target is assigned last, so while this waits it still holds its earlier value.
engine::Task<void> HireSupervisorControl::LoadOrCreate(StringTypeFromSavegame& reference,
                                                      const std::string& keyPart, HireMode mode,
                                                      std::unique_ptr<SupervisorControl>& into) {
    std::unique_ptr<SupervisorControl> control;
    const std::string saved = reference.Value();
    if (!saved.empty()) {
        control = std::make_unique<SupervisorControl>(saved, supervisorCohortControl.pcId);
        // Loaded only: a candidate's state never changes, so it needs no tick.
        co_await control->BringToLifeTimeState(Stage::IsLoaded, nullptr);
        // An empty id after loading is the sign that the key points to no usable record.
        if (control->supervisorModel && control->supervisorModel->id.Value().empty()) {
            engine::Log::Error("Hire candidate record missing under " + saved + ": a new one is rolled");
            // What is left of the broken record goes with it.
            control->Delete();
            control.reset();
        }
    }
    if (!control) {
        // Name, gender, level and functions are placeholders that the roll below overwrites. The
        // area must already be right, because the roll reads it back from the model.
        auto model = std::make_unique<SupervisorModel>(
            baseKey + keyPart, 0, true, "XXX", SupervisorModel::Gender::Male,
            supervisorCohortControl.GetApplicationField(), SupervisorModel::FunctionSet{},
            supervisorCohortControl.pcId, 1, SupervisorModel::ManagerState::ReadyToBoost,
            SupervisorModel::AssignState::Unassigned);
        reference.SetValue(model->baseKey);
        // Only cash gets the fixed first candidate, and this also applies when a broken cash
        // record is replaced.
        ChangeManagerProperties(*model, mode, mode == HireMode::WithCash);
        control = std::make_unique<SupervisorControl>(std::move(model));
        co_await control->BringToLifeTimeState(Stage::IsLoaded, nullptr);
    }
    control->SetManagerState(SupervisorModel::ManagerState::ReadyToBoost);
    into = std::move(control);
}

// Before Initialize, or for another mode, no candidate is found and no event is sent.
void HireSupervisorControl::GetNextManager(HireMode hireMode) {
    SupervisorControl* candidate = nullptr;
    if (hireMode == HireMode::WithCash) candidate = supervisorCash.get();
    if (hireMode == HireMode::WithSupercash) candidate = supervisorBottleCaps.get();
    if (!candidate || !candidate->supervisorModel) return;
    ChangeManagerProperties(*candidate->supervisorModel, hireMode, false);
    onCandidateChanged.OnNext(hireMode);
}

ActionResult HireSupervisorControl::ResetManagers() {
    ShuffleCandidatesAction shuffle(*this, EntityEnvironments::Current().Supercash());
    return shuffle.Execute();
}

void HireSupervisorControl::ChangeManagerProperties(SupervisorModel& candidate, HireMode hireMode,
                                                    bool isFirstManager) {
    using Rules = BoostManagerUpgradeManager;
    // Drawn first because the functions depend on it: a cash level of 6 gives one function, a
    // level of 5 a drawn count. The fixed candidate uses up this draw too, then replaces the
    // result.
    int32_t level = Rules::PickManagerLevel(hireMode);
    const SupervisorModel::Gender gender = Rules::GetGender();
    const std::string name = Rules::GetManagerName(gender);
    const SupervisorModel::ApplicationField area = candidate.applicationField.Value();
    SupervisorModel::FunctionSet functions;
    if (hireMode == HireMode::WithCash && isFirstManager) {
        // The first cash candidate teaches the area: a fixed function and level.
        auto [fixedFunctions, fixedLevel] = Rules::FirstCashCandidate(area);
        functions = std::move(fixedFunctions);
        level = fixedLevel;
    } else {
        functions = Rules::GetInitialBoostFunctionSet(hireMode, area, level);
    }
    candidate.ChangeSupervisorProperties(name, gender, functions, level);
}

}  // namespace game
