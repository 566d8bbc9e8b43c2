/*
 * Moves the scene's camera vertically, by one source per frame: an automated scroll first,
 * otherwise touch, otherwise the mouse, and a glide when no button is held. Awake measures the
 * view height that turns pixels into scene units, and Start hooks up the scrolling gate, whose
 * callbacks set the bounds and the active flag. Drags work in steps from mouseDownPosition, and
 * Release hands the last step to GlideStep as the strength of the run-out. Each of these moves
 * tells the scrolling listeners.
 */
#include "world/scene/Game.h"

#include <algorithm>
#include <cmath>

#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "core/values/PlayTimeSingleton.h"
#include "engine/MainLoop.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/localisation/Translator.h"

namespace game {

// At t 0.5 the glide curve gives 0.3 + 0.375 + 0.125 = 0.8, so most of the way is covered in the
// first half.
engine::Vector3 Bezier::GetPointAtTime2(float t) const {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

float Game::Now() {
    engine::MainLoop* loop = engine::MainLoop::CurrentOrNull();
    return loop ? static_cast<float>(loop->Time()) : 0.0f;
}

void Game::Awake() {
    Translator& translator = Translator::Instance();
    if (!translator.IsInitialized()) translator.init();
    engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) camera = engine::Camera::main();
    if (camera) {
        const float h = static_cast<float>(engine::Screen::height());
        // Stays 0 without a camera, and drags then move nothing beyond clamping to the bounds.
        worldHeight = camera->ScreenToWorldPoint({50, h, 0}).y - camera->ScreenToWorldPoint({50, 0, 0}).y;
    }
}

void Game::Start() {
    // The savegame store, then the play clock, whose values it holds; then the first access that
    // creates the game-state root before the scene bootstrap loads it.
    PersistentSavegame::Instance();
    PlayTimeSingleton::Instance();
    GameState::Instance();
    ScrollingHandler* handler = ScrollingHandler::Instance();
    if (handler) {
        handler->SetGame(this);
        lowerBoundId = handler->SubscribeOnLowerBoundYChange([this](float b) { SetLowerBoundY(b); }, true);
        upperBoundId = handler->SubscribeOnUpperBoundYChange([this](float b) { SetUpperBoundY(b); }, true);
        activeId =
            handler->SubscribeOnScrollingIsActiveChange([this](bool a) { SetScrollingActive(a); }, true);
    }
    MoveCameraToBasePosition();
}

void Game::OnDestroy() {
    // The gate outlives the scene: it must not call into a destroyed camera.
    if (ScrollingHandler* handler = ScrollingHandler::InstanceIfExists()) {
        handler->UnsubscribeOnLowerBoundYChange(lowerBoundId);
        handler->UnsubscribeOnUpperBoundYChange(upperBoundId);
        handler->UnsubscribeOnScrollingIsActiveChange(activeId);
        // Another Game may have registered itself meanwhile; its entry must stay.
        if (handler->GetGame() == this) handler->SetGame(nullptr);
    }
}

void Game::SetScrollingActive(bool active) {
    scrollingIsActive = active;
    if (!active) isScrolling = false;
}

void Game::MoveCameraToBasePosition() {
    engine::Vector3 p = transform().Position();
    p.y = BASE_POSITION_Y;
    transform().SetPosition(p);
}

void Game::StartAutomatedScroll(const engine::Vector3& target) {
    // Reset first: SetValue starts from the previous target, not from where the camera stands now.
    scrollY.ResetValue(transform().Position().y);
    scrollY.SetValue(target.y);
    isScrolling = false;
    automatedScroll = true;
}

// The finish signal is shared, so if another scroll starts meanwhile, this one is answered when
// that one ends.
engine::rx::Observable<bool> Game::BetterScrollToPosition(const engine::Vector3& target) {
    StartAutomatedScroll(target);
    return autoScrollFinished.AsObservable().First();
}

void Game::ScrollToPosition(const engine::Vector3& target) {
    StartAutomatedScroll(target);
}

bool Game::IsScrollTargetReached(const engine::Vector3& target) const {
    return std::fabs(transform().Position().y - target.y) < SCROLL_TARGET_EPSILON;
}

uint64_t Game::SubscribeOnScrolling(ScrollingEvent listener) {
    const uint64_t id = nextListenerId++;
    // An empty listener uses up an id but subscribes nothing.
    if (listener) scrollingListener.emplace(id, scrolled.Subscribe([listener](const engine::rx::Unit&) { listener(); }));
    return id;
}

void Game::UnsubscribeOnScrolling(uint64_t listenerId) {
    scrollingListener.erase(listenerId);
}

void Game::RaiseScrolling() {
    scrolled.OnNext({});
}

void Game::Update() {
    if (automatedScroll) {
        const auto [changed, value] = scrollY.GetAnimatedValueWithChangeInfo();
        // Too small a change to report yet, but the time is still running. A scroll to the current
        // height also waits here for its half second.
        if (!changed && !scrollY.HasEndReached()) return;
        engine::Vector3 p = transform().Position();
        p.y = value;
        transform().SetPosition(p);
        RaiseScrolling();
        if (!changed) {
            automatedScroll = false;
            // A finger held down through the scroll must be lifted and put down again before it
            // can drag.
            skipTouchScrollOperation = true;
            autoScrollFinished.OnNext(true);
        }
        return;
    }
    if (!scrollingIsActive) {
        // The first frame after the gate reopens is dropped too.
        skipFrame = true;
        return;
    }
    if (skipFrame) {
        skipFrame = false;
        return;
    }
    if (engine::Input::touchCount() > 0) {
        touch = engine::Input::GetTouch(0);
        const engine::Vector3 c{touch.position.x, touch.position.y, 0};
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                skipTouchScrollOperation = false;
                mouseDownPosition = c;
                cameraMovementActive = false;
                break;
            case engine::TouchPhase::Moved:
                if (!skipTouchScrollOperation) DragStep(c);
                break;
            case engine::TouchPhase::Ended:
                if (!skipTouchScrollOperation) Release(c);
                break;
            default:
                break;
        }
        if (skipTouchScrollOperation) cameraMovementActive = false;
        return;
    }
    const engine::Vector3 mouse = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        mouseDownPosition = mouse;
        cameraMovementActive = false;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        Release(mouse);
    } else if (engine::Input::GetMouseButton(0)) {
        DragStep(mouse);
    } else {
        GlideStep();
    }
}

