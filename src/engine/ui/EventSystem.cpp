#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiState.h"

namespace engine {
namespace {

struct PointerState {
    float threshold = EventSystem::DEFAULT_DRAG_THRESHOLD;
    bool down = false;
    bool hasPosition = false;
    Vector2 lastPosition{};
    PointerEventData data;
    std::weak_ptr<GameObject> press;
    std::weak_ptr<GameObject> drag;
    // The last hit test's answer while SameHits are held.
    int sameHitsHeld = 0;
    bool lastHitKept = false;
    Vector2 lastHitPoint{};
    RaycastResult lastHit;
};
PointerState& State() {
    return detail::UiState<PointerState>();
}

GameObject* Alive(const std::weak_ptr<GameObject>& weak) {
    auto o = weak.lock();
    return o && !o->IsDestroyed() ? o.get() : nullptr;
}
std::weak_ptr<GameObject> Weak(GameObject* o) {
    return o ? o->weak_from_this() : std::weak_ptr<GameObject>();
}

// Calls the handler on every active and enabled component of the object that has it.
template <class Handler, class F>
bool Execute(GameObject* target, const char* what, F&& call) {
    if (!target) return false;
    // A handler may change what a ray hits.
    State().lastHitKept = false;
    auto components = target->Components();
    bool any = false;
    for (auto& c : components) {
        if (!c->isActiveAndEnabled() || !detail::IsHandler<Handler>(*c)) continue;
        auto* h = dynamic_cast<Handler*>(c.get());
        if (!h) continue;
        any = true;
        try {
            call(*h);
        } catch (const std::exception& e) {
            Log::Error("Exception in " + std::string(what) + " of '" + target->name() + "': " + e.what());
        }
    }
    return any;
}

struct Candidate {
    Graphic* graphic;
    Canvas* canvas;
    int depth;
    bool raycastsAllowed;
};

// What a hit test needs to know of a component's class. Asked once per class and then kept in the
// component: a cast for every component of every canvas at each hit test took a third of a played
// game's time, and a lookup by class still a few per cent of a frame.
enum HitKindBits : uint8_t { GRAPHIC = 1, SCROLL_RECT = 2, CANVAS = 4, CANVAS_GROUP = 8 };
[[gnu::noinline]] uint8_t KindOfClass(const Component* c) {
    static std::unordered_map<const std::type_info*, uint8_t> known;
    const std::type_info* type = &typeid(*c);
    if (auto it = known.find(type); it != known.end()) return it->second;
    uint8_t kind = 0;
    if (dynamic_cast<const Graphic*>(c)) kind |= GRAPHIC;
    if (dynamic_cast<const ScrollRect*>(c)) kind |= SCROLL_RECT;
    if (c->Is<Canvas>()) kind |= CANVAS;
    if (c->Is<CanvasGroup>()) kind |= CANVAS_GROUP;
    known.emplace(type, kind);
    return kind;
}
uint8_t KindOf(const Component* c) {
    uint8_t kind = c->HitKind();
    if (kind == Component::HIT_KIND_UNKNOWN) [[unlikely]] {
        kind = KindOfClass(c);
        c->SetHitKind(kind);
    }
    return kind;
}

// A rectangle's placement as a hit test last read it. While the hierarchy version stands and the
// transform's stamp is not past the change count read then, its sync would find nothing and its world
// placement is the same; the rectangle itself stands while the size version does too. The test is then
// the same arithmetic as RectTransformUtility::RectangleContainsScreenPoint on the same values.
struct KeptRect {
    const RectTransform* rect = nullptr;
    uint64_t syncedHierarchy = ~uint64_t{0};
    uint64_t syncedChanges = 0;
    uint64_t rectSizes = 0;
    uint64_t rectHierarchy = ~uint64_t{0};
    Vector3 position{};
    Vector3 scale{};
    Rect local{};

