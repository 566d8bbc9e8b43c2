#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Rx.h"
#include "engine/ui/Input.h"
#include "ui/widgets/AnimatedValue.h"

namespace game {

class ScrollingHandler;

// The cubic curve the camera glides along after a release.
class Bezier {
public:
    Bezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3)
        : p0(p0), p1(p1), p2(p2), p3(p3) {}
    engine::Vector3 GetPointAtTime2(float t) const;

    engine::Vector3 p0, p1, p2, p3;
};

// The camera controller of the game scene: turns vertical drags into camera moves between the chain
// scene's bounds, lets the camera glide on after a release, and runs the automated scrolls the rest
// of the game asks for. Whether it may scroll at all is the scrolling gate's decision.
class Game : public engine::Component {
public:
    using ScrollingEvent = std::function<void()>;

    static constexpr float BASE_POSITION_Y = 8.5f;
    static constexpr float CAMERA_Z = -100.0f;
    static constexpr float GLIDE_FACTOR = -9.0f;
    // Scene units the view moves per notch of the wheel.
    static constexpr float WHEEL_STEP = 0.5f;
    static constexpr float SCROLL_TARGET_EPSILON = 0.00001f;
    // A drag counts only once it has moved this share of the screen height.
    static inline float minScrollTouchPercent = 0.03f;

    engine::Vector3 position{};
    engine::Vector3 mouseDownPosition{};
    engine::Vector3 slowDownVector{};
    engine::Vector3 slowDownCameraVector{};
    bool doSlowDown = false;
    Bezier slowDownBezier{{0, 0, 0}, {0, 0.8f, 0}, {0, 1, 0}, {0, 1, 0}};
    float touchEndTime = 0;
    float slowDownTime = 0.8f;
    float worldHeight = 0;
    bool skipFrame = false;
    float lowerBoundY = 0;
    float upperBoundY = 0;
    bool scrollingIsActive = true;
    engine::Touch touch{};
    AnimatedValue scrollY{0.5f, 0.0f};
    bool automatedScroll = false;
    bool skipTouchScrollOperation = false;
    // True while a drag moves the camera.
    bool isScrolling = false;
    bool scrollBarIsScrolling = false;
    engine::rx::Subject<bool> autoScrollFinished;
    bool cameraMovementActive = false;

    bool IsScrolling() const { return isScrolling; }
    void SetLowerBoundY(float bound) { lowerBoundY = bound; }
    void SetUpperBoundY(float bound) { upperBoundY = bound; }
    void SetScrollingActive(bool active);
    void MoveCameraToBasePosition();
    // Emits true once when the camera has reached the target's height.
    engine::rx::Observable<bool> BetterScrollToPosition(const engine::Vector3& target);
    void ScrollToPosition(const engine::Vector3& target);
    void ScrollToPosition(const engine::GameObject& target) {
        ScrollToPosition(target.transform().Position());
    }
    bool IsScrollTargetReached(const engine::Vector3& target) const;
    // The returned id unsubscribes.
    uint64_t SubscribeOnScrolling(ScrollingEvent listener);
    void UnsubscribeOnScrolling(uint64_t listenerId);
    void SetScrollBarScroll(bool scrolling) { scrollBarIsScrolling = scrolling; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartAutomatedScroll(const engine::Vector3& target);
    void DragStep(const engine::Vector3& c);
    void Release(const engine::Vector3& c);
    void GlideStep();
    void RaiseScrolling();
    static float Now();

    engine::rx::Subject<engine::rx::Unit> scrolled;
    std::map<uint64_t, engine::rx::Subscription> scrollingListener;
    uint64_t nextListenerId = 1;
    uint64_t lowerBoundId = 0, upperBoundId = 0, activeId = 0;
};

}  // namespace game
