/*
 * Runs the guided upgrade of floor 0 in two stages and a second step that finishes as soon as it
 * starts. StartStep arms two independent watches: the first cash starts the guidance, and the
 * target level completes the step. Once guidance runs, dialog and affordability changes are stored
 * in two flags, and handleClickStates picks from them which state machine runs. Completion passes
 * through CheckAndTriggerStep, while ResolveStep sets a flag on the chain's onboarding before the
 * step finishes.
 */
#include "onboarding/steps/UpgradeSteps.h"

#include <utility>

#include "chain/StandardProductionChain.h"
#include "economy/wallets/MoneyCounter.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "onboarding/guidance/HighlightIdleWorkersStateMachine.h"
#include "onboarding/guidance/GuidedStep.h"
#include "onboarding/guidance/OnboardingClickStateMachine.h"
#include "onboarding/guidance/TutorialScene.h"
#include "onboarding/steps/GuidedStepSupport.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "ui/dialogs/OpenDialogs.h"

namespace game {

namespace {

// Looks the floor up afresh on each call instead of keeping a pointer. Null when the chain or its
// farm handler is missing, so callers check the result before use.
StandardFarmHandler* FirstFloor(const PcId& pcId) {
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    return chain && chain->farmHandler ? chain->farmHandler->GetFarm(0) : nullptr;
}

// Passes a missing floor on as a null button, so callers need no check of their own.
engine::GameObject* StatusButtonOf(const StandardFarmHandler* floor) {
    return floor ? guided::ButtonOf(floor, TutorialScene::Button::Status) : nullptr;
}

// The first sale: a wallet below 1 does not count.
// A lambda rather than a function, for the 32-bit ARM checks (see ButtonRevealSteps.cpp).
const auto HasCash = [](const GigaNumber& cash) { return cash > GigaNumber(0); };

}  // namespace

UpgradeFirstFarm::UpgradeFirstFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

UpgradeFirstFarm::~UpgradeFirstFarm() = default;

void UpgradeFirstFarm::SetPreState() {}

void UpgradeFirstFarm::StartStep() {
    // Comes first, so that a step resolved here leaves no subscriptions or guidance behind.
    if (GuidedStep::ResolveIfLaterChain(*this)) return;
    guided::WithdrawGuidanceOnHide(*this, subscriptions);
    const auto until = GuidedStep::EndSignal(*this, true, true, true);
    // Without a wallet only the cash watch is left out; the level watch below is still armed.
    if (MoneyCounter* cash = guided::CashOf(pcId)) {
        cash->ChangeAsObservable(true)
            .TakeUntil(until)
            .Where(HasCash)
            .First()
            .Subscribe([this](const GigaNumber& value) { CheckIfFirstBatchIsFinished(value); })
            .AddTo(subscriptions);
    }
    // Armed from the start: a level reached before the first cash completes the step as well.
    StandardFarmHandler* floor = FirstFloor(pcId);
    // The level is read only once the floor has its entityModel.
    if (!floor || !floor->entityModel) return;
    floor->GetEntityLevel()
        .ChangeAsObservable(true)
        .TakeUntil(until)
        .Where([](const int32_t& level) { return level >= TARGET_LEVEL; })
        .First()
        .Subscribe([this](const int32_t& level) { CheckAndTriggerStep(level); })
        .AddTo(subscriptions);
}

// Builds the machines before subscribing, because a subscription that delivers its current value
// at once runs handleClickStates, which does nothing until both machines exist. The cash test
// repeats the filter in StartStep, since this method is public and can be called directly.
void UpgradeFirstFarm::CheckIfFirstBatchIsFinished(const GigaNumber& cash) {
    if (!HasCash(cash)) return;
    StandardFarmHandler* floor = FirstFloor(pcId);
    if (!floor || !floor->entityModel) return;
    highlightIdleWorkersStateMachine = std::make_shared<HighlightIdleWorkersStateMachine>(pcId, true);
    clickStateMachine = std::make_shared<OnboardingClickStateMachine>(StatusButtonOf(floor), false, true);
    GuidedStep::DestroyMachinesOnEnd(*this, subscriptions, highlightIdleWorkersStateMachine, clickStateMachine);

    const auto until = GuidedStep::EndSignal(*this, true, true, true);
    OpenDialogs::AnyOpen()
        .ChangeAsObservable(true)
        .TakeUntil(until)
        .Subscribe([this](const bool& isOpen) { checkIfModalIsOpen(isOpen); })
        .AddTo(subscriptions);
    floor->GetIsUpgradePossible()
        .ChangeAsObservable(true)
        .TakeUntil(until)
        .Subscribe([this](const bool& possible) { checkIfUpgradeIsPossible(possible); })
        .AddTo(subscriptions);
    // Needed for the initial state: both flags start as false, so a first delivery of false and
    // false is dropped by the two handlers as unchanged. Without this call the idle-worker
    // highlight would then not start.
    handleClickStates();
}

// Repeated values are dropped because handleClickStates stops and restarts the machines, which
// would interrupt guidance that is already right.
void UpgradeFirstFarm::checkIfModalIsOpen(bool isOpen) {
    if (isOpen == modalIsOpen) return;
    modalIsOpen = isOpen;
    handleClickStates();
}

void UpgradeFirstFarm::checkIfUpgradeIsPossible(bool possible) {
    if (possible == upgradeIsPossible) return;
    upgradeIsPossible = possible;
    handleClickStates();
}

// Stops both machines before choosing, so at most one runs afterwards. Example: no dialog and an
// affordable upgrade guide to the status button; with floor 0's dialog open, to the upgrade
// button. If the purchase makes the next upgrade unaffordable, nothing is guided while the dialog
// stays open, and closing it starts the idle-worker highlight.
void UpgradeFirstFarm::handleClickStates() {
    guided::HidePointerAtOnce();
    if (clickStateMachine) clickStateMachine->Stop();
    if (highlightIdleWorkersStateMachine) highlightIdleWorkersStateMachine->Stop();
    if (!clickStateMachine || !highlightIdleWorkersStateMachine) return;

    StandardFarmHandler* floor = FirstFloor(pcId);
    if (!floor || !floor->entityModel) return;
    if (modalIsOpen) {
        // Only floor 0's own upgrade dialog is guided; any other dialog rests the guidance.
        if (floor->IsUpgradeModalOpen().Value() && upgradeIsPossible) {
            clickStateMachine->SetClickableObject(guided::ButtonOf(floor, TutorialScene::Button::Upgrade));
            clickStateMachine->Start();
        }
        return;
    }
    // Reached only with no dialog open, so the status button is not pointed at from behind a
    // dialog.
    if (upgradeIsPossible) {
        clickStateMachine->SetClickableObject(StatusButtonOf(floor));
        clickStateMachine->Start();
        return;
    }
    highlightIdleWorkersStateMachine->Start();
}

// With a target of 5, level 4 is ignored while 5 completes the step, and so does 7, so a jump past
// the target is not missed.
void UpgradeFirstFarm::CheckAndTriggerStep(int32_t level) {
    if (level < TARGET_LEVEL) return;
    GuidedStep::CheckAndTriggerStep(*this, subscriptions, false);
}

void UpgradeFirstFarm::ResolveStep() {
    // Set before OnFinishedStep, so the flag is in place when the step reports its end. A missing
    // onboarding skips the flag but does not keep the step from finishing.
    if (StandardPCOnboarding* onboarding = guided::OnboardingOf(pcId)) onboarding->SetWithFarmSupervisor(true);
    OnFinishedStep(true);
}

UpgradeFirstFarmBoostLevel::UpgradeFirstFarmBoostLevel(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void UpgradeFirstFarmBoostLevel::SetPreState() {}
// Sets up no guidance and no subscriptions, so nothing has to be withdrawn before the step
// finishes.
void UpgradeFirstFarmBoostLevel::StartStep() {
    ResolveStep();
}
void UpgradeFirstFarmBoostLevel::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
