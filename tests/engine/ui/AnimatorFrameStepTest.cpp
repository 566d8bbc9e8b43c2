/*
 * Compares an animator driven by the loop with a twin that is switched off and advanced by hand
 * every frame. Both get the same calls at the same point between frames, so their times must match
 * bit for bit and their events in number and order. A last test checks the separate state and time
 * reads against the full state info of one animator.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/Animator.h"

using engine::Animator;
using engine::GameObject;

namespace {

// An animator whose frames are stepped only when something is due must read and fire exactly as one
// stepped in full every frame.
class AnimatorFrameStepTest : public ::testing::Test {
protected:
    // The callbacks hold heard by reference, so it must live as long as frames run. Event times
    // are fractions of the state's length: "Step" at 0.25 of 1.3 s comes 0.325 s into each loop.
    Animator* Make(const char* name, std::vector<std::string>& heard) {
        auto* a = GameObject::Create(name)->AddComponent<Animator>();
        a->AddState("idle", 0.7f, 0, true);
        a->AddState("walk", 1.3f, 0, true);
        a->AddState("wave", 0.45f);
        a->AddState("blink", 2.9f, 1, true);
        a->AddExitTransition("wave", "idle");
        a->AddTriggerTransition("", "greet", "wave");
        a->AddEvent("walk", 0.25f, "Step", [&heard] { heard.push_back("step"); });
        a->AddEvent("wave", 1, "Waved", [&heard] { heard.push_back("waved"); });
        a->AddEvent("blink", 0.5f, "Blink", [&heard] { heard.push_back("blink"); }, 1);
        return a;
    }
    // Compares bytes, without a tolerance, so that a rounding difference from adding up the frames
    // in another way fails.
    static bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    engine::Runtime runtime{1.0 / 60.0};
};

TEST_F(AnimatorFrameStepTest, FramesSteppedOnlyWhenDueReadAndFireAsEveryFrame) {
    std::vector<std::string> lazyHeard;
    std::vector<std::string> fullHeard;
    Animator* lazy = Make("lazy", lazyHeard);
    Animator* full = Make("full", fullHeard);
    // The reference is stepped by hand with each frame's delta time.
    full->keepAnimatorStateOnDisable = true;
    // Switched off, it is not stepped by the loop as well, which would count each frame twice. The
    // flag above has to be set first, or disabling would reset its state.
    full->SetEnabled(false);
    engine::MainLoop& loop = runtime.Loop();
    auto both = [&](auto&& f) {
        f(*lazy);
        f(*full);
    };
    for (int frame = 1; frame <= 6000; ++frame) {
        loop.RunFrame();
        // Must follow RunFrame, so that it uses the delta time of the frame just run.
        full->Advance(loop.DeltaTime());
        if (frame == 100) both([](Animator& a) { a.Play("walk"); });
        if (frame == 1500) both([](Animator& a) { a.SetSpeed(2.5f); });
        if (frame == 2100) both([](Animator& a) { a.SetTrigger("greet"); });
        // Starts late in a loop: the next "Step" is 0.35 of a loop away, 0.455 s of walking, or
        // about 11 frames at the speed of 2.5 still in force.
        if (frame == 2600) both([](Animator& a) { a.Play("walk", 0, 0.9f); });
        // For 500 frames time stands still while frames go on, so a catch-up must not count them
        // at the speed set later.
        if (frame == 4000) both([](Animator& a) { a.SetSpeed(0); });
        if (frame == 4500) both([](Animator& a) { a.SetSpeed(1); });
        // Looked at now and then only: a look catches the counted frames up.
        if (frame % 997 == 0 || frame == 2101 || frame == 2200) {
            for (int layer : {0, 1}) {
                auto a = lazy->GetCurrentAnimatorStateInfo(layer);
                auto b = full->GetCurrentAnimatorStateInfo(layer);
                EXPECT_EQ(a.name, b.name) << frame;
                EXPECT_TRUE(Same(a.normalizedTime, b.normalizedTime)) << frame << ": " << a.normalizedTime
                                                                       << " vs " << b.normalizedTime;
            }
            EXPECT_EQ(lazyHeard, fullHeard) << frame;
        }
    }
    EXPECT_EQ(lazyHeard, fullHeard);
    // Two empty lists would also be equal; this makes sure that events really fired.
    EXPECT_GT(lazyHeard.size(), 100u);
}

TEST_F(AnimatorFrameStepTest, AnAnimatorSwitchedOffKeepsTheTimeItHadReached) {
    std::vector<std::string> heard;
    std::vector<std::string> fullHeard;
    Animator* lazy = Make("figure", heard);
    Animator* full = Make("reference", fullHeard);
    lazy->keepAnimatorStateOnDisable = true;
    full->keepAnimatorStateOnDisable = true;
    full->SetEnabled(false);
    for (int i = 0; i < 30; ++i) {
        runtime.Loop().RunFrame();
        full->Advance(runtime.Loop().DeltaTime());
    }
    // Nothing has read the animator yet, so the 30 frames, 0.5 s or about 0.71 of idle, must
    // survive the switch. The 30 frames after it must add nothing, and the reference is not
    // advanced for them either.
    lazy->SetEnabled(false);
    for (int i = 0; i < 30; ++i) runtime.Loop().RunFrame();
    EXPECT_TRUE(Same(lazy->GetCurrentAnimatorStateInfo(0).normalizedTime,
                     full->GetCurrentAnimatorStateInfo(0).normalizedTime));
    EXPECT_GT(lazy->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

}  // namespace

namespace {

// The name-free reads catch the counted frames up as the state info does.
TEST_F(AnimatorFrameStepTest, StateAndTimeReadsAgreeWithTheStateInfo) {
    std::vector<std::string> heard;
    Animator* a = Make("reads", heard);
    engine::MainLoop& loop = runtime.Loop();
    for (int frame = 1; frame <= 900; ++frame) {
        loop.RunFrame();
        if (frame == 50) a->Play("walk");
        if (frame == 400) a->SetTrigger("greet");
        if (frame % 37 != 0 && frame != 401) continue;
        SCOPED_TRACE(frame);
        // Make puts no state on layer 2, so it covers the reads of a layer that has nothing to
        // play.
        for (int layer : {0, 1, 2}) {
            // Read first, so that these and not the state info do the catching up.
            const bool walking = a->IsInState("walk", layer);
            const float time = a->CurrentNormalizedTime(layer);
            const Animator::StateInfo info = a->GetCurrentAnimatorStateInfo(layer);
            EXPECT_EQ(walking, info.IsName("walk"));
            // Where the name is empty, asking for that empty name must still give false.
            EXPECT_EQ(a->IsInState(info.name, layer), !info.name.empty());
            EXPECT_TRUE(Same(time, info.normalizedTime));
        }
    }
    EXPECT_FALSE(heard.empty());
}

}  // namespace
