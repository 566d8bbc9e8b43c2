/*
 * Moves the onboarding hand over a scene object and plays its tap, as a Guidance requests.
 * ShowClick and StopClick set animator triggers and answer through signals, while Point and
 * Withdraw play animator states directly and run as tasks. Positions go into xPos and yPos, and
 * Update writes them to the container. On the signal path ongoingPointerAnimation carries false
 * when a move ended and true when it was cancelled, so a request must send its cancel before it
 * subscribes its own listener.
 */
#include "onboarding/views/FocusPointer.h"

#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/views/InOutAnimator.h"
#include "onboarding/guidance/OneShotSignal.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

constexpr float HAND_SIZE = 160;
constexpr const char* HAND_SPRITE = "Onboarding/hand";

}  // namespace

FocusPointer* FocusPointer::Build(engine::GameObject& root) {
    auto* pointer = root.AddComponent<FocusPointer>();
    engine::GameObject& container = widgets::AddSized(root, "MoveContainer", {HAND_SIZE, HAND_SIZE}, {0, 0});
    engine::GameObject& hand = widgets::AddStretched(container, "Hand");
    // The hand's fingertip is the picture's lower-left corner, which is placed on the target.
    if (auto* image = widgets::AddImage(hand, HAND_SPRITE)) {
        image->color = engine::Color{1, 0.85f, 0.6f, 0.8f};
        image->raycastTarget = false;
        // The picture starts disabled and appears with the first SetHandShown(true).
        image->SetEnabled(false);
    }
    // The animator keeps this callback, so it holds the pointer weakly and does nothing once the
    // pointer is gone.
    std::weak_ptr<FocusPointer> weak = pointer->WeakSelf<FocusPointer>();
    auto endTrigger = [weak] {
        if (auto p = weak.lock()) p->AnimatorEndTrigger();
    };

    auto* move = AddInOutAnimator(container, "MoveInAnimation", "move_in", "MoveOutAnimation", "move_out", endTrigger);

    auto* click = hand.AddComponent<engine::Animator>();
    click->keepAnimatorStateOnDisable = true;
    click->AddState("IdleClickAnimation", IN_OUT_CLIP_SECONDS, 0, true);
    click->AddState("ClickAnimation", IN_OUT_CLIP_SECONDS, 0, true);

    pointer->moveContainer = &container;
    pointer->moveAnimator = move;
    pointer->clickAnimator = click;
    return pointer;
}

// Sets the position at once, so a hand with a preset target does not glide in from the corner
// where xPos and yPos start.
void FocusPointer::Awake() {
    if (target) Place(target.get(), false);
}

void FocusPointer::Start() {
    // A target given by the scene is shown from the start.
    if (engine::GameObject* t = target.get()) StartCoroutine(ShowClickAt(t, true, 2.0f));
}

void FocusPointer::Follow(Guidance& guidance) {
    std::weak_ptr<FocusPointer> weak = WeakSelf<FocusPointer>();
    guidanceRequests = guidance.HandRequests().Subscribe([weak](const Guidance::HandRequest& request) {
        if (auto p = weak.lock()) p->Play(request);
    });
}

void FocusPointer::Play(const Guidance::HandRequest& request) {
    using Kind = Guidance::HandRequest::Kind;
    // Only ShowClick and StopClick answer through done, and only if the request carries one. It is
    // copied into the callback because the answer comes after the request itself may be gone.
    auto done = request.done;
    auto deliver = [done](const bool& cancelled) {
        if (done) done->Deliver(cancelled);
    };
    switch (request.kind) {
        case Kind::ShowClick:
            BetterShowClickAt(request.target, request.withAnimation, request.staySeconds).Subscribe(deliver).Detach();
            break;
        case Kind::StopClick:
            BetterStopClick(request.withAnimation).Subscribe(deliver).Detach();
            break;
        case Kind::Point:
            engine::Forget(ShowClickAt(request.target, request.withAnimation, request.staySeconds), "FocusPointer.Point");
            break;
        case Kind::Withdraw:
            engine::Forget(ShowPointer(false, request.withAnimation), "FocusPointer.Withdraw");
            break;
    }
}

void FocusPointer::OnDestroy() {
    guidanceRequests = engine::rx::Subscription();
}

