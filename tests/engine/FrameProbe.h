#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GameObject.h"

namespace test_support {

// Runs the given work in its Update and LateUpdate, wherever its object stands in the hierarchy.
class FrameProbe : public engine::Component {
public:
    std::function<void()> each;  // in Update
    std::function<void()> late;  // in LateUpdate

protected:
    void Update() override {
        if (each) each();
    }
    void LateUpdate() override {
        if (late) late();
    }
};

// A scripted case of acts around a component under test: by a probe before it in the frame order, by
// one after it, or by the test between frames.
enum class StepBy { Early, Late, BetweenFrames };

template <class Act>
struct ScriptStep {
    int frame;
    StepBy who;
    Act act;
};

template <class Act>
struct ScriptCase {
    const char* name;
    std::vector<ScriptStep<Act>> steps;
    int frames;
};

// Does what the case has for that frame and actor, in the case's order.
template <class Act, class Do>
void RunDue(const ScriptCase<Act>& c, StepBy who, int64_t frame, Do&& act) {
    for (const ScriptStep<Act>& s : c.steps) {
        if (s.who == who && s.frame == frame) act(s.act);
    }
}

}  // namespace test_support
