#pragma once

#include <memory>
#include <string>

#include "chain/PcLifetimeHook.h"
#include "engine/Rx.h"
#include "supervisors/SupervisorBoostCycle.h"
#include "supervisors/SupervisorModel.h"
#include "core/values/PcIdCore.h"

namespace game {

// The run-time control of one supervisor: a hired one of a cohort or a hire candidate. It owns the
// record, walks the chain's lifecycle with its cohort and runs the boost cycle while its worker runs.
class SupervisorControl : public PcLifetimeHook {
public:
    using ManagerState = SupervisorModel::ManagerState;
    using AssignState = SupervisorModel::AssignState;

    // A supervisor saved earlier under the key: the record is read in the load step.
    SupervisorControl(std::string savegameKey, const PcId& pcId);
    // A record made in memory (a hire, a fresh candidate); the load step keeps it.
    explicit SupervisorControl(std::unique_ptr<SupervisorModel> model);
    ~SupervisorControl() override;

    // Only from ReadyToBoost; any other state is left as it is.
    void Activate();
    void Activate(const std::string& /*supervisorId*/) { Activate(); }
    // Only in BoostIsActive: a full cooldown from now.
    void DeactivateBoost();
    // An equal state changes nothing and publishes nothing.
    void SetManagerState(ManagerState state);
    ManagerState GetManagerState() const;
    // The record's state, current value first.
    engine::rx::Observable<ManagerState> GetSupervisorState() const;
    SupervisorModel* GetSupervisorModel() const { return supervisorModel.get(); }
    void SetAssignState(AssignState state);
    // AssignManager raised, then Assigned.
    void AssignSupervisor();
    // UnassignManager raised, then Unassigned, then a running boost cools down.
    void UnassignSupervisor();
    // Unassigns (also an unassigned supervisor), raises SellManager, then Sold and the record deleted.
    void SellSupervisor();
    // Deletes the record's saved keys only.
    void Delete();
    void ChangeSupervisorProperties(const std::string& name, SupervisorModel::Gender gender,
                                    const SupervisorModel::FunctionSet& functions, int32_t level);

    // Null until loaded when built from a key.
    std::unique_ptr<SupervisorModel> supervisorModel;
    std::string savegameKey;
    PcId pcId;

protected:
    engine::Task<void> load() override;
    engine::Task<void> unLoad() override;
    engine::Task<void> startWorker() override;
    engine::Task<void> stopWorker() override;
    engine::Task<void> startRendering(WorldControl* control) override;
    engine::Task<void> stopRendering() override;
    engine::Task<void> show() override;
    engine::Task<void> hide() override;

    // Starts the one-second tick, taken until the worker stops.
    engine::Task<void> initialize();

private:
    // Made together with the record.
    std::unique_ptr<SupervisorBoostCycle> cycle;
};

}  // namespace game
