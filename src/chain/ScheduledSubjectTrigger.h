#pragma once

#include <memory>
#include <optional>

#include "engine/MainLoop.h"
#include "engine/Rx.h"

namespace game {

// Pushes a value into a subject after a delay on the main loop, unless an abort stream emits first.
// The delay is tested once per frame: a delay of 0 fires on the next frame, never inside the call,
// so a chain of zero-delay steps moves one step per frame.
class ScheduledSubjectTrigger {
public:
    // The subject is held weakly: a stream that was replaced and dropped meanwhile gets nothing.
    template <class Target, class T, class U = bool>
    static void TriggerAfter(const std::shared_ptr<Target>& toTrigger, T value,
                             std::optional<engine::rx::Observable<U>> abort, double delaySeconds) {
        struct Pending {
            bool done = false;
            engine::MainLoop::Id timer = 0;
            engine::rx::Subscription abortSubscription;
        };
        auto pending = std::make_shared<Pending>();
        std::weak_ptr<Target> weakTarget = toTrigger;
        auto fire = [pending, weakTarget, value] {
            if (pending->done) return;
            pending->done = true;
            pending->abortSubscription.Dispose();
            if (auto target = weakTarget.lock()) target->OnNext(value);
        };
        if (abort) {
            pending->abortSubscription = abort->Subscribe([pending](const U&) {
                if (pending->done) return;
                pending->done = true;
                if (auto* loop = engine::MainLoop::CurrentOrNull()) loop->Cancel(pending->timer);
            });
            if (pending->done) return;
        }
        engine::MainLoop& loop = engine::MainLoop::Current();
        if (delaySeconds <= 0) {
            loop.NextFrame(fire);
        } else {
            pending->timer =
                loop.After(delaySeconds, [fire] { engine::MainLoop::Current().NextFrame(fire); });
        }
    }
};

}  // namespace game