void FocusPointer::OnEnable() {
    std::weak_ptr<FocusPointer> weak = WeakSelf<FocusPointer>();
    // At the end of the frame the object and the camera have reached their places for that frame,
    // so the hand is laid over where they are drawn.
    latePlacement = engine::MainLoop::Current().AddFrameCallback(engine::MainLoop::Phase::EndOfFrame, [weak] {
        if (auto p = weak.lock()) p->PlaceEveryFrame();
    });
}

void FocusPointer::OnDisable() {
    // The loop may be absent here, whereas OnEnable requires one.
    if (auto* loop = engine::MainLoop::CurrentOrNull()) loop->RemoveFrameCallback(latePlacement);
    latePlacement = 0;
}

void FocusPointer::Update() {
    engine::GameObject* container = moveContainer.get();
    if (!container) return;
    auto [xChanged, x] = xPos.GetAnimatedValueWithChangeInfo();
    auto [yChanged, y] = yPos.GetAnimatedValueWithChangeInfo();
    if (!xChanged && !yChanged) return;
    auto& rect = engine::RectTransform::Of(*container);
    engine::Vector2 size = rect.sizeDelta();
    // The insets place the container's lower-left corner, which is the fingertip, so no half size
    // is subtracted as the ring does.
    rect.SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Left, x, size.x);
    rect.SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Bottom, y, size.y);
}

engine::Vector2 FocusPointer::ContainerPosition() const {
    return {xPos.GetAnimatedValue(), yPos.GetAnimatedValue()};
}

void FocusPointer::PlaceEveryFrame() {
    engine::GameObject* t = target.get();
    if (!t || !placement.NeedsPlacement(t)) return;
    // Following wins over gliding: if the object or the camera moves during an animated move, the
    // hand jumps to the new point.
    Place(t, false);
    // In the same frame: the hand stays on its object while the camera scrolls.
    Update();
}

void FocusPointer::Place(engine::GameObject* object, bool animated) {
    // Returning early when nothing moved also leaves a glide towards the same object running.
    if (!object || !placement.NeedsPlacement(object)) return;
    FocusPlacement::Spot spot = FocusPlacement::Locate(*object, gameObject());
    if (animated) {
        xPos.SetValue(spot.canvasPoint.x);
        yPos.SetValue(spot.canvasPoint.y);
    } else {
        xPos.ResetValue(spot.canvasPoint.x);
        yPos.ResetValue(spot.canvasPoint.y);
    }
    placement.Record(object);
}

void FocusPointer::animatorShowPointer(bool show, bool withAnimation) {
    engine::Animator* animator = moveAnimator.get();
    // Done before the animator check, so the picture and IsShown follow the request even without
    // an animator.
    SetHandShown(show);
    if (!animator) return;
    animator->SetSpeed(1.0f / (show ? moveInSpeed : moveOutSpeed));
    // The latest trigger decides where the hand ends up: one set earlier in the same frame goes.
    for (const char* t : {"move_in", "move_out", "is_in", "is_out"}) animator->ResetTrigger(t);
    // Showing with animation gives move_in, hiding without it gives is_out.
    std::string trigger = std::string(withAnimation ? "move" : "is") + "_" + (show ? "in" : "out");
    animator->SetTrigger(trigger);
}

engine::rx::Observable<bool> FocusPointer::betterShowPointer(bool show, bool withAnimation) {
    auto result = OneShotSignal::Create();
    std::weak_ptr<FocusPointer> weak = WeakSelf<FocusPointer>();
    // Subscribed before the trigger is set, so that the end of the move cannot be missed. First
    // limits the listener to one event, either the end of this move or a cancel.
    ongoingPointerAnimation.AsObservable()
        .First()
        .Subscribe([weak, show, result](const bool& cancelled) {
            if (auto p = weak.lock()) {
                if (!show) p->StopClickAnimation();
                // A cancelled move leaves the hand out, whichever way it was going; a request that
                // sent the cancel then sets its own triggers over this.
                if (cancelled) p->animatorShowPointer(false, false);
            }
            // Outside the check, so the caller gets its answer even when the pointer is gone.
            result->Deliver(cancelled);
        })
        .Detach();
    animatorShowPointer(show, withAnimation);
    return result->AsObservable();
}

