#pragma once

#include "core/state/Singleton.h"
#include "engine/Task.h"

namespace game {

// Short-lived overlays any part may show: info banners, congratulation pop-ups, pointers and the
// loading overlay.
// Still lacks: all of them and the bottleneck pointer it takes from the scene registry.
class AnimationManager : public Singleton<AnimationManager> {
public:
    // Complete when returned.
    engine::Task<void> OnLoaded();
};

}  // namespace game
