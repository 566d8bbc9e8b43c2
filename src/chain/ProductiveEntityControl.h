#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "chain/BuildTypes.h"
#include "core/state/DialogTypes.h"
#include "chain/PcLifetimeHook.h"
#include "chain/PerformanceRegulation.h"
#include "chain/ProductiveEntityModel.h"
#include "chain/UpgradeTypes.h"
#include "engine/Rx.h"
#include "services/events/ButtonType.h"
#include "core/values/PcIdCore.h"

namespace game {

class SupervisorBoostControl;
class SupervisorCohortControl;
class SupervisorPersonControl;
class UpgradeModalHandler;

// One producing entity of a chain (farm floor, pump cave, factory or transport): the controller
// that owns the entity's model, walks the chain lifecycle and, while the chain is rendered, runs
// the work-step machine. Each kind derives from it, handles START and its own steps and ends every
// cycle by scheduling IDLE.
//
// An entity without a kind (the scene's navigation and the balancing lookups use one) has no model:
// its steps complete at once and it keeps the build mode it was given itself.
class ProductiveEntityControl : public PcLifetimeHook, public PerformanceRegulation {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;
    using UpgradeFactor = UpgradeTypes::UpgradeFactor;
    using BuildMode = BuildTypes::BuildMode;
    using CloseType = DialogTypes::CloseType;

    enum WorkingStateMachineStep : int32_t {
        RESET = 0,
        IDLE = 1,
        WAIT_FOR_MANUAL_START = 2,
        MANUAL_START = 3,
        START = 4,
    };

    ProductiveEntityControl(ProductiveType type, int32_t entityNumber);
    ProductiveEntityControl(ProductiveType type, int32_t entityNumber, const PcId& pcId, std::string baseKey);
    ~ProductiveEntityControl() override;

    std::string baseKey;
    // Created by the kind in its load step.
    std::unique_ptr<ProductiveEntityModel> entityModel;
    PcId pcId;
    // Free for the kinds' own step bodies.
    std::recursive_mutex c_lock;
    // Guards isAutomated writes and the worker flags.
    std::recursive_mutex automateLock;
    // Created by the kind when it starts rendering.
    std::unique_ptr<SupervisorBoostControl> supervisorBoostControl;
    SupervisorCohortControl* supervisorCohortControl = nullptr;
    // A cycle runs that a tap started, or the entity works without a supervisor.
    bool isOperatingSingle = false;
    bool workerIsIdle = true;
    std::set<PcLifetimeHook*> lifetimeEntities;
    engine::rx::Subject<bool> onUpgradeModalClose;
    engine::rx::Subject<ButtonType> workerClickSubject;
    // The step stream; a new one at every render start.
    std::shared_ptr<engine::rx::BehaviorSubject<int32_t>> nextWorkStepObservable;

    // --- PerformanceRegulation ---
    // The table performance at the level, with depth factor and chain multiplier; 0 without a model.
    GigaNumber GetPerformance() const override;
    // The rebalancing reads no result; AdaptPerformance gives the logged text.
    void SetPerformance(const GigaNumber& performanceGap, float allowedGap, bool allowDecrement) override {
        AdaptPerformance(performanceGap, allowedGap, allowDecrement);
    }
    GigaNumber GetUpgradeCostsToTargetPerformance(const GigaNumber& targetPerformance) const override;
    // Moves the level toward the gap (never up to the maximum level itself, down only when allowed)
    // and returns the two lines it logs. allowedGap is not used by an entity.
    std::string AdaptPerformance(const GigaNumber& performanceGap, float allowedGap, bool allowDecrement);

    // --- the kind's slots ---
    // The kind's reaction to a new build mode, run before the mode is stored.
    virtual void handleOnBuildModeChangeSubscriptions(BuildMode /*mode*/) {}
    // The kind shows the mode on its view.
    virtual void SetBuildModeInRelatedObject(BuildMode /*mode*/) {}
    // The kind binds the upgrade dialog to its model; every kind does it with bindUpgradeModal.
    virtual void handleSubscriptionsOnUpgradeModalOpen() {}
    // The base handling; every kind calls it first, then handles START and its own steps.
    virtual void handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep);
    // Whether the entity could begin a cycle now.
    virtual bool IsWorkAvailable() { return false; }
    void triggerStartOperation();
    // Closes the upgrade dialog for this entity.
    virtual void ForceCloseModal();
    // The producing sub-parts: a farm floor's trees, 1 for the other kinds.
    virtual int32_t GetProducingSubEntityCount() const { return producingSubEntityCount; }
    void SetProducingSubEntityCount(int32_t count) { producingSubEntityCount = count; }

