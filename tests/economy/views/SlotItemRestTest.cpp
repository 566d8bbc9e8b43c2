/*
 * Runs two copies of the slot machine side by side and demands that their positions agree exactly.
 * One copy may let its positions sleep; the other is the reference, whose positions a probe wakes
 * every frame. A script of timed acts is applied to both copies before, after or between the
 * machines' own updates, with a comparison after each step. Creation order matters: the keeper and
 * early probes come before the machines, the late probe after them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/views/SlotmachineModal.h"
#include "engine/FrameProbe.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

using engine::GameObject;
using PayoutType = SlotmachinePayoutModel::PayoutType;

enum class SlotAct { Spin, StartWheel, StopWheel, ExitWheel, PlaySpin, PlayIdle, AnimatorOffOn, WheelOffOn, Hide, Show, Destroy };

using test_support::StepBy;
using SlotRestCase = test_support::ScriptCase<SlotAct>;

// Lists the positions wheel by wheel, so with three to a wheel index 3 is the first position of
// wheel 1. The raw pointers do not keep the items alive; whoever destroys a wheel must stop using
// them.
std::vector<SlotItemAnimationControl*> ItemsOf(const SlotmachineModal& modal) {
    std::vector<SlotItemAnimationControl*> items;
    for (int32_t w = 0; w < 3; ++w) {
        for (const auto& item : modal.Wheel(w)->slots) items.push_back(item.get());
    }
    return items;
}

// Wheel positions that sleep out of a spin must stand, frame by frame, where positions reading their
// animators every frame stand, through every change of the wheels' states.
class SlotItemRestTest : public ::testing::TestWithParam<SlotRestCase> {
protected:
    // A fixed step gives frame numbers a fixed length: frame 30 is half a second in.
    engine::Runtime runtime{1.0 / 60.0};
};

TEST_P(SlotItemRestTest, StandsWhereAPositionReadingEveryFrameStands) {
    const SlotRestCase& c = GetParam();
    engine::MainLoop& loop = runtime.Loop();
    auto* keeper = GameObject::Create("keeper")->AddComponent<test_support::FrameProbe>();
    auto* early = GameObject::Create("early")->AddComponent<test_support::FrameProbe>();
    auto* machine = GameObject::Instantiate(SlotmachineModal::Template())->GetComponent<SlotmachineModal>();
    auto* ref = GameObject::Instantiate(SlotmachineModal::Template())->GetComponent<SlotmachineModal>();
    auto* late = GameObject::Create("late")->AddComponent<test_support::FrameProbe>();
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(ref, nullptr);
    std::vector<SlotItemAnimationControl*> items = ItemsOf(*machine);
    std::vector<SlotItemAnimationControl*> refItems = ItemsOf(*ref);
    // Empty lists would let every comparison pass without comparing anything.
    ASSERT_EQ(items.size(), 9u);
    // The reference's positions are woken before their places every frame: they read as they always did.
    keeper->each = [&] {
        // refItems is captured by reference, so clearing it after a destroy also ends the waking
        // of dead items.
        for (SlotItemAnimationControl* item : refItems) engine::SceneManager::Current().Wake(item);
    };

    int mismatches = 0;
    int spinningFrames = 0;
    auto compare = [&](const char* where) {
        if (items.empty()) return;
        for (size_t i = 0; i < items.size(); ++i) {
            const engine::Vector2 a = engine::RectTransform::Of(items[i]->gameObject()).anchoredPosition();
            const engine::Vector2 b = engine::RectTransform::Of(refItems[i]->gameObject()).anchoredPosition();
            // Equality is exact, with no tolerance, so a single frame lost to sleeping must show.
            // The counter rises only on a mismatch and the first four are reported; the rest would
            // only flood the output of a test that has already failed.
            if ((a.x != b.x || a.y != b.y) && ++mismatches < 5) {
                ADD_FAILURE() << where << " frame " << loop.FrameCount() << " position " << i << ": " << a.y
                              << " vs " << b.y;
            }
        }
    };
    auto act = [&](SlotAct what) {
        if (items.empty()) return;
        for (SlotmachineModal* m : {machine, ref}) {
            // Single-wheel acts go to wheel 1 and its first position's animator, which is also
            // entry 3 of the lists.
            SlotmachineWheelAnimationControl* wheel = m->Wheel(1);
            engine::Animator* animator = wheel->slots[0]->slot.get();
            switch (what) {
                case SlotAct::Spin: m->StartWheels(PayoutType::CasinoChips, PayoutType::Supervisor, PayoutType::IdleCash); break;
                case SlotAct::StartWheel: wheel->StartWheelAnimation(PayoutType::BottleCaps); break;
                case SlotAct::StopWheel: wheel->StopWheelAnimation(); break;
                case SlotAct::ExitWheel: wheel->OnAnimationAtStartPoint(); break;
                case SlotAct::PlaySpin: animator->Play(SlotItemAnimationControl::SPIN_STATE, 0, 0.3f); break;
                case SlotAct::PlayIdle: animator->Play(SlotItemAnimationControl::IDLE_STATE); break;
                case SlotAct::AnimatorOffOn:
                    // Off and on again within one act, so no frame sees it disabled; what is
                    // tested is what the switching itself does to a position, asleep or spinning.
                    animator->SetEnabled(false);
                    animator->SetEnabled(true);
                    break;
                case SlotAct::WheelOffOn:
                    wheel->SetEnabled(false);
                    wheel->SetEnabled(true);
                    break;
                case SlotAct::Hide: wheel->gameObject().SetActive(false); break;
                case SlotAct::Show: wheel->gameObject().SetActive(true); break;
                case SlotAct::Destroy: GameObject::Destroy(&wheel->gameObject()); break;
            }
        }
        // Cleared only after the loop has destroyed the wheel in both copies. The empty lists then
        // switch off compare, later acts and the keeper's waking, all of which would otherwise
        // touch destroyed objects.
        if (what == SlotAct::Destroy) {
            items.clear();
            refItems.clear();
        }
    };
    auto run = [&](StepBy who) {
        // Acts come first, so the comparison sees their effect at this same point of the frame.
        test_support::RunDue(c, who, loop.FrameCount(), act);
        compare(who == StepBy::Early ? "early" : "late");
    };
    early->each = [&] { run(StepBy::Early); };
    late->each = [&] { run(StepBy::Late); };
    for (int frame = 1; frame <= c.frames; ++frame) {
        loop.RunFrame();
        test_support::RunDue(c, StepBy::BetweenFrames, frame, act);
        compare("between frames");
        // Guards against a script that never spins, which would compare nothing but resting
        // positions. The empty check comes first because refItems[3] does not exist after a
        // destroy.
        if (!items.empty() && refItems[3]->slot->IsInState(SlotItemAnimationControl::SPIN_STATE)) ++spinningFrames;
    }
    // The cases do spin: the positions move, and come to rest again.
    EXPECT_GT(spinningFrames, 0);
}

// Each case is a name, a list of frame, moment and act, and the number of frames to run. Some acts
// sit close together: in StatesPlayedDirectly the spin played late in frame 70 is replaced early
// in frame 71, and in the deactivation case wheel 1 is hidden at 160, started while hidden at 161
// and shown at 170. Names become test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotItemRestTest,
    ::testing::Values(
        SlotRestCase{"AWholeSpinAndAnother",
                     {{30, StepBy::BetweenFrames, SlotAct::Spin}, {400, StepBy::BetweenFrames, SlotAct::Spin}},
                     700},
        SlotRestCase{"StartedAndStoppedBeforeAndAfterItsPlace",
                     {{30, StepBy::Early, SlotAct::StartWheel}, {60, StepBy::Early, SlotAct::StopWheel},
                      {120, StepBy::Late, SlotAct::StartWheel}, {150, StepBy::Late, SlotAct::StopWheel},
                      {155, StepBy::Early, SlotAct::ExitWheel}, {200, StepBy::Late, SlotAct::StartWheel},
                      {230, StepBy::BetweenFrames, SlotAct::StopWheel}},
                     300},
        SlotRestCase{"StatesPlayedDirectly",
                     {{30, StepBy::Early, SlotAct::PlaySpin}, {50, StepBy::Late, SlotAct::PlayIdle},
                      {70, StepBy::Late, SlotAct::PlaySpin}, {71, StepBy::Early, SlotAct::PlayIdle},
                      {90, StepBy::BetweenFrames, SlotAct::PlaySpin}, {95, StepBy::BetweenFrames, SlotAct::PlayIdle}},
                     130},
        SlotRestCase{"SwitchedOffAndOn",
                     {{30, StepBy::Early, SlotAct::AnimatorOffOn}, {40, StepBy::Early, SlotAct::StartWheel},
                      {50, StepBy::Late, SlotAct::AnimatorOffOn}, {80, StepBy::Early, SlotAct::WheelOffOn},
                      {90, StepBy::Late, SlotAct::StartWheel}, {100, StepBy::BetweenFrames, SlotAct::WheelOffOn},
                      {101, StepBy::BetweenFrames, SlotAct::AnimatorOffOn}},
                     160},
        SlotRestCase{"DeactivatedAtRestAndWhileSpinning",
                     {{30, StepBy::Early, SlotAct::Hide}, {60, StepBy::Late, SlotAct::Show},
                      {90, StepBy::Early, SlotAct::StartWheel}, {100, StepBy::Late, SlotAct::Hide},
                      {130, StepBy::BetweenFrames, SlotAct::Show}, {135, StepBy::Early, SlotAct::StartWheel},
                      {160, StepBy::BetweenFrames, SlotAct::Hide}, {161, StepBy::BetweenFrames, SlotAct::StartWheel},
                      {170, StepBy::Early, SlotAct::Show}},
                     220},
        SlotRestCase{"DestroyedWhileAsleep",
                     {{30, StepBy::Early, SlotAct::StartWheel}, {60, StepBy::Early, SlotAct::StopWheel},
                      {200, StepBy::Late, SlotAct::Destroy}},
                     240}),
    [](const ::testing::TestParamInfo<SlotRestCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
