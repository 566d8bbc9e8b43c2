#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace desktop {

// A piece of text in one colour, as it is painted.
struct TextSpan {
    std::string text;
    engine::Color color;
};

// Rich text split into spans: <color=#RRGGBB[AA]> or <color=name>, <#RRGGBB> and </color> change the
// colour (nested, each closing tag returns to the one before), <br> breaks the line, <sprite...> shows
// as '*', every other tag (<b>, <size=..>, ...) is dropped. The colour's alpha is multiplied by base's.
std::vector<TextSpan> ParseRichText(std::string_view text, engine::Color base, bool rich);

// A span placed on its line: x from the text's left edge, in pixels.
struct PlacedSpan {
    std::string text;
    engine::Color color;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<PlacedSpan> spans;
    float width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;  // the widest line
};

// Width of a piece of text in pixels.
using MeasureText = std::function<float(std::string_view)>;

// The spans in lines no wider than maxWidth (0 or less: no wrapping): breaks at spaces, a word longer
// than a line at characters; line breaks in the text always break. Each line's spaces at its ends go.
TextBlock LayOutText(const std::vector<TextSpan>& spans, float maxWidth, const MeasureText& measure);

}  // namespace desktop
