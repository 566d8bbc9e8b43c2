#pragma once

#include "core/state/Singleton.h"

namespace game {

// The debug text dialog's presenter.
// Still lacks the debug text dialog.
class DebugModalHandler : public Singleton<DebugModalHandler> {
public:
    void OnLoaded();
};

}  // namespace game
