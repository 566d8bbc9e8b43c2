/*
 * Two steps point the player at buttons of the bottom bar: one at the boost button until an income
 * boost runs, the other at the shop button until it is tapped. The boost step feeds two
 * conditions, open dialogs and ad availability, into one decision that starts or stops its click
 * state machine, while a separate watch on the chain's boost factor completes the step. The shop
 * step has no state machine and moves the shared hand itself whenever a dialog opens or closes. In
 * both, the watches end on cancel or once the main condition is signalled.
 */
#include "onboarding/steps/BoostButtonClickSteps.h"

#include <utility>

#include "ads/AdManager.h"
#include "chain/GenericPCMetrics.h"
#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "economy/shop/VIPManager.h"
#include "onboarding/guidance/Guidance.h"
#include "onboarding/guidance/GuidedStep.h"
#include "onboarding/guidance/OnboardingClickStateMachine.h"
#include "onboarding/guidance/OnboardingStateMachineTools.h"
#include "onboarding/guidance/TutorialScene.h"
#include "ui/dialogs/OpenDialogs.h"

namespace game {

namespace {

// The bottom bar's buttons belong to no entity.
engine::GameObject* HudButton(TutorialScene::Button button) {
    return TutorialScene::Current().ButtonOf(nullptr, button);
}

}  // namespace

ClickBoostButton::ClickBoostButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}
ClickBoostButton::~ClickBoostButton() = default;

void ClickBoostButton::SetPreState() {}

void ClickBoostButton::StartStep() {
    GameState* state = GameState::Instance();
    if (VIPManager* vip = state->VipManager.get()) {
        if (vip->HasIncomeBoostForever()) {
            // A permanent income boost needs no pointing: 1.0 is above the 0.01 threshold, so the
            // step completes here, before a state machine or a watch exists.
            CheckAndTriggerStep(1.0f);
            return;
        }
    }
    if (GuidedStep::ResolveIfLaterChain(*this)) return;

    // The machine has to exist before the watches below, because they deliver their current value
    // first. handleClickStates ignores calls without a machine and the setters drop repeated
    // values, so an ad that is already available would not start the hint until some condition
    // changed.
    stateMachine = std::make_shared<OnboardingClickStateMachine>(HudButton(TutorialScene::Button::Boost), false, true);
    OnboardingStateMachineTools::RunStateMachineWhenModalIsClosed(
        stateMachine, {GuidedStep::CancelSignal(*this), GuidedStep::MainConditionSignal(*this)});
    GuidedStep::DestroyMachinesOnEnd(*this, subscriptions, stateMachine);

    auto cancelOrMain = [this] { return GuidedStep::EndSignal(*this, true, true, false); };
    GuidedStep::SubscribeUntil<bool>(subscriptions, OpenDialogs::AnyOpen().ChangeAsObservable(true),
                                     cancelOrMain(), [this](const bool& open) { setIsModalOpen(open); });
    if (state->AdManager) {
        GuidedStep::SubscribeUntil<bool>(subscriptions, state->AdManager->AdAvailableChangeAsObservable(true),
                                         cancelOrMain(), [this](const bool& available) { setIsAdAvailable(available); });
    }
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    if (chain && chain->metrics) {
        // The current factor comes first, so a boost that is already running completes the step
        // during the start.
        GuidedStep::SubscribeUntil<float>(subscriptions, chain->metrics->boostFactor.ChangeAsObservable(true),
                                          cancelOrMain(), [this](const float& factor) { CheckAndTriggerStep(factor); });
    }
}

void ClickBoostButton::setIsModalOpen(bool isOpen) {
    if (modalIsOpen == isOpen) return;
    modalIsOpen = isOpen;
    handleClickStates();
}

void ClickBoostButton::setIsAdAvailable(bool available) {
    if (adIsAvailable == available) return;
    adIsAvailable = available;
    handleClickStates();
}

void ClickBoostButton::handleClickStates() {
    if (!stateMachine || stateMachine->IsDestroyed()) return;
    // Stop can be called twice in a row, for example when a dialog opens and the ad is lost while
    // it is open.
    if (!modalIsOpen && adIsAvailable) {
        stateMachine->Start();
    } else {
        stateMachine->Stop();
    }
}

void ClickBoostButton::CheckAndTriggerStep(float boostFactor) {
    // A factor of exactly 0.01 does not count, and the negated comparison turns NaN away as well.
    if (!(boostFactor > BOOST_FACTOR_THRESHOLD)) return;
    GuidedStep::CheckAndTriggerStep(*this, subscriptions, false);
}

void ClickBoostButton::ResolveStep() {
    OnFinishedStep(true);
}

// In no graph: points once at the shop button and completes on its tap.
ClickShopButton::ClickShopButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ClickShopButton::SetPreState() {}

void ClickShopButton::StartStep() {
    auto ends = [this] { return GuidedStep::EndSignal(*this, true, true, false); };
    GuidedStep::SubscribeUntil<bool>(subscriptions, OpenDialogs::AnyOpen().ChangeAsObservable(true),
                                     ends(), [this](const bool& open) {
                                         engine::Task<void> wait = CheckIfModalIsOpen(open);
                                         engine::Forget(wait, "ClickShopButton");
                                     });
    if (!HudButton(TutorialScene::Button::Shop)) return;
    GuidedStep::SubscribeUntil<ButtonType>(subscriptions,
                                           TutorialScene::Current().TapsOf(nullptr, TutorialScene::Button::Shop), ends(),
                                           [this](const ButtonType&) { CheckAndTriggerStep(); });
}

engine::Task<void> ClickShopButton::CheckIfModalIsOpen(bool isOpen) {
    Guidance* guidance = Guidance::Current();
    if (!guidance) co_return;
    if (isOpen) {
        guidance->WithdrawHand(false);
        co_return;
    }
    // The button is looked up anew each time, and the hand returns to it after every closed dialog
    // for as long as the watch lasts.
    if (engine::GameObject* shop = HudButton(TutorialScene::Button::Shop)) guidance->PointAt(shop, true, 2.0f);
}

void ClickShopButton::CheckAndTriggerStep() {
    // Only the signal: the subject is not completed and wasExecuted waits for the resolve.
    onMainConditionFulfilled.OnNext(true);
    // The signal above has already ended the dialog watch, so a dialog closing later cannot put
    // the hand back after this withdrawal.
    if (Guidance* guidance = Guidance::Current()) guidance->WithdrawHand(false);
    ResolveStep();
}

void ClickShopButton::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
