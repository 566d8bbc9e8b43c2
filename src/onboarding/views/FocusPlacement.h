#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WeakRef.h"

namespace game {

// Where a focus widget sits over a scene object, and what it last placed itself from, so the
// per-frame placement is a comparison of two positions while nothing moves.
class FocusPlacement {
public:
    struct Spot {
        engine::Vector2 canvasPoint;  // in the widget's canvas units, from its lower-left corner
        engine::Vector2 worldSize;    // of the union of the object's bounds; zero without any
    };

    // The centre of the union of the world bounds of every collider and renderer on the object and
    // below it (its position when it has none), and that union's size.
    static engine::Rect WorldBounds(const engine::GameObject& object, bool& hasBounds);
    // The object's centre on the widget's canvas: through the main camera for world objects, through
    // their own canvas for objects of a screen-space canvas.
    static Spot Locate(const engine::GameObject& object, const engine::GameObject& widget);

    // False when object and camera stand where they stood at the last placement over the same object.
    bool NeedsPlacement(const engine::GameObject* object) const;
    void Record(const engine::GameObject* object);

private:
    static engine::Vector3 CameraPosition();

    engine::WeakRef<engine::GameObject> lastTarget;
    const engine::GameObject* lastRaw = nullptr;
    engine::Vector3 targetPosition{};
    engine::Vector3 cameraPosition{};
};

}  // namespace game