void Game::DragStep(const engine::Vector3& c) {
    const float h = static_cast<float>(engine::Screen::height());
    if (h <= 0) return;
    // On a screen 1000 high the drag starts at 30 pixels. mouseDownPosition stays put until then,
    // so the first step makes up the whole distance.
    if (!cameraMovementActive && std::fabs(c.y - mouseDownPosition.y) / h < minScrollTouchPercent) return;
    cameraMovementActive = true;
    isScrolling = true;
    const engine::Vector3 camera = transform().Position();
    float y = camera.y - worldHeight * (c.y - mouseDownPosition.y) / h;
    // If the bounds ever cross, the upper one wins.
    y = std::min(upperBoundY, std::max(y, lowerBoundY));
    position = {camera.x, y, CAMERA_Z};
    transform().SetPosition(position);
    mouseDownPosition = c;
    RaiseScrolling();
}

void Game::Release(const engine::Vector3& c) {
    const float h = static_cast<float>(engine::Screen::height());
    // Must be measured before DragStep, which moves mouseDownPosition to c and would leave a
    // distance of 0.
    slowDownVector = {0, h > 0 ? worldHeight * (c.y - mouseDownPosition.y) / h : 0, 0};
    DragStep(c);
    isScrolling = false;
    slowDownCameraVector = transform().Position();
    doSlowDown = true;
    touchEndTime = Now();
    RaiseScrolling();
}

void Game::GlideStep() {
    if (!doSlowDown) {
        isScrolling = false;
        return;
    }
    float t = (Now() - touchEndTime) / slowDownTime;
    // The last step lands exactly on the curve's end before the glide stops.
    if (t >= 1) {
        doSlowDown = false;
        t = 1;
    }
    const engine::Vector3 b = slowDownBezier.GetPointAtTime2(t);
    // A last step of 20 of 1000 pixels with a view 10 high gives 0.2, so the camera runs on by
    // -1.8, the same direction as the drag.
    float y = slowDownCameraVector.y + b.y * (slowDownVector.y * GLIDE_FACTOR);
    y = std::min(upperBoundY, std::max(y, lowerBoundY));
    // The scroll bar owns the position while it is in use; listeners are still told.
    if (!scrollBarIsScrolling) transform().SetPosition({slowDownCameraVector.x, y, slowDownCameraVector.z});
    RaiseScrolling();
}

}  // namespace game
