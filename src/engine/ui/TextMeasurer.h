#pragma once

#include <memory>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// Measures how large a text is drawn. The headless one serves tests and the headless runner; the desktop
// front end installs one that asks its font.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width and height in the units of the font size. With richText, markup tags take no room.
    virtual Vector2 Measure(std::string_view text, float fontSize, bool richText) const = 0;

    static const TextMeasurer& Current();
    // Null restores the headless measurer.
    static void Set(std::shared_ptr<const TextMeasurer> measurer);
};

// A fixed metric: each character (UTF-8 code point) is half the font size wide, each line 1.2 font sizes
// high; the widest line gives the width. An empty text has no size.
class HeadlessTextMeasurer : public TextMeasurer {
public:
    static constexpr float CHARACTER_WIDTH = 0.5f;
    static constexpr float LINE_HEIGHT = 1.2f;

    Vector2 Measure(std::string_view text, float fontSize, bool richText) const override;
};

// The visible text of rich text: tags such as <color=#FF0000> or </b> removed, <br> as a line break,
// each <sprite ...> as one character. A '<' that starts no tag stays.
std::string StripRichTextTags(std::string_view text);

}  // namespace engine
