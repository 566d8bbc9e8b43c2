#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "entities/EntityViewPort.h"
#include "supervisors/SupervisorModel.h"

namespace game {

class SimpleButton;
class SupervisorBoostControl;

// The little manager drawn on a producing entity's view, on the supervisor cards and on the
// statistics cards. On an entity's view it binds to the entity's boost control: it shows the state
// the control publishes and sends its two buttons' taps into it.
class SupervisorPersonControl : public engine::Component, public EntityViewPort<SupervisorBoostControl> {
public:
    using ManagerState = SupervisorModel::ManagerState;
    using SupervisorRank = SupervisorModel::SupervisorRank;
    using BoostFunction = SupervisorModel::BoostFunction;
    using Gender = SupervisorModel::Gender;
    using FunctionSet = std::set<BoostFunction>;

    // The figure's own button: opens the supervisor screen.
    virtual SimpleButton* GetSupervisorButton() = 0;
    // Starts the boost.
    virtual SimpleButton* GetBoostButton() = 0;
    // One icon per boost function.
    virtual void SetBoosts(const FunctionSet& functions) = 0;
    virtual void ClearBoosts() = 0;
    // The countdown of the running boost or cooldown.
    virtual void SetTimeText(const std::string& text) = 0;
    virtual void SetManagerState(ManagerState state) = 0;
    // The shown state, current value first (the onboarding steps wait on it).
    virtual engine::rx::Observable<ManagerState> GetManagerState() = 0;
    // Rank and gender choose the body skin; the rank also the flame colour.
    virtual void SetRank(SupervisorRank rank) = 0;
    virtual void SetGender(Gender gender) = 0;

    // Ended by the control's cancel signal, by the next binding and with the figure.
    void BindTo(SupervisorBoostControl& control) override;
    void Unbind() override { bindings.Clear(); }

private:
    engine::rx::Subscriptions bindings;
};

}  // namespace game
