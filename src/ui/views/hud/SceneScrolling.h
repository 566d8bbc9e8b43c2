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

// Horizontal paging of a content object whose children are the pages: the content follows the finger
// and snaps to the nearest page on release.
class ScrollSnap : public engine::Component,
                   public engine::BeginDragHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
public:
    engine::Vector3 panelStart{};
    float easing = 0.5f;
    int32_t totalPages = 1;
    engine::GameObject* content = nullptr;
    bool isInitialized = false;
    // Screen points of the content showing the first and the last page.
    engine::Vector3 startPosition{};
    engine::Vector3 endPosition{};

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // 1-based, clamped to the pages; 1 while there are fewer than two pages.
    int32_t getPageNumber();
    engine::Vector3 getPositionOfPage(int32_t n) const;

protected:
    void Start() override;
    void Update() override;

private:
    void initialize();
    engine::Vector3 screenPoint(const engine::GameObject& object) const;

    bool moving = false;
    float moveT = 0;
    float moveFromX = 0, moveToX = 0;
};

}  // namespace game
