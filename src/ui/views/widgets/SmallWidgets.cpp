/*
 * Holds the code of several small widgets that do not depend on each other: snackbar parts, touch
 * circles, grids and rows that can be copied, sorting order shifts, an object dragged sideways and
 * the edges of rectangles. References to other objects are looked up when needed, and a missing
 * one skips its step. Copies are made through PrefabSource, so a caller gets null when the copying
 * fails.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Physics2D.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Screen.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/BaseSortingOrder.h"
#include "ui/views/widgets/CircleControl.h"
#include "ui/views/widgets/GenericGrid.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/RectTransformExtensions.h"
#include "ui/views/widgets/SnackbarControl.h"
#include "ui/views/widgets/TakeKey.h"
#include "ui/views/widgets/ToggleRow.h"

namespace game {

// --- SnackbarControl ---

void SnackbarControl::SetSnackbarBackground(SnackbarBackgroundColor c) {
    engine::Image* background = SnackbarBackground.get();
    // Any colour but SHADOW_LIGHT takes the dark sprite. If the chosen sprite is not set, the
    // present picture stays.
    const engine::SpritePtr& sprite =
        c == SnackbarBackgroundColor::SHADOW_LIGHT ? SnackbarBackgroundLight : SnackbarBackgroundDark;
    if (background && sprite) background->sprite = sprite;
}

// A null sprite keeps the current icon; it does not clear it.
void SnackbarControl::SetSnackbarIcon(engine::SpritePtr sprite) {
    engine::Image* icon = SnackbarIcon.get();
    if (icon && sprite) icon->sprite = std::move(sprite);
}

void SnackbarControl::SetSnackbarText(const std::string& text) {
    if (TextControl* label = SnackbarText.get()) label->SetText(Translator::Instance().T(text));
}

void SnackbarControl::SetSnackbarButtonIcon(engine::SpritePtr sprite) {
    IconButton* button = SnackbarButton.get();
    if (button && sprite) button->SetIcon(std::move(sprite));
}

// --- touch feedback ---

CircleControl* CircleControl::NewInstance(engine::Vector3 position) const {
    return PrefabSource::Clone<CircleControl>(*this, nullptr, position);
}

void CircleControl::Start() {
    engine::GameObject* target = sprite.get();
    engine::Animator* animator = target ? target->GetComponent<engine::Animator>() : nullptr;
    double length = 0;
    if (animator) {
        animator->Play(TOUCH_ANIMATION);
        length = animator->CurrentStateLength();
    }
    // The copy removes itself, so its maker need not keep track of it. Without an animator it goes
    // after LINGER_SECONDS alone.
    engine::GameObject::Destroy(&gameObject(), length + LINGER_SECONDS);
}

void VisualHandler::Update() {
    // A single touch shuts out the mouse branch, so a tap that is also reported as a mouse click
    // makes one circle. The circle comes on release, not on press.
    if (engine::Input::touchCount() == 1) {
        engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Ended) MakeCircle(touch.position);
    } else if (engine::Input::GetMouseButtonUp(0)) {
        engine::Vector3 mouse = engine::Input::mousePosition();
        MakeCircle({mouse.x, mouse.y});
    }
}

void VisualHandler::MakeCircle(engine::Vector2 screenPosition) {
    CircleControl* circleTemplateControl = circleTemplate.get();
    if (!circleTemplateControl) return;
    CircleControl* circle = circleTemplateControl->NewInstance({screenPosition.x, screenPosition.y, 1});
    if (!circle) return;
    if (engine::GameObject* under = parent.get()) circle->gameObject().SetParent(under, true);
}

// --- GenericGrid ---

void GenericGrid::ShowGrid() {
    if (engine::GameObject* panel = wrapperPanel.get()) panel->SetActive(true);
    // Set after the panel, so that code reacting to isActive finds the panel already switched. It
    // changes even when there is no panel.
    isActive.SetValue(true);
}

void GenericGrid::HideGrid() {
    if (engine::GameObject* panel = wrapperPanel.get()) panel->SetActive(false);
    isActive.SetValue(false);
}

VerticalItemGrid* VerticalItemGrid::NewInstance() const {
    return PrefabSource::Clone<VerticalItemGrid>(*this);
}

// --- ToggleRow ---

ToggleRow* ToggleRow::NewInstance() const {
    return PrefabSource::Clone<ToggleRow>(*this);
}

// --- BaseSortingOrder ---

void BaseSortingOrder::SetOrder(int newOrder) {
    baseSortingOrder = newOrder;
    // Shifting by the difference keeps the renderers' order among themselves: from 10 to 25,
    // renderers at 11 and 14 go to 26 and 29. The difference of two ints may not fit an int, hence
    // the 64 bits.
    const int64_t delta = int64_t{newOrder} - int64_t{oldBaseSortingOrder};
    if (delta != 0) {
        std::vector<engine::SpriteRenderer*> renderers;
        gameObject().GetComponentsInChildren(renderers, true);
        for (engine::SpriteRenderer* renderer : renderers) {
            int64_t shifted = int64_t{renderer->sortingOrder} + delta;
            // Renderers held at a limit lose their distance to the others, and a later shift back
            // does not restore it.
            shifted = std::clamp<int64_t>(shifted, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max());
            renderer->sortingOrder = static_cast<int>(shifted);
        }
    }
    oldBaseSortingOrder = newOrder;
}

void BaseSortingOrder::setSortingOrder() {
    // Applies a preset order at most once. While both orders are equal, executed stays false, so a
    // later call can still apply a change.
    if (baseSortingOrder != oldBaseSortingOrder && !executed) {
        executed = true;
        SetOrder(baseSortingOrder);
    }
}

// --- TakeKey ---

namespace {
engine::Vector3 ScreenToWorld(engine::Vector3 screen) {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}
}  // namespace

void TakeKey::Awake() {
    engine::Camera* camera = engine::Camera::main();
    if (camera) {
        float right = camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), 0, 0}).x;
        float left = camera->ScreenToWorldPoint({0, 0, 0}).x;
        // The world units across the screen, with which MoveTo turns pixels into movement. The 0
        // set without a camera makes a drag move by nothing.
        worldWidth = right - left;
    } else {
        engine::Log::Warning("TakeKey '" + gameObject().name() + "': no main camera; it cannot be dragged");
        worldWidth = 0;
    }
    initialPosition = transform().localPosition;
}

void TakeKey::Start() {
    // Taken again, so that a move made between Awake and Start shifts the drag limits too.
    initialPosition = transform().localPosition;
    if (SimpleButton* b = button.get()) {
        buttonSubscription = b->ButtonClickAsObservable().Subscribe(
            [this](const GenericButton::ButtonType&) { gameObject().SetActive(false); });
    }
}

void TakeKey::Update() {
    if (engine::Input::touchCount() == 0) {
        engine::Vector3 mouse = engine::Input::mousePosition();
        if (engine::Input::GetMouseButtonDown(0)) {
            StartDrag(mouse);
        } else if (engine::Input::GetMouseButtonUp(0)) {
            stopMovement(mouse);
        } else if (engine::Input::GetMouseButton(0)) {
            MoveTo(mouse);
        }
        return;
    }
    engine::Touch touch = engine::Input::GetTouch(0);
    engine::Vector3 point{touch.position.x, touch.position.y, 0};
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            StartDrag(point);
            break;
        case engine::TouchPhase::Moved:
            MoveTo(point);
            break;
        case engine::TouchPhase::Ended:
            stopMovement(point);
            break;
        default:
            break;
    }
}

void TakeKey::StartDrag(engine::Vector3 screenPoint) {
    engine::Vector3 world = ScreenToWorld(screenPoint);
    engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y});
    // Only a press that hits this very object starts a drag. The point is stored either way, but
    // MoveTo does nothing until clicked is set.
    if (hit && hit.gameObject() == &gameObject()) clicked = true;
    mouseDownPosition = screenPoint;
}

void TakeKey::MoveTo(engine::Vector3 screenPoint) {
    if (!clicked) return;
    const float screenWidth = static_cast<float>(std::max(1, engine::Screen::width()));
    engine::Vector3 local = transform().localPosition;
    // With a worldWidth of 10 on a screen 1000 pixels wide, a move of 50 pixels adds 10 * 50 /
    // 1000 = 0.5.
    float x = local.x + worldWidth * (screenPoint.x - mouseDownPosition.x) / screenWidth;
    local.x = std::clamp(x, initialPosition.x - MAX_LEFT, initialPosition.x + MAX_RIGHT);
    transform().localPosition = local;
    // Each step is measured from the last point, so at a limit the object turns back as soon as
    // the pointer does.
    mouseDownPosition = screenPoint;
}

// --- RectTransformExtensions ---

void RectTransformExtensions::SetLeft(engine::RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.offsetMin().y});
}

void RectTransformExtensions::SetRight(engine::RectTransform& rect, float right) {
    // offsetMax grows to the right and upwards, so an inset from the right edge is negative: 20 is
    // stored as -20. SetTop negates for the same reason.
    rect.SetOffsetMax({-right, rect.offsetMax().y});
}

void RectTransformExtensions::SetTop(engine::RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.offsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(engine::RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.offsetMin().x, bottom});
}

}  // namespace game
