#pragma once

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace engine {
class Animator;
}

namespace game {

// A decoration looping one animation; each copy starts at a random point of it, so copies side by side
// run out of phase.
class LoopingDecoration : public engine::Component {
public:
    // Normalised start times are drawn from [0, MAX_START_TIME].
    static constexpr float MAX_START_TIME = 10.0f;

    engine::WeakRef<engine::Animator> animator;

protected:
    explicit LoopingDecoration(const char* state) : state(state) {}
    void OnEnable() override;

private:
    const char* state;
};

class CashLauncher : public LoopingDecoration {
public:
    static constexpr const char* STATE = "CashAnimation";
    CashLauncher() : LoopingDecoration(STATE) {}
};

class RocketLauncher : public LoopingDecoration {
public:
    static constexpr const char* STATE = "rocketlauncher_animation";
    RocketLauncher() : LoopingDecoration(STATE) {}
};

}  // namespace game
