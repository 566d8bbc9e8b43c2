#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;
class Canvas;

// Something drawn on a canvas (images, texts), with a colour, which can take pointer clicks.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether clicks stop at this graphic.
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    Canvas* canvas() const;
    // The colour as drawn: its alpha times the alphas of the canvas groups above.
    Color DrawnColor() const;
    // Whether a click at the screen point lands on this graphic.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

protected:
    void Awake() override;
};

}  // namespace engine
