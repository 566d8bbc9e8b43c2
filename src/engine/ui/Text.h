#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

// A text element, on a canvas or (worldSpace) in the world. Its preferred size comes from the current
// TextMeasurer.
class Text : public Graphic, public LayoutSizeProvider {
public:
    enum class Alignment { Left, Center, Right };

    // Members below may sit in the field's tail padding.
    [[no_unique_address]] LayoutString text;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    LayoutField<float> fontSize = 36;
    LayoutField<bool> richText = true;
    bool worldSpace = false;
    Alignment alignment = Alignment::Left;

    Text() { LayoutInputs::Bind(this, text, fontSize, richText); }

    // The size the text needs, as drawn.
    Vector2 GetPreferredValues() const;
    Vector2 GetPreferredValues(std::string_view other) const;
    float preferredWidth() const override { return GetPreferredValues().x; }
    float preferredHeight() const override { return GetPreferredValues().y; }
};

}  // namespace engine
