/*
 * Plays one script of setter calls, switches, hides and destruction on two progress bars built
 * alike and checks that both draw the same. One bar is left to sleep when it rests; the other is
 * woken in every frame and serves as the reference. Probes created before and after the bars carry
 * out the steps that fall inside a frame, and the test body carries out those between frames. Each
 * of these points ends in a comparison, which is skipped while the bar is inactive or once both
 * are destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/FrameProbe.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/ProgressbarController.h"

namespace game {
namespace {

using engine::GameObject;

// The bar as built, with a way to ask whether it sleeps.
class WatchedBar : public ProgressbarController {
public:
    bool IsAsleep() const { return Asleep(); }
};

// The builder adds a WatchedBar and passes it to Build as the controller to wire up, so the bar
// under test is put together by the production code. The pointer returned is looked up on the
// instantiated object.
WatchedBar* NewWatchedBar(const std::string& name) {
    GameObject* object = GameObject::Instantiate(PrefabSource::Make(name, [](GameObject& root) {
        ProgressbarController::Build(root, *root.AddComponent<WatchedBar>());
    }));
    return object->GetComponent<WatchedBar>();
}

// Steps a script can name. Each needs its own case in the switch inside the test: there is no
// default branch, so a step without one would touch neither bar and the two would still compare
// equal.
enum class BarAct { Value, ValueTwice, Ghost, GhostValue, All, Bounds, Reset, Duration, ZeroDuration, Off, On, Hide, Show, Destroy };

using test_support::StepBy;
using BarRestCase = test_support::ScriptCase<BarAct>;

// A bar that sleeps while both its parts rest must draw, frame by frame, what a bar polled at its place
// every frame draws, whoever changes it and whenever.
class ProgressbarRestTest : public ::testing::TestWithParam<BarRestCase> {
protected:
    // What is visible of a bar, read from its transforms and not from the controller's stored
    // values. Fill and ghost are compared with plain float equality, so even a tiny drift between
    // the two bars counts as a mismatch.
    struct Drawn {
        float fill, ghost;
        engine::Vector2 pivot, anchorMin, anchorMax;
        bool operator==(const Drawn&) const = default;
    };
    static Drawn DrawnOf(const ProgressbarController& bar) {
        const auto& text = engine::RectTransform::Of(bar.progressbarHighlightText->gameObject());
        return {engine::RectTransform::Of(*bar.progressbarHighlight.get()).anchorMax().x,
                engine::RectTransform::Of(*bar.progressbarGhost.get()).anchorMax().x, text.pivot(), text.anchorMin(),
                text.anchorMax()};
    }

    engine::Runtime runtime{1.0 / 60.0};
};

TEST_P(ProgressbarRestTest, DrawsAsABarPolledEveryFrame) {
    const BarRestCase& c = GetParam();
    engine::MainLoop& loop = runtime.Loop();
    // Wakes the reference before its place in every frame: it polls as bars always did.
    auto* keeper = GameObject::Create("keeper")->AddComponent<test_support::FrameProbe>();
    // Creation order matters here: keeper, early, the two bars, then late. It puts the bars
    // between the probes, so an early step reaches them before their own update in that frame and
    // a late step after it.
    auto* early = GameObject::Create("early")->AddComponent<test_support::FrameProbe>();
    WatchedBar* bar = NewWatchedBar("resting");
    WatchedBar* ref = NewWatchedBar("polled");
    auto* late = GameObject::Create("late")->AddComponent<test_support::FrameProbe>();
    // The captures are by reference, so the null check sees the pointer being cleared when a
    // script destroys the bars.
    keeper->each = [&] {
        if (ref) engine::SceneManager::Current().Wake(ref);
    };
    // Both bars start from the same text and the same state, 30 on a range of 0 to 100.
    for (WatchedBar* b : {bar, ref}) {
        b->SetText("42%");
        b->SetAllValues(0, 100, 30, 30);
    }

    bool sleptAtRest = false;
    int mismatches = 0;
    // The label names the point in the frame at which the bars differed. Testing only the first
    // bar for activity is enough, because each step is applied to both.
    auto compare = [&](const char* where) {
        if (!bar || !ref || !bar->gameObject().activeInHierarchy()) return;
        // The counter rises only on a difference, and only the first four are reported, so one
        // lasting drift does not flood the output.
        if (!(DrawnOf(*bar) == DrawnOf(*ref)) && ++mismatches < 5) {
            ADD_FAILURE() << where << " frame " << loop.FrameCount() << ": fill " << DrawnOf(*bar).fill << " vs "
                          << DrawnOf(*ref).fill << ", ghost " << DrawnOf(*bar).ghost << " vs " << DrawnOf(*ref).ghost;
        }
    };
    float next = 10;
    auto act = [&](BarAct what) {
        if (!bar || !ref) return;
        // Moves on once per step, before the loop, so both bars get the same number and successive
        // steps get different ones: 27, 44, 61, 78, 95, then 5 and 22. A step that ignores the
        // number still uses one up.
        next = next > 80 ? 5 : next + 17;
        for (WatchedBar* b : {bar, ref}) {
            switch (what) {
                case BarAct::Value: b->SetValue(next); break;
                case BarAct::ValueTwice:
                    b->SetValue(next);
                    b->SetValue(next / 2);
                    break;
                case BarAct::Ghost: b->SetGhostDifference(next / 4); break;
                case BarAct::GhostValue: b->SetGhostValue(next); break;
                case BarAct::All: b->SetAllValues(0, 100, next, next + 5); break;
                case BarAct::Bounds: b->SetMaxValue(next + 100); break;
                case BarAct::Reset: b->Reset(0, 100); break;
                // Longer than the move that ended: the value glides again without a new target.
                case BarAct::Duration: b->SetAnimationDuration(3); break;
                case BarAct::ZeroDuration: b->SetAnimationDuration(0); break;
                case BarAct::Off: b->SetEnabled(false); break;
                case BarAct::On: b->SetEnabled(true); break;
                case BarAct::Hide: b->gameObject().SetActive(false); break;
                case BarAct::Show: b->gameObject().SetActive(true); break;
                case BarAct::Destroy: GameObject::Destroy(&b->gameObject()); break;
            }
        }
        // Cleared only after the loop has destroyed both objects. From then on the probes, the
        // comparison and the sleep check all skip the bars.
        if (what == BarAct::Destroy) bar = ref = nullptr;
    };
    auto run = [&](StepBy who) {
        // The steps come before the comparison, so a change is compared at the very point where it
        // was made, before any further frame can even it out.
        test_support::RunDue(c, who, loop.FrameCount(), act);
        compare(who == StepBy::Early ? "early" : "late");
    };
    early->each = [&] { run(StepBy::Early); };
    late->each = [&] { run(StepBy::Late); };
    for (int frame = 1; frame <= c.frames; ++frame) {
        loop.RunFrame();
        // Sampled after the frame and before the between-frames steps, which could wake the bar.
        if (bar && bar->IsAsleep()) sleptAtRest = true;
        test_support::RunDue(c, StepBy::BetweenFrames, frame, act);
        compare("between frames");
    }
    // Without this the test could pass for nothing: a bar that never slept would match the polled
    // one trivially.
    EXPECT_TRUE(sleptAtRest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressbarRestTest,
    ::testing::Values(
        BarRestCase{"ValueSetWhileAtRest",
                    {{40, StepBy::Early, BarAct::Value}, {80, StepBy::Late, BarAct::Value},
                     {120, StepBy::BetweenFrames, BarAct::Value}, {160, StepBy::Early, BarAct::Ghost},
                     {200, StepBy::Late, BarAct::GhostValue}, {240, StepBy::BetweenFrames, BarAct::All},
                     {280, StepBy::Early, BarAct::Bounds}},
                    320},
        BarRestCase{"SetTwiceInAFrame",
                    {{40, StepBy::Early, BarAct::ValueTwice}, {40, StepBy::Late, BarAct::Value},
                     {90, StepBy::Late, BarAct::ValueTwice}, {91, StepBy::Early, BarAct::ValueTwice},
                     {150, StepBy::BetweenFrames, BarAct::ValueTwice}},
                    200},
        BarRestCase{"SetDuringAMove",
                    {{40, StepBy::Early, BarAct::Value}, {45, StepBy::Late, BarAct::Value},
                     {48, StepBy::BetweenFrames, BarAct::Reset}, {60, StepBy::Early, BarAct::Value}},
                    120},
        BarRestCase{"DurationChanged",
                    {{40, StepBy::Early, BarAct::Value}, {80, StepBy::Late, BarAct::Duration},
                     {300, StepBy::BetweenFrames, BarAct::ZeroDuration}, {320, StepBy::Early, BarAct::Value},
                     {340, StepBy::Late, BarAct::Duration}},
                    600},
        BarRestCase{"SwitchedOffAndOnWhileAtRest",
                    {{40, StepBy::Early, BarAct::Off}, {41, StepBy::Early, BarAct::On},
                     {80, StepBy::Late, BarAct::Off}, {85, StepBy::BetweenFrames, BarAct::Value},
                     {90, StepBy::Early, BarAct::On}, {140, StepBy::BetweenFrames, BarAct::Off},
                     {141, StepBy::Late, BarAct::On}, {141, StepBy::Late, BarAct::Value}},
                    200},
        BarRestCase{"DeactivatedWhileAtRest",
                    {{40, StepBy::Early, BarAct::Hide}, {60, StepBy::Late, BarAct::Show},
                     {90, StepBy::BetweenFrames, BarAct::Hide}, {95, StepBy::BetweenFrames, BarAct::Value},
                     {110, StepBy::Early, BarAct::Show}, {150, StepBy::Early, BarAct::Value},
                     {152, StepBy::Late, BarAct::Hide}, {170, StepBy::Early, BarAct::Show}},
                    220},
        BarRestCase{"DestroyedWhileAsleep", {{40, StepBy::Early, BarAct::Value}, {100, StepBy::Late, BarAct::Destroy}}, 130}),
    [](const ::testing::TestParamInfo<BarRestCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
