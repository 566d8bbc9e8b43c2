/*
 * Passes finger events to the touch input and lets one finger at a time drive the event system's
 * pointer. Press claims the pointer if it is free, Move and Release forward only for the finger
 * that holds it, and further fingers stay plain touches. For scripted taps, TapPoint searches an
 * object's screen rectangle for a point where a click would reach it.
 */
#include "engine/ui/Touchscreen.h"

#include "engine/ui/UiState.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {
namespace {

// Since -1 stands for none, touch ids have to be 0 or greater.
struct Fingers {
    // The touch that drives the event system's pointer, -1 when none.
    int pointerTouch = -1;
};

Fingers& State() { return detail::UiState<Fingers>(); }

}  // namespace

void Touchscreen::Press(int touchId, Vector2 screenPoint) {
    Input::BeginTouch(touchId, screenPoint);
    Fingers& s = State();
    if (s.pointerTouch >= 0) return;
    s.pointerTouch = touchId;
    EventSystem::PointerDown(screenPoint);
}

void Touchscreen::Move(int touchId, Vector2 screenPoint) {
    Input::MoveTouch(touchId, screenPoint);
    if (touchId == State().pointerTouch) EventSystem::PointerMove(screenPoint);
}

void Touchscreen::Release(int touchId, Vector2 screenPoint) {
    // Moved before it is ended, so the touch finishes at the release point.
    Input::MoveTouch(touchId, screenPoint);
    Input::EndTouch(touchId);
    Fingers& s = State();
    if (touchId != s.pointerTouch) return;
    // Freed before PointerUp, so a press made by a handler can claim the pointer. A second finger
    // still down does not inherit it; the next Press does.
    s.pointerTouch = -1;
    EventSystem::PointerUp(screenPoint);
}

void Touchscreen::Wheel(float notches) { Input::ScrollWheel(notches); }

std::optional<Rect> Touchscreen::ScreenRect(const GameObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    Canvas* canvas = Canvas::Of(object);
    const auto* rt = object.GetComponent<RectTransform>();
    if (!canvas || !rt) return std::nullopt;
    Canvas::RefreshAll();
    const Camera* camera = canvas->EventCamera();
    auto corners = rt->GetWorldCorners();
    Vector2 a = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    Vector2 b = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    // Taking minimum and maximum keeps the size from going negative when the projected corners
    // come out in swapped order.
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

std::optional<Vector2> Touchscreen::TapPoint(const GameObject& target) {
    std::optional<Rect> rect = ScreenRect(target);
    if (!rect || rect->width <= 0 || rect->height <= 0) return std::nullopt;
    // The middle first; where something covers it, the parts of the control still in sight.
    const Vector2 c = rect->center();
    // A quarter of the size is halfway from the centre to an edge: a control 200 wide is also
    // tried 50 to each side.
    const float dx = rect->width / 4;
    const float dy = rect->height / 4;
    for (Vector2 point : {c, Vector2{c.x, c.y - dy}, Vector2{c.x, c.y + dy}, Vector2{c.x - dx, c.y},
                          Vector2{c.x + dx, c.y}}) {
        if (point.x < 0 || point.y < 0 || point.x >= static_cast<float>(Screen::width()) ||
            point.y >= static_cast<float>(Screen::height())) {
            continue;
        }
        // The click goes to the target or to the control it belongs to (a root above it).
        RaycastResult hit = EventSystem::Raycast(point);
        const GameObject* receiver = EventSystem::GetEventHandler<PointerClickHandler>(hit.gameObject);
        // The walk goes upward only, so a click taken by a child of the target does not count.
        // With no receiver nothing matches, as o is never null inside the loop.
        for (const GameObject* o = &target; o; o = o->Parent()) {
            if (o == receiver) return point;
        }
    }
    return std::nullopt;
}

// While another finger holds the pointer, a tap reaches only the touch input and clicks nothing.
void Touchscreen::Tap(Vector2 screenPoint, int touchId) {
    Press(touchId, screenPoint);
    Release(touchId, screenPoint);
}

// No PointerUp is sent; the pointer is merely free for the next Press.
void Touchscreen::Reset() { State().pointerTouch = -1; }

}  // namespace engine
