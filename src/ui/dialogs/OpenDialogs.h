#pragma once

#include <memory>

#include "core/values/ObservableType.h"

namespace game {

// Whether any dialog is open, for the logic to read and wait on; the dialog registry keeps it true
// exactly while it has a dialog open.
class OpenDialogs {
public:
    static Bool& AnyOpen() { return *Flag(); }
    // Shared, so that the registry holding it outlives a reset of the game's static state.
    static std::shared_ptr<Bool> Flag();
};

}  // namespace game
