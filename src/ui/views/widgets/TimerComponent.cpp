/*
 * Shows a number as separate digit cells, filled from the right, and writes the two unit labels
 * beside them. SetTime stores the value and redraws the cells, and Awake calls it once with the
 * stored time, so the cells are consistent before a caller sets anything.
 */
#include "ui/views/widgets/TimerComponent.h"

#include <algorithm>
#include <cstdint>

namespace game {

void TimerComponent::SetTime(int t) {
    time = t;
    std::string s = std::to_string(t);
    if (s.size() < static_cast<size_t>(MIN_DIGITS))
        s.insert(0, static_cast<size_t>(MIN_DIGITS) - s.size(), '0');
    const size_t cells = std::max(characterContainer.size(), characterText.size());
    int64_t power = 1;  // 10^i, stops growing once it passed every int
    for (size_t i = 0; i < cells; ++i) {
        // More cells than characters: the extra cells show a dimmed 0.
        const char digit = i < s.size() ? s[s.size() - 1 - i] : '0';
        // A cell is bright once the value reaches its power of ten. With t = 75, powers 1 and 10
        // pass and 100 does not, giving a dimmed 0, a dimmed 0, 7, 5.
        const bool bright = power <= t;
        const uint8_t alpha = bright ? BRIGHT_ALPHA : DIMMED_ALPHA;
        if (i < characterContainer.size()) {
            if (engine::Image* cell = characterContainer[i].get()) {
                cell->color = engine::Color32{255, 255, 255, alpha}.ToColor();
            }
        }
        if (i < characterText.size()) {
            if (GenericText* text = characterText[i].get()) {
                text->SetText(std::string(1, digit));
                text->SetColor(engine::Color32{DIGIT_GREY, DIGIT_GREY, DIGIT_GREY, alpha});
            }
        }
        if (power <= INT32_MAX) power *= 10;
    }
}

void TimerComponent::SetUnits(const std::optional<std::vector<std::string>>& units) {
    const bool complete = units && units->size() >= 2;
    for (size_t i = 0; i < unitTexts.size() && i < 2; ++i) {
        if (GenericText* label = unitTexts[i].get()) label->SetText(complete ? (*units)[i] : std::string());
    }
}

}  // namespace game