    // hierarchy and sizes: the versions now (a sync moves neither).
    bool Contains(const Vector3& world, uint64_t hierarchy, uint64_t sizes) {
        const Transform& t = rect->transform();
        if (syncedHierarchy != hierarchy || t.ChangeStamp() > syncedChanges) {
            rect->Sync();
            t.Placement(position, scale);
            syncedHierarchy = hierarchy;
            syncedChanges = Transform::ChangeCount();
        }
        if (scale.x == 0 || scale.y == 0) return false;
        if (rectSizes != sizes || rectHierarchy != hierarchy) {
            local = rect->rect();
            rectSizes = sizes;
            rectHierarchy = hierarchy;
        }
        const Vector3 d = world - position;
        return local.Contains(Vector2{d.x / scale.x, d.y / scale.y});
    }
};

// What a hit test walks under one root canvas, in drawing order: every graphic with its canvas, its
// nearest enclosing canvas group (groups listed parents first) and the nearest scroll view's viewport
// it lies in (a graphic is hit only inside the viewports it is drawn clipped to). It depends on the
// subtree only, so it is walked again only once something at or below the root changed; the flags a
// ray reads (raycastTarget, blocksRaycasts, ignoreParentGroups) are read at each test.
struct RootHits {
    struct Group {
        const CanvasGroup* group;
        int parent;  // -1: under the root canvas's own ancestors
    };
    struct Entry {
        Graphic* graphic;
        Canvas* canvas;
        int group;
        int clip;
        KeptRect kept;
    };
    struct Clip {
        const ScrollRect* scroll;
        const RectTransform* viewport;
        const Canvas* canvas;
        int parent;
        KeptRect kept;
    };
    // Entries next to each other under the same group and viewport: a group that blocks rays or a
    // viewport the point is outside of passes over all of them at once.
    struct Run {
        int group;
        int clip;
        uint32_t begin;
        uint32_t end;
    };
    // Every scroll view met with the viewport it had: one given another viewport since walks again.
    struct Scroll {
        const ScrollRect* scroll;
        const RectTransform* viewport;
    };
    const Canvas* canvas = nullptr;
    const GameObject* object = nullptr;
    uint64_t version = 0;
    std::vector<Group> groups;
    std::vector<Clip> clips;
    std::vector<Entry> entries;
    std::vector<Run> runs;
    std::vector<Scroll> scrolls;
    // The enabled canvas groups above the root canvas, nearest first, as of a hierarchy version.
    std::vector<const CanvasGroup*> above;
    uint64_t aboveAt = ~uint64_t{0};
    // Scratch of each test, one per group and viewport.
    std::vector<char> groupAllowed;
    std::vector<char> clipAllows;

    bool Current(const Canvas* root) const {
        if (canvas != root || object != &root->gameObject() || version != object->SubtreeVersion()) return false;
        return ViewportsKept();
    }
    bool ViewportsKept() const {
        for (const Scroll& s : scrolls) {
            if (&s.scroll->viewRect() != s.viewport) return false;
        }
        return true;
    }
    void Clear() {
        groups.clear();
        clips.clear();
        entries.clear();
        runs.clear();
        scrolls.clear();
        aboveAt = ~uint64_t{0};
    }
    void BuildRuns() {
        groupAllowed.resize(groups.size());
        clipAllows.resize(clips.size());
        runs.clear();
        for (uint32_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            if (!runs.empty() && runs.back().group == e.group && runs.back().clip == e.clip) {
                runs.back().end = i + 1;
            } else {
                runs.push_back({e.group, e.clip, i, i + 1});
            }
        }
    }
    // Whether the groups above the root let rays through, as CanvasGroup::AllowsRaycasts on its parent
    // answers: the groups are found again only when the hierarchy changed, their flags read now.
    bool AboveAllows(uint64_t hierarchy) {
        if (aboveAt != hierarchy) {
            above.clear();
            for (const GameObject* o = object->Parent(); o; o = o->Parent()) {
                const auto* g = o->GetComponent<CanvasGroup>();
                if (g && g->isActiveAndEnabled()) above.push_back(g);
            }
            aboveAt = hierarchy;
        }
        for (const CanvasGroup* g : above) {
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) return true;
        }
        return true;
    }
};

struct HitTree {
    std::vector<RootHits> roots;
    std::vector<RootHits> spare;
    uint64_t version = 0;
    bool built = false;

