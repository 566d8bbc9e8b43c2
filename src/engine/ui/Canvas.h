#pragma once

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/WeakRef.h"

namespace engine {

class RectTransform;
class Canvas;

// A canvas's distance in front of its render camera: reads as a float; a new value has the canvas
// place itself again in the next frame.
class PlaneDistance {
public:
    PlaneDistance(Canvas& owner, float initial) : value(initial), owner(owner) {}
    PlaneDistance(const PlaneDistance&) = delete;
    PlaneDistance& operator=(const PlaneDistance&) = delete;
    PlaneDistance& operator=(float v);
    operator float() const { return value; }

private:
    float value;
    Canvas& owner;
};

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root canvas in a screen-space mode sizes its rectangle to the screen (divided
// by its scaler's factor) and places itself: in overlay mode world units are screen pixels; with a render
// camera it sits in front of that camera so that it covers the camera's view (without a camera it behaves
// as an overlay, as in the engine). A world-space canvas is placed by its object like any other.
class Canvas final : public Component {
public:
    RenderMode renderMode() const { return mode; }
    void SetRenderMode(RenderMode value);
    // The render camera (screen-space camera mode) or the event camera (world space).
    Camera* worldCamera() const { return camera.get(); }
    void SetWorldCamera(Camera* value);
    // Higher orders draw, and take clicks, on top. A nested canvas uses its own only with overrideSorting.
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Distance in front of the render camera.
    PlaneDistance planeDistance{*this, 100};

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The order this canvas draws with: its own when root or overriding, else its parent canvas's.
    int EffectiveSortingOrder() const;
    // The scaler's factor for a root canvas, else the root's.
    float scaleFactor() const;
    // The camera through which screen points reach this canvas: null for an overlay.
    Camera* EventCamera() const;

    // Sizes and places a root canvas for the current screen, camera and scaler: at once when one of them
    // is set, and in the frame after anything it depends on moved (the screen, the hierarchy, the
    // render camera, the canvas's own placement).
    void Refresh();
    static void RefreshAll();
    // Enabled canvases in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();
    // Out of the frame loop until something it places from changes.
    bool Sleeping() const { return asleep; }
    // Every sleeping canvas checks again what it places from in its next frame hook (the screen changed).
    static void WakeAllAsleep();
    // The nearest enabled canvas at or above the object.
    static Canvas* Of(const GameObject& object);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    // What the last refresh worked from and left behind; while it all stays the same a refresh would
    // change nothing.
    struct Inputs {
        uint64_t hierarchy = 0;
        int screenWidth = 0;
        int screenHeight = 0;
        const Camera* render = nullptr;
        Vector3 cameraPosition{};
        float cameraUnitsPerPixel = 0;
        float planeDistance = 0;
        Vector3 parentPosition{};
        Vector3 parentScale{};
        Vector3 localPosition{};
        Vector3 localScale{};
        Vector2 pivot{};
        Vector2 sizeDelta{};
        bool operator==(const Inputs&) const = default;
    };
    friend class PlaneDistance;
    // The camera it is placed in front of: only in screen-space camera mode.
    Camera* RenderCamera() const { return mode == RenderMode::ScreenSpaceCamera ? camera.get() : nullptr; }
    Inputs CurrentInputs() const;
    // True when nothing it places from changed, so that nothing was done.
    bool RefreshIfChanged();
    // Called from its frame hooks when nothing changed: it leaves the frame loop until something it
    // places from changes. Marks that reach its transform or its render camera's, a size of its own
    // rectangle, the camera's zoom, the hierarchy, the screen and its own settings wake it.
    void SleepUntilChanged();
    void WakeFromSleep();
    static void OnWatchedTransform(const Transform& transform);
    bool WatchesTransform(const Transform& transform) const;
    [[gnu::noinline]] void RefreshChecked(const Camera* render);
    void Place();

    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    WeakRef<Camera> camera;
    Inputs lastInputs;
    // The transform change count the inputs were last found unchanged at: while neither this canvas's
    // stamp nor its render camera's passed it, only the inputs that are not transforms (hierarchy,
    // screen, zoom, plane, rectangle) are compared.
    uint64_t checkedStamp = 0;
    float checkedZoom = 0;
    uint64_t checkedScreen = ~uint64_t{0};
    bool refreshed = false;
    bool asleep = false;
    // The object's rect transform as found at that hierarchy version: looked up again only once the
    // hierarchy changed (a destroyed component changes it too).
    mutable const RectTransform* rectTransform = nullptr;
    mutable uint64_t rectTransformVersion = 0;
    mutable bool rectTransformFound = false;
};

}  // namespace engine
