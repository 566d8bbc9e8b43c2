#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/FrameProbe.h"
#include "engine/Runtime.h"
#include "engine/ui/Animator.h"

using engine::Animator;
using engine::GameObject;

namespace {

enum class Act { Read, Play, Trigger, Speed, Reenable };

using test_support::StepBy;
using SleepCase = test_support::ScriptCase<Act>;

// Looked at in every frame before its place and now and then after it, across spans longer than the
// history of frame times, with a touch in between.
SleepCase LookedAtEveryFrame() {
    SleepCase c{"LookedAtEveryFrame", {}, 2400};
    for (int frame = 1; frame <= c.frames; ++frame) {
        c.steps.push_back({frame, StepBy::Early, Act::Read});
        if (frame % 7 == 0) c.steps.push_back({frame, StepBy::Late, Act::Read});
    }
    c.steps.push_back({900, StepBy::Late, Act::Play});
    return c;
}

// An animator left out of the Update phase while nothing is due must read, fire and step exactly as one
// stepped by hand at its place every frame, whoever touches or reads it and whenever.
class AnimatorSleepTest : public ::testing::TestWithParam<SleepCase> {
protected:
    static Animator* Build(GameObject* o, std::vector<std::string>& heard, engine::MainLoop& loop) {
        auto* a = o->AddComponent<Animator>();
        a->AddState("idle", 0.7f, 0, true);
        a->AddState("walk", 1.3f, 0, true);
        a->AddState("wave", 0.45f);
        a->AddState("blink", 23.9f, 1, true);
        a->AddExitTransition("wave", "idle");
        a->AddTriggerTransition("", "greet", "wave");
        auto log = [&heard, &loop](const char* what) {
            return [&heard, &loop, what] { heard.push_back(std::to_string(loop.FrameCount()) + " " + what); };
        };
        a->AddEvent("walk", 0.25f, "Step", log("step"));
        a->AddEvent("wave", 1, "Waved", log("waved"));
        a->AddEvent("blink", 0.5f, "Blink", log("blink"), 1);
        return a;
    }
    static bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    engine::Runtime runtime{1.0 / 60.0};
};

TEST_P(AnimatorSleepTest, ReadsAndEventsMatchAnAnimatorSteppedAtItsPlace) {
    const SleepCase& c = GetParam();
    engine::MainLoop& loop = runtime.Loop();
    std::vector<std::string> heard;
    std::vector<std::string> refHeard;
    auto* early = GameObject::Create("early")->AddComponent<test_support::FrameProbe>();
    GameObject* figure = GameObject::Create("figure");
    Animator* a = Build(figure, heard, loop);
    // The reference sits right after it on the same object and is stepped by hand.
    auto* stepper = figure->AddComponent<test_support::FrameProbe>();
    auto* late = GameObject::Create("late")->AddComponent<test_support::FrameProbe>();
    Animator* ref = Build(GameObject::Create("reference"), refHeard, loop);
    ref->keepAnimatorStateOnDisable = true;
    ref->SetEnabled(false);
    stepper->each = [&] { ref->Advance(loop.DeltaTime()); };

    int mismatches = 0;
    auto compare = [&](const char* where) {
        for (int layer : {0, 1}) {
            const Animator::StateInfo x = a->GetCurrentAnimatorStateInfo(layer);
            const Animator::StateInfo y = ref->GetCurrentAnimatorStateInfo(layer);
            if (x.name != y.name || !Same(x.normalizedTime, y.normalizedTime)) {
                if (++mismatches < 5) {
                    ADD_FAILURE() << where << " frame " << loop.FrameCount() << " layer " << layer << ": "
                                  << x.name << " " << x.normalizedTime << " vs " << y.name << " "
                                  << y.normalizedTime;
                }
            }
        }
    };
    auto act = [&](Act what, const char* where) {
        switch (what) {
            case Act::Read:
                compare(where);
                break;
            case Act::Play:
                a->Play("walk", 0, 0.1f);
                ref->Play("walk", 0, 0.1f);
                break;
            case Act::Trigger:
                a->SetTrigger("greet");
                ref->SetTrigger("greet");
                break;
            case Act::Speed:
                a->SetSpeed(a->speed() == 1 ? 3.5f : 1);
                ref->SetSpeed(ref->speed() == 1 ? 3.5f : 1);
                break;
            case Act::Reenable:
                // The reference is off for good; this one keeps its state through the switch.
                a->keepAnimatorStateOnDisable = true;
                a->SetEnabled(false);
                a->SetEnabled(true);
                break;
        }
    };
    auto run = [&](StepBy who) {
        test_support::RunDue(c, who, loop.FrameCount(),
                             [&](Act what) { act(what, who == StepBy::Early ? "early" : "late"); });
    };
    early->each = [&] { run(StepBy::Early); };
    late->each = [&] { run(StepBy::Late); };
    for (int frame = 1; frame <= c.frames; ++frame) {
        loop.RunFrame();
        test_support::RunDue(c, StepBy::BetweenFrames, frame, [&](Act what) { act(what, "between frames"); });
    }
    compare("at the end");
    EXPECT_EQ(heard, refHeard);
    EXPECT_FALSE(heard.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorSleepTest,
    ::testing::Values(
        SleepCase{"ReadBeforeAndAfterItsPlace",
                  {{40, StepBy::Early, Act::Read}, {40, StepBy::Late, Act::Read}, {41, StepBy::Late, Act::Read},
                   {300, StepBy::Early, Act::Read}, {301, StepBy::BetweenFrames, Act::Read}},
                  900},
        SleepCase{"TouchedByAnEarlierComponent",
                  {{50, StepBy::Early, Act::Play}, {50, StepBy::Late, Act::Read}, {200, StepBy::Early, Act::Trigger},
                   {200, StepBy::Early, Act::Read}, {201, StepBy::Early, Act::Read}, {500, StepBy::Early, Act::Speed},
                   {500, StepBy::Late, Act::Read}},
                  900},
        SleepCase{"TouchedByALaterComponent",
                  {{50, StepBy::Late, Act::Play}, {51, StepBy::Early, Act::Read}, {200, StepBy::Late, Act::Trigger},
                   {201, StepBy::Early, Act::Read}, {500, StepBy::Late, Act::Speed}, {501, StepBy::Late, Act::Read}},
                  900},
        SleepCase{"TouchedBetweenFrames",
                  {{50, StepBy::BetweenFrames, Act::Play}, {200, StepBy::BetweenFrames, Act::Trigger},
                   {201, StepBy::Early, Act::Read}, {202, StepBy::Late, Act::Read}},
                  700},
        // Nothing is looked at: events fall due while it sleeps, and the counted frames run past the
        // history it may keep.
        SleepCase{"EventsDueWhileAsleepAndLongCatchUps", {{30, StepBy::Early, Act::Play}}, 5000},
        SleepCase{"ReenabledWhileAsleep",
                  {{100, StepBy::Early, Act::Reenable}, {100, StepBy::Late, Act::Read}, {700, StepBy::Late, Act::Reenable},
                   {701, StepBy::Early, Act::Read}},
                  1200},
        LookedAtEveryFrame()),
    [](const ::testing::TestParamInfo<SleepCase>& info) { return std::string(info.param.name); });

// A touch wakes it into the running phase only when its place is still to come; one after its place
// steps it the next frame, as it always was.
TEST(AnimatorSleepOrderTest, AWokenAnimatorStepsOncePerFrameAtItsPlace) {
    engine::Runtime runtime{1.0 / 60.0};
    engine::MainLoop& loop = runtime.Loop();
    std::vector<std::string> order;
    auto* early = GameObject::Create("early")->AddComponent<test_support::FrameProbe>();
    GameObject* figure = GameObject::Create("figure");
    auto* a = figure->AddComponent<Animator>();
    a->AddState("idle", 1, 0, true);
    a->AddState("wave", 0.1f);
    a->AddExitTransition("wave", "idle");
    a->AddEvent("wave", 1, "Waved", [&] { order.push_back(std::to_string(loop.FrameCount()) + " waved"); });
    auto* late = GameObject::Create("late")->AddComponent<test_support::FrameProbe>();
    early->each = [&] {
        order.push_back(std::to_string(loop.FrameCount()) + " early");
        if (loop.FrameCount() == 20) a->Play("wave", 0, 0.99f);
    };
    late->each = [&] {
        order.push_back(std::to_string(loop.FrameCount()) + " late");
        if (loop.FrameCount() == 40) a->Play("wave", 0, 0.99f);
    };
    for (int i = 0; i < 50; ++i) loop.RunFrame();
    auto at = [&](const std::string& line) { return std::find(order.begin(), order.end(), line) - order.begin(); };
    // Due within the very frame it was touched by an earlier component, it fires between the two.
    EXPECT_LT(at("20 early"), at("20 waved"));
    EXPECT_LT(at("20 waved"), at("20 late"));
    // Touched after its place, it fires at its place in the next frame.
    EXPECT_LT(at("41 early"), at("41 waved"));
    EXPECT_LT(at("41 waved"), at("41 late"));
    EXPECT_EQ(std::count_if(order.begin(), order.end(), [](const std::string& s) { return s.ends_with("waved"); }), 2);
}

}  // namespace
