#pragma once

#include "core/state/Singleton.h"
#include "core/values/ObservableType.h"

namespace game {

// Whether any dialog is open, for the logic that waits on it (scrolling, onboarding, timed offers).
// The dialog registry keeps it in step with its own flag.
class DialogActivity : public Singleton<DialogActivity> {
public:
    Bool isAnyModalActive{false};

    bool IsAnyModalActive() const { return isAnyModalActive.Value(); }
};

}  // namespace game
