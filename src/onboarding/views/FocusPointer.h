#pragma once

#include <memory>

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

// The onboarding's hand: moves in over a scene object, taps it, moves out. It follows its target
// every frame, also while out of sight. Shared by every guided step and machine: whoever shows or
// hides it last decides what is on screen.
class FocusPointer : public engine::Component {
public:
    // Durations in seconds; the animator speeds are their reciprocals.
    static constexpr float moveInSpeed = 0.5f;
    static constexpr float moveOutSpeed = 0.5f;
    static constexpr float clickSpeed = 1.0f;

    // Set by the builder.
    engine::WeakRef<engine::GameObject> moveContainer;
    engine::WeakRef<engine::Animator> clickAnimator;
    engine::WeakRef<engine::Animator> moveAnimator;
    // The object pointed at; a target set before the pointer is enabled is shown at once.
    engine::WeakRef<engine::GameObject> target;

    // Points at the object: cancels what runs (its signal delivers true), moves in (animated when
    // asked) and taps. The signal delivers once, stayTime seconds after the move-in ended.
    engine::rx::Observable<bool> BetterShowClickAt(engine::GameObject* object, bool showMoveAnimations,
                                                   float stayTime);
    // Moves the hand out; the signal delivers once the move-out ended.
    engine::rx::Observable<bool> BetterStopClick(bool withAnimation);
    // Awaitable variants.
    engine::Task<void> ShowClickAt(engine::GameObject* object, bool showMoveAnimations, float stayTime);
    engine::Task<void> ShowPointer(bool show, bool withAnimation);

    void StartClickAnimation();
    void StopClickAnimation();
    // The animation event at the end of a move.
    void AnimatorEndTrigger();

    // The hand is on screen (its last trigger moved it in).
    bool IsShown() const { return shown; }
    // The container's left and bottom inset on the canvas.
    engine::Vector2 ContainerPosition() const;

    // Plays what the guidance asks of the hand.
    void Follow(Guidance& guidance);

    // Builds the hand's objects and animators under root and returns the component.
    static FocusPointer* Build(engine::GameObject& root);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Play(const Guidance::HandRequest& request);
    engine::rx::Observable<bool> betterShowPointer(bool show, bool withAnimation);
    void animatorShowPointer(bool show, bool withAnimation);
    void SetHandShown(bool show);
    void Place(engine::GameObject* object, bool animated);
    void PlaceEveryFrame();

    bool isMovedIn = false;
    bool shown = false;
    AnimatedValue xPos{moveInSpeed, 0};
    AnimatedValue yPos{moveInSpeed, 0};
    FocusPlacement placement;
    engine::rx::Subject<bool> ongoingPointerAnimation;
    engine::MainLoop::Id latePlacement = 0;
    engine::rx::Subscription guidanceRequests;
};

}  // namespace game
