/*
 * Turns a scene object into a point on a widget's canvas and remembers the positions that point
 * came from. Locate joins the object's bounds, projects their centre to the screen and rescales it
 * to canvas units. A widget asks NeedsPlacement, places itself and then calls Record; without that
 * last call it would place itself again every frame.
 */
#include "onboarding/views/FocusPlacement.h"

#include <vector>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Physics2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Screen.h"

namespace game {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

Rect FocusPlacement::WorldBounds(const engine::GameObject& object, bool& hasBounds) {
    hasBounds = false;
    Rect bounds;
    // The first rectangle is taken as it is, since a union with the default one could pull the
    // bounds towards the origin.
    auto add = [&](const Rect& r) {
        bounds = hasBounds ? bounds.Union(r) : r;
        hasBounds = true;
    };
    std::vector<engine::Collider2D*> colliders;
    object.GetComponentsInChildren(colliders);
    for (auto* c : colliders) {
        if (c->enabled()) add(c->WorldBounds());
    }
    std::vector<engine::Renderer*> renderers;
    object.GetComponentsInChildren(renderers);
    for (auto* r : renderers) {
        if (r->enabled()) add(r->bounds());
    }
    if (!hasBounds) {
        Vector3 p = object.transform().Position();
        bounds = Rect{p.x, p.y, 0, 0};
    }
    return bounds;
}

FocusPlacement::Spot FocusPlacement::Locate(const engine::GameObject& object, const engine::GameObject& widget) {
    bool hasBounds = false;
    Rect bounds = WorldBounds(object, hasBounds);
    Vector2 c = bounds.center();
    Vector3 centre{c.x, c.y, object.transform().Position().z};

    const engine::Camera* camera = engine::Camera::main();
    // Objects on a world-space canvas keep the main camera, as they are drawn in the world like
    // the rest.
    if (engine::Canvas* own = engine::Canvas::Of(object)) {
        engine::Canvas* root = own->rootCanvas();
        if (root && root->renderMode() != engine::RenderMode::WorldSpace) camera = root->EventCamera();
    }
    Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, centre);

    Vector2 canvasSize{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    if (engine::Canvas* canvas = engine::Canvas::Of(widget)) {
        if (engine::Canvas* root = canvas->rootCanvas()) {
            canvasSize = engine::RectTransform::Of(root->gameObject()).size();
        }
    }
    float sw = static_cast<float>(engine::Screen::width());
    float sh = static_cast<float>(engine::Screen::height());
    // Screen pixels become canvas units by proportion: x = 250 on a screen 1000 pixels wide gives
    // 500 on a canvas 2000 units wide.
    return Spot{{canvasSize.x * screen.x / sw, canvasSize.y * screen.y / sh},
                hasBounds ? bounds.size() : Vector2{0, 0}};
}

Vector3 FocusPlacement::CameraPosition() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform().Position() : Vector3{};
}

bool FocusPlacement::NeedsPlacement(const engine::GameObject* object) const {
    if (!object) return false;
    // The address alone does not identify an object, because a new one can reuse the memory of a
    // destroyed one; the weak reference tells them apart.
    if (object != lastRaw || lastTarget.get() != object) return true;
    Vector3 p = object->transform().Position();
    Vector3 cam = CameraPosition();
    return !(p == targetPosition && cam == cameraPosition);
}

void FocusPlacement::Record(const engine::GameObject* object) {
    lastRaw = object;
    lastTarget = const_cast<engine::GameObject*>(object);
    if (object) targetPosition = object->transform().Position();
    cameraPosition = CameraPosition();
}

}  // namespace game
