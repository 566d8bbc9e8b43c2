/*
 * Checks the animated value, the progress bar drawn from it and the countdown cells, all on a
 * simulated clock. The base fixture owns the runtime and moves time on through Wait; the bar and
 * timer fixtures derive from it, so the runtime exists before their widgets are instantiated. Bar
 * tests set values, let the move finish and read the result from the transforms, while timer tests
 * read the cells straight after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/AnimatedValue.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/TimerComponent.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using engine::GameObject;

class AnimatedValueTest : public ::testing::Test {
protected:
    void Wait(double seconds) { runtime.Loop().Advance(seconds); }
    engine::Runtime runtime{0.01};
};

// The second move starts at 5, the old target, and not at the 2.5 shown at that moment, so the
// reading jumps to 5 at once. Half of the 0.2 seconds later it is 5 + (10 - 5) / 2 = 7.5.
TEST_F(AnimatedValueTest, ANewTargetDuringAMoveStartsFromTheOldTarget) {
    // Moves the clock away from zero first; a move begun at time zero has its own test below.
    Wait(1);
    AnimatedValue value(0.2f, 0);
    value.SetValue(5);
    Wait(0.1);
    EXPECT_NEAR(value.GetAnimatedValue(), 2.5f, 1e-3);
    value.SetValue(10);
    EXPECT_NEAR(value.GetAnimatedValue(), 5, 1e-3);
    Wait(0.1);
    EXPECT_NEAR(value.GetAnimatedValue(), 7.5f, 1e-3);
    EXPECT_FALSE(value.HasEndReached());
    Wait(0.2);
    EXPECT_FLOAT_EQ(value.GetAnimatedValue(), 10);
    EXPECT_TRUE(value.HasEndReached());
    EXPECT_FLOAT_EQ(value.GetValue(), 10);
}

TEST_F(AnimatedValueTest, TheCurrentTargetDoesNotRestartAndResetJumps) {
    Wait(1);
    AnimatedValue value(0.2f, 0);
    value.SetValue(4);
    Wait(0.1);
    // Had this restarted the move, it would start from the old target, 4, and the next reading
    // would be 4. Reading 2 shows that the first move is still half way.
    value.SetValue(4);
    EXPECT_NEAR(value.GetAnimatedValue(), 2, 1e-3);
    value.ResetValue(-1);
    EXPECT_FLOAT_EQ(value.GetAnimatedValue(), -1);
}

TEST_F(AnimatedValueTest, AValueNeverSetReportsItsStartAndNoChange) {
    AnimatedValue value(2.0f, 3);
    EXPECT_FLOAT_EQ(value.GetAnimatedValue(), 3);
    auto [changed, v] = value.GetAnimatedValueWithChangeInfo();
    EXPECT_FALSE(changed);
    EXPECT_FLOAT_EQ(v, 3);
    EXPECT_TRUE(value.HasEndReached());
    AnimatedValue instant(0, 1);
    // With a duration of zero the target is reached with no time passing at all.
    instant.SetValue(2);
    EXPECT_FLOAT_EQ(instant.GetAnimatedValue(), 2);
    EXPECT_TRUE(instant.HasEndReached());
}

// A value at rest answers polls without looking at the clock; every kind of change must still move it.
TEST_F(AnimatedValueTest, AValueAtRestReportsEveryLaterChange) {
    Wait(1);
    AnimatedValue value(0.2f, 0);
    // Brings the value to rest. The first poll takes up the change left by the finished move, so
    // the second must report none.
    const auto settle = [&] {
        Wait(1);
        value.GetAnimatedValueWithChangeInfo();
        auto [changed, v] = value.GetAnimatedValueWithChangeInfo();
        EXPECT_FALSE(changed);
        return v;
    };
    // The next poll reports a change, and gives the value.
    const auto moved = [&] {
        auto [changed, v] = value.GetAnimatedValueWithChangeInfo();
        EXPECT_TRUE(changed);
        return v;
    };
    EXPECT_FLOAT_EQ(settle(), 0);
    value.SetValue(4);
    Wait(0.1);
    EXPECT_NEAR(moved(), 2, 1e-3);
    EXPECT_FLOAT_EQ(settle(), 4);

    value.ResetValue(7);
    EXPECT_FLOAT_EQ(moved(), 7);
    EXPECT_FLOAT_EQ(settle(), 7);

    // A longer move set after the last one ended, then the duration stretched while it runs.
    value.SetValue(9);
    value.SetAnimationDuration(2);
    Wait(1);
    // The new duration applies to the move already begun: one of two seconds from 7 to 9 gives 8.
    // With the former 0.2 seconds it would already stand at 9.
    EXPECT_NEAR(moved(), 8, 1e-3);
    EXPECT_FLOAT_EQ(settle(), 9);
    // Two seconds into a move now four seconds long: half way again.
    value.SetAnimationDuration(4);
    // The value had reached 9 and was polled at rest, and no time has passed since. The step back
    // to 8 comes from the new duration alone, so changing it must end the rest too.
    EXPECT_NEAR(moved(), 8, 1e-3);
}

TEST_F(AnimatedValueTest, AMoveStartedAtTheVeryFirstInstantAnimatesToo) {
    AnimatedValue value(0.2f, 0);
    value.SetValue(1);
    Wait(0.1);
    EXPECT_NEAR(value.GetAnimatedValue(), 0.5f, 1e-3);
}

TEST_F(AnimatedValueTest, ChangesAreReportedOnceAndOnlyBeyondTheThreshold) {
    Wait(1);
    AnimatedValue value(0.2f, 0);
    // Half of the 0.0001 threshold, so even the finished move is not reported as a change.
    value.SetValue(0.00005f);
    Wait(0.3);
    EXPECT_FALSE(value.GetAnimatedValueWithChangeInfo().first);
    value.SetValue(1);
    Wait(0.3);
    EXPECT_TRUE(value.GetAnimatedValueWithChangeInfo().first);
    // The poll before this one consumed the change, so a caller that redraws on a change does so
    // once.
    EXPECT_FALSE(value.GetAnimatedValueWithChangeInfo().first);
}

// --- the bar ---

class ProgressbarTest : public AnimatedValueTest {
protected:
    // The log capture is a member, so it is already in place when this body instantiates the bar.
    ProgressbarTest() {
        bar =
            GameObject::Instantiate(ProgressbarController::Template())->GetComponent<ProgressbarController>();
    }
    // The right anchor is the filled share of the width, from 0 to 1: a value of 50 on a range of
    // 0 to 100 gives 0.5.
    float Fill() const { return engine::RectTransform::Of(*bar->progressbarHighlight.get()).anchorMax().x; }
    float Ghost() const { return engine::RectTransform::Of(*bar->progressbarGhost.get()).anchorMax().x; }
    // Outlasts the bar's default move, which is still under way after 0.1 seconds.
    void Settle() { Wait(0.5); }

    engine::LogCapture log;
    ProgressbarController* bar;
};

TEST_F(ProgressbarTest, ValuesAreClampedToTheBarAndTheGhostKeepsItsOffset) {
    bar->SetMinValue(0);
    bar->SetMaxValue(100);
    bar->SetValue(150);
    Settle();
    EXPECT_NEAR(Fill(), 1, 1e-4);
    bar->SetValue(-5);
    Settle();
    // Redrawn only for moves of more than 0.0001, so the last frame may stop just short.
    EXPECT_NEAR(Fill(), 0, 1e-4);
    bar->SetValue(50);
    // The ghost is held as an offset from the value: 50 + 20 draws at 0.7, and moving the value to
    // 60 carries it to 0.8 without another ghost call.
    bar->SetGhostDifference(20);
    Settle();
    EXPECT_NEAR(Fill(), 0.5f, 1e-4);
    EXPECT_NEAR(Ghost(), 0.7f, 1e-4);
    bar->SetValue(60);
    Settle();
    EXPECT_NEAR(Ghost(), 0.8f, 1e-4);
}

// The ghost ends at 4 / 10 = 0.4, although the last argument, 8, would put it at 0.8.
TEST_F(ProgressbarTest, SetAllValuesEndsWithTheGhostOnTheValue) {
    bar->SetAllValues(0, 10, 4, 8);
    Settle();
    EXPECT_NEAR(Fill(), 0.4f, 1e-4);
    EXPECT_NEAR(Ghost(), 0.4f, 1e-4);
}

TEST_F(ProgressbarTest, ResetCollapsesAtOnceAndTheNextValueMovesOutAgain) {
    bar->SetAllValues(0, 10, 8, 8);
    Wait(0.1);
    bar->Reset(0, 10);
    // Read with no wait in between, so the reset itself must redraw the bar. The check after
    // Settle shows that the interrupted move does not carry on afterwards.
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_FLOAT_EQ(Ghost(), 0);
    Settle();
    EXPECT_FLOAT_EQ(Fill(), 0);
    bar->SetValue(8);
    Settle();
    EXPECT_NEAR(Fill(), 0.8f, 1e-4);
}

TEST_F(ProgressbarTest, AnEmptyRangeStoresValuesAndTheNextBoundAppliesThem) {
    // No bounds are set yet, so the range is empty: 5 is kept as it is, not clamped, and nothing
    // is filled. Setting the maximum to 10 then draws the stored 5 and 7 at 0.5 and 0.7 without
    // setting them again.
    bar->SetValue(5);
    bar->SetGhostValue(7);
    Settle();
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_FLOAT_EQ(bar->currentValue, 5);
    bar->SetMaxValue(10);
    Settle();
    EXPECT_NEAR(Fill(), 0.5f, 1e-4);
    EXPECT_NEAR(Ghost(), 0.7f, 1e-4);
}

TEST_F(ProgressbarTest, TheMoveIsAnimatedAndRedrawnOnlyWhileItMoves) {
    bar->SetAllValues(0, 1, 1, 1);
    Wait(0.1);
    EXPECT_GT(Fill(), 0.2f);
    EXPECT_LT(Fill(), 0.8f);
    bar->SetAnimationDuration(0);
    bar->SetValue(0.25f);
    // Two steps of 0.01 seconds, far shorter than a default move, so hitting 0.25 exactly shows
    // that a zero duration skips the glide.
    Wait(0.02);
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
}

TEST_F(ProgressbarTest, TheTextSitsAtTheEndOfAWideFillAndAtTheStartOfANarrowOne) {
    bar->SetText("42%");
    auto& text = engine::RectTransform::Of(bar->progressbarHighlightText->gameObject());
    bar->SetAllValues(0, 1, 0.9f, 0.9f);
    Settle();
    // Pivot and anchor share the same side, so at 0.9 the text ends at the right edge of the fill
    // and lies inside it. At 0.01 both switch to the left, and the text starts at the left edge
    // and runs on to the right.
    EXPECT_EQ(text.pivot(), (engine::Vector2{1, 0.5f}));
    EXPECT_EQ(text.anchorMin(), (engine::Vector2{1, 0.5f}));
    bar->SetValue(0.01f);
    Settle();
    EXPECT_EQ(text.pivot(), (engine::Vector2{0, 0.5f}));
    EXPECT_EQ(text.anchorMax(), (engine::Vector2{0, 0.5f}));
    EXPECT_EQ(bar->progressbarHighlightText->gameObject().GetComponent<engine::Text>()->text, "42%");
}

TEST_F(ProgressbarTest, ColoursPickTheirThemesAndUnknownOnesAreRefused) {
    bar->SetColor(ProgressbarControl::Color::BASIC_GREEN);
    EXPECT_EQ(bar->progressbarHighlightImage->sprite, bar->basicGreenHighlight);
    EXPECT_EQ(bar->progressbarGhostImage->sprite, bar->basicGreenGhost);
    EXPECT_EQ(bar->progressbarBackgroundImage->sprite, bar->basicBackground);
    // A number with no theme behind it. The bar logs it and keeps the last valid colour.
    bar->SetColor(static_cast<ProgressbarControl::Color>(4));
    EXPECT_TRUE(log.Contains("no colour theme 4"));
    EXPECT_EQ(bar->color, ProgressbarControl::Color::BASIC_GREEN);
    bar->ShowTarget(true);
    EXPECT_TRUE(bar->progressbarStarContainer->activeSelf());
}

TEST_F(ProgressbarTest, TheTargetAnimationCompletesAfterItsLength) {
    // The task completes only as the clock moves on; the two waits place the end between 0.7 and
    // 0.8 seconds.
    engine::Task<bool> done = bar->TriggerTargetReachedAnimation();
    EXPECT_EQ(bar->progressbarStarAnimator->CurrentStateName(), ProgressbarController::TARGET_REACHED_STATE);
    Wait(0.7);
    EXPECT_FALSE(done.IsCompleted());
    Wait(0.1);
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_TRUE(done.Result());
}

// --- the countdown cells ---

class TimerTest : public AnimatedValueTest {
protected:
    TimerTest() { timer = GameObject::Instantiate(widgets::TimerTemplate())->GetComponent<TimerComponent>(); }
    // Cell 0 holds the last digit, so the cells are walked backwards to give the text in reading
    // order.
    std::string Digits() const {
        std::string shown;
        for (auto it = timer->characterText.rbegin(); it != timer->characterText.rend(); ++it) {
            shown += (*it)->TextElement()->text;
        }
        return shown;
    }
    // Walks the cells in the same reversed order as Digits, so each alpha lines up with the digit
    // at its position.
    std::vector<uint8_t> Alphas() const {
        std::vector<uint8_t> alphas;
        for (auto it = timer->characterContainer.rbegin(); it != timer->characterContainer.rend(); ++it) {
            alphas.push_back((*it)->color.ToColor32().a);
        }
        return alphas;
    }

    TimerComponent* timer;
};

TEST_F(TimerTest, LeadingZerosAreDimmed) {
    timer->SetTime(7);
    EXPECT_EQ(Digits(), "0007");
    EXPECT_EQ(Alphas(), (std::vector<uint8_t>{180, 180, 180, 255}));
    timer->SetTime(42);
    EXPECT_EQ(Digits(), "0042");
    EXPECT_EQ(Alphas(), (std::vector<uint8_t>{180, 180, 255, 255}));
    EXPECT_EQ(timer->characterText[0]->TextElement()->color.ToColor32(), (engine::Color32{80, 80, 80, 255}));
    // Zero has no leading digit to light, so all four cells are dimmed, the last one included.
    timer->SetTime(0);
    EXPECT_EQ(Alphas(), (std::vector<uint8_t>(4, 180)));
    // Four cells keep only the last four digits of a longer number, and with no leading zero none
    // is dimmed.
    timer->SetTime(123456);
    EXPECT_EQ(Digits(), "3456");
    EXPECT_EQ(Alphas(), (std::vector<uint8_t>(4, 255)));
}

TEST_F(TimerTest, UnitsNeedTwoEntries) {
    // Only the first two entries are shown and a third is ignored. With fewer than two, both
    // labels are blanked, even the one that has an entry.
    timer->SetUnits(std::vector<std::string>{"h", "m", "s"});
    EXPECT_EQ(timer->unitTexts[0]->TextElement()->text, "h");
    EXPECT_EQ(timer->unitTexts[1]->TextElement()->text, "m");
    timer->SetUnits(std::vector<std::string>{"h"});
    EXPECT_EQ(timer->unitTexts[0]->TextElement()->text, "");
    EXPECT_EQ(timer->unitTexts[1]->TextElement()->text, "");
    timer->SetUnits(std::nullopt);
    EXPECT_EQ(timer->unitTexts[1]->TextElement()->text, "");
}

}  // namespace
}  // namespace game
