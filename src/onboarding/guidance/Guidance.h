#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/Rx.h"

namespace game {

class OneShotSignal;

// What the tutorial wants the focus ring and the hand to do, as requests the focus overlay's views
// play. A request that ends in a signal carries it, and the view delivers it once its animation
// ended. Without a view to play it (no overlay on screen) the signal is there at once, false, so
// the tutorial's rhythm goes on as if it had been shown.
class Guidance final : public engine::Component {
public:
    // The ring's focus-out lasts this long.
    static constexpr float RING_OUT_SECONDS = 0.3f;

    struct RingRequest {
        enum class Kind { Start, Stop, FocusAt, FocusOut };
        Kind kind = Kind::Start;
        engine::GameObject* target = nullptr;
        float seconds = 0;
        bool withAnimation = true;
        std::shared_ptr<OneShotSignal> done;
    };
    struct HandRequest {
        // Point and Withdraw play without a signal.
        enum class Kind { ShowClick, StopClick, Point, Withdraw };
        Kind kind = Kind::ShowClick;
        engine::GameObject* target = nullptr;
        float staySeconds = 0;
        bool withAnimation = true;
        std::shared_ptr<OneShotSignal> done;
    };

    // The guidance of the focus overlay on screen; null without one.
    static Guidance* Current();
    // By the overlay that goes on screen.
    static void SetCurrent(Guidance* guidance);

    // Focuses the ring on the target; the signal delivers `seconds` after the focus animation ended,
    // true when a stop cut it short.
    engine::rx::Observable<bool> StartRing(engine::GameObject* target, float seconds);
    // Takes the ring out; the signal delivers once it is out.
    engine::rx::Observable<bool> StopRing(bool withAnimation);
    // Fire and forget: focus on the target, or take the ring out.
    void FocusRingAt(engine::GameObject* target);
    void FocusRingOut();
    bool RingInFocus() const { return ringInFocus.Value(); }

    // Points the hand at the target and taps; the signal delivers staySeconds after the move-in
    // ended, true when a later request cut it short.
    engine::rx::Observable<bool> ShowClickAt(engine::GameObject* target, bool withAnimation, float staySeconds);
    // Moves the hand out; the signal delivers once it is out.
    engine::rx::Observable<bool> StopClick(bool withAnimation);
    // Fire and forget: the hand moves in over the target and taps, or moves out.
    void PointAt(engine::GameObject* target, bool withAnimation, float staySeconds);
    void WithdrawHand(bool withAnimation);

    // For the views.
    engine::rx::Observable<RingRequest> RingRequests() const { return ringRequests.AsObservable(); }
    engine::rx::Observable<HandRequest> HandRequests() const { return handRequests.AsObservable(); }
    // Published back by the ring's view.
    engine::rx::BehaviorSubject<bool> ringInFocus{false};

protected:
    void OnDestroy() override;

private:
    engine::rx::Observable<bool> Ask(RingRequest request);
    engine::rx::Observable<bool> Ask(HandRequest request);

    engine::rx::Subject<RingRequest> ringRequests;
    engine::rx::Subject<HandRequest> handRequests;
};

}  // namespace game
