/*
 * Lays a ring over the object in focus, sized to its bounds, and holds back world scrolling
 * meanwhile. Place puts position and scale into animated values, Update applies them, and an
 * end-of-frame callback repeats both when the object or the camera moved. BetterStartRing and
 * BetterStopRing set animator triggers and answer through ongoingRingAnimation, where false is the
 * end of an animation and true a stop; SetFocusAt, FocusIn and FocusOut play states directly. Both
 * paths change the flag through SetInFocus and then call SetScrolling, which reads it.
 */
#include "onboarding/views/FocusRing.h"

#include <algorithm>
#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/views/InOutAnimator.h"
#include "onboarding/guidance/OneShotSignal.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

constexpr float CONTAINER_SIZE = 100;
// The hole is this much wider than the object.
constexpr float SCALE_PER_SIZE = 1.5f;
constexpr const char* RING_SPRITE = "Onboarding/focus_ring";

}  // namespace

FocusRing* FocusRing::Build(engine::GameObject& root) {
    auto* ring = root.AddComponent<FocusRing>();
    engine::GameObject& container =
        widgets::AddSized(root, "FocusContainer", {CONTAINER_SIZE, CONTAINER_SIZE}, {0, 0});
    // The ring round the target; taps go through it to what it points at.
    engine::GameObject& mask = widgets::AddStretched(container, "Mask");
    // At scale zero nothing of the ring shows until a placement has given it a size.
    mask.transform().localScale = {0, 0, 0};
    if (engine::Image* ring = widgets::AddImage(mask, RING_SPRITE)) ring->raycastTarget = false;

    std::weak_ptr<FocusRing> weak = ring->WeakSelf<FocusRing>();
    auto endTrigger = [weak] {
        if (auto r = weak.lock()) r->AnimatorEndTrigger();
    };
    auto* anim = AddInOutAnimator(root, "FocusInAnimation", "focus_in", "FocusOutAnimation", "focus_out", endTrigger);

    ring->focusContainer = &container;
    ring->maskPosition = &mask;
    ring->animator = anim;
    return ring;
}

void FocusRing::Awake() {
    // Without a preset object this leads to FocusOut, which returns at once because the ring is
    // not in focus yet.
    SetFocusAt(objectInFocus.get());
}

void FocusRing::Follow(Guidance& g) {
    guidance = &g;
    std::weak_ptr<FocusRing> weak = WeakSelf<FocusRing>();
    guidanceRequests = g.RingRequests().Subscribe([weak](const Guidance::RingRequest& request) {
        if (auto r = weak.lock()) r->Play(request);
    });
    // Publishes the present state at once, so the guidance need not wait for the next change of
    // focus.
    g.ringInFocus.OnNext(inFocus);
}

void FocusRing::Play(const Guidance::RingRequest& request) {
    using Kind = Guidance::RingRequest::Kind;
    // Start and Stop answer through done when the request has one; FocusAt and FocusOut are
    // started and left to run.
    auto done = request.done;
    auto deliver = [done](const bool& cancelled) {
        if (done) done->Deliver(cancelled);
    };
    switch (request.kind) {
        case Kind::Start:
            BetterStartRing(request.target, request.seconds).Subscribe(deliver).Detach();
            break;
        case Kind::Stop:
            BetterStopRing(request.withAnimation).Subscribe(deliver).Detach();
            break;
        case Kind::FocusAt:
            SetFocusAt(request.target);
            break;
        case Kind::FocusOut:
            engine::Forget(FocusOut(), "FocusRing.FocusOut");
            break;
    }
}

// Every change of inFocus goes through here, which keeps the value published to the guidance in
// step with it.
void FocusRing::SetInFocus(bool focus) {
    inFocus = focus;
    if (Guidance* g = guidance.get()) g->ringInFocus.OnNext(focus);
}

void FocusRing::OnDestroy() {
    guidanceRequests = engine::rx::Subscription();
}

