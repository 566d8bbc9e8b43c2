/*
 * Drives a farm transport view on an engine clock that the tests advance by hand, and compares the
 * wagon's position, the floor count and the recorded animator calls with expected values. The
 * fixture places the wagon, runs the first frames so that the view takes that place as its origin,
 * and clears the figure's calls. The first test chains its moves, so each one starts at the floor
 * where the previous one ended. The other tests cover a move without duration, the load display
 * and the state after start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "entities/views/QuencholaFarmTransport.h"
#include "entities/views/QuencholaGateAnimationControl.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/ProgressbarController.h"

namespace game::testing {
namespace {

class FarmTransportViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* o = engine::GameObject::Instantiate(PrefabSource::Make(
            "FarmTransport", [](engine::GameObject& root) { QuencholaFarmTransport::Build(root); }));
        view = o->GetComponent<QuencholaFarmTransport>();
        // Must be set before the first frame, which records the origin. Three different values let
        // a test notice a move that touches x or z.
        view->wagon->transform().localPosition = {1, 2, 3};
        loop().Advance(1);  // the view starts and records its origin
        // Drops what the figure played while starting, so that tests can compare the whole list of
        // calls.
        figure().ClearCalls();
    }
    engine::MainLoop& loop() { return runtime.Loop(); }
    engine::Animator& figure() { return *view->wheelbarrowGuyAnimator.get(); }
    engine::Animator& gate() { return *view->gateAnimationControl->gateAnimator.get(); }
    float WagonY() { return view->wagon->transform().localPosition.y; }

    engine::Runtime runtime;
    QuencholaFarmTransport* view = nullptr;
};

constexpr float FLOOR_STEP = 2.3f / 0.36f;

TEST_F(FarmTransportViewTest, TheWagonGlidesOneFloorPerMoveOnTheEngineClock) {
    EXPECT_FLOAT_EQ(view->originPosition.y, 2);
    view->SetFarmNumber(0);
    view->DoMoveUpAnimation(2);
    EXPECT_TRUE(view->IsMoving());
    EXPECT_EQ(figure().Calls(), std::vector<std::string>{"Play back_walk"});
    const double start = loop().Time();
    for (int frame = 0; frame < 30; ++frame) {
        loop().RunFrame();
        // Share of the two-second move that has passed: 0.5 s gives 0.25, so the wagon is expected
        // at 2 + 0.25 * 6.389 = 3.597. A linear glide is required, as easing would miss the
        // tolerance between the ends.
        const float t = static_cast<float>((loop().Time() - start) / 2);
        ASSERT_NEAR(WagonY(), 2 + t * FLOOR_STEP, 1e-4) << "frame " << frame;
    }
    // Runs well past the end of the move, so the wagon also has to stop at the floor and not
    // overshoot.
    loop().Advance(2);
    EXPECT_NEAR(WagonY(), 2 + FLOOR_STEP, 1e-4);
    EXPECT_FLOAT_EQ(view->wagon->transform().localPosition.x, 1);
    EXPECT_FLOAT_EQ(view->wagon->transform().localPosition.z, 3);
    EXPECT_EQ(figure().CurrentStateName(), "back_idle");
    EXPECT_FALSE(view->IsMoving());
    EXPECT_EQ(view->GetFarmNumber(), 1);

    view->DoMoveUpAnimation(1);
    loop().Advance(1.1);
    EXPECT_NEAR(WagonY(), 2 + 2 * FLOOR_STEP, 1e-4);
    EXPECT_EQ(view->GetFarmNumber(), 2);

    figure().ClearCalls();
    view->DoMoveDownAnimation(2);
    EXPECT_EQ(gate().Calls(), (std::vector<std::string>{"speed 2", "Play gate_bar_opening"}));
    loop().Advance(1);
    // One of two seconds down from floor 2 is halfway to floor 1, hence 1.5 steps. The tolerance
    // is wider than at rest because the wagon is still moving.
    EXPECT_NEAR(WagonY(), 2 + 1.5f * FLOOR_STEP, 0.1f);
    loop().Advance(1.1);
    EXPECT_NEAR(WagonY(), 2 + FLOOR_STEP, 1e-4);
    EXPECT_EQ(figure().Calls(), (std::vector<std::string>{"Play front_walk", "Play front_idle"}));

    gate().ClearCalls();
    // The closing is expected at speed 1 although 2 is passed in.
    view->gateAnimationControl->DoClose(2);
    EXPECT_EQ(gate().Calls(), (std::vector<std::string>{"speed 1", "Play gate_bar_closing"}));
}

TEST_F(FarmTransportViewTest, AZeroSecondMoveCountsTheFloorButLeavesWagonAndFigure) {
    view->SetFarmNumber(0);
    view->DoMoveUpAnimation(0);
    loop().Advance(1);
    EXPECT_EQ(view->GetFarmNumber(), 1);
    EXPECT_FLOAT_EQ(WagonY(), 2);
    EXPECT_TRUE(figure().Calls().empty());
    // Negative floors are clamped to the origin, while floor 3 below gives 2 + 3 * 6.389 = 21.167.
    EXPECT_FLOAT_EQ(view->calculateWagonPosition(-3).y, 2) << "below the factory is the factory";
    EXPECT_FLOAT_EQ(view->calculateWagonPosition(3).y, 2 + 3 * FLOOR_STEP);
}

TEST_F(FarmTransportViewTest, TheLoadShowsWithCarriageAndIconOnlyWhenPositive) {
    const struct {
        // The 0.4 row separates the two rules: the load counts as positive and shows the carriage,
        // although its text is cut to "0". Visibility must therefore follow the number and not the
        // text.
        double load;
        bool positive;
        const char* text;
    } cases[] = {{0, false, "0"}, {0.4, true, "0"}, {12, true, "12"}};
    for (const auto& c : cases) {
        view->SetLoadText(GigaNumber(c.load));
        EXPECT_EQ(view->positiveLoad, c.positive) << c.load;
        EXPECT_EQ(view->carriage->activeSelf(), c.positive) << c.load;
        EXPECT_EQ(view->iconText->activeSelf(), c.positive) << c.load;
        EXPECT_EQ(view->wagonText->TextElement()->text, c.text);
    }
}

TEST_F(FarmTransportViewTest, AtStartTheWorkerBarSitsHalfwayAndThePointerTargetIsTheStatusButton) {
    auto* bar = dynamic_cast<ProgressbarController*>(view->workerProgress.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minValue, 0);
    EXPECT_EQ(bar->maxValue, 100);
    EXPECT_EQ(bar->currentValue, 50);
    EXPECT_EQ(view->statusButton->GetButtonType(), ButtonType::TransportStatusButton);
    // The target has to match the button in x and y; z is left open.
    const engine::Vector3 target = view->GetTransportPosition();
    const engine::Vector3 button = view->statusButton->transform().Position();
    EXPECT_EQ(target.x, button.x);
    EXPECT_EQ(target.y, button.y);
    view->Hide();
    EXPECT_FALSE(view->gameObject().activeSelf());
    view->Show();
    EXPECT_TRUE(view->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
