/*
 * Carries the tutorial's wishes for the focus ring and the hand to whichever views subscribe to
 * the two request streams. The public methods only build a request; the matching Ask attaches a
 * fresh signal, publishes the request and returns the signal to wait on. The current guidance is
 * one weak reference shared by the whole program, set by SetCurrent and emptied by OnDestroy or a
 * static reset.
 */
#include "onboarding/guidance/Guidance.h"

#include <utility>

#include "engine/StaticState.h"
#include "engine/ui/WeakRef.h"
#include "onboarding/guidance/OneShotSignal.h"

namespace game {

namespace {

struct CurrentGuidance {
    engine::WeakRef<Guidance> guidance;
    bool resetRegistered = false;

    static CurrentGuidance& Get() {
        static CurrentGuidance current;
        // Registers once per reset cycle; the reset clears the flag, so the next Get() registers
        // again.
        if (!current.resetRegistered) {
            current.resetRegistered = true;
            engine::StaticState::RegisterReset([] {
                // The reference goes first: with the flag already cleared, this Get() would
                // register another reset while the reset runs.
                Get().guidance = nullptr;
                Get().resetRegistered = false;
            });
        }
        return current;
    }
};

}  // namespace

Guidance* Guidance::Current() {
    return CurrentGuidance::Get().guidance.get();
}

void Guidance::SetCurrent(Guidance* guidance) {
    CurrentGuidance::Get().guidance = guidance;
}

void Guidance::OnDestroy() {
    // A newer guidance may have taken over already, and it must stay current when the old one is
    // destroyed.
    if (Current() == this) SetCurrent(nullptr);
}

// The caller's done is replaced, so callers pass null. With no observer nothing is published, and
// the caller gets false instead of waiting for a view that is not there.
engine::rx::Observable<bool> Guidance::Ask(RingRequest request) {
    if (!ringRequests.HasObservers()) return OneShotSignal::Delivered(false);
    request.done = OneShotSignal::Create();
    auto done = request.done;
    ringRequests.OnNext(request);
    return done->AsObservable();
}

engine::rx::Observable<bool> Guidance::Ask(HandRequest request) {
    if (!handRequests.HasObservers()) return OneShotSignal::Delivered(false);
    request.done = OneShotSignal::Create();
    auto done = request.done;
    handRequests.OnNext(request);
    return done->AsObservable();
}

engine::rx::Observable<bool> Guidance::StartRing(engine::GameObject* target, float seconds) {
    return Ask(RingRequest{RingRequest::Kind::Start, target, seconds, true, nullptr});
}

engine::rx::Observable<bool> Guidance::StopRing(bool withAnimation) {
    return Ask(RingRequest{RingRequest::Kind::Stop, nullptr, 0, withAnimation, nullptr});
}

// Ask still creates a signal here; it is dropped.
void Guidance::FocusRingAt(engine::GameObject* target) {
    (void)Ask(RingRequest{RingRequest::Kind::FocusAt, target, 0, true, nullptr});
}

void Guidance::FocusRingOut() {
    (void)Ask(RingRequest{RingRequest::Kind::FocusOut, nullptr, 0, true, nullptr});
}

engine::rx::Observable<bool> Guidance::ShowClickAt(engine::GameObject* target, bool withAnimation,
                                                   float staySeconds) {
    return Ask(HandRequest{HandRequest::Kind::ShowClick, target, staySeconds, withAnimation, nullptr});
}

engine::rx::Observable<bool> Guidance::StopClick(bool withAnimation) {
    return Ask(HandRequest{HandRequest::Kind::StopClick, nullptr, 0, withAnimation, nullptr});
}

void Guidance::PointAt(engine::GameObject* target, bool withAnimation, float staySeconds) {
    (void)Ask(HandRequest{HandRequest::Kind::Point, target, staySeconds, withAnimation, nullptr});
}

void Guidance::WithdrawHand(bool withAnimation) {
    (void)Ask(HandRequest{HandRequest::Kind::Withdraw, nullptr, 0, withAnimation, nullptr});
}

}  // namespace game
