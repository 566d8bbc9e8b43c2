#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ScrollRect.h"

namespace game {

// Binds a camera to a vertical scroll view: the view's normalized position moves the camera.
class CameraMovement : public engine::Component {
public:
    static constexpr float SCROLL_FACTOR = 5.0f;
    // Shared by every instance.
    static inline engine::Vector3 v{0, 0, -100};

    engine::ScrollRect* vScrollRect = nullptr;
    engine::Camera* camera = nullptr;

    // Wired to the scroll view's value-changed event.
    void OnScrollVertical(engine::Vector2 p);

protected:
    void Start() override { camera = gameObject().GetComponent<engine::Camera>(); }
};

// Sizes the camera so that exactly sceneWidth world units span the screen width in any aspect ratio.
class ResponsiveHandler : public engine::Component {
public:
    float sceneWidth = 6.0f;

protected:
    void Start() override { _camera = gameObject().GetComponent<engine::Camera>(); }
    void Update() override;

private:
    engine::Camera* _camera = nullptr;
};

// Horizontal paging of a content object whose children are the pages.
// Still lacks: the whole paging (panelStart, easing, totalPages, content, startPosition and
// endPosition, the drag begin/drag/drag end handlers, the page geometry and the SmoothMove snap).
class ScrollSnap : public engine::Component {};

}  // namespace game
