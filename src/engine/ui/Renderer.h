#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Something drawn in the world. Each frame the cameras decide which renderers they see; a change is told
// to the VisibilityListener components of the renderer's object. A renderer starts unseen and is unseen
// while disabled.
class Renderer : public Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    // Whether a camera sees it: as of the last check for a renderer whose object has a visibility
    // listener, else as of now.
    bool isVisible() const;
    // Tells the object's listeners on a change; tests and the front end may call it directly.
    void SetVisible(bool value);
    // Where the renderer draws, in world units.
    virtual Rect bounds() const;

    // Checks every enabled renderer that has a listener against every enabled camera, once per frame (the
    // cameras call it).
    static void UpdateAllVisibility();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool visible = false;
};

// A sprite in the world: one world unit per pixelsPerUnit pixels, centred on the object.
class SpriteRenderer : public Renderer {
public:
    enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    MaskInteraction maskInteraction = MaskInteraction::None;

    Rect bounds() const override;
};

// Adds delta to the sorting order of every renderer at and below the object (inactive ones too unless
// told otherwise), keeping their order among each other.
void ShiftSortingOrders(GameObject& root, int delta, bool includeInactive = true);

}  // namespace engine
