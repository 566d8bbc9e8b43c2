#pragma once

#include "core/state/Singleton.h"
#include "engine/Task.h"

namespace game {

// The chain-switch loading screen's presenter.
// Still lacks the loading-screen dialog, its minimum display time and progress ticks.
class LoadingModalHandler : public Singleton<LoadingModalHandler> {
public:
    // Complete when returned.
    engine::Task<void> OnLoaded();
};

}  // namespace game
