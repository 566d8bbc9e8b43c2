/*
 * Turns scroll positions into camera height and screen proportions into camera zoom.
 */
#include "ui/hud/SceneScrolling.h"

#include "engine/ui/Screen.h"

namespace game {

void CameraMovement::OnScrollVertical(engine::Vector2 p) {
    v.y = p.y * SCROLL_FACTOR;
    if (camera) camera->gameObject().transform().SetPosition(v);
}

void ResponsiveHandler::Update() {
    if (!_camera || engine::Screen::width() <= 0) return;
    // Orthographic size is half the visible height: 6 units on a 1080 by 1920 screen give 6 / 1080
    // * 0.5 * 1920 = 5.33.
    _camera->SetOrthographicSize(sceneWidth / static_cast<float>(engine::Screen::width()) * 0.5f *
                                 static_cast<float>(engine::Screen::height()));
}

}  // namespace game
