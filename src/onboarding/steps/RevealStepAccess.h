#pragma once

#include "core/values/PcIdCore.h"

namespace game {

class StandardPCOnboarding;
class StandardProductionChain;
class WorldOnboarding;

// What the reveal steps reach of their chain through the game-state root; null while the game has
// no such chain (a step outside a running game).
namespace RevealStepAccess {

StandardProductionChain* Chain(const PcId& pcId);
StandardPCOnboarding* Onboarding(const PcId& pcId);
WorldOnboarding* WorldFlags(const PcId& pcId);
// The world's first chain has finished its tour: later chains pass the guarded steps at once.
bool FirstPcOnboardingCompleted(const PcId& pcId);

}  // namespace RevealStepAccess

}  // namespace game
