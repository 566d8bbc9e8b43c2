#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class LayoutGroup;
class LayoutSizeProvider;

// The rectangle of a UI object, placed by anchors in its parent's rectangle as the engine does:
// - the anchors are fractions of the parent rectangle (anchorMin lower-left, anchorMax upper-right);
// - sizeDelta is how much larger the rectangle is than the space between its anchors;
// - anchoredPosition is where the pivot sits relative to the anchor point (the anchors blended by the pivot);
// - offsetMin and offsetMax are the lower-left and upper-right corners relative to their anchors.
// The object's Transform carries the result: its local position is the pivot's place in the parent's
// space, its local scale scales the rectangle. Moving the object through its Transform moves the rectangle
// too (read back at the next use). A new rect transform under a parent rectangle starts at its anchors
// (anchoredPosition 0); a root one, without a parent rectangle, keeps the object's place around its parent's
// origin. A canvas sizes and places its root from the screen.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's rect transform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 anchorMin() const { return anchorMinValue; }
    Vector2 anchorMax() const { return anchorMaxValue; }
    Vector2 pivot() const { return pivotValue; }
    Vector2 sizeDelta() const { return sizeDeltaValue; }
    Vector2 anchoredPosition() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    // Move one corner and keep the other where it is (the size follows).
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space: the pivot at the origin.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of its parent, at the inset from it, with the size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in this order: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world corners as a rectangle (there is no rotation).
    Rect WorldRect() const;

    // The parent object's rect transform, null at a root.
    RectTransform* ParentRectTransform() const;

    // Reads back a move made through the Transform, here and up the parent chain, and places the object.
    void Sync() const;

    // Moves on whenever any rectangle's anchors, pivot or size change, or one moves to another parent.
    static uint64_t SizeVersion();

    // The last layout mark here (LayoutInputs::Mark).
    uint64_t LayoutMark() const { return layoutMark; }
    void SetLayoutMark(uint64_t mark) const { layoutMark = mark; }
    // The object's first layout group, null when it has none.
    LayoutGroup* LayoutGroupHere() const;
    // The component as a layout size provider, or null. What a component is to the layouts is found
    // by a cast once and kept on the component.
    static const LayoutSizeProvider* LayoutProviderOf(const Component& c);

protected:
    void Awake() override { Sync(); }
    // Placed again at once against the new parent, so its Transform is never stale.
    void OnTransformParentChanged() override;

private:
    Rect ParentRectOrEmpty() const;
    Vector2 AnchorReference() const;
    // Nothing to read back while the Transform still holds what was written, under the same parent.
    void SyncSelf() const {
        const Vector3& local = transform().localPosition;
        if (writtenAt != 0 && local.x == lastWritten.x && local.y == lastWritten.y && gameObject().Parent() == lastParent) {
            return;
        }
        ReadBack();
    }
    void ReadBack() const;
    // The size and hierarchy versions in one: both only grow, so their sum stands exactly while both do.
    // Never 0 (the size version starts at 1).
    static uint64_t VersionsNow();
    // The nearest rect transform above this one, looked up again only when the hierarchy changed.
    const RectTransform* NextUp(uint64_t hierarchy) const;
    void Write() const;
    void RefreshChildren() const;
    void Changed(bool sizeChanged, bool shapeChanged = true);
    // A size change, skipped below this one when nothing differs from what was placed there; shapeSame
    // when only the position differs.
    void ChangedUnlessSame(bool same, bool shapeSame);

    Vector2 anchorMinValue{0.5f, 0.5f};
    Vector2 anchorMaxValue{0.5f, 0.5f};
    Vector2 pivotValue{0.5f, 0.5f};
    Vector2 sizeDeltaValue{100, 100};

    // The source of truth for the position, with what was last written to the Transform.
    mutable Vector2 anchored{};
    mutable Vector2 lastWritten{};
    mutable Vector2 lastReference{};
    mutable const GameObject* lastParent = nullptr;
    // The size and hierarchy versions of the last write, as VersionsNow (0 before the first): while
    // they stand, its anchor reference does.
    mutable uint64_t writtenAt = 0;
    // The rectangle as last worked out, with the versions it was worked out at: hit tests and layouts
    // ask for it many times a frame, each time up the whole parent chain.
    mutable Rect cachedRect{};
    mutable uint64_t cachedAt = 0;
    mutable const RectTransform* nextUp = nullptr;
    mutable uint64_t nextUpAt = ~uint64_t{0};
    // The hierarchy version at which everything below was last placed from this rectangle.
    mutable uint64_t childrenPlacedAt = ~uint64_t{0};
    // The hierarchy version and transform change count of the last sync up the chain.
    mutable uint64_t syncedHierarchy = ~uint64_t{0};
    mutable uint64_t syncedChanges = 0;
    mutable uint64_t layoutMark = 0;
};

// Conversions between screen points and rectangles. A null camera means a screen-space overlay, where
// world units are screen pixels.
class RectTransformUtility {
public:
    // False when the rectangle is scaled to nothing, so no local point exists.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* cam);
    static Vector3 ScreenToWorld(Vector2 screenPoint, const Camera* cam);
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& world);
};

}  // namespace engine
