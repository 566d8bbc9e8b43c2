/*
 * Switches on five of the onboarding's reveal flags and then hands the onboarding to the factory
 * view, in that order, so the view is initialised with the flags already set.
 */
#include "services/testmode/ScriptedReveals.h"

#include "chain/StandardProductionChain.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "world/scene/ChainPartViews.h"
#include "world/scene/WorldControl.h"

namespace game {

void ScriptedReveals::RevealFactoryAndBeach(StandardProductionChain& chain, WorldControl& scene) {
    StandardPCOnboarding* onboarding = chain.standardOnboarding;
    // Without an onboarding the factory view is left untouched too.
    if (!onboarding) return;
    for (auto* flag : {&onboarding->withFruitFeeder, &onboarding->withWaterFeeder, &onboarding->withMixer,
                       &onboarding->withFillingMachine, &onboarding->withTruck}) {
        // A flag that does not exist is skipped.
        if (*flag) (*flag)->SetValue(true);
    }
    if (FactoryControl* factory = scene.GetFactoryControl()) factory->Initialize(*onboarding);
}

}  // namespace game
