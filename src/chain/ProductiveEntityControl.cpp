/*
 * Drives one producing entity: its work cycle, its levels and its side of the upgrade dialog.
 * Rendering creates a subject of work steps; each pair of neighbouring steps goes to
 * handleWorkStateMachineStep, which may answer by triggering the next one. Worker clicks and
 * automation enter the same machine through triggerStartOperation. Levels, build mode and upgrade
 * step live in entityModel, which may be null. The dialog is reached through UpgradeDialogSignals,
 * and the reactions bound for it last until onUpgradeModalClose emits.
 */
#include "chain/BuildTypes.h"
#include "chain/ProductiveEntityControl.h"

#include <algorithm>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "chain/GenericParameter.h"
#include "chain/ScheduledSubjectTrigger.h"
#include "chain/UpgradeDialogSignals.h"
#include "chain/actions/UpgradeEntityAction.h"
#include "core/state/DialogTypes.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "services/analytics/StatisticsTracking.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "world/scene/WorldControl.h"

namespace game {

namespace {

// Turns missing tables into a std::runtime_error, so callers can use the reference without a
// check.
const BalancingHandler& Tables() {
    const BalancingHandler* tables = BalancingHandler::Instance();
    if (!tables) throw std::runtime_error("no balancing tables");
    return *tables;
}

engine::Task<void> Done() {
    return engine::Task<void>::CompletedTask();
}

}  // namespace

ProductiveEntityControl::ProductiveEntityControl(ProductiveType type, int32_t entityNumber)
    : type(type), entityNumber(entityNumber) {}

ProductiveEntityControl::ProductiveEntityControl(ProductiveType type, int32_t entityNumber, const PcId& pcId,
                                                 std::string baseKey)
    : baseKey(std::move(baseKey)), pcId(pcId), type(type), entityNumber(entityNumber) {}

// For a derived entity its own part is already destroyed at this point, so listeners cannot count
// on its overrides when they receive the pointer.
ProductiveEntityControl::~ProductiveEntityControl() {
    // A dialog still showing this entity must not call back into it.
    if (UpgradeDialogSignals* dialog = UpgradeDialogSignals::IfListened()) dialog->entityGone.OnNext(this);
}

engine::Task<void> ProductiveEntityControl::load() {
    return Done();
}
engine::Task<void> ProductiveEntityControl::unLoad() {
    return Done();
}
engine::Task<void> ProductiveEntityControl::startWorker() {
    return Done();
}
engine::Task<void> ProductiveEntityControl::stopWorker() {
    return Done();
}
engine::Task<void> ProductiveEntityControl::stopRendering() {
    return Done();
}
engine::Task<void> ProductiveEntityControl::show() {
    return Done();
}
engine::Task<void> ProductiveEntityControl::hide() {
    return Done();
}

// --- work-step machine ---

engine::Task<void> ProductiveEntityControl::startRendering(WorldControl*) {
    // Each rendering gets a new subject. Pairwise emits nothing until it has two values, so the
    // RESET seed is what lets the first IDLE arrive as the pair (RESET, IDLE).
    nextWorkStepObservable = std::make_shared<engine::rx::BehaviorSubject<int32_t>>(RESET);
    workStepSubscription = nextWorkStepObservable->AsObservable()
                               .Pairwise()
                               .TakeUntil(onStopRendering.AsObservable())
                               .Subscribe([this](const std::pair<int32_t, int32_t>& step) {
                                   handleWorkStateMachineStep(step.first, step.second);
                               });
    // Must follow the subscription: sent earlier, IDLE would merely replace the seed and form no
    // pair, and the machine would not start.
    nextWorkStepObservable->OnNext(IDLE);
    return Done();
}

engine::rx::Observable<int32_t> ProductiveEntityControl::NextWorkStepAsObservable() const {
    // Before the first rendering the caller gets a stream that stays silent for good. As
    // startRendering replaces the subject, a stream taken earlier does not carry the steps of a
    // later rendering.
    if (!nextWorkStepObservable) return engine::rx::Observable<int32_t>::Never();
    return nextWorkStepObservable->AsObservable();
}

void ProductiveEntityControl::handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) {
    switch (currentStep) {
        case START: {
            std::lock_guard<std::recursive_mutex> lock(automateLock);
            workerIsIdle = false;
            // A cycle begun without automation counts as single, which makes onWorkerClick ignore
            // further clicks until IDLE clears the flag.
            isOperatingSingle = !(entityModel && entityModel->isAutomated);
            break;
        }
        // A manual cycle passes through IDLE, WAIT_FOR_MANUAL_START, MANUAL_START and START. If
        // MANUAL_START comes twice in a row, the second has MANUAL_START as its previous step and
        // starts nothing.
        case MANUAL_START:
            // Anything else means a cycle is already running or starting.
            if (previousStep == WAIT_FOR_MANUAL_START) triggerNextWorkStep(START, 0);
            break;
        case IDLE: {
            bool automated = false;
            {
                std::lock_guard<std::recursive_mutex> lock(automateLock);
                isOperatingSingle = false;
                workerIsIdle = true;
                automated = entityModel && entityModel->isAutomated;
            }
            // Uses the copy taken under the lock, so this block has released automateLock before
            // the next step is triggered.
            triggerNextWorkStep(automated ? START : WAIT_FOR_MANUAL_START, 0);
            break;
        }
        default:
            break;
    }
}

