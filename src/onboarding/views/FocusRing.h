#pragma once

#include "engine/GameObject.h"
#include "engine/MainLoop.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "onboarding/guidance/Guidance.h"
#include "onboarding/views/FocusPlacement.h"
#include "ui/widgets/AnimatedValue.h"

namespace engine {
class Animator;
}

namespace game {

// The onboarding's focus mask: darkens everything but a circle over one scene object and follows it
// every frame. While it is in focus the player cannot scroll the world.
class FocusRing : public engine::Component {
public:
    // Seconds; the animator speeds are their reciprocals.
    static constexpr float speedIn = 0.8f;
    static constexpr float speedOut = Guidance::RING_OUT_SECONDS;

    // Set by the builder.
    engine::WeakRef<engine::GameObject> focusContainer;
    engine::WeakRef<engine::GameObject> maskPosition;
    engine::WeakRef<engine::Animator> animator;
    // The object in focus; one set before the ring is created is focused at once.
    engine::WeakRef<engine::GameObject> objectInFocus;

    // Focuses on the object (none: takes the ring out). The signal delivers once, `seconds` after
    // the focus animation ended; true when a stop cut the show short.
    engine::rx::Observable<bool> BetterStartRing(engine::GameObject* object, float seconds);
    // Takes the ring out; the signal delivers once the animation ended.
    engine::rx::Observable<bool> BetterStopRing(bool withAnimation);

    // Fire and forget: focus on the object, or focus out for none.
    void SetFocusAt(engine::GameObject* object);
    void HighlightAt(engine::GameObject* object) { SetFocusAt(object); }
    // The same, then focus out after the given seconds.
    void HighlightAt(engine::GameObject* object, float seconds);
    void FocusIn();
    // Completes when the focus-out animation has played (at once when not in focus).
    engine::Task<void> FocusOut();
    void SetScale(float scale);
    // The animation event at the end of a focus animation.
    void AnimatorEndTrigger();

    bool IsInFocus() const { return inFocus; }
    float Scale() const { return animatedScale.GetValue(); }
    engine::Vector2 ContainerPosition() const;

    // Plays what the guidance asks of the ring and publishes back whether it is in focus.
    void Follow(Guidance& guidance);

    // Builds the ring's objects and animator under root and returns the component.
    static FocusRing* Build(engine::GameObject& root);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Play(const Guidance::RingRequest& request);
    void SetInFocus(bool focus);
    void doFocusAnimation(bool show, bool withAnimation);
    engine::rx::Observable<bool> NextRingAnimation(double deliverAfter);
    void Place(engine::GameObject* object, bool animated);
    void PlaceEveryFrame();
    void SetScrolling();

    bool inFocus = false;
    AnimatedValue xPos{speedIn, 0};
    AnimatedValue yPos{speedIn, 0};
    AnimatedValue animatedScale{0, 0};
    FocusPlacement placement;
    engine::rx::Subject<bool> ongoingRingAnimation;
    engine::MainLoop::Id latePlacement = 0;
    engine::WeakRef<Guidance> guidance;
    engine::rx::Subscription guidanceRequests;
};

}  // namespace game
