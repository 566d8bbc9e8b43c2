#pragma once

#include <memory>
#include <optional>

#include "engine/Rx.h"

namespace game {

// A signal that delivers exactly one value and keeps it: whoever subscribes later still gets it,
// and the signal lives as long as whoever may still deliver it, so a caller may drop its
// subscription handle (Detach) and still be called.
class OneShotSignal : public std::enable_shared_from_this<OneShotSignal> {
public:
    static std::shared_ptr<OneShotSignal> Create() { return std::make_shared<OneShotSignal>(); }
    // A signal that has its value already.
    static engine::rx::Observable<bool> Delivered(bool value) {
        auto signal = Create();
        signal->Deliver(value);
        return signal->AsObservable();
    }

    // The first value wins; later ones are ignored.
    void Deliver(bool value) {
        if (delivered) return;
        delivered = value;
        subject.OnNext(value);
        subject.OnCompleted();
    }
    bool IsDelivered() const { return delivered.has_value(); }

    engine::rx::Observable<bool> AsObservable() {
        auto self = shared_from_this();
        return engine::rx::Observable<bool>([self](engine::rx::Observer<bool> observer) {
            if (self->delivered) {
                observer.Next(*self->delivered);
                observer.Completed();
                return engine::rx::Subscription();
            }
            return self->subject.Subscribe(observer.onNext, observer.onCompleted);
        });
    }

private:
    std::optional<bool> delivered;
    engine::rx::Subject<bool> subject;
};

}  // namespace game
