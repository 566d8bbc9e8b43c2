#include "engine/ui/Canvas.h"

#include <algorithm>
#include <limits>

#include "engine/SceneManager.h"

#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiState.h"

namespace engine {
namespace {
struct Canvases {
    std::vector<Canvas*> enabled;
    // Out of the frame loop until something they place from changes.
    std::vector<Canvas*> asleep;
};
std::vector<Canvas*>& EnabledList() {
    return detail::UiState<Canvases>().enabled;
}

float SafeRatio(float a, float b) {
    return b == 0 ? a : a / b;
}
}  // namespace

void Canvas::Awake() {
    RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
    EnabledList().push_back(this);
    Refresh();
}

void Canvas::OnDisable() {
    WakeFromSleep();
    auto& list = EnabledList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<Canvas*>& Canvas::Enabled() {
    return EnabledList();
}

void Canvas::RefreshAll() {
    // A world-space canvas is placed by its object; any other is placed again only when something it
    // is placed from changed, as its frame check would: from the same inputs it would land where it is.
    // Hit tests call this each time: the list is read in place, by index, as placing changes no switch.
    const auto& list = EnabledList();
    for (size_t i = 0; i < list.size(); ++i) {
        Canvas* c = list[i];
        if (c->mode != RenderMode::WorldSpace) c->RefreshIfChanged();
    }
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    GameObject* parent = gameObject().Parent();
    return !parent || !Of(*parent);
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject().Parent(); p; p = p->Parent()) {
        if (auto* c = p->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    }
    return root;
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return Of(*gameObject().Parent())->EffectiveSortingOrder();
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return Of(*gameObject().Parent())->scaleFactor();
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler && scaler->isActiveAndEnabled() ? scaler->CurrentScaleFactor() : 1.0f;
}

void Canvas::SetRenderMode(RenderMode value) {
    WakeFromSleep();
    mode = value;
    // A world-space canvas is placed by its object: nothing to check each frame.
    SetFrameHooksIdle(mode == RenderMode::WorldSpace);
    Refresh();
}

void Canvas::SetWorldCamera(Camera* value) {
    WakeFromSleep();
    camera = value;
    Refresh();
}

Camera* Canvas::EventCamera() const {
    switch (mode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return camera.get();
        case RenderMode::WorldSpace:
            return camera ? camera.get() : Camera::main();
    }
    return nullptr;
}

void Canvas::Refresh() {
    Place();
    lastInputs = CurrentInputs();
    // The zoom of the camera just recorded: a new camera's must not be compared with the old one's.
    checkedZoom = lastInputs.render ? lastInputs.render->orthographicSize() : 0;
    refreshed = true;
}

// Inline in both frame hooks: most frames nothing of this canvas moved, and then the inputs that are
// not placements are enough to tell. Its own stamp covers its local values and every parent; the
// render camera's covers the camera.
inline bool Canvas::RefreshIfChanged() {
    const Camera* render = RenderCamera();
    if (refreshed && gameObject().transform().ChangeStamp() <= checkedStamp &&
        (!render || (render->gameObject().transform().ChangeStamp() <= checkedStamp &&
                     render->orthographicSize() == checkedZoom)) &&
        render == lastInputs.render && planeDistance == lastInputs.planeDistance && rectTransformFound &&
        rectTransformVersion == lastInputs.hierarchy && GameObject::HierarchyVersion() == lastInputs.hierarchy &&
        Screen::SizeChanges() == checkedScreen &&
        (!rectTransform ||
         (rectTransform->pivot() == lastInputs.pivot && rectTransform->sizeDelta() == lastInputs.sizeDelta))) {
        return true;
    }
    RefreshChecked(render);
    return false;
}

void Canvas::RefreshChecked(const Camera* render) {
    // The inputs read the parent's and the camera's placements: nothing above either stays marked, so
    // the next change there walks down to the stamps compared.
    if (!refreshed || CurrentInputs() != lastInputs) Refresh();
    checkedStamp = Transform::ChangeCount();
    checkedZoom = render ? render->orthographicSize() : 0;
    checkedScreen = Screen::SizeChanges();
}

void Canvas::Update() {
    if (RefreshIfChanged()) SleepUntilChanged();
}

void Canvas::LateUpdate() {
    if (RefreshIfChanged()) SleepUntilChanged();
}

PlaneDistance& PlaneDistance::operator=(float v) {
    if (v == value) return *this;
    value = v;
    owner.WakeFromSleep();
    return *this;
}

bool Canvas::WatchesTransform(const Transform& t) const {
    if (&transform() == &t) return true;
    const Camera* render = RenderCamera();
    return render && &render->transform() == &t;
}

void Canvas::SleepUntilChanged() {
    auto* scenes = SceneManager::CurrentOrNull();
    if (asleep || !scenes || !scenes->Sleep(this, std::numeric_limits<double>::infinity(),
                                            std::numeric_limits<int64_t>::max())) {
        return;
    }
    asleep = true;
    detail::UiState<Canvases>().asleep.push_back(this);
    Transform::SetWatchHook(&Canvas::OnWatchedTransform);
    GameObject::SetHierarchyHook(&Canvas::WakeAllAsleep);
    transform().SetWatched(true);
    if (Camera* render = RenderCamera()) render->transform().SetWatched(true);
}

void Canvas::WakeFromSleep() {
    if (!asleep) return;
    asleep = false;
    auto& list = detail::UiState<Canvases>().asleep;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // A transform stays watched while another sleeper places from it.
    auto unwatch = [&list](Transform& t) {
        t.SetWatched(std::any_of(list.begin(), list.end(), [&t](const Canvas* c) { return c->WatchesTransform(t); }));
    };
    unwatch(transform());
    if (Camera* render = RenderCamera()) unwatch(render->transform());
    if (auto* scenes = SceneManager::CurrentOrNull(); scenes && Asleep()) scenes->Wake(this);
}

void Canvas::WakeAllAsleep() {
    auto& list = detail::UiState<Canvases>().asleep;
    while (!list.empty()) list.back()->WakeFromSleep();
}

void Canvas::OnWatchedTransform(const Transform& t) {
    auto& list = detail::UiState<Canvases>().asleep;
    for (size_t i = list.size(); i-- > 0;) {
        if (i < list.size() && list[i]->WatchesTransform(t)) list[i]->WakeFromSleep();
    }
}

Canvas::Inputs Canvas::CurrentInputs() const {
    Inputs in;
    in.hierarchy = GameObject::HierarchyVersion();
    in.screenWidth = Screen::width();
    in.screenHeight = Screen::height();
    if (Camera* render = RenderCamera()) {
        in.render = render;
        in.cameraPosition = render->transform().Position();
        in.cameraUnitsPerPixel = render->WorldUnitsPerPixel();
    }
    in.planeDistance = planeDistance;
    if (GameObject* parent = gameObject().Parent()) {
        parent->transform().Placement(in.parentPosition, in.parentScale);
    }
    in.localPosition = transform().localPosition;
    in.localScale = transform().localScale;
    if (!rectTransformFound || rectTransformVersion != in.hierarchy) {
        rectTransform = gameObject().GetComponent<RectTransform>();
        rectTransformVersion = in.hierarchy;
        rectTransformFound = true;
    }
    if (const RectTransform* rt = rectTransform) {
        in.pivot = rt->pivot();
        in.sizeDelta = rt->sizeDelta();
    }
    return in;
}

void Canvas::Place() {
    if (mode == RenderMode::WorldSpace || !isActiveAndEnabled() || !isRootCanvas()) return;
    float factor = scaleFactor();
    float width = static_cast<float>(Screen::width());
    float height = static_cast<float>(Screen::height());
    RectTransform& rt = RectTransform::Of(gameObject());
    // Only on change: a new size walks the whole tree below.
    if (rt.pivot() != Vector2{0.5f, 0.5f}) rt.SetPivot({0.5f, 0.5f});
    Vector2 size{width / factor, height / factor};
    if (rt.sizeDelta() != size) rt.SetSizeDelta(size);

    Vector3 position{width / 2, height / 2, 0};
    float worldScale = factor;
    Camera* render = RenderCamera();
    if (render) {
        Vector3 c = render->transform().Position();
        position = {c.x, c.y, c.z + planeDistance};
        worldScale = factor * render->WorldUnitsPerPixel();
    }
    transform().SetPosition(position);
    GameObject* parent = gameObject().Parent();
    Vector3 parentScale = parent ? parent->transform().LossyScale() : Vector3::One();
    transform().localScale = {SafeRatio(worldScale, parentScale.x), SafeRatio(worldScale, parentScale.y),
                              SafeRatio(worldScale, parentScale.z)};
    rt.Sync();
}

}  // namespace engine
