#include "supervisors/HireSupervisorControl.h"

#include "supervisors/BoostManagerUpgradeManager.h"
#include "supervisors/SupervisorModel.h"

namespace game {

void HireSupervisorControl::ChangeManagerProperties(SupervisorModel& candidate, HireMode hireMode,
                                                    bool isFirstManager) {
    using Rules = BoostManagerUpgradeManager;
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
