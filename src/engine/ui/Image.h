#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite on a canvas, tinted by its colour; a filled image shows only fillAmount of it.
class Image : public Graphic, public LayoutSizeProvider {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    // Members below may sit in the field's tail padding.
    [[no_unique_address]] LayoutField<SpritePtr> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;

    Image() { LayoutInputs::Bind(this, sprite); }

    float fillAmount() const { return fill; }
    // Clamped to 0..1.
    void SetFillAmount(float value);
    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    float preferredWidth() const override { return sprite ? sprite->size.x : 0; }
    float preferredHeight() const override { return sprite ? sprite->size.y : 0; }

private:
    float fill = 1;
};

}  // namespace engine
