#include "services/testmode/ScriptedReveals.h"

#include "chain/StandardProductionChain.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "world/scene/ChainPartViews.h"
#include "world/scene/WorldControl.h"

namespace game {

void ScriptedReveals::RevealFactoryAndBeach(StandardProductionChain& chain, WorldControl& scene) {
    StandardPCOnboarding* onboarding = chain.standardOnboarding;
    if (!onboarding) return;
    for (auto* flag : {&onboarding->withFruitFeeder, &onboarding->withWaterFeeder, &onboarding->withMixer,
                       &onboarding->withFillingMachine, &onboarding->withTower, &onboarding->withTruck,
                       &onboarding->withGraffiti, &onboarding->withRecipePipes, &onboarding->withLaboratoryTable,
                       &onboarding->withBeachDetails, &onboarding->withBeachSeller, &onboarding->withStreetLamps,
                       &onboarding->withSunshades, &onboarding->withBall, &onboarding->withBeachSign,
                       &onboarding->withBeachPeople, &onboarding->withSlotMachine}) {
        if (*flag) (*flag)->SetValue(true);
    }
    if (FactoryControl* factory = scene.GetFactoryControl()) factory->Initialize(*onboarding);
    if (BeachControl* beach = scene.GetBeachControl()) beach->Initialize(chain.pcId);
}

}  // namespace game
