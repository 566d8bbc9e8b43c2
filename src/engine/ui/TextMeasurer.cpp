/*
 * Chooses the measurer in use and supplies the fixed-metric one, which strips markup and then
 * counts characters and lines. An installed measurer lives in the UI state; without one, Current
 * falls back to a static headless instance.
 */
#include "engine/ui/TextMeasurer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/ui/LayoutInput.h"
#include "engine/ui/UiState.h"

namespace engine {
namespace {
struct MeasurerState {
    std::shared_ptr<const TextMeasurer> current;
};

// A tag starts with a letter, '/' or '#' right after the '<' and ends at the next '>'.
bool IsTag(std::string_view inner) {
    // A second '<' inside means the first opened no tag: in "<x<b>" the first stays as text and
    // only "<b>" is removed, leaving "<x".
    if (inner.empty() || inner.find('<') != std::string_view::npos) return false;
    unsigned char first = static_cast<unsigned char>(inner[0]);
    return std::isalpha(first) || first == '/' || first == '#';
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}
}  // namespace

const TextMeasurer& TextMeasurer::Current() {
    static const HeadlessTextMeasurer headless;
    auto& s = detail::UiState<MeasurerState>();
    return s.current ? *s.current : headless;
}

void TextMeasurer::Set(std::shared_ptr<const TextMeasurer> measurer) {
    // Stored before the layout is told, so a measurement made in response already uses the new
    // measurer. The state's hold on the previous one ends here, so a reference from Current should
    // not be kept across this call.
    detail::UiState<MeasurerState>().current = std::move(measurer);
    // Every text may measure differently now.
    LayoutInputs::Changed();
}

std::string StripRichTextTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view inner = text.substr(i + 1, close - i - 1);
                if (IsTag(inner)) {
                    // Only the start is compared, so "<br/>" breaks the line as well.
                    if (StartsWithNoCase(inner, "br")) out += '\n';
                    if (StartsWithNoCase(inner, "sprite")) out += '*';
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

Vector2 HeadlessTextMeasurer::Measure(std::string_view text, float fontSize, bool richText) const {
    // Declared outside the branch because text becomes a view into it and is read until the end.
    std::string stripped;
    if (richText) {
        stripped = StripRichTextTags(text);
        text = stripped;
    }
    if (text.empty()) return {0, 0};
    int lines = 1;
    int widest = 0;
    int current = 0;
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        // Continuation bytes belong to the character before; bad UTF-8 still counts byte by byte.
        if ((c & 0xC0) != 0x80) widest = std::max(widest, ++current);
    }
    // At font size 10, "ab" above "cde" gives 3 * 10 * 0.5 = 15 wide and 2 * 10 * 1.2 = 24 high.
    return {static_cast<float>(widest) * fontSize * CHARACTER_WIDTH,
            static_cast<float>(lines) * fontSize * LINE_HEIGHT};
}

}  // namespace engine
