/*
 * Scrolls a content rectangle behind a view: by pointer drags, by a glide after release, by a
 * spring or clamp at the edges, or to a position given as a fraction. Both rectangles are measured
 * in the view's local space, and offsets, drags and fractions are worked out from these cached
 * bounds, so they must be refreshed after every move. The drag handlers place the content
 * directly, while the step run in LateUpdate lays it out, moves it when nobody drags, tracks its
 * speed and reports changes. A step that finds nothing moving records what it depended on, so that
 * later ones can return early.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/MainLoop.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

float Size(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.xMin() : r.yMin();
}
float Max(const Rect& r, int axis) {
    return axis == 0 ? r.xMax() : r.yMax();
}

// Turns the distance pulled past an edge into the smaller distance shown, with the same sign and
// below viewSize however far the pull goes. A pull of 100 in a view of 100 gives (1 - 1 / 1.55) *
// 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// The engine's critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // The step reached or passed the target: it ends exactly there with no speed left, so the
    // spring does not swing to the other side.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0;
    }
    return output;
}

}  // namespace

void ScrollRect::Awake() {
    RectTransform::Of(gameObject());
}

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return *v;
    return RectTransform::Of(gameObject());
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {};
}

// Measures the view and the content in the view's local space. Without content the content bounds
// are empty.
void ScrollRect::UpdateBounds() {
    RectTransform& view = viewRect();
    viewBoundsValue = view.rect();
    RectTransform* c = content.get();
    if (!c) {
        contentBoundsValue = {};
        return;
    }
    auto corners = c->GetWorldCorners();
    const Transform& vt = view.transform();
    Vector3 a = vt.InverseTransformPoint(corners[0]);
    Vector3 b = vt.InverseTransformPoint(corners[2]);
    Rect bounds =
        Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    // Content smaller than the view is padded to the view's size around its pivot.
    Vector2 pivot = c->pivot();
    Vector2 size = bounds.size();
    Vector2 center = bounds.center();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Size(viewBoundsValue, axis) - AxisValue(size, axis);
        if (excess > 0) {
            // The centre moves so that the pivot's side stays put: content from 40 to 100 in a
            // view from 0 to 100 with pivot 1 has an excess of 40, so its centre goes from 70 to
            // 50 and the bounds become 0 to 100.
            AxisValue(center, axis) -= excess * (AxisValue(pivot, axis) - 0.5f);
            AxisValue(size, axis) = Size(viewBoundsValue, axis);
        }
    }
    contentBoundsValue = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// The move that would bring the content back to the view's edges if it were first shifted by
// delta; zero on an axis that is switched off or has no gap. With a view of 0 to 100 and content
// of 0 to 300, a shift of -250 on x leaves the right edge at 50, so the offset is 50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float min = Min(contentBoundsValue, axis) + AxisValue(delta, axis);
        float max = Max(contentBoundsValue, axis) + AxisValue(delta, axis);
        float maxOffset = Max(viewBoundsValue, axis) - max;
        float minOffset = Min(viewBoundsValue, axis) - min;
        // Horizontally the left edge wins, vertically the top edge, as in the engine.
        if (axis == 0) {
            if (minOffset < -0.001f) {
                offset.x = minOffset;
            } else if (maxOffset > 0.001f) {
                offset.x = maxOffset;
            }
        } else {
            if (maxOffset > 0.001f) {
                offset.y = maxOffset;
            } else if (minOffset < -0.001f) {
                offset.y = minOffset;
            }
        }
    }
    return offset;
}

// An axis that is switched off keeps its present position, whatever the caller asks for.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != 0) return;
    // A press stops a running glide, even if no drag follows.
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != 0 || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStartLocalCursor = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, data.pressEventCamera,
                                                             pointerStartLocalCursor);
    // OnDrag places from this start and the whole pointer travel, not from step to step, so what
    // an edge held back does not add up.
    contentStartPosition = content->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging || data.button != 0 || !isActiveAndEnabled() || !content) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position,
                                                                  data.pressEventCamera, localCursor)) {
        return;
    }
    UpdateBounds();
    Vector2 position = contentStartPosition + (localCursor - pointerStartLocalCursor);
    // The cached bounds belong to the present position, so the offset is asked for the difference
    // to the wanted one.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        // Adding the offset put the content at the edge; this lets it out again by the damped part
        // of the pull. With the other movement types it stays where the offset put it.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBoundsValue.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBoundsValue.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != 0) return;
    // The velocity is kept: Step glides on from it.
    dragging = false;
}

void ScrollRect::LateUpdate() {
    MainLoop* loop = MainLoop::CurrentOrNull();
    Step(loop ? static_cast<float>(loop->DeltaTime()) : 0.0f);
}

// Whether all that a resting step depended on is as NoteRest left it. Elasticity, inertia and
// deceleration are not compared, since they play no part while offset and velocity are zero.
bool ScrollRect::StillAtRest(const RectTransform& c) const {
    if (!rest.valid || dragging || velocity != Vector2{}) return false;
    const RectTransform& view = viewRect();
    return rest.content == &c && rest.view == &view && laidOutContent == &c &&
           contentLaidOutAt == LayoutInputs::Version() && rest.hierarchy == GameObject::HierarchyVersion() &&
           rest.sizes == RectTransform::SizeVersion() && c.transform().ChangeStamp() <= rest.transformChanges &&
           view.transform().ChangeStamp() <= rest.transformChanges && rest.horizontal == horizontal &&
           rest.vertical == vertical && rest.movementType == movementType;
}

void ScrollRect::NoteRest(const RectTransform& c) {
    const RectTransform& view = viewRect();
    // Read so that nothing above either stays marked: a later move there stamps them again.
    c.transform().Position();
    view.transform().Position();
    rest.valid = true;
    rest.content = &c;
    rest.view = &view;
    rest.hierarchy = GameObject::HierarchyVersion();
    rest.sizes = RectTransform::SizeVersion();
    rest.transformChanges = Transform::ChangeCount();
    rest.horizontal = horizontal;
    rest.vertical = vertical;
    rest.movementType = movementType;
}

// One frame: layout, then movement, then speed tracking, then the report. With a deltaTime of 0
// nothing glides and no speed is measured, but layout and report still happen.
void ScrollRect::Step(float deltaTime) {
    RectTransform* c = content.get();
    if (!c) return;
    // Most views rest most frames: nothing they place from moved, so the step would change nothing.
    if (StillAtRest(*c)) return;
    rest.valid = false;
    // Only when a layout input moved since the last rebuild: otherwise it would place all the same.
    if (c != laidOutContent || LayoutInputs::Version() != contentLaidOutAt) {
        laidOutContent = c;
        // Noted before the rebuild, so that an input changed during it brings another rebuild.
        contentLaidOutAt = LayoutInputs::Version();
        LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
    }
    UpdateBounds();
    Vector2 offset = CalculateOffset({});
    // Taken before anything moves: a step that still moved the content does not count as rest.
    const bool resting = !dragging && offset == Vector2{} && velocity == Vector2{};
    if (!dragging && deltaTime > 0 && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = AxisValue(velocity, axis);
            if (movementType == MovementType::Elastic && AxisValue(offset, axis) != 0) {
                float p = AxisValue(position, axis);
                AxisValue(position, axis) =
                    SmoothDamp(p, p + AxisValue(offset, axis), speed, elasticity, deltaTime);
                // Speeds under one unit per second are dropped, so that the movement ends instead
                // of creeping on.
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half a second takes 200 down to 100.
                speed *= std::pow(decelerationRate, deltaTime);
                if (std::fabs(speed) < 1) speed = 0;
                AxisValue(position, axis) += speed * deltaTime;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position = position + offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && deltaTime > 0) {
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition) * (1 / deltaTime);
        // Blends the measured speed in, a fifth of the way for a frame of 0.02 s, so that one
        // uneven frame does not decide the glide. The cap keeps frames over 0.1 s from
        // overshooting the measured speed.
        float t = std::min(deltaTime * 10, 1.0f);
        velocity = velocity + (newVelocity - velocity) * t;
    }
    if (!hasPrevData || viewBoundsValue != prevViewBounds || contentBoundsValue != prevContentBounds ||
        c->anchoredPosition() != prevPosition) {
        bool first = !hasPrevData;
        // Stored before the listeners run, so that content they move counts as a change in the
        // next step. The first step only stores, without a report.
        UpdatePrevData();
        if (!first) onValueChanged.Invoke(normalizedPosition());
        return;
    }
    if (resting) NoteRest(*c);
}

void ScrollRect::UpdatePrevData() {
    RectTransform* c = content.get();
    prevPosition = c ? c->anchoredPosition() : Vector2{};
    prevViewBounds = viewBoundsValue;
    prevContentBounds = contentBoundsValue;
    hasPrevData = true;
}

float ScrollRect::horizontalNormalizedPosition() {
    return normalizedPosition().x;
}
float ScrollRect::verticalNormalizedPosition() {
    return normalizedPosition().y;
}

// 0 has the left or bottom edges of view and content together, 1 the right or top ones; content
// pulled past an edge gives values outside that range. A view of 0 to 100 over content of -50 to
// 250 gives 50 / 200 = 0.25.
Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = Size(contentBoundsValue, axis);
        float viewSize = Size(viewBoundsValue, axis);
        float& r = AxisValue(result, axis);
        if (contentSize <= viewSize || std::fabs(contentSize - viewSize) < 1e-5f) {
            // Nothing is hidden, so there is no range to divide by: the answer is one end or the
            // other.
            r = Min(viewBoundsValue, axis) > Min(contentBoundsValue, axis) ? 1.0f : 0.0f;
        } else {
            r = (Min(viewBoundsValue, axis) - Min(contentBoundsValue, axis)) / (contentSize - viewSize);
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// The reverse of normalizedPosition for one axis: with 200 hidden, 0.25 puts the content's lower
// edge 50 before the view's. It also moves an axis that is switched off, and does not limit the
// value to 0 to 1. Listeners hear of it from a later Step.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c || !std::isfinite(value)) return;
    UpdateBounds();
    float hidden = Size(contentBoundsValue, axis) - Size(viewBoundsValue, axis);
    float contentMin = Min(viewBoundsValue, axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    float target = AxisValue(position, axis) + contentMin - Min(contentBoundsValue, axis);
    if (std::fabs(AxisValue(position, axis) - target) > 0.01f) {
        AxisValue(position, axis) = target;
        c->SetAnchoredPosition(position);
        // Otherwise a running glide would carry the content away from the place just set.
        AxisValue(velocity, axis) = 0;
        UpdateBounds();
    }
}

}  // namespace engine
