#include "onboarding/steps/BeachDetailsStep.h"

#include <utility>

#include "chain/StandardProductionChain.h"
#include "entities/beach/BeachManager.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "onboarding/guidance/TutorialScene.h"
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
    const TutorialScene& scene = TutorialScene::Current();
    using Part = TutorialScene::Part;

    // Every call applies again the stages reached before, in this order.
    if (level >= BALL_LEVEL) {
        onboarding->SetWithBall(true);
        scene.Reveal(pcId, Part::Ball);
        if (level >= GRAFFITI_LEVEL) {
            onboarding->SetWithGraffiti(true);
            scene.Reveal(pcId, Part::Graffiti);
            onboarding->SetWithRecipePipes(true);
            scene.Reveal(pcId, Part::RecipePipes);
        }
    }
    onboarding->SetWithBeachSign(true);
    scene.Reveal(pcId, Part::BeachSign);
    if (level < SUNSHADES_LEVEL) return;
    onboarding->SetWithSunshades(true);
    scene.Reveal(pcId, Part::Sunshades);
    if (level < SELLER_LEVEL) return;
    // The seller starts working by itself the first time its flag is on.
    onboarding->SetWithBeachSeller(true);
    if (level < BEACH_PEOPLE_LEVEL) return;
    onboarding->SetWithBeachPeople(true);
    scene.Reveal(pcId, Part::BeachPeople);
    if (level < STREET_LAMPS_LEVEL) return;
    onboarding->SetWithStreetLamps(true);
    scene.Reveal(pcId, Part::StreetLamps);
    ResolveStep();
}

void ShowBeachDetails::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