    // --- reads (value holders are returned themselves, so callers can subscribe) ---
    int32_t GetEntityNumber() const { return entityModel ? entityModel->entityNumber : entityNumber; }
    ProductiveType GetEntityType() const { return entityModel ? entityModel->productiveType : type; }
    IntNumber& GetEntityLevel() const { return entityModel->entityLevel; }
    IntNumber& GetSelectedUpgradeStep() const { return entityModel->selectedUpgradeStep; }
    Bool& GetIsUpgradePossible() const { return entityModel->upgradePossible; }
    Bool& IsUpgradeModalOpen() const { return entityModel->modalIsOpen; }
    Bool& GetIsPerformanceBoosted() const;
    GigaNumber GetCurrentEntityPerformance() const;
    LargeNumber& GetCurrentOperatingEntityPerformance() const {
        return entityModel->currentOperatingEntityPerformance;
    }
    // NotExisting while the entity has no model.
    BuildMode GetBuildMode() const;
    EnumType<BuildMode>& GetBuildModeEnumType() const { return entityModel->buildMode; }
    SupervisorBoostControl* GetSupervisorBoostControl() const { return supervisorBoostControl.get(); }
    SupervisorCohortControl* GetSupervisorCohortControl() const { return supervisorCohortControl; }
    // Both are the screen's and defined with the views; the entity itself never calls them.
    SupervisorPersonControl* GetSupervisorPerson() const;
    UpgradeModalHandler* GetUpgradeModalManager() const;
    bool IsWorkerIdle() const { return workerIsIdle; }
    engine::rx::Observable<int32_t> NextWorkStepAsObservable() const;
    engine::rx::Observable<ButtonType> WorkerClickAsObservable() const {
        return workerClickSubject.AsObservable();
    }

    // --- operations ---
    void SetEntityLevel(int32_t level);
    // The kind's reaction, the stored mode, the view, in that order.
    void SetBuildMode(BuildMode mode);
    // Called by the supervisor boost control on assignment (true) and unassignment (false).
    void SetAutomation(bool automated);
    // The worker tap.
    void onWorkerClick();
    // Schedules the step on the current step stream, dropped when the rendering stops.
    void triggerNextWorkStep(int32_t step, double delaySeconds);
    // The argument has no effect; the int form serves as a change-stream handler.
    void UpdateParameters(bool forceUpdateModalParameters);
    void UpdateParameters(int32_t ignored);

    // --- the upgrade dialog ---
    void onEntityStatusButton();
    void OnEntityStatusButton() { onEntityStatusButton(); }
    void onChangeUpgradeMode(UpgradeFactor mode);
    // Pays the selected step from the world's cash, or stops (shortage event) with nothing changed.
    void onEntityUpgradeButton();
    void CloseUpgradeModal(CloseType closeType);
    // Called by the dialog when it closes: ends every dialog subscription of this opening.
    void OnModalIsClosed(CloseType closeType);
    void onBoostRewardChange(int64_t);
    void onBoostRewardChange(float);
    void onBoostRewardChange();
    void onLeftButton();
    void onRightButton();

protected:
    // The lifecycle steps an entity without a kind completes at once.
    engine::Task<void> load() override;
    engine::Task<void> unLoad() override;
    engine::Task<void> startWorker() override;
    engine::Task<void> stopWorker() override;
    // Starts a fresh work-step machine at IDLE; completes at once. Every kind awaits it.
    engine::Task<void> startRendering(WorldControl* control) override;
    engine::Task<void> stopRendering() override;
    engine::Task<void> show() override;
    engine::Task<void> hide() override;

    // The dialog binding, the same for every kind: ends the previous binding, asks the dialog to
    // show this entity, and follows the chosen step and the boost rewards until onUpgradeModalClose.
    void bindUpgradeModal();

private:
    ProductiveType type;
    int32_t entityNumber;
    BuildMode buildModeWithoutModel = BuildMode::NotExisting;
    int32_t producingSubEntityCount = 1;
    int64_t buildModeCalls = 0;
    engine::rx::Subscription workStepSubscription;
    engine::rx::Subscriptions modalSubscriptions;
};

}  // namespace game
