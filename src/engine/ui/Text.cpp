/*
 * Measures a string with this element's font size and markup setting, through whichever measurer
 * is current.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextMeasurer.h"

namespace engine {

Vector2 Text::GetPreferredValues() const {
    return GetPreferredValues(text);
}

Vector2 Text::GetPreferredValues(std::string_view other) const {
    return TextMeasurer::Current().Measure(other, fontSize, richText);
}

}  // namespace engine