    // A scroll view given another viewport changes no hierarchy.
    bool ViewportsKept() const {
        for (const RootHits& root : roots) {
            if (!root.ViewportsKept()) return false;
        }
        return true;
    }
};

// Scroll views above the object whose viewport is not reached yet (the viewport is the view itself
// or an object under it).
struct PendingViewport {
    const ScrollRect* scroll;
    const GameObject* viewport;
};

void CollectHitTargets(GameObject& object, Canvas* canvas, RootHits& tree, int group, int clip,
                       std::vector<PendingViewport>& pending) {
    if (!object.activeSelf() || object.IsDestroyed()) return;
    // One look at the components: the first live canvas and canvas group, as GetComponent finds them.
    Canvas* ownCanvas = nullptr;
    CanvasGroup* ownGroup = nullptr;
    uint8_t kinds = 0;
    for (auto& c : object.Components()) {
        const uint8_t kind = KindOf(c.get());
        kinds |= kind;
        if (c->IsDestroyed()) continue;
        if ((kind & CANVAS) && !ownCanvas) ownCanvas = static_cast<Canvas*>(c.get());
        if ((kind & CANVAS_GROUP) && !ownGroup) ownGroup = static_cast<CanvasGroup*>(c.get());
    }
    if (ownCanvas) {
        if (!ownCanvas->isActiveAndEnabled()) return;  // a disabled canvas hides what it holds
        canvas = ownCanvas;
    }
    if (ownGroup && ownGroup->isActiveAndEnabled()) {
        tree.groups.push_back({ownGroup, group});
        group = static_cast<int>(tree.groups.size()) - 1;
    }
    const size_t pendingBefore = pending.size();
    if (kinds & SCROLL_RECT) {
        for (auto& c : object.Components()) {
            if (!(KindOf(c.get()) & SCROLL_RECT)) continue;
            auto* scroll = static_cast<ScrollRect*>(c.get());
            RectTransform& viewport = scroll->viewRect();
            tree.scrolls.push_back({scroll, &viewport});
            pending.push_back({scroll, &viewport.gameObject()});
        }
    }
    for (const PendingViewport& p : pending) {
        if (p.viewport != &object) continue;
        RectTransform& viewport = RectTransform::Of(object);
        tree.clips.push_back({p.scroll, &viewport, canvas, clip, KeptRect{&viewport}});
        clip = static_cast<int>(tree.clips.size()) - 1;
    }
    if (kinds & GRAPHIC) {
        for (auto& c : object.Components()) {
            if (KindOf(c.get()) & GRAPHIC) {
                tree.entries.push_back({static_cast<Graphic*>(c.get()), canvas, group, clip, {}});
            }
        }
    }
    for (auto& child : object.Children()) CollectHitTargets(*child, canvas, tree, group, clip, pending);
    pending.resize(pendingBefore);
}

HitTree& CurrentHitTree() {
    HitTree& tree = detail::UiState<HitTree>();
    if (tree.built && tree.version == GameObject::HierarchyVersion() && tree.ViewportsKept()) return tree;
    // The roots kept from the last walk, matched in order: they mostly stay where they were.
    std::swap(tree.roots, tree.spare);
    tree.roots.clear();
    std::vector<PendingViewport> pending;
    size_t next = 0;
    for (Canvas* canvas : Canvas::Enabled()) {
        if (!canvas->isRootCanvas()) continue;
        RootHits* kept = nullptr;
        for (size_t i = next; i < tree.spare.size() && !kept; ++i) {
            if (tree.spare[i].canvas == canvas) kept = &tree.spare[i], next = i + 1;
        }
        if (!kept) {
            for (size_t i = 0; i < next && !kept; ++i) {
                if (tree.spare[i].canvas == canvas) kept = &tree.spare[i];
            }
        }
        if (kept && kept->Current(canvas)) {
            tree.roots.push_back(std::move(*kept));
            kept->canvas = nullptr;
            continue;
        }
        RootHits& built = tree.roots.emplace_back();
        if (kept) {
            // Its buffers are used again.
            built = std::move(*kept);
            kept->canvas = nullptr;
            built.Clear();
        }
        built.canvas = canvas;
        built.object = &canvas->gameObject();
        built.version = built.object->SubtreeVersion();
        CollectHitTargets(canvas->gameObject(), canvas, built, -1, -1, pending);
        built.BuildRuns();
    }
    tree.spare.clear();
    tree.version = GameObject::HierarchyVersion();
    tree.built = true;
    return tree;
}

}  // namespace

