#pragma once

#include <memory>

#include "engine/MainLoop.h"
#include "engine/SceneManager.h"

namespace engine {

// One running game: the main loop with its clock and the scenes. Destroying it tears every object
// down and forgets all game-wide static state, so the next Runtime starts a fresh game.
class Runtime {
public:
    // Virtual time (tests, headless runner).
    explicit Runtime(double frameDelta = 1.0 / 60.0);
    Runtime(std::unique_ptr<engine::Clock> clock, bool virtualTime, double frameDelta = 1.0 / 60.0);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    MainLoop& Loop() { return *loop; }
    SceneManager& Scenes() { return *scenes; }
    VirtualClock& TimeSource();

private:
    std::unique_ptr<MainLoop> loop;
    std::unique_ptr<SceneManager> scenes;
};

}  // namespace engine
