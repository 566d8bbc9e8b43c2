#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/MainLoop.h"
#include "engine/Runtime.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/views/FocusOverlay.h"
#include "onboarding/views/FocusPointer.h"
#include "onboarding/views/FocusRing.h"
#include "onboarding/guidance/Guidance.h"
#include "onboarding/guidance/OnboardingClickStateMachine.h"
#include "onboarding/guidance/OnboardingStateMachineTools.h"
#include "onboarding/guidance/StateMachine.h"
#include "services/RunningGameFixture.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/hud/ScrollingHandler.h"

namespace game {
namespace {

using Click = OnboardingClickStateMachine;

// A running game with the focus overlay on a canvas and one object to point at; the hand's moves
// are written down with the game time of the frame they were seen in.
class GuidanceTest : public testing::RunningGameTest {
protected:
    GuidanceTest() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        overlay = FocusOverlay::Build(*canvas);
        root->focusOverlay = overlay;
        pointer = overlay->GetFocusPointer();
        ring = overlay->GetFocusRing();
        target = engine::GameObject::Create("Target");
        watch = Loop().AddFrameCallback(engine::MainLoop::Phase::Update, [this] {
            if (pointer->IsShown() != lastShown) {
                lastShown = pointer->IsShown();
                moves.push_back({Loop().Time(), lastShown});
            }
        });
    }
    ~GuidanceTest() override { Loop().RemoveFrameCallback(watch); }

    engine::MainLoop& Loop() { return runtime->Loop(); }
    void Advance(double seconds) { Loop().Advance(seconds); }
    // The game time of the n-th show (or hide) of the hand, counted from 0; -1 when it did not come.
    double TimeOf(bool shown, size_t n) const {
        for (const auto& m : moves) {
            if (m.second == shown && n-- == 0) return m.first;
        }
        return -1;
    }
    bool ModalOpen(bool open) {
        ModalHandler::Instance()->isAnyModalActive.SetValue(open);
        return open;
    }

