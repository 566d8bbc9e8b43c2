#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/MainLoop.h"
#include "engine/Rx.h"

namespace engine::rx {

// Main-loop timers as streams (defined in RxTime.cpp).
// One value (0) after dueSeconds, then completes.
Observable<int64_t> Timer(double dueSeconds);
// 0 after dueSeconds (at once, inside Subscribe, for 0), then 1, 2, ... every period.
Observable<int64_t> Timer(double dueSeconds, double periodSeconds);
// 0, 1, 2, ... every period, the first after one period.
Observable<int64_t> Interval(double periodSeconds);

// Delivers each value the given seconds later on the main loop.
template <class T>
Observable<T> Delay(Observable<T> source, double seconds) {
    return Observable<T>([source, seconds](Observer<T> down) {
        struct State {
            Subscription src;
            std::vector<MainLoop::Id> timers;
            bool disposed = false;
        };
        auto st = std::make_shared<State>();
        std::weak_ptr<State> weak = st;
        st->src = source.Subscribe(
            [weak, down, seconds](const T& v) {
                auto s = weak.lock();
                if (!s) return;
                s->timers.push_back(MainLoop::Current().After(seconds, [weak, down, v] {
                    auto s2 = weak.lock();
                    if (s2 && !s2->disposed) down.Next(v);
                }));
            },
            [weak, down, seconds] {
                MainLoop::Current().After(seconds, [weak, down] {
                    auto s2 = weak.lock();
                    if (s2 && !s2->disposed) down.Completed();
                });
            });
        return Subscription([st] {
            st->disposed = true;
            if (auto* loop = MainLoop::CurrentOrNull()) {
                for (auto id : st->timers) loop->Cancel(id);
            }
            auto s = std::move(st->src);
            s.Dispose();
        });
    });
}

}  // namespace engine::rx
