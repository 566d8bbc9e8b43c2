#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// What a group or fitter read when it last laid out: it lays out again when its object's rectangle or
// subtree was marked since (a change there or in what its sizes follow), when its rectangle has another
// size, or when everything was marked.
class LayoutReads {
public:
    // Taken as a layout starts: what it changes itself is seen by the next check.
    void Take(const RectTransform& rt, uint64_t hierarchyAtStart);
    bool Moved(const GameObject& object, const RectTransform& rt) const;

private:
    uint64_t mark = 0;
    uint64_t hierarchy = 0;
    uint64_t everything = ~uint64_t{0};
    Vector2 size{};
};

// Places the active children of its object (those with a rect transform that do not ignore layout), as the
// engine's layout groups do: children are anchored to the upper-left corner and placed from the padding
// inwards; the group reports the size it needs to layout groups and fitters above it. It rebuilds in a
// late update when a layout input moved since its last rebuild (LayoutInputs); Rebuild does it at once.
class LayoutGroup : public Component, public LayoutSizeProvider {
public:
    LayoutField<RectOffset> padding;
    LayoutField<TextAnchor> childAlignment = TextAnchor::UpperLeft;

    LayoutGroup() { LayoutInputs::Bind(this, padding, childAlignment); }

    // Places the children now (its own content size fitter first).
    void Rebuild();
    // How many times it has placed its children (tests tell from it whether a frame rebuilt).
    int RebuildCount() const { return rebuilds; }
    // The children it lays out; found again when the hierarchy below or a layout field moved.
    const std::vector<RectTransform*>& RectChildren() const;

    float minWidth() const override { return TotalMin(0); }
    float minHeight() const override { return TotalMin(1); }
    float preferredWidth() const override { return TotalPreferred(0); }
    float preferredHeight() const override { return TotalPreferred(1); }
    float flexibleWidth() const override { return TotalFlexible(0); }
    float flexibleHeight() const override { return TotalFlexible(1); }

protected:
    void Awake() override { RectTransform::Of(gameObject()); }
    void LateUpdate() override {
        if (inputs.Moved(gameObject(), rectTransform()) || ChildMoved()) Rebuild();
    }

    virtual void SetLayoutAlongAxis(int axis) = 0;
    virtual float TotalMin(int axis) const = 0;
    virtual float TotalPreferred(int axis) const = 0;
    virtual float TotalFlexible(int axis) const {
        (void)axis;
        return 0;
    }

    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }
    // Fraction of the free space before the children on the axis (0 left or top).
    float GetAlignmentOnAxis(int axis) const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // From the left (axis 0) or top (axis 1) edge of the group's rectangle; a negative size keeps the
    // child's.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1);

private:
    // A child moved through its Transform since the last rebuild (which puts it back).
    bool ChildMoved() const;

    mutable std::vector<RectTransform*> rectChildren;
    // The subtree version and field changes the children were found at.
    mutable uint64_t childrenAt = ~uint64_t{0};
    mutable uint64_t childrenFields = 0;
    // What it read when it last rebuilt: a rebuild that changes one of them is followed by one more, as
    // what it placed may change what it reads (a grid's height follows its width).
    LayoutReads inputs;
    int rebuilds = 0;
    // Where that rebuild left each child: transforms move without moving the layout version, as
    // animations move them every frame.
    struct Placed {
        const Transform* transform;
        Vector3 position;
    };
    std::vector<Placed> placed;
};

// Children side by side (Horizontal) or one under the other (Vertical). With childControl the group sets
// the children's sizes from their layout sizes; with childForceExpand spare room is shared among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    LayoutField<float> spacing = 0;
    LayoutField<bool> childControlWidth = false;
    LayoutField<bool> childControlHeight = false;
    LayoutField<bool> childForceExpandWidth = false;
    LayoutField<bool> childForceExpandHeight = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : isVertical(isVertical) {
        LayoutInputs::Bind(this, spacing, childControlWidth, childControlHeight, childForceExpandWidth,
                           childForceExpandHeight);
    }

    void SetLayoutAlongAxis(int axis) override;
    float TotalMin(int axis) const override { return Totals(axis).min; }
    float TotalPreferred(int axis) const override { return Totals(axis).preferred; }
    float TotalFlexible(int axis) const override { return Totals(axis).flexible; }

private:
    using Sizes = LayoutUtility::Sizes;
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    Sizes Totals(int axis) const;

    bool isVertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Sizes a rectangle to what its content asks for (a layout group, a text), on either axis.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    LayoutField<FitMode> horizontalFit = FitMode::Unconstrained;
    LayoutField<FitMode> verticalFit = FitMode::Unconstrained;

    ContentSizeFitter() { LayoutInputs::Bind(this, horizontalFit, verticalFit); }

    void Apply();
    // How many times it has sized its rectangle (tests tell from it whether a frame did).
    int ApplyCount() const { return applies; }

protected:
    void LateUpdate() override {
        if (inputs.Moved(gameObject(), RectTransform::Of(gameObject()))) Apply();
    }

private:
    LayoutReads inputs;
    int applies = 0;
};

class LayoutRebuilder {
public:
    // Fits and places everything at and below the rectangle, parents before children.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
