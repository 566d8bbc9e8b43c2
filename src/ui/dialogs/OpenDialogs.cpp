/*
 * Creates the shared flag as false on first use; a static-state reset drops it, so the next call
 * makes another.
 */
#include "ui/dialogs/OpenDialogs.h"

#include "engine/StaticState.h"

namespace game {

std::shared_ptr<Bool> OpenDialogs::Flag() {
    static std::shared_ptr<Bool> flag;
    if (!flag) {
        flag = std::make_shared<Bool>(false);
        engine::StaticState::RegisterReset([] { flag.reset(); });
    }
    return flag;
}

}  // namespace game
