#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CallRecord.h"

using engine::Animator;
using engine::GameObject;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        animator = GameObject::Create("dialog")->AddComponent<Animator>();
        animator->AddState("idle", 1, 0, true);
        animator->AddState("open_modal", 0.5f);
        animator->AddState("close_modal", 0.5f);
        auto note = [this](const char* what) { return [this, what] { events.push_back(what); }; };
        animator->AddEvent("open_modal", 0, "TriggerModalState", note("visible"));
        animator->AddEvent("open_modal", 1, "TriggerModalState", note("open"));
        animator->AddEvent("close_modal", 1, "TriggerModalState", note("closed"));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Loop().RunFrame();
    }

    engine::Runtime runtime{0.25};
    Animator* animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, EventsFireAsVirtualTimePasses) {
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    animator->Play("open_modal");
    EXPECT_EQ(animator->CurrentStateLength(), 0.5f);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"visible"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"visible", "open"}));
    // A state that does not loop plays on past its end without firing again.
    Frames(4);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3);

    // Half speed: the closing animation takes a whole second.
    animator->SetSpeed(0.5f);
    animator->Play("close_modal");
    Frames(3);
    EXPECT_EQ(events.back(), "open");
    Frames(1);
    EXPECT_EQ(events.back(), "closed");

    // Nothing moves while the animator is off.
    animator->SetSpeed(1);
    animator->Play("open_modal", 0, 0);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    animator->keepAnimatorStateOnDisable = true;
    animator->Play("open_modal", 0, 0);
    animator->gameObject().SetActive(false);
    Frames(4);
    animator->gameObject().SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "open_modal");
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(AnimatorTest, PlayStartsFromTheGivenTimeOrGoesOn) {
    // One state length early: the start comes after 0.5 s.
    animator->Play("open_modal", 0, -1);
    Frames(1);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"visible"}));
    Frames(1);
    // The same state without a time goes on; with a time it starts again there.
    animator->Play("open_modal");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator->Play("open_modal", 0, 1.5f);
    Frames(2);
    EXPECT_EQ(events.size(), 1u);

    engine::LogCapture log;
    animator->Play("no_such_state");
    EXPECT_TRUE(log.Contains("'no_such_state' could not be found"));
    EXPECT_EQ(animator->CurrentStateName(), "open_modal");
}

TEST_F(AnimatorTest, LoopingEventsFireEachLoopAndEventsFireOnDemand) {
    animator->AddState("spinner", 0.5f, 0, true);
    int stops = 0;
    animator->AddEvent("spinner", 0.5f, "displayReward", [&] { ++stops; });
    animator->Play("spinner");
    animator->Advance(1.6);
    EXPECT_EQ(stops, 3);
    EXPECT_EQ(animator->FireEvent("displayReward"), 1);
    EXPECT_EQ(animator->FireEvent("TriggerModalState"), 3);
    EXPECT_EQ(stops, 4);
}

TEST_F(AnimatorTest, TriggersMoveThroughTransitionsAndExitsCarryOn) {
    animator->AddState("move_in", 0.5f);
    animator->AddTriggerTransition("idle", "move_in", "move_in");
    animator->AddExitTransition("move_in", "close_modal");
    animator->SetTrigger("move_in");
    EXPECT_TRUE(animator->IsTriggerSet("move_in"));
    Frames(1);
    EXPECT_FALSE(animator->IsTriggerSet("move_in"));
    EXPECT_EQ(animator->CurrentStateName(), "move_in");
    // 0.25 s into move_in, then 0.5 s more: move_in ends and close_modal plays its remaining 0.25 s.
    animator->Advance(0.5);
    EXPECT_EQ(animator->CurrentStateName(), "close_modal");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // A trigger from another state waits.
    animator->SetTrigger("move_in");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "close_modal");
    EXPECT_TRUE(animator->IsTriggerSet("move_in"));
}

TEST_F(AnimatorTest, RecordsCallsAndForgetsParametersWhenDisabled) {
    animator->Play("open_modal");
    animator->Play("close_modal", 0, 0.5f);
    animator->SetTrigger("letsgo");
    animator->SetBool("ToggleSelected", true);
    animator->SetInteger("HighlightType", 2);
    animator->SetFloat("offset", 0.25f);
    animator->SetEnabled(false);
    EXPECT_EQ(animator->Calls(),
              (std::vector<std::string>{"Play open_modal", "Play close_modal 0 0.5", "SetTrigger letsgo",
                                        "SetBool ToggleSelected true", "SetInteger HighlightType 2",
                                        "SetFloat offset 0.25", "enabled false"}));
    EXPECT_FALSE(animator->GetBool("ToggleSelected"));
    EXPECT_EQ(animator->GetInteger("HighlightType"), 0);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentStateName(), "idle");

    animator->keepAnimatorStateOnDisable = true;
    animator->SetFloat("offset", 0.25f);
    animator->Play("open_modal");
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    EXPECT_EQ(animator->GetFloat("offset"), 0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "open_modal");
    EXPECT_EQ(animator->Calls().back(), "Play open_modal");
}

