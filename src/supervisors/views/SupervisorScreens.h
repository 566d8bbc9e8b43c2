#pragma once

#include "core/state/Singleton.h"
#include "engine/Rx.h"

namespace game {

// Hangs a new supervisor screen on every cohort as it starts rendering, so each cohort's figures
// open its dialog.
class SupervisorScreens : public Singleton<SupervisorScreens> {
public:
    SupervisorScreens();

private:
    engine::rx::Subscription rendering;
};

}  // namespace game
