#pragma once

#include <algorithm>

#include "engine/Math.h"

namespace engine {

// Component-wise helpers the core vector types leave out.
inline Vector2 Scale(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
inline Vector2 ToVector2(const Vector3& v) {
    return {v.x, v.y};
}
inline Vector3 ToVector3(const Vector2& v, float z = 0) {
    return {v.x, v.y, z};
}
// The x (axis 0) or y (axis 1) of a vector.
inline float& AxisValue(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float AxisValue(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float SqrMagnitude(const Vector2& v) {
    return v.x * v.x + v.y * v.y;
}

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }

    // Lower and left edges belong to the rectangle, upper and right ones do not.
    bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // Edges included: for bounds that only touch.
    bool Overlaps(const Rect& o) const {
        return o.xMin() <= xMax() && o.xMax() >= xMin() && o.yMin() <= yMax() && o.yMax() >= yMin();
    }
    Rect Union(const Rect& o) const {
        return MinMax(std::min(xMin(), o.xMin()), std::min(yMin(), o.yMin()), std::max(xMax(), o.xMax()),
                      std::max(yMax(), o.yMax()));
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
