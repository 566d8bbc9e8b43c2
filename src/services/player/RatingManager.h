#pragma once

#include "core/state/Singleton.h"
#include "engine/Task.h"

namespace game {

// The rating prompt.
// Still lacks: the rating dialog with its texts, the 200 bottle-cap gift and the per-star filters.
class RatingManager : public Singleton<RatingManager> {
public:
    // Complete when returned.
    engine::Task<void> OnLoaded();
};

}  // namespace game