float EventSystem::pixelDragThreshold() {
    return State().threshold;
}

void EventSystem::SetPixelDragThreshold(float pixels) {
    if (!(pixels >= 0) || !std::isfinite(pixels)) {
        Log::Warning("Drag threshold " + std::to_string(pixels) + " refused");
        return;
    }
    State().threshold = pixels;
}

namespace {

// The point in the world of each camera a test meets, worked out once per test.
struct WorldPoints {
    Vector2 screenPoint;
    const Camera* camera = nullptr;
    Vector3 world{};
    bool known = false;

    const Vector3& Of(const Camera* cam) {
        if (!known || cam != camera) {
            world = RectTransformUtility::ScreenToWorld(screenPoint, cam);
            camera = cam;
            known = true;
        }
        return world;
    }
};

// The graphics under the point that take rays, in drawing order (deepest last), into `hits`.
void CollectHits(Vector2 screenPoint, std::vector<Candidate>& hits) {
    Canvas::RefreshAll();
    HitTree& tree = CurrentHitTree();
    hits.clear();
    WorldPoints points{screenPoint};
    uint64_t hierarchy = GameObject::HierarchyVersion();
    const uint64_t sizes = RectTransform::SizeVersion();
    // Entries count in drawing order over all roots: only their order is compared.
    int depth = 0;
    for (RootHits& root : tree.roots) {
        const int base = depth;
        depth += static_cast<int>(root.entries.size());
        // Whether the groups let rays through, parents first: a group that ignores its parents starts
        // afresh; the root canvas's own ancestors are asked upwards, as before.
        const bool rootAllowed = root.AboveAllows(hierarchy);
        std::vector<char>& groupAllowed = root.groupAllowed;
        for (size_t i = 0; i < root.groups.size(); ++i) {
            const RootHits::Group& g = root.groups[i];
            const bool parentAllowed = g.parent >= 0 ? groupAllowed[static_cast<size_t>(g.parent)] : rootAllowed;
            groupAllowed[i] =
                g.group->ignoreParentGroups ? g.group->blocksRaycasts : parentAllowed && g.group->blocksRaycasts;
        }
        // Whether the point lies inside each viewport and those around it; a disabled scroll view
        // clips nothing, as it is drawn.
        std::vector<char>& clipAllows = root.clipAllows;
        for (size_t i = 0; i < root.clips.size(); ++i) {
            RootHits::Clip& c = root.clips[i];
            const bool outer = c.parent < 0 || clipAllows[static_cast<size_t>(c.parent)];
            clipAllows[i] = outer && (!c.scroll->isActiveAndEnabled() ||
                                      c.kept.Contains(points.Of(c.canvas->EventCamera()), hierarchy, sizes));
        }
        const Canvas* canvas = nullptr;
        Vector3 world{};
        for (const RootHits::Run& run : root.runs) {
            if (run.clip >= 0 && !clipAllows[static_cast<size_t>(run.clip)]) continue;
            const bool allowed = run.group >= 0 ? groupAllowed[static_cast<size_t>(run.group)] : rootAllowed;
            if (!allowed) continue;
            for (uint32_t i = run.begin; i < run.end; ++i) {
                RootHits::Entry& e = root.entries[i];
                if (!e.graphic->raycastTarget || !e.graphic->isActiveAndEnabled()) continue;
                // Graphic::Raycast's rectangle test, on the placement kept while it stands.
                if (!e.kept.rect) [[unlikely]] {
                    // The first test of it may give it a rect transform.
                    e.kept.rect = &e.graphic->rectTransform();
                    hierarchy = GameObject::HierarchyVersion();
                }
                if (e.canvas != canvas) {
                    canvas = e.canvas;
                    world = points.Of(canvas->EventCamera());
                }
                if (e.kept.Contains(world, hierarchy, sizes)) {
                    hits.push_back({e.graphic, e.canvas, base + static_cast<int>(i), true});
                }
            }
        }
    }
}

int Overlay(const Candidate& c) { return c.canvas->rootCanvas()->EventCamera() == nullptr ? 1 : 0; }

// Whether a is hit before b: overlays first, then the higher sorting order, then the one drawn later.
bool HitBefore(const Candidate& a, const Candidate& b) {
    if (Overlay(a) != Overlay(b)) return Overlay(a) > Overlay(b);
    int oa = a.canvas->EffectiveSortingOrder();
    int ob = b.canvas->EffectiveSortingOrder();
    if (oa != ob) return oa > ob;
    return a.depth > b.depth;
}

}  // namespace

