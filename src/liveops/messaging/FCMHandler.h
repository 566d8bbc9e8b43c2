#pragma once

#include "core/state/Singleton.h"
#include "engine/Task.h"

namespace game {

// Push messaging.
// Still lacks the push SDK layer: the token and message events, the topics and the consent step.
class FCMHandler : public Singleton<FCMHandler> {
public:
    // Complete when returned.
    engine::Task<void> OnLoaded();
};

}  // namespace game
