#pragma once

#include "engine/ui/RectTransform.h"

namespace game {

// Sets one edge of a rectangle, as an offset from the parent's anchors in screen units; the other
// coordinate of that corner keeps its value.
class RectTransformExtensions {
public:
    static void SetLeft(engine::RectTransform& rect, float left);
    static void SetRight(engine::RectTransform& rect, float right);
    static void SetTop(engine::RectTransform& rect, float top);
    static void SetBottom(engine::RectTransform& rect, float bottom);
};

}  // namespace game
