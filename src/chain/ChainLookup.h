#pragma once

#include "core/values/PcIdCore.h"

namespace game {

class GenericProductionChain;
class GenericWorld;

// The running game's world and chain of an id. Null where there is none: a missing one is logged,
// a game without worlds (starting or ending) is not.
GenericWorld* FindWorld(const PcId& pcId);
GenericProductionChain* FindChain(const PcId& pcId);
// The same within one world, which need not belong to the running game.
GenericProductionChain* FindChainIn(const GenericWorld& world, const PcId& pcId);

}  // namespace game