    FocusOverlay* overlay = nullptr;
    FocusPointer* pointer = nullptr;
    FocusRing* ring = nullptr;
    engine::GameObject* target = nullptr;
    std::vector<std::pair<double, bool>> moves;
    bool lastShown = false;
    engine::MainLoop::Id watch = 0;
};

// Frames and next-frame deliveries add a few hundredths of a second to each delay.
constexpr double SLACK = 0.1;

TEST_F(GuidanceTest, ALoopingClickHintShowsAfterOneSecondHidesOneSecondAfterItsStayAndComesBackFourSecondsLater) {
    auto machine = std::make_shared<Click>(target, false, true);
    const double start = Loop().Time();
    machine->Start();
    Advance(14);

    // Shown 1 s after start; the show signal comes after the 0.5 s move-in and the 2 s stay, the
    // hide 1 s later; the hide signal after the 0.5 s move-out, the next show 4 s after that.
    const double show = TimeOf(true, 0) - start;
    const double hide = TimeOf(false, 0) - start;
    const double again = TimeOf(true, 1) - start;
    EXPECT_NEAR(show, 1.0, SLACK);
    EXPECT_NEAR(hide, show + 0.5 + 2.0 + 1.0, SLACK);
    EXPECT_NEAR(again, hide + 0.5 + 4.0, SLACK);
    EXPECT_FALSE(ring->IsInFocus()) << "built without the ring";
    EXPECT_TRUE(machine->IsIdle() || machine->CurrentStep() >= Click::START);
}

TEST_F(GuidanceTest, ADialogWithdrawsHandAndRingAtOnceAndAHintScheduledBeforeItNeverComes) {
    auto machine = std::make_shared<Click>(target, true, true);
    engine::rx::Subject<bool> cancel;
    OnboardingStateMachineTools::RunStateMachineWhenModalIsClosed(machine, {cancel.AsObservable()});

    // A dialog opens before the first show: the show scheduled for 1 s never comes.
    Advance(0.5);
    ModalOpen(true);
    EXPECT_FALSE(machine->IsRunning());
    Advance(3);
    EXPECT_EQ(TimeOf(true, 0), -1);

    // The last dialog closes: the hint starts again from IDLE, with the ring, which stops scrolling.
    const double closed = Loop().Time();
    ModalOpen(false);
    Advance(1.5);
    EXPECT_NEAR(TimeOf(true, 0) - closed, 1.0, SLACK);
    EXPECT_TRUE(pointer->IsShown());
    EXPECT_TRUE(ring->IsInFocus());
    EXPECT_FALSE(ScrollingHandler::Instance()->ScrollingIsActive());

    // A dialog while both are shown: out at once, without animation.
    ModalOpen(true);
    EXPECT_FALSE(pointer->IsShown());
    EXPECT_FALSE(ring->IsInFocus());
    ModalOpen(false);
    ModalOpen(true);
    Advance(10);
    EXPECT_EQ(TimeOf(true, 1), -1);

    // After the cancel the dialog flag moves the machine no more.
    cancel.OnNext(true);
    ModalOpen(false);
    EXPECT_FALSE(machine->IsRunning());
}

TEST_F(GuidanceTest, ANonLoopingMachineWaitsForItsManualStartAndAManualStartFromElsewhereDoesNothing) {
    auto machine = std::make_shared<Click>(target, false, false);
    machine->Start();
    Advance(5);
    EXPECT_EQ(machine->CurrentStep(), Click::WAIT_FOR_MANUAL_START);
    EXPECT_TRUE(machine->IsIdle());
    EXPECT_EQ(TimeOf(true, 0), -1);

    const double manual = Loop().Time();
    machine->TriggerStartStep();
    Advance(1.5);
    EXPECT_NEAR(TimeOf(true, 0) - manual, 1.0, SLACK);
    EXPECT_FALSE(machine->IsIdle());
    EXPECT_EQ(machine->CurrentStep(), Click::SHOW_CLICK);

    // After its round the hint rests again, without a second show.
    Advance(10);
    EXPECT_EQ(machine->CurrentStep(), Click::WAIT_FOR_MANUAL_START);
    EXPECT_EQ(TimeOf(true, 1), -1);

    // MANUAL_START reached from anywhere but WAIT_FOR_MANUAL_START leads nowhere.
    StateMachine plain(false);
    plain.Start();
    Advance(0.1);
    plain.TriggerStartStep();
    Advance(0.1);
    ASSERT_EQ(plain.CurrentStep(), StateMachine::START);
    plain.TriggerStep(StateMachine::MANUAL_START, 0);
    Advance(5);
    EXPECT_EQ(plain.CurrentStep(), StateMachine::MANUAL_START);
}

TEST_F(GuidanceTest, ADestroyedMachineRefusesUseAndWhatItHadScheduledNeverHappens) {
    auto never = std::make_shared<Click>(target, false, true);
    EXPECT_NO_THROW(never->Stop()) << "a machine that never started stops quietly";

    auto machine = std::make_shared<Click>(target, false, true);
    machine->Start();
    Advance(0.5);
    machine->Destroy();
    EXPECT_THROW(machine->Start(), StateMachineAccessViolation);
    EXPECT_THROW(machine->Stop(), StateMachineAccessViolation);
    EXPECT_THROW(machine->TriggerStep(Click::SHOW_CLICK, 0), StateMachineAccessViolation);
    Advance(5);
    EXPECT_EQ(TimeOf(true, 0), -1);

    // Destroyed while the hand waits for its stay: the stay ends and nothing follows.
    auto shown = std::make_shared<Click>(target, false, true);
    shown->Start();
    Advance(1.5);
    ASSERT_TRUE(pointer->IsShown());
    shown->Destroy();
    shown.reset();
    Advance(10);
    EXPECT_EQ(TimeOf(false, 0), -1) << "stopping a machine leaves the hand where it is";
}

TEST_F(GuidanceTest, TheRingStopsScrollingUntilItIsStoppedAndItsSignalComesItsSecondsAfterTheAnimation) {
    // The ring's veto alone: the tutorial's character may hold its own at the start.
    ScrollingHandler::Instance()->SetScrollingActiveOnboardingPerson(true);
    ASSERT_TRUE(ScrollingHandler::Instance()->ScrollingIsActive());
    bool delivered = false;
    double at = 0;
    const double start = Loop().Time();
    ring->BetterStartRing(target, 2.0f).Subscribe([&](const bool&) {
        delivered = true;
        at = Loop().Time();
    }).Detach();
    EXPECT_FALSE(ScrollingHandler::Instance()->ScrollingIsActive());
    Advance(4);
    ASSERT_TRUE(delivered);
    EXPECT_NEAR(at - start, 0.8 + 2.0, SLACK) << "the 0.8 s focus animation, then the 2 s";
    ScrollingHandler::Instance()->SetScrollingActiveOnboardingPerson(true);
    for (bool withAnimation : {true, false}) {
        ring->BetterStartRing(target, 2.0f).Subscribe([](const bool&) {}).Detach();
        ring->BetterStopRing(withAnimation).Subscribe([](const bool&) {}).Detach();
        EXPECT_TRUE(ScrollingHandler::Instance()->ScrollingIsActive()) << withAnimation;
    }
}

TEST_F(GuidanceTest, ANewShowCutsTheWaitingOneShortSnappingOutBeforeMovingIn) {
    std::vector<bool> values;
    pointer->BetterShowClickAt(target, true, 1.0f).Subscribe([&](const bool& v) { values.push_back(v); }).Detach();
    engine::Animator* move = pointer->moveAnimator.get();
    move->ClearCalls();
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->transform().SetPosition({3, 2, 0});
    pointer->BetterShowClickAt(other, true, 1.0f).Subscribe([](const bool&) {}).Detach();
    Advance(1.5);
    EXPECT_EQ(values, std::vector<bool>{true}) << "the first show was cancelled";
    std::vector<std::string> triggers;
    for (const auto& call : move->Calls()) {
        if (call.rfind("SetTrigger", 0) == 0) triggers.push_back(call);
    }
    EXPECT_EQ(triggers, (std::vector<std::string>{"SetTrigger is_out", "SetTrigger move_in"}))
        << "the earlier show snaps out, then the new one moves in";
    EXPECT_TRUE(pointer->IsShown());
}

TEST_F(GuidanceTest, TheHandFollowsItsObjectInTheSameFrameAndAnObjectWithoutBoundsGivesTheRingNoScale) {
    pointer->BetterShowClickAt(target, false, 2.0f).Subscribe([](const bool&) {}).Detach();
    Advance(0.1);
    const engine::Vector2 before = pointer->ContainerPosition();
    target->transform().SetPosition({1, 0, 0});
    Loop().RunFrame();
    EXPECT_GT(pointer->ContainerPosition().x, before.x);

    ring->SetFocusAt(target);
    EXPECT_EQ(ring->Scale(), 0.0f);
    EXPECT_TRUE(ring->IsInFocus());
}

TEST_F(GuidanceTest, TheOverlayPlaysWhatItsGuidanceAsksAndAGuidanceWithoutViewsAnswersAtOnce) {
    Guidance* guidance = Guidance::Current();
    ASSERT_NE(guidance, nullptr) << "the built overlay is the one on screen";
    std::vector<bool> shown;
    guidance->ShowClickAt(target, true, 1.0f).Subscribe([&](const bool& v) { shown.push_back(v); }).Detach();
    guidance->StartRing(target, 1.0f).Subscribe([](const bool&) {}).Detach();
    EXPECT_TRUE(pointer->IsShown());
    EXPECT_TRUE(ring->IsInFocus());
    EXPECT_TRUE(guidance->RingInFocus()) << "published back by the ring";
    EXPECT_TRUE(shown.empty()) << "the hand still moves in";
    Advance(2);
    EXPECT_EQ(shown, std::vector<bool>{false});
    guidance->StopRing(false).Subscribe([](const bool&) {}).Detach();
    EXPECT_FALSE(guidance->RingInFocus());

    auto* bare = engine::GameObject::Create("Bare")->AddComponent<Guidance>();
    std::vector<bool> answers;
    for (auto signal : {bare->ShowClickAt(target, true, 1.0f), bare->StopClick(true), bare->StartRing(target, 1.0f),
                        bare->StopRing(true)}) {
        signal.Subscribe([&](const bool& v) { answers.push_back(v); }).Detach();
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, false}));

    engine::GameObject::Destroy(&overlay->gameObject());
    EXPECT_EQ(Guidance::Current(), nullptr) << "gone with its overlay";
}

}  // namespace
}  // namespace game
