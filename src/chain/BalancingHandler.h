#pragma once

#include "core/state/Singleton.h"
#include "engine/Task.h"

namespace game {

// The balancing lookups of every producing-entity type.
// Still lacks the lookups and the four balancing-table loaders they are filled from.
class BalancingHandler : public Singleton<BalancingHandler> {
public:
    // Complete when returned.
    engine::Task<void> OnLoaded();
};

}  // namespace game