void ProductiveEntityControl::triggerNextWorkStep(int32_t step, double delaySeconds) {
    // Before the first rendering there is no subject, and the step is dropped, not kept for later.
    if (!nextWorkStepObservable) return;
    ScheduledSubjectTrigger::TriggerAfter(
        nextWorkStepObservable, step,
        std::optional<engine::rx::Observable<bool>>(onStopRendering.AsObservable()), delaySeconds);
}

void ProductiveEntityControl::triggerStartOperation() {
    // During a lifecycle step the stage reads InProgress and this check fails, so a start
    // requested then is dropped.
    if (HasLifeTimeStateReached(LifeTimeState::IsRendered)) triggerNextWorkStep(MANUAL_START, 0);
}

void ProductiveEntityControl::SetAutomation(bool automated) {
    {
        std::lock_guard<std::recursive_mutex> lock(automateLock);
        if (entityModel) entityModel->isAutomated = automated;
    }
    // Wakes an entity that waits for a manual start. In any other work step MANUAL_START has no
    // effect and the next IDLE picks up the flag. Switching automation off triggers nothing; the
    // next IDLE then leads to WAIT_FOR_MANUAL_START.
    if (automated) triggerStartOperation();
}

void ProductiveEntityControl::onWorkerClick() {
    engine::Log::Trace("ON WORKER CLICK");
    const bool automated = entityModel && entityModel->isAutomated;
    // Logged ahead of the check below, so clicks that have no effect are tracked too.
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) {
        tracking->LogOnWorkerClick(GetEntityType(), automated, isOperatingSingle);
    }
    if (automated || isOperatingSingle) return;
    // Set at the click and not only at START, so a second click in between is ignored.
    isOperatingSingle = true;
    triggerStartOperation();
    workerClickSubject.OnNext(ButtonType::NotDefined);
}

// --- levels and build mode ---

ProductiveEntityControl::BuildMode ProductiveEntityControl::GetBuildMode() const {
    return entityModel ? entityModel->buildMode.Value() : buildModeWithoutModel;
}

void ProductiveEntityControl::SetBuildMode(BuildMode mode) {
    // Numbers the calls to notice a nested one. If the wiring calls SetBuildMode again, the
    // counter goes from, say, 5 to 6; the outer call still holds 5 and returns without overwriting
    // the newer mode.
    const int64_t call = ++buildModeCalls;
    handleOnBuildModeChangeSubscriptions(mode);
    // The wiring moved the entity on by itself: that mode stays.
    if (call != buildModeCalls) return;
    if (entityModel) {
        entityModel->buildMode.SetValue(mode);
    } else {
        buildModeWithoutModel = mode;
    }
    // Comes after the mode is stored, so GetBuildMode already gives the new mode to code called
    // from here.
    SetBuildModeInRelatedObject(mode);
}

void ProductiveEntityControl::SetEntityLevel(int32_t level) {
    if (entityModel) entityModel->SetEntityLevel(level);
}

void ProductiveEntityControl::UpdateParameters(bool) {
    if (entityModel) entityModel->UpdateUpgradableParameters();
}

// Lets the upgrade step stream call the update directly. The step value itself is not used, nor is
// the flag passed on.
void ProductiveEntityControl::UpdateParameters(int32_t) {
    UpdateParameters(true);
}

// Needs a model with its performance set: a reference leaves no way to answer for a missing one.
Bool& ProductiveEntityControl::GetIsPerformanceBoosted() const {
    return entityModel->performance->isBoosted;
}

GigaNumber ProductiveEntityControl::GetCurrentEntityPerformance() const {
    return entityModel && entityModel->performance ? entityModel->performance->currentValue : GigaNumber();
}