void FocusRing::OnEnable() {
    std::weak_ptr<FocusRing> weak = WeakSelf<FocusRing>();
    latePlacement = engine::MainLoop::Current().AddFrameCallback(engine::MainLoop::Phase::EndOfFrame, [weak] {
        if (auto r = weak.lock()) r->PlaceEveryFrame();
    });
}

void FocusRing::OnDisable() {
    if (auto* loop = engine::MainLoop::CurrentOrNull()) loop->RemoveFrameCallback(latePlacement);
    latePlacement = 0;
}

void FocusRing::Update() {
    if (engine::GameObject* container = focusContainer.get()) {
        auto [xChanged, x] = xPos.GetAnimatedValueWithChangeInfo();
        auto [yChanged, y] = yPos.GetAnimatedValueWithChangeInfo();
        if (xChanged || yChanged) {
            auto& rect = engine::RectTransform::Of(*container);
            // For the container of 100 units and a point at x = 300, the left inset is 300 - 50 =
            // 250.
            engine::Vector2 size = rect.sizeDelta();
            // The ring's centre, not its corner, on the point in focus.
            rect.SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Left, x - size.x / 2, size.x);
            rect.SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Bottom, y - size.y / 2, size.y);
        }
    }
    if (engine::GameObject* mask = maskPosition.get()) {
        auto [scaleChanged, scale] = animatedScale.GetAnimatedValueWithChangeInfo();
        if (scaleChanged) mask->transform().localScale = {scale, scale, 0};
    }
}

engine::Vector2 FocusRing::ContainerPosition() const {
    return {xPos.GetAnimatedValue(), yPos.GetAnimatedValue()};
}

void FocusRing::PlaceEveryFrame() {
    engine::GameObject* object = objectInFocus.get();
    if (!object || !placement.NeedsPlacement(object)) return;
    Place(object, false);
    // Applies the new values in this frame; left to the next Update, the ring would trail a
    // scrolling camera by one frame.
    Update();
}

void FocusRing::Place(engine::GameObject* object, bool animated) {
    if (!object || !placement.NeedsPlacement(object)) return;
    FocusPlacement::Spot spot = FocusPlacement::Locate(*object, gameObject());
    if (animated) {
        xPos.SetValue(spot.canvasPoint.x);
        yPos.SetValue(spot.canvasPoint.y);
    } else {
        xPos.ResetValue(spot.canvasPoint.x);
        yPos.ResetValue(spot.canvasPoint.y);
    }
    // The larger side decides, so the whole object fits: bounds of 2 by 4 give 1.5 * 4 = 6. An
    // object without bounds gives 0.
    SetScale(SCALE_PER_SIZE * std::max(spot.worldSize.x, spot.worldSize.y));
    placement.Record(object);
}

void FocusRing::SetScale(float scale) {
    // Callers place the ring before they switch the focus on, so a fresh focus resets the scale
    // and drops the last object's size, while a change of object during focus goes through
    // SetValue.
    if (inFocus) {
        animatedScale.SetValue(scale);
    } else {
        animatedScale.ResetValue(scale);
    }
}

void FocusRing::SetScrolling() {
    // Reads inFocus, so it must run after SetInFocus; called earlier, it would apply the previous
    // state and leave the world scrollable under the ring.
    if (auto* scrolling = ScrollingHandler::InstanceIfExists()) scrolling->SetScrollingActiveFocusRing(!inFocus);
}

void FocusRing::doFocusAnimation(bool show, bool withAnimation) {
    if (engine::Animator* a = animator.get()) {
        // On this path both directions run at speedIn, an animator speed of 1 / 0.8 = 1.25;
        // speedOut applies in FocusOut.
        a->SetSpeed(1.0f / speedIn);
        // A trigger not yet consumed could still fire later, so all four are cleared before the
        // one for this request is set, such as is_out for hiding without animation.
        for (const char* t : {"focus_in", "focus_out", "is_in", "is_out"}) a->ResetTrigger(t);
        a->SetTrigger(std::string(withAnimation ? "focus" : "is") + "_" + (show ? "in" : "out"));
    }
    SetInFocus(show);
    SetScrolling();
}

