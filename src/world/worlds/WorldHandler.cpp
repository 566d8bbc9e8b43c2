#include "world/worlds/WorldHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

WorldHandler::WorldHandler() { ServiceCalls::Record("new WorldHandler"); }

engine::Task<void> WorldHandler::OnLoaded() {
    ServiceCalls::Record("WorldHandler.OnLoaded");
    // Loading the worlds takes time: the rest of the start-up goes on at a later frame.
    co_await engine::NextFrame();
}

}  // namespace game