// --- performance ---

GigaNumber ProductiveEntityControl::GetPerformance() const {
    // Asks the tables on each call, whereas GetCurrentEntityPerformance reads the value held in
    // the model.
    return entityModel ? Tables().GetPerformance(*entityModel) : GigaNumber();
}

GigaNumber ProductiveEntityControl::GetUpgradeCostsToTargetPerformance(
    const GigaNumber& targetPerformance) const {
    // A missing model or a negative target costs zero; a target of exactly zero still goes to the
    // tables.
    if (!entityModel || targetPerformance < GigaNumber()) return GigaNumber();
    return Tables().GetUpgradeCostsToTargetPerformance(*entityModel, targetPerformance);
}

// The first argument is the wanted change in performance, not the target. A positive gap raises
// the level, a negative one lowers it only with allowDecrement, and zero keeps it. The unnamed
// float has no influence. Returns the logged text, or an empty one without a model.
std::string ProductiveEntityControl::AdaptPerformance(const GigaNumber& performanceGap, float,
                                                      bool allowDecrement) {
    if (!entityModel) return "";
    const BalancingHandler& tables = Tables();
    const ProductiveEntityModel& model = *entityModel;
    const float multiplicator = tables.GetPeformanceMultiplicator(model.pcId);
    const auto performanceAt = [&](int32_t level) {
        return tables.GetGigaValue(ParameterLookup::ParameterType::TotalPerformance, model.productiveType,
                                   model.entityNumber, level, multiplicator);
    };
    const GigaNumber base = GetPerformance();
    const int32_t level = model.entityLevel.Value();
    const int32_t maxLevel = tables.GetMaxLevel(model);
    // The change in level, found by trying one level after another. At level 10, with gains of 5,
    // 11 and 18 for the next three levels, a gap of 10 ends at e = 2, the first gain that covers
    // it.
    int32_t e = 0;
    // If no level covers the gap, the last one tried stays. With a maximum of 12, level 10 can
    // rise to 11, and level 11 stays where it is.
    if (performanceGap > GigaNumber()) {
        // Never up to the maximum level itself.
        for (int32_t k = 1; level + k < maxLevel; ++k) {
            e = k;
            if (performanceAt(level + k) - base >= performanceGap) break;
        }
    } else if (allowDecrement && performanceGap < GigaNumber()) {
        // Goes no lower than level 1 and stops at the first loss at least as large as the gap, so
        // the drop may exceed it: for a gap of -10, changes of -6 and -13 give e = -2.
        for (int32_t k = -1; level + k >= 1; --k) {
            e = k;
            if (performanceAt(level + k) - base <= performanceGap) break;
        }
    }
    const std::string kind = EnumToString(model.productiveType);
    const std::string number = std::to_string(model.entityNumber);
    std::string text = "LEVEL of " + kind + " " + number + " adapted from " + std::to_string(level) + " to " +
                       std::to_string(level + e);
    // The level is set before the second half of the text is built, because GetPerformance there
    // has to give the new value; base keeps the old one.
    SetEntityLevel(level + e);
    text += "\nPERFORMANCE of " + kind + " " + number + " adapted from " + base.ToString() + " to " +
            GetPerformance().ToString();
    engine::Log::Info(text);
    return text;
}

// --- upgrades ---

void ProductiveEntityControl::onChangeUpgradeMode(UpgradeFactor mode) {
    // Choosing the current mode again changes nothing, so UpgradeMax does not take a fresh maximum
    // that way.
    if (!entityModel || mode == entityModel->upgradeMode) return;
    entityModel->upgradeMode = mode;
    int32_t step = 1;
    switch (mode) {
        case UpgradeFactor::Upgrade1x:
            step = 1;
            break;
        case UpgradeFactor::Upgrade10x:
            step = 10;
            break;
        case UpgradeFactor::Upgrade50x:
            step = 50;
            break;
        case UpgradeFactor::UpgradeMax:
            // A maximum of 0 becomes a step of 1, while 7 stays 7, so the selected step is at
            // least one level.
            step = std::max(entityModel->maxPossibleUpgradeStep.Value(), 1);
            break;
    }
    // A fixed step is not cut to the levels left: the upgrade then stays impossible.
    entityModel->selectedUpgradeStep.SetValue(step);
}

void ProductiveEntityControl::onEntityUpgradeButton() { UpgradeEntityAction(*this).Execute(); }

// --- the upgrade dialog ---

