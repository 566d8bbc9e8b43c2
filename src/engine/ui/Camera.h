#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine {

// An orthographic camera looking along +z from its object's position, filling the whole screen.
class Camera : public Component {
public:
    // The first enabled camera marked as main, in the order they were enabled; null when there is none.
    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& Enabled();

    // Marks this camera as a candidate for main() (the engine's "MainCamera" tag).
    bool isMainCamera = true;

    // Half the visible height in world units. Non-positive or non-finite sizes are refused with a log line.
    float orthographicSize() const { return size; }
    void SetOrthographicSize(float halfHeight);
    float aspect() const;

    // A screen point in pixels (z: distance in front of the camera) to world space, and back.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // World units covered by one screen pixel.
    float WorldUnitsPerPixel() const;
    // The world rectangle the camera sees.
    Rect ViewRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float size = 5;
};

}  // namespace engine
