#include "ui/hud/UIOverlay.h"

#include "core/state/ServiceCalls.h"

namespace game {

engine::Task<void> UIOverlay::OnLoaded() {
    ServiceCalls::Record("UIOverlay.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
