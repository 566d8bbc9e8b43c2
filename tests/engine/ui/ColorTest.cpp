/*
 * Pins down how colour text is parsed, what a failed parse leaves behind, and the conversions
 * between float colours, bytes and packed RGBA with red in the highest byte.
 */
#include <gtest/gtest.h>

#include "engine/ui/Color.h"

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

TEST(ColorTest, ParsesHtmlColours) {
    struct Case {
        const char* text;
        uint32_t rgba;
    };
    // A single hex digit is doubled, so #F078 becomes FF 00 77 88, and text without alpha gets FF.
    const Case cases[] = {
        {"#FF0700", 0xFF0700FF}, {"#ff070080", 0xFF070080}, {"#F07", 0xFF0077FF},
        {"#F078", 0xFF007788},   {"red", 0xFF0000FF},       {"White", 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed.ToColor32().ToRgba(), c.rgba) << c.text;
    }
}

TEST(ColorTest, BadHtmlTextLeavesTheColourAlone) {
    for (const char* text : {"", "#", "#12", "#12345", "#1234567890", "#GG0000", "FF0000", "nocolour"}) {
        Color kept = Color::Blue();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, kept)) << text;
        EXPECT_EQ(kept, Color::Blue()) << text;
    }
}

TEST(ColorTest, BytesRoundAndSaturate) {
    // Channels are clamped to 0..1, scaled and rounded: 0.5 * 255 = 127.5 gives 128, and 0.2 * 255
    // gives 51.
    EXPECT_EQ((Color{0.5f, 1.5f, -1, 0.2f}.ToColor32()), (Color32{128, 255, 0, 51}));
    EXPECT_EQ((Color{std::numeric_limits<float>::quiet_NaN(), 0, 0, 1}.ToColor32().r), 0);
    EXPECT_EQ(Color32::FromRgba(0x11223344).ToRgba(), 0x11223344u);
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color32{255, 7, 0, 128}.ToColor()), "FF070080");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color{0, 0, 0, 0.6f}), "000000");
}
