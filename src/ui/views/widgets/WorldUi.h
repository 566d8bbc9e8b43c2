#pragma once

#include "engine/GameObject.h"

namespace game::widgets {

// The in-world controls of a scene part (buttons, labels, panels) are laid out in canvas units like
// the screen's; the part itself lives in world units. Attach puts every such control tree of the part
// (a rect-transform object whose parent has none) on a world-space canvas of its own, scaled so one
// canvas unit is as large as on the screen, and turns its anchors into a place inside the part's
// area (area in world units, centred on the part's origin), so it is drawn and hit where it is laid.
namespace world_ui {
// World units per canvas unit: the screen's canvas is 1080 units across the camera's 4.5.
constexpr float SCALE = 4.5f / 1080.0f;
// Below every dialog canvas, above the world's sprites.
constexpr int SORTING_ORDER = 0;

void Attach(engine::GameObject& part, engine::Vector2 area);
}  // namespace world_ui

}  // namespace game::widgets