// A game played for hours makes calls all the time: the record keeps the latest, not all.
TEST_F(AnimatorTest, RecordKeepsTheLatestCallsOnly) {
    const size_t made = 5 * engine::Animator::KEPT_CALLS + 3;
    for (size_t i = 0; i < made; ++i) animator->SetInteger("step", static_cast<int>(i));
    const auto& calls = animator->Calls();
    ASSERT_GE(calls.size(), engine::Animator::KEPT_CALLS);
    EXPECT_LE(calls.size(), 2 * engine::Animator::KEPT_CALLS);
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i], "SetInteger step " + std::to_string(made - calls.size() + i)) << i;
    }
    EXPECT_EQ(animator->GetInteger("step"), static_cast<int>(made - 1));
}

// A program that never reads the record switches it off: the calls still do what they do.
TEST_F(AnimatorTest, RecordSwitchedOffKeepsNothingAndChangesNothingElse) {
    engine::SetCallRecordsKept(false);
    animator->Play("open_modal");
    animator->SetInteger("step", 3);
    animator->SetTrigger("go");
    animator->SetSpeed(2);
    engine::SetCallRecordsKept(true);
    EXPECT_TRUE(animator->Calls().empty());
    EXPECT_EQ(animator->GetInteger("step"), 3);
    EXPECT_TRUE(animator->IsTriggerSet("go"));
    EXPECT_EQ(animator->speed(), 2.0f);
    animator->SetBool("shown", true);
    EXPECT_EQ(animator->Calls(), std::vector<std::string>{"SetBool shown true"});
}

}  // namespace

namespace {

// Templates build many animators alike: they keep one table of states, each with its own callbacks
// and its own time, and a set-up call made on one afterwards leaves the others as they were.
TEST_F(AnimatorTest, AnimatorsBuiltAlikeShareStatesButNotCallbacksOrChanges) {
    std::vector<std::string> otherEvents;
    auto build = [&](float openSeconds) {
        auto* a = GameObject::Create("other dialog")->AddComponent<Animator>();
        a->AddState("idle", 1, 0, true);
        a->AddState("open_modal", openSeconds);
        a->AddState("close_modal", 0.5f);
        a->AddEvent("open_modal", 0, "TriggerModalState", [&] { otherEvents.push_back("visible"); });
        a->AddEvent("open_modal", 1, "TriggerModalState", [&] { otherEvents.push_back("open"); });
        a->AddEvent("close_modal", 1, "TriggerModalState", [&] { otherEvents.push_back("closed"); });
        return a;
    };
    Animator* other = build(0.5f);
    EXPECT_TRUE(other->SharesStatesWith(*animator));
    EXPECT_FALSE(build(0.75f)->SharesStatesWith(*animator));

    other->Play("open_modal");
    Frames(2);
    EXPECT_EQ(otherEvents, (std::vector<std::string>{"visible", "open"}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_EQ(other->FireEvent("TriggerModalState"), 3);
    EXPECT_TRUE(events.empty());

    // Changed after it was built, the other one has a table of its own.
    other->AddState("move_in", 0.5f);
    other->AddExitTransition("open_modal", "move_in");
    EXPECT_FALSE(other->SharesStatesWith(*animator));
    EXPECT_TRUE(other->HasState("move_in"));
    EXPECT_FALSE(animator->HasState("move_in"));
    other->Play("open_modal", 0, 0);
    animator->Play("open_modal", 0, 0);
    Frames(3);
    EXPECT_EQ(other->CurrentStateName(), "move_in");
    EXPECT_EQ(animator->CurrentStateName(), "open_modal");
    EXPECT_EQ(events, (std::vector<std::string>{"visible", "open"}));
    // Layers added later, one in front of another, keep their own states and times.
    other->AddState("blink", 1, 2, true);
    other->Advance(0.25);
    other->AddState("wink", 2, 1, true);
    other->Advance(0.5);
    EXPECT_EQ(other->CurrentStateName(1), "wink");
    EXPECT_FLOAT_EQ(other->CurrentNormalizedTime(1), 0.25f);
    EXPECT_EQ(other->CurrentStateName(2), "blink");
    EXPECT_FLOAT_EQ(other->CurrentNormalizedTime(2), 0.75f);
    EXPECT_EQ(other->CurrentStateName(), "move_in");
    EXPECT_EQ(animator->CurrentStateName(1), "");
}

}  // namespace
