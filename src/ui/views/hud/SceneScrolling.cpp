/*
 * Maps scrolling and dragging to camera and content positions. In ScrollSnap a drag passes through
 * three handlers: OnBeginDrag records where the content stands on screen, OnDrag moves it with the
 * pointer, and OnEndDrag picks a page and sets up a glide that Update carries out. Pages are
 * measured in screen points and converted back to world coordinates through the main camera.
 */
#include "ui/views/hud/SceneScrolling.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/ui/Screen.h"

namespace game {

void CameraMovement::OnScrollVertical(engine::Vector2 p) {
    v.y = p.y * SCROLL_FACTOR;
    if (camera) camera->gameObject().transform().SetPosition(v);
}

// An orthographic size is half the visible height, so the wanted width is scaled by the aspect
// ratio: 6 units on a 1080 by 1920 screen give 6 / 1080 * 0.5 * 1920 = 5.33.
void ResponsiveHandler::Update() {
    if (!_camera || engine::Screen::width() <= 0) return;
    _camera->SetOrthographicSize(sceneWidth / static_cast<float>(engine::Screen::width()) * 0.5f *
                                 static_cast<float>(engine::Screen::height()));
}

namespace {
engine::Camera* mainCamera() { return engine::Camera::main(); }
std::string text(const engine::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
}  // namespace

engine::Vector3 ScrollSnap::screenPoint(const engine::GameObject& object) const {
    engine::Camera* camera = mainCamera();
    const engine::Vector3 world = object.transform().Position();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

void ScrollSnap::Start() {
    if (content) totalPages = static_cast<int32_t>(content->ChildCount());
}

void ScrollSnap::initialize() {
    if (isInitialized || !content || content->ChildCount() < 2) return;
    const float d = screenPoint(*content->GetChild(0)).x;
    const float h = screenPoint(*content->GetChild(1)).x;
    totalPages = static_cast<int32_t>(content->ChildCount());
    startPosition = screenPoint(*content);
    endPosition = startPosition;
    // For pages that run rightwards the span is laid off to the right although the content moves
    // left, hence the subtractions in getPageNumber and getPositionOfPage. Three pages 1080 apart
    // starting at 540 give 2700.
    endPosition.x += (h - d) * static_cast<float>(totalPages - 1);
    isInitialized = true;
}

void ScrollSnap::OnBeginDrag(engine::PointerEventData& /*data*/) {
    if (content) panelStart = screenPoint(*content);
}

void ScrollSnap::OnDrag(engine::PointerEventData& data) {
    // Must precede the move below, because the first successful call takes the content's current
    // place as page 1.
    initialize();
    engine::Camera* camera = mainCamera();
    if (!content || !camera) return;
    moving = false;
    const engine::Vector3 screen{panelStart.x - (data.pressPosition.x - data.position.x), panelStart.y, panelStart.z};
    content->transform().SetPosition(camera->ScreenToWorldPoint(screen));
}

int32_t ScrollSnap::getPageNumber() {
    initialize();
    // The geometry needs two pages that lie apart.
    const float span = endPosition.x - startPosition.x;
    if (!isInitialized || totalPages < 2 || !content || span == 0.0f) return 1;
    // With start 540, end 2700 and three pages, content at -500 gives 1040 / 2160 * 2 = 0.96,
    // rounded to 1, so page 2.
    const float p = std::round((startPosition.x - screenPoint(*content).x) / span * static_cast<float>(totalPages - 1)) + 1;
    return std::clamp(static_cast<int32_t>(p), int32_t{1}, totalPages);
}

engine::Vector3 ScrollSnap::getPositionOfPage(int32_t n) const {
    if (totalPages < 2) return startPosition;
    return {startPosition.x - (endPosition.x - startPosition.x) * static_cast<float>(n - 1) /
                                  static_cast<float>(totalPages - 1),
            startPosition.y, startPosition.z};
}

void ScrollSnap::OnEndDrag(engine::PointerEventData& /*data*/) {
    engine::Camera* camera = mainCamera();
    if (!content || !camera || !isInitialized) return;
    const int32_t n = getPageNumber();
    const engine::Vector3 page = getPositionOfPage(n);
    engine::Log::Info("ScrollSnap page " + std::to_string(n) + " start " + text(startPosition) + " end " +
                      text(endPosition) + " page " + text(page));
    moveFromX = content->transform().Position().x;
    moveToX = camera->ScreenToWorldPoint(page).x;
    moveT = 0;
    moving = true;
}

void ScrollSnap::Update() {
    if (!moving || !content) return;
    if (moveT > 1.0f) {
        moving = false;
        return;
    }
    engine::MainLoop* loop = engine::MainLoop::CurrentOrNull();
    const float dt = loop ? static_cast<float>(loop->DeltaTime()) : 0.0f;
    // A zero or negative easing adds 2, which is clamped to 1 below and lands the content on its
    // target in one frame.
    moveT += easing > 0 ? dt / easing : 2.0f;
    const float t = std::clamp(moveT, 0.0f, 1.0f);
    const float eased = std::clamp(t * t * (3.0f - 2.0f * t), 0.0f, 1.0f);
    engine::Vector3 position = content->transform().Position();
    position.x = moveFromX + (moveToX - moveFromX) * eased;
    content->transform().SetPosition(position);
}

}  // namespace game