void EventSystem::ForgetHitTargets() {
    HitTree& tree = detail::UiState<HitTree>();
    tree.roots.clear();
    tree.built = false;
    State().lastHitKept = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    thread_local std::vector<Candidate> hits;
    CollectHits(screenPoint, hits);
    std::stable_sort(hits.begin(), hits.end(), HitBefore);
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (const Candidate& c : hits) {
        results.push_back({&c.graphic->gameObject(), c.graphic, screenPoint, c.canvas->EventCamera()});
    }
    return results;
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) {
    PointerState& s = State();
    if (s.lastHitKept && std::bit_cast<uint32_t>(s.lastHitPoint.x) == std::bit_cast<uint32_t>(screenPoint.x) &&
        std::bit_cast<uint32_t>(s.lastHitPoint.y) == std::bit_cast<uint32_t>(screenPoint.y)) {
        return s.lastHit;
    }
    // The first of RaycastAll's order, without sorting: depths differ, so the order is strict.
    thread_local std::vector<Candidate> hits;
    CollectHits(screenPoint, hits);
    const Candidate* top = nullptr;
    for (const Candidate& c : hits) {
        if (!top || HitBefore(c, *top)) top = &c;
    }
    const RaycastResult hit =
        top ? RaycastResult{&top->graphic->gameObject(), top->graphic, screenPoint, top->canvas->EventCamera()}
            : RaycastResult{nullptr, nullptr, screenPoint, nullptr};
    if (s.sameHitsHeld > 0) {
        s.lastHitKept = true;
        s.lastHitPoint = screenPoint;
        s.lastHit = hit;
    }
    return hit;
}

EventSystem::SameHits::SameHits() { ++State().sameHitsHeld; }

EventSystem::SameHits::~SameHits() {
    PointerState& s = State();
    if (--s.sameHitsHeld == 0) s.lastHitKept = false;
}

void EventSystem::PointerDown(Vector2 screenPoint, int button) {
    auto& s = State();
    if (s.down) PointerUp(s.data.position);  // a second press without a release
    s.lastPosition = screenPoint;
    s.hasPosition = true;

    RaycastResult hit = Raycast(screenPoint);
    s.data = PointerEventData{};
    s.data.button = button;
    s.data.position = s.data.pressPosition = screenPoint;
    s.data.pointerCurrentRaycast = s.data.pointerPressRaycast = hit;
    s.data.pressEventCamera = hit.eventCamera;
    s.data.eligibleForClick = true;
    s.down = true;

    GameObject* downTarget = GetEventHandler<PointerDownHandler>(hit.gameObject);
    GameObject* pressed = downTarget ? downTarget : GetEventHandler<PointerClickHandler>(hit.gameObject);
    GameObject* drag = GetEventHandler<DragHandler>(hit.gameObject);
    s.press = Weak(pressed);
    s.drag = Weak(drag);
    s.data.pointerPress = pressed;
    s.data.pointerDrag = drag;
    Execute<PointerDownHandler>(downTarget, "OnPointerDown",
                                [&](PointerDownHandler& h) { h.OnPointerDown(s.data); });
    if (GameObject* d = Alive(s.drag)) {
        s.data.pointerDrag = d;
        Execute<InitializePotentialDragHandler>(
            d, "OnInitializePotentialDrag",
            [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(s.data); });
    }
}

