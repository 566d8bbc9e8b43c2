#pragma once

#include "chain/ProductiveEntityControl.h"
#include "supervisors/SupervisorBoostControl.h"

namespace game {

// The supervisor's boosts on the transport, which recomputes all its parameters afterwards.
class TransportSupervisorBoostControl final : public SupervisorBoostControl {
public:
    using SupervisorBoostControl::SupervisorBoostControl;

    void CheckAndGetBoost(ManagerState state) override {
        ApplyBoostTable(ProductiveEntityModel::ProductiveType::StandardTransport, state);
        producingEntity.UpdateParameters(false);
    }
};

}  // namespace game