void ProductiveEntityControl::onEntityStatusButton() {
    if (!entityModel) return;
    UpgradeDialogSignals* dialog = UpgradeDialogSignals::IfListened();
    // Falls back to single upgrades when nobody listens for the dialog or no chosenFactor callback
    // is set.
    onChangeUpgradeMode(dialog && dialog->chosenFactor ? dialog->chosenFactor() : UpgradeFactor::Upgrade1x);
    handleSubscriptionsOnUpgradeModalOpen();
    entityModel->modalIsOpen.SetValue(true);
    entityModel->UpdateUpgradableParameters();
    // Requested last, when the mode, the subscriptions, the open flag and the parameters are
    // already in place for the dialog.
    if (dialog) dialog->openRequested.OnNext(this);
}

void ProductiveEntityControl::OnModalIsClosed(CloseType) {
    if (entityModel) entityModel->modalIsOpen.SetValue(false);
    // Ends the reactions bound in bindUpgradeModal, and is sent even without a model.
    onUpgradeModalClose.OnNext(true);
}

void ProductiveEntityControl::CloseUpgradeModal(CloseType closeType) {
    if (UpgradeDialogSignals* dialog = UpgradeDialogSignals::IfListened()) dialog->closeRequested.OnNext(closeType);
}

void ProductiveEntityControl::ForceCloseModal() {
    CloseUpgradeModal(CloseType::NOT_DEFINED);
}

// The overloads fit the value types of the reward streams. They drop the value because the version
// without arguments reads all three boost values from the model and sends them together.
void ProductiveEntityControl::onBoostRewardChange(int64_t) {
    onBoostRewardChange();
}
void ProductiveEntityControl::onBoostRewardChange(float) {
    onBoostRewardChange();
}
void ProductiveEntityControl::onBoostRewardChange() {
    if (!entityModel) return;
    if (UpgradeDialogSignals* dialog = UpgradeDialogSignals::IfListened()) {
        dialog->boostLevelItemsChanged.OnNext({entityModel->nextBoostSupercashReward.Value(),
                                               entityModel->nextBoostChipsReward.Value(),
                                               entityModel->nextBoostPerformanceIncrease.Value()});
    }
}

void ProductiveEntityControl::onLeftButton() {
    // Left scrolls up and right scrolls down; if no scene is found for this chain, the button does
    // nothing.
    if (WorldControl* scene = EntityEnvironments::Current().SceneOf(pcId)) {
        scene->ScrollEntitiesUpDown(WorldControl::Direction::UP, this);
    }
}

void ProductiveEntityControl::onRightButton() {
    if (WorldControl* scene = EntityEnvironments::Current().SceneOf(pcId)) {
        scene->ScrollEntitiesUpDown(WorldControl::Direction::DOWN, this);
    }
}

void ProductiveEntityControl::bindUpgradeModal() {
    if (!entityModel) return;
    ProductiveEntityModel& model = *entityModel;
    // Ends the previous binding, so binding twice does not run each reaction twice. It has to
    // precede the new subscriptions, which take this same signal as their end.
    onUpgradeModalClose.OnNext(true);
    modalSubscriptions.Clear();
    // The dialog binds first: it shows the values before the entity reacts to them.
    if (UpgradeDialogSignals* dialog = UpgradeDialogSignals::IfListened()) dialog->bindRequested.OnNext(this);
    const auto until = onUpgradeModalClose.AsObservable();
    engine::rx::Subscriptions& bag = modalSubscriptions;
    // Generic because the streams carry int32_t, int64_t and float. Each subscription ends with
    // the close signal, and its handle goes into modalSubscriptions, which the next binding
    // clears.
    const auto follow = [&](auto stream, auto reaction) {
        stream.TakeUntil(until).Subscribe(reaction).AddTo(bag);
    };
    // Subscribed ahead of the check below, so a new step updates the parameters before
    // CheckIfUpgradePossible runs.
    follow(model.selectedUpgradeStep.ChangeAsObservable(true),
           [this](const int32_t& step) { UpdateParameters(step); });
    follow(model.selectedUpgradeStep.ChangeAsObservable(true),
           [this](const int32_t&) { entityModel->CheckIfUpgradePossible(); });
    follow(model.nextBoostSupercashReward.ChangeAsObservable(true),
           [this](const int64_t& v) { onBoostRewardChange(v); });
    follow(model.nextBoostChipsReward.ChangeAsObservable(true),
           [this](const int64_t& v) { onBoostRewardChange(v); });
    follow(model.nextBoostPerformanceIncrease.ChangeAsObservable(true),
           [this](const float& v) { onBoostRewardChange(v); });
}

}  // namespace game
