#pragma once

namespace game {

class StandardProductionChain;
class WorldControl;

// For the scripted front-end runs: what the chain's onboarding steps reveal of the factory over the
// first minutes of a game, set at once, so a picture of an early game shows it. The beach dresses
// itself by the factory's level through the onboarding's own beach step.
// Still lacks: the onboarding's own factory steps in a played game; they wait behind the intro texts,
// the first build and the worker clicks of the tutorial.
class ScriptedReveals {
public:
    // Sets the factory's reveal flags and applies them to the chain's factory view.
    static void RevealFactoryAndBeach(StandardProductionChain& chain, WorldControl& scene);
};

}  // namespace game
