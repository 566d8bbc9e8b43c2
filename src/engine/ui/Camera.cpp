/*
 * Keeps the enabled cameras in a shared list and converts between screen pixels and world units.
 * All conversions rest on the object's position, which lies at the middle of the screen, and on
 * half the visible height.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiState.h"

namespace engine {
namespace {
struct Cameras {
    std::vector<Camera*> enabled;
};
}  // namespace

Camera* Camera::main() {
    for (Camera* c : detail::UiState<Cameras>().enabled) {
        if (c->isMainCamera) return c;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::Enabled() {
    return detail::UiState<Cameras>().enabled;
}

void Camera::OnEnable() {
    detail::UiState<Cameras>().enabled.push_back(this);
}

// Removal keeps the order of the others, on which main() depends.
void Camera::OnDisable() {
    auto& list = detail::UiState<Cameras>().enabled;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Camera::LateUpdate() {
    Renderer::UpdateAllVisibility();
}

void Camera::SetOrthographicSize(float halfHeight) {
    // NaN fails the comparison too. A size above 0 matters because WorldToScreenPoint divides by a
    // value derived from it.
    if (!(halfHeight > 0) || !std::isfinite(halfHeight)) {
        Log::Warning("Camera '" + gameObject().name() + "': orthographic size " + std::to_string(halfHeight) +
                     " refused");
        return;
    }
    size = halfHeight;
    // Canvases placed from this camera follow its zoom.
    transform().NotifyWatched();
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

// With size 5 and a screen 1000 pixels high, one pixel covers 0.01 units.
float Camera::WorldUnitsPerPixel() const {
    return 2 * size / static_cast<float>(Screen::height());
}

// On a 2000 by 1000 screen with size 5, pixel (1500, 500) lies 5 units right of the camera and
// level with it. Halving with 2.0f keeps the half pixel of odd sizes.
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector3 p = transform().Position();
    float u = WorldUnitsPerPixel();
    return {p.x + (screen.x - Screen::width() / 2.0f) * u, p.y + (screen.y - Screen::height() / 2.0f) * u,
            p.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 p = transform().Position();
    float u = WorldUnitsPerPixel();
    return {(world.x - p.x) / u + Screen::width() / 2.0f, (world.y - p.y) / u + Screen::height() / 2.0f,
            world.z - p.z};
}

// Size 5 with aspect 2 gives a rectangle 20 wide and 10 high, centred on the camera.
Rect Camera::ViewRect() const {
    Vector3 p = transform().Position();
    float halfW = size * aspect();
    return Rect::MinMax(p.x - halfW, p.y - size, p.x + halfW, p.y + size);
}

}  // namespace engine
