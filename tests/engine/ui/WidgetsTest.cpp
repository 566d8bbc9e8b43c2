/*
 * Drives toggles, buttons, events, sliders, input fields and weak references through their public
 * calls and checks what listeners hear. Most tests gather reports in a list, so that a report too
 * many shows as clearly as a missing one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WeakRef.h"

using engine::GameObject;

namespace {

// GoogleTest builds a new fixture for each test, so each one gets a fresh runtime before it
// creates objects.
class WidgetsTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

TEST_F(WidgetsTest, ToggleReportsOnlyRealChanges) {
    auto* toggle = GameObject::Create("toggle")->AddComponent<engine::Toggle>();
    auto* check = GameObject::Create("check", &toggle->gameObject())->AddComponent<engine::Image>();
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    // Turns the toggle off in silence but still hides the check mark. The next click therefore
    // turns it on again, which is the second true in the list; setting true twice in a row gave
    // only one.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
    toggle->Click();
    toggle->interactable = false;
    toggle->Click();
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
}

// Each block is lifted before the next is set, so every ignored click has a single cause: the
// button's own flag, a group on its parent, the disabled component or the inactive parent. Only
// the first and last clicks count.
TEST_F(WidgetsTest, ButtonIgnoresClicksWhileItTakesNoInput) {
    GameObject* panel = GameObject::Create("panel");
    auto* button = GameObject::Create("button", panel)->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    button->Click();
    button->interactable = false;
    button->Click();
    button->interactable = true;
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    button->Click();
    group->interactable = true;
    button->SetEnabled(false);
    button->Click();
    button->SetEnabled(true);
    panel->SetActive(false);
    button->Click();
    panel->SetActive(true);
    button->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, EventListenersAreRemovedByHandleOrStream) {
    engine::UiEvent<int> event;
    std::vector<int> seen;
    auto handle = event.AddListener([&](int v) { seen.push_back(v); });
    {
        // The subscription ends with its scope. The first Invoke reaches both listeners in the
        // order they were added, giving 1 and 10, and the second reaches only the handle's, giving
        // 2.
        auto subscription = event.AsObservable().Subscribe([&](const int& v) { seen.push_back(v * 10); });
        event.Invoke(1);
    }
    event.Invoke(2);
    EXPECT_TRUE(event.RemoveListener(handle));
    event.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(WidgetsTest, SliderClampsRoundsAndReportsChanges) {
    auto* slider = GameObject::Create("slider")->AddComponent<engine::Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->SetMaxValue(3);
    slider->SetWholeNumbers(true);
    struct Case {
        float set;
        float value;
    };
    // Whole numbers round half to even, as the engine does.
    const Case cases[] = {{1.4f, 1}, {1.5f, 2}, {2.5f, 2}, {7, 3}, {-2, 0}, {0.4f, 0}};
    for (const auto& c : cases) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.value) << c.set;
    }
    // Six calls make four reports: 2.5 rounds to the 2 already set, and 0.4 to the 0 that -2 was
    // clamped to.
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 0}));

    engine::LogCapture log;
    // NaN compares false with any bound, so ordinary clamping cannot be relied on to stop it. The
    // call is refused with a log entry and the old value stays.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider->value(), 0);
    EXPECT_TRUE(log.Contains("refused"));

    // A range given the wrong way round still clamps into it.
    slider->SetMinValue(5);
    // With minimum 5 and maximum 3 the range acts as 3 to 5: the old 0 rises to 3, while 4 fits
    // and stays.
    EXPECT_EQ(slider->value(), 3);
    slider->SetValue(4);
    EXPECT_EQ(slider->value(), 4);
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(seen.back(), 4);
}

TEST_F(WidgetsTest, InputFieldLimitsAndShowsThePlaceholderWhenEmpty) {
    GameObject* field = GameObject::Create("field");
    auto* text = GameObject::Create("text", field)->AddComponent<engine::Text>();
    auto* placeholder = GameObject::Create("placeholder", field)->AddComponent<engine::Text>();
    auto* input = field->AddComponent<engine::InputField>();
    input->textComponent = text;
    input->placeholder = placeholder;
    // The limit counts characters, not bytes: "abcü" fills it although it takes five bytes in
    // UTF-8.
    input->characterLimit = 4;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    input->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    input->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    input->Type("ab");
    EXPECT_FALSE(placeholder->enabled());
    input->Type("cü!");
    // The field is full, so the text stays as it is and no change is reported.
    input->Type("x");
    input->EndEdit();
    EXPECT_EQ(input->text(), "abcü");
    EXPECT_EQ(text->text, "abcü");
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abcü"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"abcü"}));

    // Skips the listeners but not the display: the placeholder comes back and the list of changes
    // stays at two.
    input->SetTextWithoutNotify("");
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_EQ(changes.size(), 2u);
}

// A reference reads null once its target is destroyed or freed; a target no shared pointer owns
// (built on the stack) reads as itself for as long as the reference is used.
TEST_F(WidgetsTest, AWeakReferenceFollowsItsTargetsLife) {
    GameObject* object = GameObject::Create("owner");
    engine::WeakRef<engine::Image> destroyed = object->AddComponent<engine::Image>();
    EXPECT_NE(destroyed.get(), nullptr);
    // The reference reads null at once, with no frame run in between.
    GameObject::Destroy(destroyed.get());
    EXPECT_EQ(destroyed.get(), nullptr);

    auto owned = std::make_shared<engine::Image>();
    engine::WeakRef<engine::Image> freed = owned.get();
    EXPECT_EQ(freed.get(), owned.get());
    owned.reset();
    EXPECT_EQ(freed.get(), nullptr);

    engine::Image unowned;
    engine::WeakRef<engine::Image> plain = &unowned;
    EXPECT_EQ(plain.get(), &unowned);
    // Set again, from an owned target to an unowned one and to nothing.
    auto again = std::make_shared<engine::Image>();
    freed = again.get();
    // The reference has to let go of the old target's lifetime here; otherwise freeing that target
    // below would make it read null while its new target still lives.
    freed = &unowned;
    again.reset();
    EXPECT_EQ(freed.get(), &unowned);
    freed = nullptr;
    EXPECT_FALSE(freed);
}

}  // namespace