engine::rx::Observable<bool> FocusPointer::BetterShowClickAt(engine::GameObject* object, bool showMoveAnimations,
                                                             float stayTime) {
    target = object;
    // The earlier listener must hear the cancel before the new one exists; in the other order this
    // show would cancel itself.
    ongoingPointerAnimation.OnNext(true);
    Place(object, showMoveAnimations);
    StartClickAnimation();
    auto delayed = OneShotSignal::Create();
    // The stay is counted from the end of the move-in: with a move of 0.5 seconds and a stayTime
    // of 2, the signal comes about 2.5 seconds after the call. A cancelled show goes through the
    // same wait before its true is passed on.
    betterShowPointer(true, showMoveAnimations)
        .Subscribe([delayed, stayTime](const bool& value) {
            engine::MainLoop::Current().After(stayTime, [delayed, value] { delayed->Deliver(value); });
        })
        .Detach();
    return delayed->AsObservable();
}

engine::rx::Observable<bool> FocusPointer::BetterStopClick(bool withAnimation) {
    // Sent before the move-out subscribes, so true goes to whoever waits for the earlier move and
    // not to this call's signal.
    ongoingPointerAnimation.OnNext(true);
    return betterShowPointer(false, withAnimation);
}

void FocusPointer::StartClickAnimation() {
    if (engine::Animator* a = clickAnimator.get()) {
        a->SetSpeed(1.0f / clickSpeed);
        a->Play("ClickAnimation");
    }
}

void FocusPointer::StopClickAnimation() {
    if (engine::Animator* a = clickAnimator.get()) {
        a->SetSpeed(1.0f / clickSpeed);
        a->Play("IdleClickAnimation");
    }
}

void FocusPointer::AnimatorEndTrigger() {
    ongoingPointerAnimation.OnNext(false);
}

// Switches the picture and not its object, so the click animator on that object stays active.
void FocusPointer::SetHandShown(bool show) {
    shown = show;
    if (engine::GameObject* container = moveContainer.get()) {
        if (auto* hand = container->Find("Hand")) {
            if (auto* image = hand->GetComponent<engine::Image>()) image->SetEnabled(show);
        }
    }
}

engine::Task<void> FocusPointer::ShowPointer(bool show, bool withAnimation) {
    // A repeated call in the same direction returns at once. This flag is written only on the task
    // path; the triggers leave it alone.
    if (isMovedIn == show) co_return;
    isMovedIn = show;
    // The hand is seen on both paths that move it, this one and the triggers.
    SetHandShown(show);
    if (engine::Animator* a = moveAnimator.get()) {
        a->SetSpeed(1.0f / (show ? moveInSpeed : moveOutSpeed));
        std::string state = std::string(withAnimation ? "Move" : "Is") + (show ? "In" : "Out") + "Animation";
        a->Play(state);
    }
    // Taken before the wait, because the pointer may be destroyed while the coroutine is
    // suspended; after it, members are reached only through the lock.
    std::weak_ptr<FocusPointer> weak = WeakSelf<FocusPointer>();
    if (withAnimation) co_await engine::Delay(show ? moveInSpeed : moveOutSpeed);
    if (!show) {
        if (auto p = weak.lock()) p->StopClickAnimation();
    }
}

engine::Task<void> FocusPointer::ShowClickAt(engine::GameObject* object, bool showMoveAnimations, float stayTime) {
    std::weak_ptr<FocusPointer> weak = WeakSelf<FocusPointer>();
    target = object;
    Place(object, showMoveAnimations);
    // ShowPointer returns at once for a hand that is already in, so the time to glide to the new
    // object is waited out here.
    if (isMovedIn) co_await engine::Delay(moveInSpeed);
    // The task is awaited outside the block that holds the lock, so waiting does not keep the
    // pointer alive.
    engine::Task<void> shown;
    if (auto p = weak.lock()) {
        shown = p->ShowPointer(true, showMoveAnimations);
    } else {
        co_return;
    }
    co_await shown;
    if (auto p = weak.lock()) p->StartClickAnimation();
    // This only delays completion: the hand stays in and keeps tapping until something else takes
    // it out.
    co_await engine::Delay(stayTime);
}

}  // namespace game
