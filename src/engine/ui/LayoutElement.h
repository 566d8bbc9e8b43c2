#pragma once

#include "engine/GameObject.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

// A component that tells layout groups how large it wants to be (texts, images, groups, layout elements).
// Negative values mean "no opinion". Among the components of one object the highest priority with an
// opinion wins, the larger value among equals.
class LayoutSizeProvider {
public:
    virtual ~LayoutSizeProvider() = default;
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float minWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// Sizes set by hand for the layout groups; they win over what the content asks for.
class LayoutElement final : public Component, public LayoutSizeProvider {
public:
    LayoutField<bool> ignoreLayout = false;
    LayoutField<float> preferredWidthValue = -1;
    LayoutField<float> preferredHeightValue = -1;
    LayoutField<float> minWidthValue = -1;
    LayoutField<float> minHeightValue = -1;
    LayoutField<float> flexibleWidthValue = -1;
    LayoutField<float> flexibleHeightValue = -1;
    LayoutField<int> priority = 1;

    LayoutElement() {
        LayoutInputs::Bind(this, ignoreLayout, preferredWidthValue, preferredHeightValue, minWidthValue,
                           minHeightValue, flexibleWidthValue, flexibleHeightValue, priority);
    }

    float preferredWidth() const override { return preferredWidthValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float minWidth() const override { return minWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
};

// The layout sizes of an object as the layout groups read them (axis 0 width, 1 height): the winning
// provider's value, 0 when none has an opinion; the preferred size is at least the minimum.
class LayoutUtility {
public:
    static float GetMinSize(const GameObject& object, int axis);
    static float GetPreferredSize(const GameObject& object, int axis);
    static float GetFlexibleSize(const GameObject& object, int axis);
    // The three at once, in one pass over the components.
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    static Sizes GetSizes(const GameObject& object, int axis);
    static bool IgnoresLayout(const GameObject& object);
};

}  // namespace engine