void EventSystem::PointerMove(Vector2 screenPoint) {
    auto& s = State();
    s.lastPosition = screenPoint;
    s.hasPosition = true;
    if (!s.down) return;
    s.data.delta = screenPoint - s.data.position;
    if (SqrMagnitude(s.data.delta) == 0) return;
    s.data.position = screenPoint;
    s.data.pointerCurrentRaycast = Raycast(screenPoint);
    GameObject* press = Alive(s.press);
    GameObject* drag = Alive(s.drag);
    s.data.pointerPress = press;
    s.data.pointerDrag = drag;
    if (!drag) return;

    if (!s.data.dragging && SqrMagnitude(screenPoint - s.data.pressPosition) >= s.threshold * s.threshold) {
        Execute<BeginDragHandler>(drag, "OnBeginDrag", [&](BeginDragHandler& h) { h.OnBeginDrag(s.data); });
        s.data.dragging = true;
        if (press != drag) {
            // A drag is no click: the pressed object hears the release now.
            Execute<PointerUpHandler>(press, "OnPointerUp",
                                      [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
            s.data.eligibleForClick = false;
            s.press.reset();
            s.data.pointerPress = nullptr;
        }
    }
    if (s.data.dragging) {
        if (GameObject* d = Alive(s.drag)) {
            Execute<DragHandler>(d, "OnDrag", [&](DragHandler& h) { h.OnDrag(s.data); });
        }
    }
}

void EventSystem::PointerUp(Vector2 screenPoint) {
    auto& s = State();
    if (!s.down) {
        s.lastPosition = screenPoint;
        s.hasPosition = true;
        return;
    }
    PointerMove(screenPoint);
    s.data.pointerCurrentRaycast = Raycast(screenPoint);
    GameObject* press = Alive(s.press);
    s.data.pointerPress = press;
    s.data.pointerDrag = Alive(s.drag);
    Execute<PointerUpHandler>(press, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
    GameObject* clickTarget = GetEventHandler<PointerClickHandler>(s.data.pointerCurrentRaycast.gameObject);
    press = Alive(s.press);
    if (press && press == clickTarget && s.data.eligibleForClick) {
        Execute<PointerClickHandler>(press, "OnPointerClick",
                                     [&](PointerClickHandler& h) { h.OnPointerClick(s.data); });
    }
    if (s.data.dragging) {
        if (GameObject* d = Alive(s.drag)) {
            s.data.pointerDrag = d;
            Execute<EndDragHandler>(d, "OnEndDrag", [&](EndDragHandler& h) { h.OnEndDrag(s.data); });
        }
    }
    s.down = false;
    s.data = PointerEventData{};
    s.press.reset();
    s.drag.reset();
}

void EventSystem::Click(Vector2 screenPoint) {
    PointerDown(screenPoint);
    PointerUp(screenPoint);
}

void EventSystem::Drag(Vector2 from, Vector2 to, int steps) {
    steps = std::max(steps, 1);
    PointerDown(from);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        PointerMove(from + (to - from) * t);
    }
    PointerUp(to);
}

bool EventSystem::IsPointerDown() {
    return State().down;
}

bool EventSystem::IsPointerOverGameObject() {
    auto& s = State();
    return s.hasPosition && Raycast(s.lastPosition).isValid();
}

}  // namespace engine
