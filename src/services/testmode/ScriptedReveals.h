#pragma once

namespace game {

class StandardProductionChain;
class WorldControl;

// For the scripted front-end runs: what the chain's onboarding steps reveal of the factory and the
// beach over the first minutes of a game, set at once, so a picture of an early game shows them.
// Still lacks: the onboarding's own factory and beach steps, which replace this.
class ScriptedReveals {
public:
    // Sets the factory's and the beach's reveal flags and applies them to the chain's views.
    static void RevealFactoryAndBeach(StandardProductionChain& chain, WorldControl& scene);
};

}  // namespace game
