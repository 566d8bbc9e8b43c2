/*
 * Builds push streams out of closures: an Observable wraps a function that connects an Observer to
 * a source and returns a Subscription that undoes the connection. Operators wrap one such function
 * in another, so subscribing runs up the chain to the source while values and completion come back
 * down. Subject and BehaviorSubject are sources fed by hand, through a SubjectCore that keeps the
 * observers. State that belongs to one subscription is made inside the subscribe function, so two
 * subscribers to the same stream do not disturb each other. Nothing here locks, so emitting,
 * subscribing and disposing belong on one thread.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine::rx {

// The value of a stream that only signals.
struct Unit {
    bool operator==(const Unit&) const = default;
};

// Ends its subscription when destroyed, unless detached: a detached subscription lives until its
// source completes or one of its own operators (take-until, take, first) ends it.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : dispose(std::move(dispose)) {}
    // A moved-from std::function is left in an unspecified state, so it is cleared explicitly;
    // otherwise both objects might run the same end function.
    Subscription(Subscription&& other) noexcept : dispose(std::move(other.dispose)) { other.dispose = nullptr; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            // The subscription held so far is ended before the new one is taken over, so assigning
            // to a member replaces its old subscription.
            Dispose();
            dispose = std::move(other.dispose);
            other.dispose = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        // The function is moved out before it is called, so it runs once even if it disposes
        // again. The call comes last and runs from a local, so it may also destroy this object.
        if (auto d = std::move(dispose)) {
            dispose = nullptr;
            d();
        }
    }
    void Detach() { dispose = nullptr; }
    // Tells whether there is still an end function to run. It turns false after Dispose or Detach,
    // but a source that completes does not change it.
    bool IsActive() const { return static_cast<bool>(dispose); }
    inline void AddTo(class Subscriptions& bag);

private:
    std::function<void()> dispose;
};

// A bag of subscriptions that ends them all together.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    void Add(Subscription s) { items.push_back(std::move(s)); }
    void Clear() {
        // The bag is emptied before the ends run, so an end function may add to it or clear it
        // again without disturbing the walk. What it adds stays in the bag.
        auto taken = std::move(items);
        items.clear();
        for (auto& s : taken) s.Dispose();
    }
    size_t Size() const { return items.size(); }

private:
    std::vector<Subscription> items;
};

// Defined here because it needs the complete Subscriptions type. The subscription is moved into
// the bag and is itself empty afterwards.
inline void Subscription::AddTo(Subscriptions& bag) { bag.Add(std::move(*this)); }

// Either callback may be left empty; that signal is then dropped.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;

    void Next(const T& v) const {
        if (onNext) onNext(v);
    }
    void Completed() const {
        if (onCompleted) onCompleted();
    }
};

template <class T>
class Observable;

namespace detail {

// The observers of one hot source. Emission walks a snapshot; an observer removed meanwhile is
// skipped, one added meanwhile waits for the next value.
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    struct Node {
        Observer<T> observer;
        // Snapshots share the node with the list, so clearing this flag stops delivery even in an
        // emission already under way.
        bool active = true;
    };

    void Next(const T& value) {
        if (completed) return;
        auto snapshot = nodes;
        for (auto& n : snapshot) {
            if (n->active) n->observer.Next(value);
        }
    }
    void Complete() {
        if (completed) return;
        // Set before the observers are told: a nested Complete returns at once, and an observer
        // added from a completion callback is completed straight away instead of joining a dead
        // list.
        completed = true;
        auto snapshot = std::move(nodes);
        nodes.clear();
        for (auto& n : snapshot) {
            if (n->active) {
                // Cleared before the callback, so an outer emission still walking its snapshot
                // passes no more values to this observer.
                n->active = false;
                n->observer.Completed();
            }
        }
    }
    Subscription Add(Observer<T> observer) {
        // A latecomer to a finished source still learns of its end, and gets an empty subscription
        // as there is nothing to undo.
        if (completed) {
            observer.Completed();
            return {};
        }
        auto node = std::make_shared<Node>(Node{std::move(observer)});
        nodes.push_back(node);
        // Weak pointers keep the subscription from holding the source or the observer alive.
        // Disposing after the source is gone is then a harmless no-op.
        std::weak_ptr<SubjectCore> weakCore = this->shared_from_this();
        std::weak_ptr<Node> weakNode = node;
        return Subscription([weakCore, weakNode] {
            auto n = weakNode.lock();
            if (!n) return;
            n->active = false;
            if (auto c = weakCore.lock()) {
                auto& v = c->nodes;
                // The local n still holds the node here, so the observer's closures are not
                // destroyed in the middle of the erase but after it, when the list is whole again.
                v.erase(std::remove(v.begin(), v.end(), n), v.end());
            }
        });
    }
    bool HasObservers() const { return !nodes.empty(); }
    bool IsCompleted() const { return completed; }

private:
    std::vector<std::shared_ptr<Node>> nodes;
    bool completed = false;
};

}  // namespace detail

// A cold stream: subscribing runs its subscribe function.
template <class T>
class Observable {
public:
    using SubscribeFn = std::function<Subscription(Observer<T>)>;

    // The default stream neither emits nor completes; Never() returns it.
    Observable() : subscribeFn([](Observer<T>) { return Subscription(); }) {}
    explicit Observable(SubscribeFn fn) : subscribeFn(std::move(fn)) {}

    Subscription Subscribe(Observer<T> observer) const { return subscribeFn(std::move(observer)); }
    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return subscribeFn(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    // --- operators ---

    Observable<T> Where(std::function<bool(const T&)> predicate) const {
        // A copy, so the new stream does not depend on the lifetime of this object. The other
        // operators do the same.
        auto source = *this;
        return Observable<T>([source, predicate](Observer<T> down) {
            return source.Subscribe(
                [down, predicate](const T& v) {
                    if (predicate(v)) down.Next(v);
                },
                [down] { down.Completed(); });
        });
    }

    // U is the plain type of what map returns: a map giving const std::string& makes an
    // Observable<std::string>.
    template <class F, class U = std::decay_t<std::invoke_result_t<F, const T&>>>
    Observable<U> Select(F map) const {
        auto source = *this;
        return Observable<U>([source, map](Observer<U> down) {
            return source.Subscribe([down, map](const T& v) { down.Next(map(v)); }, [down] { down.Completed(); });
        });
    }

    Observable<Unit> AsUnit() const {
        return Select([](const T&) { return Unit{}; });
    }

    Observable<T> Skip(int count) const {
        auto source = *this;
        return Observable<T>([source, count](Observer<T> down) {
            // Made on each subscribe, so every subscriber skips its own values: Skip(2) on 1, 2,
            // 3, 4 passes 3 and 4. A count of zero or less skips nothing.
            auto left = std::make_shared<int>(count);
            return source.Subscribe(
                [down, left](const T& v) {
                    if (*left > 0) {
                        --*left;
                        return;
                    }
                    down.Next(v);
                },
                [down] { down.Completed(); });
        });
    }

    // Ends the subscription after `count` values (after the first with First()).
    Observable<T> Take(int count) const {
        // Limit asks again after each value it passed. With Take(2) the second value makes seen 2,
        // the test 2 < 2 fails, and the stream completes at once without waiting for a third. A
        // count of zero or less completes without subscribing to the source.
        return Limit([count](const T&, int seen) { return seen < count; }, count <= 0, false);
    }
    Observable<T> First() const { return Take(1); }
    // Passes values while the predicate holds; the first that fails ends the stream.
    Observable<T> TakeWhile(std::function<bool(const T&)> predicate) const {
        // The failing value is dropped: with the predicate v < 3, the values 1, 2, 5, 1 give 1, 2
        // and then completion at the 5.
        return Limit([predicate](const T& v, int) { return predicate(v); }, false, true);
    }

    // Ends the subscription, and completes, when the signal emits (its completion alone does not).
    template <class U>
    Observable<T> TakeUntil(Observable<U> signal) const {
        auto source = *this;
        return Observable<T>([source, signal](Observer<T> down) {
            struct State {
                Subscription src, sig;
                bool done = false;
            };
            auto st = std::make_shared<State>();
            // Runs when the signal emits or the source completes, whichever is first. The done
            // flag is set before anything is disposed, so a second call changes nothing and
            // downstream is completed once.
            auto finish = [st, down] {
                if (st->done) return;
                st->done = true;
                auto a = std::move(st->src);
                auto b = std::move(st->sig);
                a.Dispose();
                b.Dispose();
                down.Completed();
            };
            // When the end comes inside a Subscribe call, finish runs before that call's
            // subscription has been stored, so it cannot dispose of it. This ends what was stored
            // afterwards.
            auto endNow = [st] {
                auto a = std::move(st->src);
                auto b = std::move(st->sig);
                a.Dispose();
                b.Dispose();
                return Subscription();
            };
            // Either side may end the stream inside its own Subscribe call.
            st->sig = signal.Subscribe([finish](const U&) { finish(); });
            // The signal is subscribed before the source, so one that emits at once, such as a
            // BehaviorSubject, ends the stream before any source value gets through.
            if (st->done) return endNow();
            st->src = source.Subscribe(
                [st, down](const T& v) {
                    if (!st->done) down.Next(v);
                },
                finish);
            if (st->done) return endNow();
            return Subscription([st] {
                // Disposing from downstream is silent: done is set so that later values and finish
                // calls are ignored, and no completion is sent.
                st->done = true;
                auto a = std::move(st->src);
                auto b = std::move(st->sig);
                a.Dispose();
                b.Dispose();
            });
        });
    }

    Observable<T> DistinctUntilChanged() const {
        auto source = *this;
        return Observable<T>([source](Observer<T> down) {
            // Starts empty so that the first value passes whatever it is; the values 1, 1, 2, 1
            // come out as 1, 2, 1. T needs an equality operator.
            auto last = std::make_shared<std::optional<T>>();
            return source.Subscribe(
                [down, last](const T& v) {
                    if (*last && **last == v) return;
                    *last = v;
                    // The value is remembered before it is passed on, so one emitted from inside
                    // this call is compared with it.
                    down.Next(v);
                },
                [down] { down.Completed(); });
        });
    }

    // (previous, current) from the second value on.
    Observable<std::pair<T, T>> Pairwise() const {
        auto source = *this;
        return Observable<std::pair<T, T>>([source](Observer<std::pair<T, T>> down) {
            // Empty until the first value, which is stored without emitting: 1, 2, 3 give (1, 2)
            // and (2, 3), and a single value gives nothing.
            auto last = std::make_shared<std::optional<T>>();
            return source.Subscribe(
                [down, last](const T& v) {
                    if (*last) down.Next({**last, v});
                    *last = v;
                },
                [down] { down.Completed(); });
        });
    }

    Observable<T> StartWith(T first) const {
        auto source = *this;
        return Observable<T>([source, first](Observer<T> down) {
            // Passed on before the source is subscribed, so it comes ahead of values the source
            // emits inside its own Subscribe call.
            down.Next(first);
            return source.Subscribe(down);
        });
    }

    static Observable<T> Merge(std::vector<Observable<T>> sources) {
        return Observable<T>([sources](Observer<T> down) {
            struct State {
                std::vector<Subscription> subs;
                int open = 0;
            };
            auto st = std::make_shared<State>();
            // Set to the full number before the first subscribe. Counting up in the loop would let
            // a source that completes at once bring it to zero and end the merged stream while
            // others are still to be subscribed.
            st->open = static_cast<int>(sources.size());
            // With no sources nothing would ever bring the count to zero, so completion is sent
            // here.
            if (st->open == 0) {
                down.Completed();
                return Subscription();
            }
            for (auto& s : sources) {
                st->subs.push_back(s.Subscribe([down](const T& v) { down.Next(v); },
                                               [st, down] {
                                                   if (--st->open == 0) down.Completed();
                                               }));
            }
            return Subscription([st] {
                auto subs = std::move(st->subs);
                for (auto& s : subs) s.Dispose();
            });
        });
    }
    Observable<T> Merge(Observable<T> other) const { return Merge({*this, other}); }

    // The first source to emit wins; the other is ended.
    static Observable<T> Amb(Observable<T> a, Observable<T> b) {
        return Observable<T>([a, b](Observer<T> down) {
            struct State {
                Subscription sa, sb;
                // 0 while undecided, then 1 for a or 2 for b; it does not change again.
                int winner = 0;
            };
            auto st = std::make_shared<State>();
            auto make = [st, down](int me) {
                return Observer<T>{[st, down, me](const T& v) {
                                       if (st->winner == 0) {
                                           st->winner = me;
                                           // The loser is the other side's subscription. It is
                                           // still empty when a emits inside its own Subscribe
                                           // call, and disposing it then does nothing.
                                           auto loser = std::move(me == 1 ? st->sb : st->sa);
                                           loser.Dispose();
                                       }
                                       if (st->winner == me) down.Next(v);
                                   },
                                   [st, down, me] {
                                       // Once one side has won, the completion of the other is
                                       // ignored.
                                       if (st->winner == 0 || st->winner == me) down.Completed();
                                   }};
            };
            st->sa = a.Subscribe(make(1));
            // If a has already emitted while being subscribed, b is never started, so its
            // subscribe function has no effects.
            if (st->winner == 0) st->sb = b.Subscribe(make(2));
            return Subscription([st] {
                auto x = std::move(st->sa);
                auto y = std::move(st->sb);
                x.Dispose();
                y.Dispose();
            });
        });
    }

    static Observable<T> Return(T value) {
        // Value and completion are both delivered inside the Subscribe call, anew for each
        // subscriber.
        return Observable<T>([value](Observer<T> down) {
            down.Next(value);
            down.Completed();
            return Subscription();
        });
    }
    static Observable<T> Empty() {
        return Observable<T>([](Observer<T> down) {
            down.Completed();
            return Subscription();
        });
    }
    static Observable<T> Never() { return Observable<T>(); }

private:
    // Shared by Take and TakeWhile: passes values while keep(value, seen) holds.
    Observable<T> Limit(std::function<bool(const T&, int)> keep, bool emptyAtOnce, bool dropFailing) const {
        auto source = *this;
        return Observable<T>([source, keep, emptyAtOnce, dropFailing](Observer<T> down) {
            if (emptyAtOnce) {
                down.Completed();
                return Subscription();
            }
            struct State {
                Subscription src;
                int seen = 0;
                bool done = false;
            };
            auto st = std::make_shared<State>();
            // Ends the source before telling downstream, so no further value comes from it while
            // completion is handled. The source's own completion also arrives here, and done keeps
            // it to one notice.
            auto end = [st, down] {
                if (st->done) return;
                st->done = true;
                auto s = std::move(st->src);
                s.Dispose();
                down.Completed();
            };
            st->src = source.Subscribe(
                [st, down, keep, end, dropFailing](const T& v) {
                    if (st->done) return;
                    // For Take this test fails when a value arrives while the last allowed one is
                    // still being passed down. Such a value is dropped without ending the stream,
                    // since the outer call does that once it returns.
                    if (!keep(v, st->seen)) {
                        if (dropFailing) end();
                        return;
                    }
                    // Counted before passing on, so values emitted from inside the call count
                    // towards the limit.
                    ++st->seen;
                    down.Next(v);
                    if (!dropFailing && !keep(v, st->seen)) end();
                },
                end);
            if (st->done) {
                // Ended inside Subscribe (a replayed or immediate value): end the source too.
                auto s = std::move(st->src);
                s.Dispose();
                return Subscription();
            }
            return Subscription([st] {
                st->done = true;
                auto s = std::move(st->src);
                s.Dispose();
            });
        });
    }

    SubscribeFn subscribeFn;
};

// A hot source: every OnNext reaches the observers subscribed at that moment, in subscription order.
template <class T>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        // No core means nobody has subscribed yet, so the value has no one to reach and is
        // dropped.
        if (core) core->Next(value);
    }
    // Makes the core if needed, because the completed state has to be stored for later
    // subscribers.
    void OnCompleted() { Core().Complete(); }
    bool HasObservers() const { return core && core->HasObservers(); }
    bool IsCompleted() const { return core && core->IsCompleted(); }

    Observable<T> AsObservable() const {
        Core();
        // The stream shares the core, so it can outlive the Subject. Subscribing after that still
        // works, though nothing is left to emit through it.
        std::shared_ptr<detail::SubjectCore<T>> c = core;
        return Observable<T>([c](Observer<T> o) { return c->Add(std::move(o)); });
    }
    operator Observable<T>() const { return AsObservable(); }
    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return Core().Add(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

private:
    // Made when first listened to or completed: most subjects of the scene's widgets never are.
    detail::SubjectCore<T>& Core() const {
        if (!core) core = std::make_shared<detail::SubjectCore<T>>();
        return *core;
    }

    // Mutable because subscribing is a const operation yet may have to create the core.
    mutable std::shared_ptr<detail::SubjectCore<T>> core;
};

// A subject that holds its last value and gives it to each new subscriber first.
template <class T>
class BehaviorSubject {
public:
    explicit BehaviorSubject(T initial)
        : state(std::make_shared<State>(State{std::move(initial), std::make_shared<detail::SubjectCore<T>>()})) {}
    BehaviorSubject(const BehaviorSubject&) = delete;
    BehaviorSubject& operator=(const BehaviorSubject&) = delete;

    void OnNext(const T& value) {
        // Checked before storing, so Value() keeps the last value from before completion.
        if (state->core->IsCompleted()) return;
        // Stored before the observers run, so one that reads Value() in its callback sees the new
        // value.
        state->value = value;
        state->core->Next(value);
    }
    void OnCompleted() { state->core->Complete(); }
    const T& Value() const { return state->value; }
    bool HasObservers() const { return state->core->HasObservers(); }

    Observable<T> AsObservable() const {
        auto st = state;
        return Observable<T>([st](Observer<T> o) {
            // After completion a new subscriber gets the completion alone, without the last value.
            if (st->core->IsCompleted()) {
                o.Completed();
                return Subscription();
            }
            o.Next(st->value);
            return st->core->Add(std::move(o));
        });
    }
    operator Observable<T>() const { return AsObservable(); }
    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return AsObservable().Subscribe(std::move(onNext), std::move(onCompleted));
    }

private:
    struct State {
        T value;
        std::shared_ptr<detail::SubjectCore<T>> core;
    };
    // Shared with the streams made from this subject, which read the value at the time of
    // subscribing, not at the time they were made.
    std::shared_ptr<State> state;
};

// Emits combine(a, b) whenever either source emits once both have emitted.
template <class A, class B, class F, class R = std::decay_t<std::invoke_result_t<F, const A&, const B&>>>
Observable<R> CombineLatest(Observable<A> a, Observable<B> b, F combine) {
    return Observable<R>([a, b, combine](Observer<R> down) {
        struct State {
            std::optional<A> va;
            std::optional<B> vb;
            Subscription sa, sb;
            // Counts the sources still running. When one completes, its last value stays in use
            // for the other, and downstream completes after both have.
            int open = 2;
        };
        auto st = std::make_shared<State>();
        // If a emits 1, b emits 10 and a emits 2, downstream gets combine(1, 10) and combine(2,
        // 10). The first 1 alone gives nothing, and values a emits before b's first are lost
        // except the latest.
        auto emit = [st, down, combine] {
            if (st->va && st->vb) down.Next(combine(*st->va, *st->vb));
        };
        auto completed = [st, down] {
            if (--st->open == 0) down.Completed();
        };
        st->sa = a.Subscribe(
            [st, emit](const A& v) {
                st->va = v;
                emit();
            },
            completed);
        st->sb = b.Subscribe(
            [st, emit](const B& v) {
                st->vb = v;
                emit();
            },
            completed);
        return Subscription([st] {
            // Both subscriptions are moved out of the shared state before either end function
            // runs, so the state no longer holds them during disposal.
            auto x = std::move(st->sa);
            auto y = std::move(st->sb);
            x.Dispose();
            y.Dispose();
        });
    });
}

}  // namespace engine::rx
