#pragma once

#include "core/state/Singleton.h"

namespace game {

// The forced-ad spinner.
// Still lacks: "FORCED_AD", the spinner dialog with its rewards, its trigger condition and its
// once-only flag.
class ForcedAdSpinnerModalHandler : public Singleton<ForcedAdSpinnerModalHandler> {
public:
    void OnLoaded();
};

}  // namespace game
