#pragma once

#include "supervisors/SupervisorBoostControl.h"

namespace game {

// The supervisor's boosts on one farm floor; each changed parameter recomputes itself.
class FarmSupervisorBoostControl final : public SupervisorBoostControl {
public:
    using SupervisorBoostControl::SupervisorBoostControl;

    void CheckAndGetBoost(ManagerState state) override {
        ApplyBoostTable(ProductiveEntityModel::ProductiveType::StandardFarm, state);
    }
};

}  // namespace game
