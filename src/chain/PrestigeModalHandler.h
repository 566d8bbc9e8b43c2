#pragma once

#include "core/state/Singleton.h"
#include "engine/Task.h"

namespace game {

// The prestige dialog's presenter.
// Still lacks: the prestige dialog with its translated texts and OpenPrestigeModal.
class PrestigeModalHandler : public Singleton<PrestigeModalHandler> {
public:
    // Complete when returned.
    engine::Task<void> OnLoaded();
};

}  // namespace game
