#pragma once

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/WeakRef.h"

namespace engine {

// A scroll view as the engine has it: dragging moves the content inside the viewport; after the release
// the content glides on with its velocity (inertia), slowed by decelerationRate per second, and an elastic
// view springs back when the content was pulled past its edges. Bounds are the content's rectangle in the
// viewport's space, at least as large as the viewport. onValueChanged reports the normalised position
// (0 left or bottom, 1 right or top) whenever the content or the bounds moved, from the late-update step.
// Subclasses may take over the drag (SetContentAnchoredPosition) and the per-frame step (LateUpdate).
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    WeakRef<RectTransform> content;
    // The visible area; the scroll view's own rectangle when not set.
    WeakRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Content speed in canvas units per second.
    Vector2 velocity{};
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition();
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    RectTransform& viewRect() const;
    // Bounds in the viewport's space, as of the last update.
    Rect viewBounds() const { return viewBoundsValue; }
    Rect contentBounds() const { return contentBoundsValue; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Applies a content position made by a drag or by the glide (an axis that does not scroll keeps its
    // value).
    virtual void SetContentAnchoredPosition(Vector2 position);
    // The step the late update makes with the given frame time.
    void Step(float deltaTime);

    void UpdateBounds();
    // How far the content must move so that, moved by delta, it fills the view again.
    Vector2 CalculateOffset(Vector2 delta) const;

private:
    void SetNormalizedPosition(float value, int axis);
    void UpdatePrevData();

    bool dragging = false;
    Vector2 pointerStartLocalCursor{};
    Vector2 contentStartPosition{};
    Rect viewBoundsValue{};
    Rect contentBoundsValue{};
    Rect prevViewBounds{};
    Rect prevContentBounds{};
    Vector2 prevPosition{};
    bool hasPrevData = false;
    // The content last laid out and the layout version then.
    const RectTransform* laidOutContent = nullptr;
    uint64_t contentLaidOutAt = 0;

    // A step that found the view at rest and changed nothing, with what it depended on: while all of it
    // holds, the next step would find and do the same.
    struct Rest {
        bool valid = false;
        const RectTransform* content = nullptr;
        const RectTransform* view = nullptr;
        uint64_t hierarchy = 0;
        uint64_t sizes = 0;
        uint64_t transformChanges = 0;
        bool horizontal = false;
        bool vertical = false;
        MovementType movementType = MovementType::Unrestricted;
    };
    bool StillAtRest(const RectTransform& c) const;
    void NoteRest(const RectTransform& c);
    Rest rest;
};

}  // namespace engine
