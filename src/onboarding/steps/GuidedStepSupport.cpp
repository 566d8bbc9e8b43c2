/*
 * Looks up objects of a running chain for guided steps and takes the hand pointer and ring away.
 * The lookups that go through the chain return borrowed pointers and give null when a link on the
 * way is missing, so callers must test the result. Nothing is cached between calls.
 */
#include "onboarding/steps/GuidedStepSupport.h"

#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "economy/wallets/MoneyCounter.h"
#include "onboarding/guidance/Guidance.h"
#include "onboarding/guidance/GuidedStep.h"
#include "onboarding/guidance/OnboardingStateMachineTools.h"
#include "onboarding/steps/GenericOnBoardingStep.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game::guided {

MoneyCounter* CashOf(const PcId& pcId) {
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    GenericWorld* world = chain ? chain->GetWorld() : nullptr;
    return world && world->worldMetrics ? world->worldMetrics->moneyCounter.get() : nullptr;
}

StandardPCOnboarding* OnboardingOf(const PcId& pcId) {
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    return chain ? chain->standardOnboarding : nullptr;
}

// True for the three states of a supervisor at work; any other state, including one added later,
// counts as not assigned.
bool SupervisorAssigned(SupervisorModel::ManagerState state) {
    using ManagerState = SupervisorModel::ManagerState;
    return state == ManagerState::ReadyToBoost || state == ManagerState::BoostIsActive ||
           state == ManagerState::Cooldown;
}

engine::GameObject* ButtonOf(const ProductiveEntityControl* entity, TutorialScene::Button button) {
    return TutorialScene::Current().ButtonOf(entity, button);
}

void HidePointerAtOnce() {
    if (Guidance* guidance = Guidance::Current()) (void)guidance->StopClick(false);
}

// The finish signal ends the watch, so a hide after the finish no longer withdraws guidance that
// may by then belong to a following step.
void WithdrawGuidanceOnHide(GenericOnBoardingStep& step, engine::rx::Subscriptions& subscriptions) {
    GuidedStep::CancelSignal(step)
        .TakeUntil(GuidedStep::FinishSignal(step))
        .Subscribe([](const bool&) { OnboardingStateMachineTools::WithdrawPointerAndRing(); })
        .AddTo(subscriptions);
}

}  // namespace game::guided
