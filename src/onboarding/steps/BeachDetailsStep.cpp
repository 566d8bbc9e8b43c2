#include "onboarding/steps/BeachDetailsStep.h"

#include <utility>

#include "chain/StandardProductionChain.h"
#include "entities/beach/BeachManager.h"
#include "entities/views/QuencholaBeachControl.h"
#include "entities/views/QuencholaFactoryControl.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "onboarding/steps/RevealStepAccess.h"
#include "onboarding/steps/StandardPCOnboarding.h"

namespace game {

ShowBeachDetails::ShowBeachDetails(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// The views show the flagged parts when they are initialised; nothing to hide before.
void ShowBeachDetails::SetPreState() {}

void ShowBeachDetails::StartStep() {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    if (!chain || !chain->factoryHandler || !chain->factoryHandler->GetFactory().entityModel) return;
    auto levels = chain->factoryHandler->GetFactory()
                      .GetEntityLevel()
                      .ChangeAsObservable(true)
                      .TakeUntil(CancelSignal())
                      .TakeUntil(onFinishStep.AsObservable());
    // Every level up to the last stage, and the first one past it, however far one upgrade jumps.
    auto upToLast = levels.TakeWhile([](const int32_t& level) { return level <= STREET_LAMPS_LEVEL; });
    auto firstPast = levels.Where([](const int32_t& level) { return level > STREET_LAMPS_LEVEL; }).First();
    upToLast.Merge(firstPast)
        .Subscribe([this](const int32_t& level) { CheckAndTriggerStep(level); })
        .AddTo(subscriptions);
}

void ShowBeachDetails::CheckAndTriggerStep(int32_t level) {
    if (level < BEACH_SIGN_LEVEL || CheckWasExecuted()) return;
    auto* onboarding = dynamic_cast<StandardPCOnboarding*>(GetOnboarding());
    if (!onboarding) onboarding = RevealStepAccess::Onboarding(pcId);
    if (!onboarding) return;
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    auto* factory = chain && chain->factoryHandler
                        ? dynamic_cast<QuencholaFactoryControl*>(chain->factoryHandler->GetFactory().GetFactoryControl())
                        : nullptr;
    BeachControl* beachView = chain && chain->beachHandler ? chain->beachHandler->GetBeachControl() : nullptr;
    auto* beach = dynamic_cast<QuencholaBeachControl*>(beachView);

    // Every call applies again the stages reached before, in this order.
    if (level >= BALL_LEVEL) {
        onboarding->SetWithBall(true);
        if (beach) beach->SetBallActive(true);
        if (level >= GRAFFITI_LEVEL) {
            onboarding->SetWithGraffiti(true);
            if (factory) factory->SetGraffitiActive(true);
            onboarding->SetWithRecipePipes(true);
            if (factory) factory->SetRecipePipesActive(true);
        }
    }
    onboarding->SetWithBeachSign(true);
    if (beach) beach->SetBeachSignActive(true);
    if (level < SUNSHADES_LEVEL) return;
    onboarding->SetWithSunshades(true);
    if (beach) beach->SetSunshadesActive(true);
    if (level < SELLER_LEVEL) return;
    // The seller starts working by itself the first time its flag is on.
    onboarding->SetWithBeachSeller(true);
    if (level < BEACH_PEOPLE_LEVEL) return;
    onboarding->SetWithBeachPeople(true);
    if (beachView) beachView->SetBeachPeopleActive(true);
    if (level < STREET_LAMPS_LEVEL) return;
    onboarding->SetWithStreetLamps(true);
    if (beach) beach->SetStreetLampsActive(true);
    ResolveStep();
}

void ShowBeachDetails::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
