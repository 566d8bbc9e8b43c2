#include "engine/ui/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiState.h"

namespace engine {
namespace {
struct Renderers {
    std::vector<Renderer*> enabled;
    // Moves on with every change of the enabled list.
    uint64_t enabledVersion = 0;
    // The enabled renderers whose objects have a visibility listener, in the order they were enabled,
    // and the versions they were picked at.
    std::vector<Renderer*> listened;
    uint64_t listenedEnabledVersion = ~uint64_t{0};
    uint64_t listenedListenerVersion = ~uint64_t{0};
    uint64_t listBuilds = 0;
    int64_t checkedFrame = -1;
    // What the last check started from: while none of it moved, every renderer would come out as it is.
    std::vector<Rect> views;
    uint64_t checkedTransformChanges = ~uint64_t{0};
    uint64_t checkedInputChanges = ~uint64_t{0};
    // Bounds fields set and visibility set from outside the check.
    uint64_t inputChanges = 0;
    bool checkEveryRenderer = false;
};
Renderers& State() {
    return detail::UiState<Renderers>();
}
}  // namespace

void Renderer::OnEnable() {
    State().enabled.push_back(this);
    ++State().enabledVersion;
}

void Renderer::OnDisable() {
    auto& list = State().enabled;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    ++State().enabledVersion;
    SetVisible(false);
}

bool Renderer::isVisible() const {
    if (gameObject().HasVisibilityListener()) return visible;
    // Nobody hears of this one's changes, so it is not followed each frame: seen is worked out now.
    if (!isActiveAndEnabled()) return false;
    const Rect b = bounds();
    for (Camera* c : Camera::Enabled()) {
        if (c->ViewRect().Overlaps(b)) return true;
    }
    return false;
}

void Renderer::SetVisible(bool value) {
    if (visible == value) return;
    // The check would not set it back unless told.
    boundsStale = true;
    ++State().inputChanges;
    ApplyVisible(value);
}

void Renderer::BoundsChanged() {
    boundsStale = true;
    ++State().inputChanges;
}

void Renderer::CheckEveryRendererEachFrame(bool value) {
    State().checkEveryRenderer = value;
}

void Renderer::ApplyVisible(bool value) {
    if (visible == value) return;
    visible = value;
    auto components = gameObject().Components();
    for (auto& c : components) {
        if (c->IsDestroyed()) continue;
        auto* listener = dynamic_cast<VisibilityListener*>(c.get());
        if (!listener) continue;
        try {
            value ? listener->OnBecameVisible() : listener->OnBecameInvisible();
        } catch (const std::exception& e) {
            Log::Error("Exception in " + std::string(value ? "OnBecameVisible" : "OnBecameInvisible") +
                       " of '" + gameObject().name() + "': " + e.what());
        }
    }
}

Rect Renderer::bounds() const {
    Vector3 p = transform().Position();
    return {p.x, p.y, 0, 0};
}

void Renderer::UpdateAllVisibility() {
    auto& s = State();
    MainLoop* loop = MainLoop::CurrentOrNull();
    int64_t frame = loop ? loop->FrameCount() : -1;
    if (loop && frame == s.checkedFrame) return;
    s.checkedFrame = frame;

    // Scratch lists kept between frames, so that a steady frame does not allocate; a visibility
    // callback that asks again while they are in use is ignored.
    static std::vector<Rect> views;
    static std::vector<std::weak_ptr<Component>> alive;
    static bool busy = false;
    if (busy) return;
    busy = true;
    struct Release {
        ~Release() { busy = false; }
    } release;
    views.clear();
    for (Camera* c : Camera::Enabled()) views.push_back(c->ViewRect());
    // Only renderers someone listens to: for the others a change would tell nobody.
    bool listChanged = false;
    if (s.listenedEnabledVersion != s.enabledVersion ||
        s.listenedListenerVersion != GameObject::VisibilityListenerVersion()) {
        listChanged = true;
        s.listened.clear();
        const uint64_t build = ++s.listBuilds;
        for (Renderer* r : s.enabled) {
            if (!r->gameObject().HasVisibilityListener()) continue;
            // Not checked last time: its visibility may be out of date for any reason.
            if (r->checkedListBuild != build - 1) r->boundsStale = true;
            r->checkedListBuild = build;
            s.listened.push_back(r);
        }
        s.listenedEnabledVersion = s.enabledVersion;
        s.listenedListenerVersion = GameObject::VisibilityListenerVersion();
    }
    const bool viewsChanged = views != s.views;
    const uint64_t transformChanges = Transform::ChangeCount();
    if (!listChanged && !viewsChanged && !s.checkEveryRenderer &&
        transformChanges == s.checkedTransformChanges && s.inputChanges == s.checkedInputChanges) {
        return;
    }
    // Taken before the listeners run: what they change is looked at again next frame.
    s.checkedTransformChanges = transformChanges;
    s.checkedInputChanges = s.inputChanges;
    const bool checkAll = viewsChanged || s.checkEveryRenderer;
    if (viewsChanged) s.views.assign(views.begin(), views.end());
    // The list is only rebuilt before the loop, and a check inside it is refused: it holds still while
    // the listeners run. Only a change of visibility calls listeners, which may destroy renderers: the
    // ones after the first change are guarded from there on, and a frame without change takes no
    // references.
    const std::vector<Renderer*>& renderers = s.listened;
    alive.clear();
    const size_t count = renderers.size();
    size_t guardedFrom = count;
    for (size_t i = 0; i < count; ++i) {
        if (i >= guardedFrom && alive[i - guardedFrom].expired()) continue;
        Renderer* r = renderers[i];
        if (!checkAll && !r->boundsStale && r->transform().ChangeStamp() <= r->boundsCheckedAt) continue;
        if (!r->isActiveAndEnabled()) continue;
        r->boundsStale = false;
        r->boundsCheckedAt = Transform::ChangeCount();
        Rect b = r->bounds();
        bool seen = false;
        for (const Rect& v : views) seen = seen || v.Overlaps(b);
        if (seen != r->visible && guardedFrom == count) {
            guardedFrom = i + 1;
            for (size_t j = guardedFrom; j < count; ++j) alive.push_back(renderers[j]->weak_from_this());
        }
        r->ApplyVisible(seen);
    }
    alive.clear();
}

Rect SpriteRenderer::bounds() const {
    Vector3 p;
    Vector3 s;
    transform().Placement(p, s);
    if (!sprite || sprite->pixelsPerUnit <= 0) return {p.x, p.y, 0, 0};
    float w = std::fabs(sprite->size.x / sprite->pixelsPerUnit * s.x);
    float h = std::fabs(sprite->size.y / sprite->pixelsPerUnit * s.y);
    return {p.x - w / 2, p.y - h / 2, w, h};
}

void ShiftSortingOrders(GameObject& root, int delta, bool includeInactive) {
    std::vector<Renderer*> renderers;
    root.GetComponentsInChildren(renderers, includeInactive);
    for (Renderer* r : renderers) r->sortingOrder += delta;
}

}  // namespace engine
