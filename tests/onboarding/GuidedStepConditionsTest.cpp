#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "chain/views/BuildControl.h"
#include "onboarding/GuidedStepFixture.h"
#include "onboarding/steps/BuildSteps.h"
#include "onboarding/steps/UpgradeSteps.h"

namespace game::testing {
namespace {

// One build, hire or upgrade step: what has to be in place before it can be met, the player's action
// that meets it, and what its resolution sets.
struct Case {
    const char* step;
    // Resolves at once in a later chain of a world whose first chain is through.
    bool guarded;
    // A sub-step left to the walk after the step resolves ("" for none).
    const char* subStep;
    std::function<void(GuidedStepTest&)> prepare;
    std::function<void(GuidedStepTest&)> meet;
    std::function<bool(GuidedStepTest&)> effect;
};

// A lambda, not a function: std::function of a function binds a reference to it, and 32-bit ARM marks
// Thumb code with an odd address, which the undefined-behaviour checks take for misaligned.
const auto Always = [](GuidedStepTest&) { return true; };

class GuidedStepConditionsTest : public GuidedStepTest, public ::testing::WithParamInterface<Case> {
protected:
    bool Raised(const std::string& name) const {
        return std::count(completed.begin(), completed.end(), name) == 1;
    }
};

const Case CASES[] = {
    {"BuildFirstFarm", false, "",
     [](GuidedStepTest& t) {
         t.onboarding->SetWithFirstFarm(true);
         t.Floor(0).SetBuildMode(BuildControl::BuildMode::ReadyToBuildForFree);
     },
     [](GuidedStepTest& t) { t.Floor(0).AddFreeEntity(); }, Always},
    {"BuildFirstPump", false, "", [](GuidedStepTest& t) { t.onboarding->SetWithCaves(true); },
     [](GuidedStepTest& t) { t.Cave(0).AddFreeEntity(); },
     [](GuidedStepTest& t) {
         // The character has typed its line.
         QuencholaOnboardingPersonControl* person = t.Character();
         return person && person->IsShown() && person->GetShownText() == BuildFirstPump::SPEECH_TEXT;
     }},
    {"BuildSecondFarm", true, "",
     [](GuidedStepTest& t) {
         t.BuildFirstCave();
         t.Hire(t.Cave(0), SupervisorModel::ApplicationField::Pump);
         t.BuildFloor(0);
         t.onboarding->SetWithSecondFarm(true);
     },
     [](GuidedStepTest& t) {
         t.SetCash(t.Floor(1).GetNextEntityCosts());
         t.Floor(1).onBuildButton();
     },
     Always},
    {"HireFirstFarmSupervisor", true, "", [](GuidedStepTest& t) { t.BuildFloor(0); },
     [](GuidedStepTest& t) { t.Hire(t.Floor(0), SupervisorModel::ApplicationField::Farm); },
     [](GuidedStepTest& t) { return t.onboarding->withSupervisors->Value(); }},
    {"HireFirstPumpSupervisor", true, "", [](GuidedStepTest& t) { t.BuildFirstCave(); },
     [](GuidedStepTest& t) { t.Hire(t.Cave(0), SupervisorModel::ApplicationField::Pump); },
     [](GuidedStepTest& t) { return t.onboarding->withSupervisors->Value(); }},
    {"UpgradeFirstFarm", true, "UpgradeFirstFarmBoostLevel", [](GuidedStepTest& t) { t.BuildFloor(0); },
     [](GuidedStepTest& t) { t.Floor(0).SetEntityLevel(UpgradeFirstFarm::TARGET_LEVEL); },
     [](GuidedStepTest& t) {
         // The walk enters the placeholder sub-step, which resolves at once.
         return t.onboarding->withFarmSupervisor->Value() &&
                std::count(t.completed.begin(), t.completed.end(), "UpgradeFirstFarmBoostLevel") == 1;
     }},
};

TEST_P(GuidedStepConditionsTest, TheStepWaitsForItsConditionAndResolvesWhenThePlayerMeetsIt) {
    const Case& c = GetParam();
    c.prepare(*this);
    WalkTo({c.step, c.subStep});
    Advance(20.0);
    ASSERT_NE(Step(c.step), nullptr);
    EXPECT_FALSE(Executed(c.step));
    EXPECT_FALSE(Raised(c.step));

    c.meet(*this);
    EXPECT_TRUE(Executed(c.step)) << "executed as soon as the condition holds";
    Advance(3.0);
    EXPECT_TRUE(Raised(c.step)) << "resolved once the pointer is out";
    EXPECT_TRUE(c.effect(*this));
}

TEST_P(GuidedStepConditionsTest, AConditionThatHoldsAtTheStartResolvesTheStepAtOnce) {
    const Case& c = GetParam();
    c.prepare(*this);
    c.meet(*this);
    WalkTo({c.step, c.subStep});
    EXPECT_TRUE(Executed(c.step));
    EXPECT_FALSE(Pointer()->IsShown());
    Advance(5.0);
    EXPECT_TRUE(Raised(c.step));
    EXPECT_TRUE(c.effect(*this));
    EXPECT_FALSE(Pointer()->IsShown()) << "no pointer cycle is seen";
}

TEST_P(GuidedStepConditionsTest, InALaterChainOnlyTheGuardedStepsPassStraightThrough) {
    const Case& c = GetParam();
    WorldFlags().SetFirstPcOnboardingCompleted(true);
    WalkTo({c.step, c.subStep});
    EXPECT_EQ(Executed(c.step), c.guarded);
    EXPECT_EQ(Raised(c.step), c.guarded) << "resolved inside the walk";
    if (c.guarded) {
        EXPECT_TRUE(c.effect(*this));
    }
}

TEST_P(GuidedStepConditionsTest, HidingTheChainCancelsTheStepWhichStartsAgainAtTheNextShow) {
    const Case& c = GetParam();
    c.prepare(*this);
    WalkTo({c.step, c.subStep});
    Advance(3.0);
    GenericOnBoardingStep* first = Step(c.step);
    ASSERT_NE(first, nullptr);
    Hide();
    // Met while hidden: the hidden graph does nothing with it.
    c.meet(*this);
    Advance(5.0);
    EXPECT_FALSE(first->CheckWasExecuted());
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(Pointer()->IsShown()) << "the hidden chain's guidance is gone";
    EXPECT_FALSE(Ring()->IsInFocus());

    Show();
    GenericOnBoardingStep* again = Step(c.step);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->CheckWasExecuted()) << "started again, and its condition holds now";
    Advance(2.0);
    EXPECT_TRUE(Raised(c.step));
}

INSTANTIATE_TEST_SUITE_P(Steps, GuidedStepConditionsTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.step); });

}  // namespace
}  // namespace game::testing
