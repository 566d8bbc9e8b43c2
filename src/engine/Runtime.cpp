/*
 * Builds the loop, then the scene manager on top of it, and takes both down in a fixed order.
 */
#include "engine/Runtime.h"

#include <stdexcept>

#include "engine/StaticState.h"
#include "engine/Task.h"

namespace engine {

Runtime::Runtime(double frameDelta)
    : loop(std::make_unique<MainLoop>(frameDelta)), scenes(std::make_unique<SceneManager>(*loop)) {}

Runtime::Runtime(std::unique_ptr<Clock> clock, bool virtualTime, double frameDelta)
    : loop(std::make_unique<MainLoop>(std::move(clock), virtualTime, frameDelta)),
      scenes(std::make_unique<SceneManager>(*loop)) {}

Runtime::~Runtime() {
    // Objects go first, while the loop and the scene manager still exist. The loop goes last,
    // since the scene manager was built with a reference to it.
    scenes->DestroyAll();
    DestroyDetachedTasks();
    scenes.reset();
    StaticState::ResetAll();
    loop.reset();
}

VirtualClock& Runtime::TimeSource() {
    auto* vc = loop->GetVirtualClock();
    if (!vc) throw std::logic_error("runtime is not on virtual time");
    return *vc;
}

}  // namespace engine
