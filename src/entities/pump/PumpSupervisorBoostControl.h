#pragma once

#include "supervisors/SupervisorBoostControl.h"

namespace game {

// The supervisor's boosts on one pump cave; each changed parameter recomputes itself.
class PumpSupervisorBoostControl final : public SupervisorBoostControl {
public:
    using SupervisorBoostControl::SupervisorBoostControl;

    void CheckAndGetBoost(ManagerState state) override {
        ApplyBoostTable(ProductiveEntityModel::ProductiveType::StandardPump, state);
    }
};

}  // namespace game
