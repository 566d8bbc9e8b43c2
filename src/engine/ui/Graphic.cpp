/*
 * Finds a graphic's rectangle, canvas and canvas group alpha from its object at each call; the
 * graphic itself stores none of them, so its drawn colour follows the groups above as they are
 * now.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

Color Graphic::DrawnColor() const {
    return color.WithAlpha(color.a * CanvasGroup::Alpha(gameObject()));
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

}  // namespace engine
