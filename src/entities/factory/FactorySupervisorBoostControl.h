#pragma once

#include "supervisors/SupervisorBoostControl.h"

namespace game {

// The supervisor's boosts on the factory; each changed parameter recomputes itself.
class FactorySupervisorBoostControl final : public SupervisorBoostControl {
public:
    using SupervisorBoostControl::SupervisorBoostControl;

    void CheckAndGetBoost(ManagerState state) override {
        ApplyBoostTable(ProductiveEntityModel::ProductiveType::StandardFactory, state);
    }
};

}  // namespace game
