#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Vector2 screenPosition{};
    // The camera through which the hit canvas sees screen points (null for an overlay).
    const Camera* eventCamera = nullptr;
    bool isValid() const { return gameObject != nullptr; }
};

// One pointer's state as the handlers see it. The object pointers are valid during the call only.
struct PointerEventData {
    int button = 0;  // 0 the primary button or a touch
    Vector2 position{};
    Vector2 pressPosition{};
    Vector2 delta{};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    GameObject* pointerPress = nullptr;  // what took the press, and gets the click
    GameObject* pointerDrag = nullptr;   // what gets the drag events
    const Camera* pressEventCamera = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
};

namespace detail {
// Whether the component's class implements the handler: asked once per class, as a cast up every
// pressed object's parents at each press took a share of a played game.
template <class Handler>
bool IsHandler(const Component& c) {
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(c);
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, dynamic_cast<const Handler*>(&c) != nullptr).first;
    return it->second;
}
}  // namespace detail

// Handlers that components implement to take pointer events. An event goes to the nearest object, from the
// hit one up its parents, that has an active and enabled component with the handler; every such component
// of that object gets it.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// Routes one pointer (mouse or first finger) to the UI, as the engine's event system does. The front end
// and tests press, move and release it at screen points; the topmost ray-cast target under the point is hit:
// graphics with raycastTarget on enabled canvases, not under a canvas group that blocks ray casts; higher
// sorting orders first, overlays above camera canvases, later in the hierarchy above earlier.
// A press that moves farther than the drag threshold becomes a drag and is no click any more (unless the
// same object takes both). This does not feed Input: the front end gives both.
class EventSystem {
public:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10;

    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);

    // Every hit at the point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    static RaycastResult Raycast(Vector2 screenPoint);
    // While one is held, a hit test at the point of the last one gives that one's hit again, unless a
    // handler ran since: for a caller that changes nothing between its tests (looks, then taps there).
    // Held only across code that does not wait for a frame.
    class SameHits {
    public:
        SameHits();
        ~SameHits();
        SameHits(const SameHits&) = delete;
        SameHits& operator=(const SameHits&) = delete;
    };

    // Hit tests keep what they walked of each root canvas until something below it changes; after this
    // the next one walks every root again (tests hold the kept targets against a fresh walk).
    static void ForgetHitTargets();

    static void PointerDown(Vector2 screenPoint, int button = 0);
    static void PointerMove(Vector2 screenPoint);
    static void PointerUp(Vector2 screenPoint);
    // Press and release at one point.
    static void Click(Vector2 screenPoint);
    // Press at from, move in equal steps to to, release there.
    static void Drag(Vector2 from, Vector2 to, int steps = 4);

    static bool IsPointerDown();
    // Whether the pointer's last point is over a ray-cast target.
    static bool IsPointerOverGameObject();

    // The object at or above start that has an active and enabled handler of the kind.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* o = start; o; o = o->Parent()) {
            if (HasHandler<Handler>(*o)) return o;
        }
        return nullptr;
    }

private:
    template <class Handler>
    static bool HasHandler(const GameObject& object) {
        for (auto& c : object.Components()) {
            if (c->isActiveAndEnabled() && detail::IsHandler<Handler>(*c)) return true;
        }
        return false;
    }
};

}  // namespace engine
