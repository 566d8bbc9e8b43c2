/*
 * Exposes main-loop timers as observable streams. Subscribing starts a timer on the current loop,
 * and the returned Subscription cancels it. Repeating streams number their ticks from a counter
 * made for that subscription, so two subscribers count independently.
 */
#include "engine/RxTime.h"

namespace engine::rx {
namespace {

// The loop is looked up when the subscription is disposed, not captured, so disposing where no
// loop is current does nothing.
Subscription CancelOnDispose(MainLoop::Id id) {
    return Subscription([id] {
        if (auto* loop = MainLoop::CurrentOrNull()) loop->Cancel(id);
    });
}

}  // namespace

Observable<int64_t> Timer(double dueSeconds) {
    return Observable<int64_t>([dueSeconds](Observer<int64_t> down) {
        return CancelOnDispose(MainLoop::Current().After(dueSeconds, [down] {
            down.Next(0);
            down.Completed();
        }));
    });
}

Observable<int64_t> Timer(double dueSeconds, double periodSeconds) {
    return Observable<int64_t>([dueSeconds, periodSeconds](Observer<int64_t> down) {
        auto count = std::make_shared<int64_t>(0);
        auto& loop = MainLoop::Current();
        if (dueSeconds <= 0) {
            return CancelOnDispose(loop.Every(periodSeconds, [down, count] { down.Next((*count)++); }, true));
        }
        // First tick after the due time, then a periodic timer from there.
        auto periodic = std::make_shared<MainLoop::Id>(0);
        auto first = loop.After(dueSeconds, [down, count, periodic, periodSeconds] {
            *periodic = MainLoop::Current().Every(periodSeconds, [down, count] { down.Next((*count)++); }, true);
        });
        // The shared cell holds 0 until the first tick stores the periodic id in it. Disposing
        // before that tick stops the one-shot, and disposing later stops the periodic timer as
        // well.
        return Subscription([first, periodic] {
            if (auto* l = MainLoop::CurrentOrNull()) {
                l->Cancel(first);
                if (*periodic) l->Cancel(*periodic);
            }
        });
    });
}

Observable<int64_t> Interval(double periodSeconds) {
    return Observable<int64_t>([periodSeconds](Observer<int64_t> down) {
        auto count = std::make_shared<int64_t>(0);
        return CancelOnDispose(
            MainLoop::Current().Every(periodSeconds, [down, count] { down.Next((*count)++); }, false));
    });
}

}  // namespace engine::rx