// Answers the next event of the ring, whatever started it. Call it after sending any cancel and
// before starting the animation, or the signal takes the wrong event or misses its own.
engine::rx::Observable<bool> FocusRing::NextRingAnimation(double deliverAfter) {
    auto result = OneShotSignal::Create();
    std::weak_ptr<FocusRing> weak = WeakSelf<FocusRing>();
    ongoingRingAnimation.AsObservable()
        .First()
        .Subscribe([weak, result, deliverAfter](const bool& cancelled) {
            if (cancelled) {
                if (auto r = weak.lock()) r->doFocusAnimation(false, false);
            }
            // Without a delay the answer is delivered within the event itself. With deliverAfter =
            // 2 it comes two seconds later, for a cancel as well.
            if (deliverAfter <= 0) {
                result->Deliver(cancelled);
            } else {
                engine::MainLoop::Current().After(deliverAfter, [result, cancelled] { result->Deliver(cancelled); });
            }
        })
        .Detach();
    return result->AsObservable();
}

engine::rx::Observable<bool> FocusRing::BetterStartRing(engine::GameObject* object, float seconds) {
    Place(object, false);
    objectInFocus = object;
    // No cancel is sent here, unlike in the pointer's show: a signal still waiting from an earlier
    // start is answered by the same event as this one.
    auto signal = NextRingAnimation(seconds);
    // For a null object Place has done nothing and this takes the ring out; the cleared
    // objectInFocus also ends the following.
    doFocusAnimation(object != nullptr, true);
    return signal;
}

engine::rx::Observable<bool> FocusRing::BetterStopRing(bool withAnimation) {
    // Answers a waiting start with true. Its listener takes the ring out without animation, and
    // the trigger set below replaces that one.
    ongoingRingAnimation.OnNext(true);
    auto signal = NextRingAnimation(0);
    doFocusAnimation(false, withAnimation);
    return signal;
}

void FocusRing::AnimatorEndTrigger() {
    ongoingRingAnimation.OnNext(false);
}

void FocusRing::FocusIn() {
    if (engine::Animator* a = animator.get()) {
        a->SetSpeed(1.0f / speedIn);
        a->Play("FocusInAnimation");
    }
    SetInFocus(true);
    SetScrolling();
}

engine::Task<void> FocusRing::FocusOut() {
    if (!inFocus) co_return;
    if (engine::Animator* a = animator.get()) {
        a->SetSpeed(1.0f / speedOut);
        a->Play("FocusOutAnimation");
    }
    // The flag and scrolling change before the wait, so the player can scroll while the ring is
    // still going out and a second call returns at once. Nothing after the wait touches the ring,
    // which may be gone by then.
    SetInFocus(false);
    SetScrolling();
    co_await engine::Delay(speedOut);
}

void FocusRing::SetFocusAt(engine::GameObject* object) {
    if (!object) {
        // objectInFocus is kept, so the ring goes on following its object while it moves out.
        engine::Forget(FocusOut(), "FocusRing.SetFocusAt");
        return;
    }
    objectInFocus = object;
    Place(object, false);
    FocusIn();
}

void FocusRing::HighlightAt(engine::GameObject* object, float seconds) {
    SetFocusAt(object);
    std::weak_ptr<FocusRing> weak = WeakSelf<FocusRing>();
    // The timer is not tied to the object: it takes out whatever the ring shows when it fires, and
    // does nothing if the ring is already out.
    engine::MainLoop::Current().After(seconds, [weak] {
        if (auto r = weak.lock()) engine::Forget(r->FocusOut(), "FocusRing.HighlightAt");
    });
}

}  // namespace game
