/*
 * Checks which buttons a build panel shows in each mode, with their type and colour, and how it
 * drives its progress bar. The fixture puts the panel together by hand from new objects, template
 * buttons and a bar that records what it is told, then runs one frame. The tests set a mode and
 * read the widgets back, so what they compare is the panel's own work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/views/BuildControl.h"
#include "engine/Runtime.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/ProgressbarControl.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using Mode = BuildControl::BuildMode;
using Color = TemplateButton::ButtonColor;

// Records the range and value the panel gives its bar.
class RecordingBar final : public ProgressbarControl {
public:
    // The last value given wins; no history is kept.
    float min = 0, max = 0, value = 0;
    void SetMinValue(float v) override { min = v; }
    void SetMaxValue(float v) override { max = v; }
    void SetValue(float v) override { value = v; }
    void SetGhostDifference(float) override {}
    void SetGhostValue(float) override {}
    // Dropped like the calls below: only the three setters above feed the recorded fields.
    void SetAllValues(float, float, float, float) override {}
    void Reset(float, float) override {}
    void SetText(const std::string&) override {}
    void SetTargetText(const std::string&) override {}
    void ShowTarget(bool) override {}
    // Already completed with true, so a caller that awaits the animation goes on at once.
    engine::Task<bool> TriggerTargetReachedAnimation() override { return engine::Task<bool>::FromResult(true); }
    void SetAnimationDuration(float) override {}
    void SetColor(Color) override {}
};

class BuildControlTest : public ::testing::Test {
protected:
    BuildControlTest() {
        auto* object = engine::GameObject::Create("BuildControl");
        panel = object->AddComponent<BuildControl>();
        // Wrapper and bar are separate objects, so each active flag can be read by itself.
        panel->wrapperCanvas = engine::GameObject::Create("wrapper");
        bar = engine::GameObject::Create("bar")->AddComponent<RecordingBar>();
        panel->progressbar = bar;
        // Pointers to the fixture's members let one loop fill all three. Each button is its own
        // instance of the template, so type and colour are not shared.
        IconTextButton** slots[] = {&left, &middle, &right};
        for (IconTextButton** slot : slots) {
            auto* button = engine::GameObject::Instantiate(widgets::TemplateButtonTemplate(widgets::TemplateContent::IconText));
            *slot = button->GetComponent<IconTextButton>();
        }
        panel->leftButton = left;
        panel->middleButton = middle;
        panel->rightButton = right;
        panel->cashIcon = engine::Sprites::Load("Icons/cash_icon");
        panel->supercashIcon = engine::Sprites::Load("Icons/Icon_Diamond2");
        panel->playIcon = engine::Sprites::Load("Icons/tv_icon");
        panel->checkIcon = engine::Sprites::Load("Icons/check_icon");
        runtime.Loop().RunFrame();
    }

    // "-" hidden, else "type color".
    std::string Look(IconTextButton* button) const {
        // Tested first, so a type or colour left on a hidden button by an earlier mode does not
        // matter.
        if (!button->gameObject().activeSelf()) return "-";
        TemplateButton* t = button->GetTemplateButton();
        return EnumToString(t->GetButtonType()) + " " + EnumToString(t->color);
    }

    // Declared first: the runtime exists before the constructor creates objects and goes after the
    // other members.
    engine::Runtime runtime;
    BuildControl* panel = nullptr;
    RecordingBar* bar = nullptr;
    IconTextButton* left = nullptr;
    IconTextButton* middle = nullptr;
    IconTextButton* right = nullptr;
};

TEST_F(BuildControlTest, EachModeShowsItsButtons) {
    struct Case {
        Mode mode;
        const char* left;
        const char* middle;
        const char* right;
        bool bar;
    };
    const Case cases[] = {
        {Mode::Barrier, "BarrierWithSupercash COLOR_BLUE", "-", "BarrierWithCash COLOR_BLUE", false},
        {Mode::BarrierInRemovement, "BarrierTimeReductionSupercash COLOR_BLUE", "-", "BarrierAd COLOR_GREEN", true},
        {Mode::BarrierCompleted, "-", "BarrierCompleted COLOR_GREEN", "-", false},
        {Mode::ReadyToBuild, "NextEntityWithSupercash COLOR_BLUE", "-", "NextEntityWithCash COLOR_BLUE", false},
        {Mode::ReadyToBuildForFree, "-", "FreeEntity COLOR_GREEN", "-", false},
        {Mode::BuildupBasic, "-", "-", "-", false},
        {Mode::NotExisting, "-", "-", "-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.mode));
        // For the BarrierInRemovement row this sets the same mode twice, which must leave the same
        // picture.
        panel->SetBuildMode(Mode::BarrierInRemovement);  // the bar is shown before each
        panel->SetBuildMode(c.mode);
        EXPECT_EQ(Look(left), c.left);
        EXPECT_EQ(Look(middle), c.middle);
        EXPECT_EQ(Look(right), c.right);
        EXPECT_EQ(bar->gameObject().activeSelf(), c.bar);
        // The right button can be left out: in this table it never shows without the left one.
        const bool shown = std::string(c.left) != "-" || std::string(c.middle) != "-";
        EXPECT_EQ(panel->wrapperCanvas->activeSelf(), shown);
    }
}

TEST_F(BuildControlTest, TheBarStartsBelowZeroUntilTheFirstProgress) {
    panel->SetBuildMode(Mode::BarrierInRemovement);
    // With a maximum of 1, a value of 0 above a minimum of -0.05 fills 0.05 of 1.05, about 5
    // percent, so the bar does not look empty.
    EXPECT_FLOAT_EQ(bar->min, -0.05f);
    EXPECT_FLOAT_EQ(bar->value, 0);
    panel->SetTimeProgressSlider(0.4f);
    // The first progress moves the minimum to 0, so that 0.4 fills 40 percent.
    EXPECT_FLOAT_EQ(bar->min, 0);
    EXPECT_FLOAT_EQ(bar->max, 1);
    EXPECT_FLOAT_EQ(bar->value, 0.4f);
}

TEST_F(BuildControlTest, AShownMiddleButtonOfReadyToBuildPaysWithCash) {
    panel->SetBuildMode(Mode::ReadyToBuild);
    // ReadyToBuild leaves the middle button hidden, as the table above shows, so it has to be
    // switched on separately. Its type must then already be the cash one.
    panel->SetMiddleButtonActive(true);
    std::vector<ButtonType> clicks;
    // The handle is kept in a variable for the length of the test and is declared after the vector
    // its callback fills.
    auto subscription = panel->GetMiddleButton()->ButtonClickAsObservable().Subscribe(
        [&](const ButtonType& type) { clicks.push_back(type); });
    panel->GetMiddleButton()->OnButtonClick();
    EXPECT_EQ(clicks, std::vector<ButtonType>{ButtonType::NextEntityWithCash});
}

}  // namespace
}  // namespace game
