/*
 * Places the children of layout groups and fits rectangles to their content. Rebuild and Apply
 * start by recording the state layout depends on, and the late updates compare against that record
 * to decide whether to run again. Wanted sizes travel up from the children through ChildSizes and
 * Totals; final positions and sizes travel down through SetLayoutAlongAxis and SetChildAlongAxis.
 * Width is settled before height, since a height may follow from a width.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
// The minimum is tested first, so it wins when max lies below it, a case std::clamp does not
// allow: a flexible child with minimum 120 in a group 100 wide gets 120.
float ClampLikeEngine(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
}  // namespace

// --- LayoutReads ---

void LayoutReads::Take(const RectTransform& rt, uint64_t hierarchyAtStart) {
    mark = LayoutInputs::Marks();
    hierarchy = hierarchyAtStart;
    everything = LayoutInputs::Everything();
    size = rt.size();
}

bool LayoutReads::Moved(const GameObject& object, const RectTransform& rt) const {
    // A fresh LayoutReads holds the largest uint64_t in everything, so the first check reports a
    // move and the first layout runs.
    if (everything != LayoutInputs::Everything() || object.SubtreeVersion() > hierarchy ||
        rt.LayoutMark() > mark) {
        return true;
    }
    // Resized from above (stretched between anchors): compared bit for bit, so that a NaN size stands.
    Vector2 now = rt.size();
    return std::memcmp(&now, &size, sizeof(Vector2)) != 0;
}

// --- LayoutGroup ---

const std::vector<RectTransform*>& LayoutGroup::RectChildren() const {
    // Children come, go, switch on or off or change order with the subtree version; ignoreLayout is a
    // layout field.
    const uint64_t at = gameObject().SubtreeVersion();
    if (at == childrenAt && LayoutInputs::FieldChanges() == childrenFields) return rectChildren;
    childrenAt = at;
    childrenFields = LayoutInputs::FieldChanges();
    std::vector<RectTransform*>& out = rectChildren;
    // The cached vector is refilled in place and callers hold a reference to it. A loop over the
    // list must therefore not change the hierarchy or a layout field and then call this again.
    out.clear();
    for (auto& child : gameObject().Children()) {
        // Only the child's own switch counts, so a group below an inactive parent still finds its
        // children.
        if (!child->activeSelf() || child->IsDestroyed()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(*child)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Rebuild() {
    inputs.Take(rectTransform(), GameObject::HierarchyVersion());
    ++rebuilds;
    if (auto* fitter = gameObject().GetComponent<ContentSizeFitter>();
        fitter && fitter->isActiveAndEnabled()) {
        // Goes before the axis passes because they read the group's size to work out surplus and
        // alignment.
        fitter->Apply();
    }
    SetLayoutAlongAxis(0);
    SetLayoutAlongAxis(1);
    // Recorded after both passes, as each of them places a child along one axis only.
    placed.clear();
    for (RectTransform* child : RectChildren())
        placed.push_back({&child->transform(), child->transform().localPosition});
}

// Valid only after inputs.Moved returned false, which the order of the || in LateUpdate ensures:
// placed holds raw pointers to the children's transforms.
bool LayoutGroup::ChildMoved() const {
    // The layout version stood since the rebuild, so these children are all still there.
    for (const Placed& p : placed) {
        if (!(p.transform->localPosition == p.position)) return true;
    }
    return false;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Relies on TextAnchor listing three anchors per row, top row first. MiddleRight is 5: 5 % 3 =
    // 2 gives 1.0 across, 5 / 3 = 1 gives 0.5 down.
    int a = static_cast<int>(childAlignment.get());
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding->horizontal() : padding->vertical());
    float available = AxisValue(rectTransform().size(), axis);
    // Width 100, padding 10 on each side and content 50 leave a surplus of 30; centred, the
    // content starts at 10 + 15 = 25. When the content is too large the surplus is negative, and
    // any alignment but left or top moves the start back towards or past the edge.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding->left : padding->top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    if (size < 0) size = AxisValue(child.sizeDelta(), axis);
    // Anchored to the upper-left corner of the group, as the engine drives its children.
    Vector2 anchorMin = child.anchorMin();
    Vector2 anchorMax = child.anchorMax();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0;
    } else {
        // Anchor y grows upwards, so 1 is the top edge. The other axis keeps its anchors until its
        // own pass.
        anchorMin.y = anchorMax.y = 1;
    }
    if (anchorMin != child.anchorMin() || anchorMax != child.anchorMax())
        child.SetAnchors(anchorMin, anchorMax);
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

// --- HorizontalOrVerticalLayoutGroup ---

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                   int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s;
    // Without control the child's present size is both minimum and preferred, so its cell never
    // shrinks below it. The cell can still grow through expand, and the child is then aligned
    // inside it.
    if (!control) {
        s.min = AxisValue(child.sizeDelta(), axis);
        s.preferred = s.min;
    } else {
        s = LayoutUtility::GetSizes(child.gameObject(), axis);
    }
    // A child with flexible 0 takes one share of the spare room; one that asks for 3 keeps 3.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    float combinedPadding = static_cast<float>(axis == 0 ? padding->horizontal() : padding->vertical());
    // True when the axis runs across the stacking direction: height in a horizontal group, width
    // in a vertical one. Across, the largest child decides the total; along, the children add up.
    bool alongOtherAxis = isVertical != (axis == 1);
    Sizes total{combinedPadding, combinedPadding, 0};
    const std::vector<RectTransform*>& children = RectChildren();
    for (RectTransform* child : children) {
        Sizes s = ChildSizes(*child, axis);
        if (alongOtherAxis) {
            total.min = std::max(s.min + combinedPadding, total.min);
            total.preferred = std::max(s.preferred + combinedPadding, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added spacing after the last child too. Three children of 20 with spacing 5 and
    // padding 10 in total give 10 + 75 - 5 = 80.
    if (!alongOtherAxis && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayoutAlongAxis(int axis) {
    float size = AxisValue(rectTransform().size(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool alongOtherAxis = isVertical != (axis == 1);
    float alignment = GetAlignmentOnAxis(axis);
    float combinedPadding = static_cast<float>(axis == 0 ? padding->horizontal() : padding->vertical());
    const std::vector<RectTransform*>& children = RectChildren();

    if (alongOtherAxis) {
        float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            Sizes s = ChildSizes(*child, axis);
            // With size 100 and padding 20 in total, a child preferring 50 gets 50, while a
            // flexible one fills the inner 80.
            float required = ClampLikeEngine(innerSize, s.min, s.flexible > 0 ? size : s.preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its cell: 30 wide in a cell of
                // 80, centred, it moves in by 25.
                float offsetInCell = (required - AxisValue(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    Sizes total = Totals(axis);
    float position = static_cast<float>(axis == 0 ? padding->left : padding->top);
    float flexibleMultiplier = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0) {
            // Spare room nobody takes shifts the whole row or column. GetStartOffset adds the
            // padding itself, so it is taken off here to avoid counting it twice.
            position = GetStartOffset(axis, total.preferred - combinedPadding);
        } else {
            flexibleMultiplier = surplus / total.flexible;
        }
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. Otherwise this says how far the children get from minimum
    // to preferred: totals 100 and 200 in a size of 150 give 0.5, so a child with 20 and 60 gets
    // 40.
    if (total.min != total.preferred) {
        minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        Sizes s = ChildSizes(*child, axis);
        // The flexible part counts only when there is a surplus: 60 spare over 3 shares is 20
        // each, so a child with flexible 2 gets 40 above its preferred size.
        float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float offsetInCell = (childSize - AxisValue(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Steps by the cell, not by the child's own size, so an uncontrolled child does not shift
        // the ones after it.
        position += childSize + spacing;
    }
}

// --- ContentSizeFitter ---

void ContentSizeFitter::Apply() {
    // Before a rectangle added here, which then counts as a change since.
    const uint64_t hierarchy = GameObject::HierarchyVersion();
    RectTransform& rt = RectTransform::Of(gameObject());
    inputs.Take(rt, hierarchy);
    ++applies;
    // Horizontal first, so a height that depends on the width is asked for with the new width in
    // place.
    for (int axis = 0; axis < 2; ++axis) {
        FitMode fit = axis == 0 ? horizontalFit : verticalFit;
        if (fit == FitMode::Unconstrained) continue;
        float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(gameObject(), axis)
                                             : LayoutUtility::GetPreferredSize(gameObject(), axis);
        auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
        if (AxisValue(rt.size(), axis) != size) rt.SetSizeWithCurrentAnchors(a, size);
    }
}

// --- LayoutRebuilder ---

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    GameObject& object = root.gameObject();
    if (!object.activeInHierarchy()) return;
    // An active group's Rebuild already applies the fitter on the same object, so the fitter is
    // called here only when no active group does it.
    if (auto* group = root.LayoutGroupHere(); group && group->isActiveAndEnabled()) {
        group->Rebuild();
    } else if (auto* fitter = object.GetComponent<ContentSizeFitter>();
               fitter && fitter->isActiveAndEnabled()) {
        fitter->Apply();
    }
    // By index, without a copy: scroll views rebuild every frame. A destroyed child's memory stays
    // until the frame ends.
    for (size_t i = 0; i < object.Children().size(); ++i) {
        GameObject* child = object.Children()[i].get();
        if (!child->activeSelf() || child->IsDestroyed()) continue;
        // A child without a RectTransform ends the walk on that branch, even if rectangles lie
        // further down.
        if (auto* rt = child->GetComponent<RectTransform>()) ForceRebuildLayoutImmediate(*rt);
    }
}

}  // namespace engine
