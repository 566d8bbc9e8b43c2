/*
 * Checks the two stages that turn a string into drawable lines: ParseRichText splits it into
 * coloured spans, and LayOutText breaks those spans into lines of a given width. A fixed-width
 * measuring function replaces real fonts, so that expected breaks and positions can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/TextLayout.h"

namespace {

using desktop::LayOutText;
using desktop::ParseRichText;
using engine::Color;

// Ten pixels a character (bytes of UTF-8 after the first count nothing).
float Measure(std::string_view s) {
    float w = 0;
    for (unsigned char c : s) {
        // UTF-8 continuation bytes have 10 as their top bits. In "\xC3\xA4" the first byte counts
        // and the second does not, so the letter is 10 wide.
        if ((c & 0xC0) != 0x80) w += 10;
    }
    return w;
}

// Joins the spans of each line again, so a test can compare the line breaks without regard to
// colour.
std::vector<std::string> Lines(const desktop::TextBlock& block) {
    std::vector<std::string> out;
    for (const auto& line : block.lines) {
        std::string text;
        for (const auto& span : line.spans) text += span.text;
        out.push_back(text);
    }
    return out;
}

TEST(TextLayoutTest, ColourTagsNestAndFadeWithTheText) {
    const Color base{1, 1, 1, 0.5f};
    // Closing the inner tag returns to red for "d", not to the base colour. Everything after the
    // outer closing shares the base colour and so forms one span: the bold tags vanish, the break
    // becomes a newline and the sprite an asterisk. The base alpha of 0.5 carries over to the
    // tagged colours.
    auto spans = ParseRichText("a<color=#FF0000>b<#00FF00>c</color>d</color>e<b>f</b><br>g<sprite=3>", base, true);
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].text, "a");
    EXPECT_EQ(spans[0].color, base);
    EXPECT_EQ(spans[1].text, "b");
    EXPECT_EQ(spans[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(spans[2].text, "c");
    EXPECT_EQ(spans[2].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(spans[3].text, "d");
    EXPECT_EQ(spans[3].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(spans[4].text, "ef\ng*");
    EXPECT_EQ(spans[4].color, base);
    // Unknown colours keep the one before; unbalanced closings and a text that is not a tag stay harmless.
    spans = ParseRichText("<color=nonsense>x</color></color>1 < 2 <3", Color::White(), true);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "x1 < 2 <3");
    // Without rich text the tags are text.
    spans = ParseRichText("<b>x</b>", Color::White(), false);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "<b>x</b>");
}

TEST(TextLayoutTest, LinesBreakAtSpacesAndLongWordsAtCharacters) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // Width 0 turns wrapping off. At 75, "one two" takes 70 and the next word would make it 130,
    // so the line breaks and the space there is dropped; at 130 the text fits exactly.
    const std::vector<Case> cases{
        {"one two three", 0, {"one two three"}},
        {"one two three", 75, {"one two", "three"}},
        {"one two three", 130, {"one two three"}},
        {"one\ntwo", 200, {"one", "two"}},
        {"abcdefgh ij", 30, {"abc", "def", "gh", "ij"}},
        {"\xC3\xA4\xC3\xA4\xC3\xA4", 20, {"\xC3\xA4\xC3\xA4", "\xC3\xA4"}},
        {"x", 5, {"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto block = LayOutText(ParseRichText(c.text, Color::White(), false), c.width, Measure);
        EXPECT_EQ(Lines(block), c.lines);
        // A line holds at least one character even when that is wider than the limit, as with "x"
        // at width 5, so the bound is checked only from one character's width up.
        if (c.width >= 10) {
            for (const auto& line : block.lines) EXPECT_LE(line.width, c.width);
        }
    }
}

TEST(TextLayoutTest, ColouredSpansKeepTheirPlacesAcrossLines) {
    // "ab cd" takes 50 of 55 and " ef" would make it 80, so the break falls inside the red span.
    // "cd" starts at 30, after "ab" and a space, and "ef" is still red on the next line.
    const auto block = LayOutText(ParseRichText("ab <color=red>cd ef</color> gh", Color::White(), true), 55, Measure);
    ASSERT_EQ(Lines(block), (std::vector<std::string>{"ab cd", "ef gh"}));
    ASSERT_EQ(block.lines[0].spans.size(), 2u);
    EXPECT_EQ(block.lines[0].spans[1].text, "cd");
    EXPECT_FLOAT_EQ(block.lines[0].spans[1].x, 30);
    EXPECT_EQ(block.lines[0].spans[1].color, Color::Red());
    ASSERT_EQ(block.lines[1].spans.size(), 2u);
    EXPECT_EQ(block.lines[1].spans[0].color, Color::Red());
    EXPECT_EQ(block.lines[1].spans[1].text, " gh");
    EXPECT_FLOAT_EQ(block.width, 50);
}

}  // namespace
