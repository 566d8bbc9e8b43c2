#include "engine/ui/RectTransform.h"

#include <cstring>

#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// Moves on whenever any rectangle's anchors, pivot or size change, or one moves to another parent:
// every cached rectangle is worked out again then. Starts above the caches' 0.
thread_local uint64_t sizeVersion = 1;
}  // namespace

uint64_t RectTransform::SizeVersion() {
    return sizeVersion;
}

uint64_t RectTransform::VersionsNow() {
    return sizeVersion + GameObject::HierarchyVersion();
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRectTransform() const {
    GameObject* p = gameObject().Parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectOrEmpty() const {
    RectTransform* p = ParentRectTransform();
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRectOrEmpty();
    return parent.min() + Scale(Lerp(anchorMinValue, anchorMaxValue, pivotValue), parent.size());
}

Rect RectTransform::rect() const {
    // A rectangle (or its parent's) added or destroyed moves the hierarchy version on.
    const uint64_t now = VersionsNow();
    if (cachedAt == now) return cachedRect;
    Rect parent = ParentRectOrEmpty();
    Vector2 size = Scale(parent.size(), anchorMaxValue - anchorMinValue) + sizeDeltaValue;
    cachedRect = {-pivotValue.x * size.x, -pivotValue.y * size.y, size.x, size.y};
    cachedAt = now;
    return cachedRect;
}

namespace {
// What a component is to the layouts, found by a cast once per component.
enum LayoutKindOf : uint8_t { LAYOUT_NONE, LAYOUT_ELEMENT, LAYOUT_TEXT, LAYOUT_IMAGE, LAYOUT_GROUP, LAYOUT_OTHER };

uint8_t LayoutKindOfComponent(const Component& c) {
    if (c.LayoutKind() != Component::HIT_KIND_UNKNOWN) return c.LayoutKind();
    // Most components are none of these: one cast tells.
    uint8_t kind = LAYOUT_NONE;
    if (c.Is<LayoutElement>()) {
        kind = LAYOUT_ELEMENT;
    } else if (!dynamic_cast<const LayoutSizeProvider*>(&c)) {
        kind = LAYOUT_NONE;
    } else if (dynamic_cast<const Text*>(&c)) {
        kind = LAYOUT_TEXT;
    } else if (dynamic_cast<const Image*>(&c)) {
        kind = LAYOUT_IMAGE;
    } else if (dynamic_cast<const LayoutGroup*>(&c)) {
        kind = LAYOUT_GROUP;
    } else {
        kind = LAYOUT_OTHER;
    }
    c.SetLayoutKind(kind);
    return kind;
}

const LayoutSizeProvider* ProviderOf(const Component& c, uint8_t kind) {
    switch (kind) {
        case LAYOUT_ELEMENT:
            return static_cast<const LayoutElement*>(&c);
        case LAYOUT_TEXT:
            return static_cast<const Text*>(&c);
        case LAYOUT_IMAGE:
            return static_cast<const Image*>(&c);
        case LAYOUT_GROUP:
            return static_cast<const LayoutGroup*>(&c);
        case LAYOUT_OTHER:
            return dynamic_cast<const LayoutSizeProvider*>(&c);
        default:
            return nullptr;
    }
}
}  // namespace

const LayoutSizeProvider* RectTransform::LayoutProviderOf(const Component& c) {
    return ProviderOf(c, LayoutKindOfComponent(c));
}

LayoutGroup* RectTransform::LayoutGroupHere() const {
    // Read afresh: a rectangle keeps no list of its object's components.
    for (auto& c : gameObject().Components()) {
        if (c->IsDestroyed()) continue;
        if (LayoutKindOfComponent(*c) == LAYOUT_GROUP) return static_cast<LayoutGroup*>(c.get());
    }
    return nullptr;
}

void RectTransform::OnTransformParentChanged() {
    ++sizeVersion;
    LayoutInputs::Mark(gameObject());
    Sync();
}

void RectTransform::Write() const {
    Vector2 reference = AnchorReference();
    Vector3 local = transform().localPosition;
    local.x = reference.x + anchored.x;
    local.y = reference.y + anchored.y;
    transform().localPosition = local;
    lastWritten = {local.x, local.y};
    lastReference = reference;
    lastParent = gameObject().Parent();
    writtenAt = VersionsNow();
}

void RectTransform::ReadBack() const {
    const Vector3& local = transform().localPosition;
    if (writtenAt == 0) {
        // Under a parent rectangle a new one starts at its anchors, as in the engine; a root one keeps its
        // place.
        anchored = ParentRectTransform() ? Vector2{} : Vector2{local.x, local.y};
        Write();
        return;
    }
    bool moved = local.x != lastWritten.x || local.y != lastWritten.y;
    bool reparented = gameObject().Parent() != lastParent;
    // A move through the Transform was made against the parent of that moment.
    if (moved) anchored = Vector2{local.x, local.y} - (reparented ? AnchorReference() : lastReference);
    if (moved || reparented) Write();
}

const RectTransform* RectTransform::NextUp(uint64_t hierarchy) const {
    if (nextUpAt != hierarchy) {
        nextUp = nullptr;
        for (const GameObject* o = gameObject().Parent(); o; o = o->Parent()) {
            if (auto* rt = o->GetComponent<RectTransform>()) {
                nextUp = rt;
                break;
            }
        }
        nextUpAt = hierarchy;
    }
    return nextUp;
}

void RectTransform::Sync() const {
    // A sync leaves every rectangle up the chain matching its Transform. Until one of those transforms
    // changes (which stamps this one) or a rectangle or parent comes or goes, another finds nothing.
    const Transform& own = gameObject().transform();
    const uint64_t hierarchy = GameObject::HierarchyVersion();
    if (syncedHierarchy == hierarchy && own.ChangeStamp() <= syncedChanges) return;
    // The chain of rectangles above is kept per hierarchy version.
    for (const RectTransform* rt = this; rt; rt = rt->NextUp(hierarchy)) rt->SyncSelf();
    // Read so that nothing up the chain stays marked: the next change there reaches this stamp.
    own.Position();
    syncedHierarchy = GameObject::HierarchyVersion();
    syncedChanges = Transform::ChangeCount();
}

void RectTransform::RefreshChildren() const {
    childrenPlacedAt = GameObject::HierarchyVersion();
    for (auto& child : gameObject().Children()) {
        if (child->IsDestroyed()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) {
            rt->SyncSelf();
            rt->Write();
            rt->RefreshChildren();
        }
    }
}

void RectTransform::Changed(bool sizeChanged, bool shapeChanged) {
    if (sizeChanged) {
        ++sizeVersion;
        // A canvas sizes itself from its own rectangle too.
        transform().NotifyWatched();
        // Only the anchors, pivot and size are read by layouts, not where the rectangle sits.
        if (shapeChanged) LayoutInputs::Mark(gameObject());
    }
    Write();
    if (sizeChanged) RefreshChildren();
}

void RectTransform::ChangedUnlessSame(bool same, bool shapeSame) {
    // Layout groups set every child's edges each frame: the same values in the same hierarchy leave
    // everything below where it was placed, so only this one is written.
    if (same && childrenPlacedAt == GameObject::HierarchyVersion()) {
        Write();
        return;
    }
    Changed(true, !shapeSame);
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Scale(sizeDeltaValue, pivotValue);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Scale(sizeDeltaValue, Vector2{1, 1} - pivotValue);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    SetAnchors(value, anchorMaxValue);
}
void RectTransform::SetAnchorMax(Vector2 value) {
    SetAnchors(anchorMinValue, value);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    anchorMinValue = min;
    anchorMaxValue = max;
    Changed(true);
}

void RectTransform::SetPivot(Vector2 value) {
    Sync();
    pivotValue = value;
    Changed(true);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Sync();
    sizeDeltaValue = value;
    Changed(true);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Sync();
    // The same place against the same rectangles, in a Transform synced just now: writing it again
    // would give the Transform what it holds. Views set their rest place every frame.
    if (writtenAt == VersionsNow() && std::memcmp(&value, &anchored, sizeof(Vector2)) == 0) {
        return;
    }
    anchored = value;
    Changed(false);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDeltaValue = sizeDeltaValue - offset;
    anchored = anchored + Scale(offset, Vector2{1, 1} - pivotValue);
    Changed(true);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDeltaValue = sizeDeltaValue + offset;
    anchored = anchored + Scale(offset, pivotValue);
    Changed(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    int a = static_cast<int>(axis);
    Vector2 parentSize = ParentRectOrEmpty().size();
    AxisValue(sizeDeltaValue, a) =
        size - AxisValue(parentSize, a) * (AxisValue(anchorMaxValue, a) - AxisValue(anchorMinValue, a));
    Changed(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    const Vector2 oldValues[] = {anchorMinValue, anchorMaxValue, sizeDeltaValue, anchored};
    AxisValue(anchorMinValue, a) = anchor;
    AxisValue(anchorMaxValue, a) = anchor;
    AxisValue(sizeDeltaValue, a) = size;
    float pivot = AxisValue(pivotValue, a);
    AxisValue(anchored, a) = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
    const Vector2 newValues[] = {anchorMinValue, anchorMaxValue, sizeDeltaValue, anchored};
    // Anchors and size first: the same shape at another place marks no layout.
    const bool shapeSame = std::memcmp(oldValues, newValues, 3 * sizeof(Vector2)) == 0;
    ChangedUnlessSame(std::memcmp(oldValues, newValues, sizeof(oldValues)) == 0, shapeSame);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Sync();
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = transform().TransformPoint(c);
    return corners;
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    // A negative scale flips the corners; the rectangle is the same.
    return Rect::MinMax(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                        std::max(c[0].y, c[2].y));
}

// --- RectTransformUtility ---

Vector3 RectTransformUtility::ScreenToWorld(Vector2 screenPoint, const Camera* cam) {
    return cam ? cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0})
               : Vector3{screenPoint.x, screenPoint.y, 0};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& world) {
    return cam ? ToVector2(cam->WorldToScreenPoint(world)) : ToVector2(world);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    rect.Sync();
    Vector3 scale = rect.transform().LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    localPoint = ToVector2(rect.transform().InverseTransformPoint(ScreenToWorld(screenPoint, cam)));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local) && rect.rect().Contains(local);
}

}  // namespace engine
