#pragma once

#include <functional>

namespace engine {

// Game-wide static state (singleton instances and flags) registers how to forget itself, so that a
// test can start from a fresh game.
class StaticState {
public:
    static void RegisterReset(std::function<void()> reset);
    // Runs every registered reset, newest first.
    static void ResetAll();
};

}  // namespace engine
