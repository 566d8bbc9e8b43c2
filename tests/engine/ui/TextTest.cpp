/*
 * Pins the numbers that text layout rests on when no front end draws. The metric is checked on its
 * own, then through a label whose measurer is swapped and put back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

using engine::GameObject;
using engine::Vector2;

namespace {

TEST(TextMeasurerTest, HeadlessMetric) {
    engine::HeadlessTextMeasurer m;
    struct Case {
        const char* text;
        bool rich;
        Vector2 size;
    };
    const Case cases[] = {
        {"", false, {0, 0}},
        {"abcd", false, {40, 24}},
        {"Grüße", false, {50, 24}},  // code points, not bytes
        {"ab\nabcdef", false, {60, 48}},
        {"<color=#FF0000>12</color>k", true, {30, 24}},
        {"<color=#FF0000>12</color>k", false, {260, 24}},
        {"a<br>bc", true, {20, 48}},
        {"<sprite=3> x", true, {30, 24}},
        {"1 < 2 <3", true, {80, 24}},  // not tags
    };
    for (const auto& c : cases) EXPECT_EQ(m.Measure(c.text, 20, c.rich), c.size) << c.text;
}

TEST(TextMeasurerTest, FrontEndMeasurerReplacesTheHeadlessOne) {
    engine::Runtime runtime;
    struct Fixed : engine::TextMeasurer {
        Vector2 Measure(std::string_view, float fontSize, bool) const override { return {fontSize, 7}; }
    };
    auto* text = GameObject::Create("label")->AddComponent<engine::Text>();
    text->text = "abc";
    text->fontSize = 10;
    EXPECT_EQ(text->GetPreferredValues(), (Vector2{15, 12}));
    engine::TextMeasurer::Set(std::make_shared<Fixed>());
    EXPECT_EQ(text->preferredWidth(), 10);
    // Null brings the headless metric back, hence 12 again for size 10.
    engine::TextMeasurer::Set(nullptr);
    EXPECT_EQ(text->preferredHeight(), 12);
}

}  // namespace
