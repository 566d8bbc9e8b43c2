/*
 * Checks the reactive streams: who hears a value, when a stream ends, and what each operator lets
 * through. Tests push values into subjects, let handlers write to a local log and compare it
 * whole, so order counts as much as content. Subscriptions are held in locals or in a bag, and one
 * that must outlive its handle is detached. The timed operators run on a main loop that the test
 * advances, and a callback list with removable registrations is checked at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/MainLoop.h"
#include "engine/Rx.h"
#include "engine/RxTime.h"

using namespace engine::rx;

TEST(RxTest, SubscribersEndingSubscriptionsDuringAnEmissionKeepDeliveryCorrect) {
    Subject<int> subject;
    std::vector<std::string> got;
    // Optional, so that the first handler can refer to a subscription that is made after it. It
    // must be filled before the first OnNext, since the handler dereferences it.
    std::optional<Subscription> second;
    Subscription first = subject.Subscribe([&](const int& v) {
        got.push_back("first " + std::to_string(v));
        second->Dispose();  // ends another subscriber before it is reached
    });
    second = subject.Subscribe([&](const int& v) { got.push_back("second " + std::to_string(v)); });
    std::optional<Subscription> self;
    self = subject.Subscribe([&](const int& v) {
        got.push_back("self " + std::to_string(v));
        self->Dispose();  // ends its own subscription
        // Added while 1 is still being delivered, this subscriber doesn't hear 1 and starts with
        // 2.
        Subscription late = subject.Subscribe([&](const int& w) { got.push_back("late " + std::to_string(w)); });
        // Lets the subscription live on after this local handle goes out of scope; "late 2"
        // depends on it.
        late.Detach();
    });
    subject.OnNext(1);
    subject.OnNext(2);
    // During 1, the first handler ends "second" before its turn, and "self" logs once and ends
    // itself. For 2 only "first" and "late" remain, and disposing "second" again changes nothing.
    EXPECT_EQ(got, (std::vector<std::string>{"first 1", "self 1", "first 2", "late 2"}));
}

TEST(RxTest, ASubjectHeardLateGivesOnlyWhatComesAfterAndAnEarlierCompletion) {
    // Values before the first subscriber reach no one; an observable taken before anyone listened is
    // the same stream as the subject's later subscribers hear.
    Subject<int> subject;
    EXPECT_FALSE(subject.HasObservers());
    EXPECT_FALSE(subject.IsCompleted());
    subject.OnNext(1);
    Observable<int> early = subject.AsObservable();
    subject.OnNext(2);
    std::vector<std::string> got;
    Subscription a = early.Subscribe([&](const int& v) { got.push_back("early " + std::to_string(v)); },
                                     [&] { got.push_back("early done"); });
    Subscription b = subject.Subscribe([&](const int& v) { got.push_back("direct " + std::to_string(v)); });
    EXPECT_TRUE(subject.HasObservers());
    subject.OnNext(3);
    subject.OnCompleted();
    // Only the early subscriber passed a completion handler, so the end adds one entry, not two.
    EXPECT_EQ(got, (std::vector<std::string>{"early 3", "direct 3", "early done"}));

    // Completed before anyone listened, a subject tells each later subscriber so at once.
    Subject<int> finished;
    finished.OnCompleted();
    EXPECT_TRUE(finished.IsCompleted());
    bool done = false;
    Subscription c = finished.AsObservable().Subscribe([](const int&) { ADD_FAILURE(); }, [&] { done = true; });
    // A value sent after completion is dropped; if it got through, the value handler above would
    // fail the test.
    finished.OnNext(4);
    EXPECT_TRUE(done);
    EXPECT_FALSE(finished.HasObservers());
}

// Values before anyone listens are gone; an end before anyone listens is kept for later subscribers,
// also through a stream taken from the subject earlier.
TEST(RxTest, ASubjectNobodyListenedToYetDropsValuesButKeepsItsEnd) {
    std::vector<std::string> got;
    auto note = [&](const char* who) {
        // The name is captured by value because the outer parameter is gone when the handler runs,
        // while the log is shared by reference.
        return [&got, who](const int& v) { got.push_back(std::string(who) + " " + std::to_string(v)); };
    };
    Subject<int> quiet;
    quiet.OnNext(1);
    EXPECT_FALSE(quiet.HasObservers());
    EXPECT_FALSE(quiet.IsCompleted());
    Subscription late = quiet.Subscribe(note("late"));
    EXPECT_TRUE(quiet.HasObservers());
    quiet.OnNext(2);

    Subject<int> ended;
    Observable<int> stream = ended.AsObservable();
    ended.OnCompleted();
    ended.OnNext(3);
    EXPECT_TRUE(ended.IsCompleted());
    bool subscribedEnd = false;
    bool streamEnd = false;
    Subscription direct = ended.Subscribe(note("direct"), [&] { subscribedEnd = true; });
    Subscription viaStream = stream.Subscribe(note("stream"), [&] { streamEnd = true; });
    EXPECT_TRUE(subscribedEnd);
    EXPECT_TRUE(streamEnd);
    EXPECT_FALSE(ended.HasObservers());
    // 1 came before any subscriber and 3 after the end, which leaves only 2.
    EXPECT_EQ(got, std::vector<std::string>{"late 2"});
}

TEST(RxTest, BehaviorSubjectReplaysTheLatestAndSkipGivesOnlyChanges) {
    BehaviorSubject<int> value(5);
    std::vector<int> withLatest, changes;
    Subscription a = value.Subscribe([&](const int& v) { withLatest.push_back(v); });
    // The skipped value is the 5 replayed on subscribing. Later values pass even when equal to the
    // current one, so the second 5 still counts as a change.
    Subscription b = value.AsObservable().Skip(1).Subscribe([&](const int& v) { changes.push_back(v); });
    value.OnNext(5);
    value.OnNext(6);
    EXPECT_EQ(withLatest, (std::vector<int>{5, 5, 6}));
    EXPECT_EQ(changes, (std::vector<int>{5, 6}));
}

TEST(RxTest, TakeUntilEndsOnTheSignalEvenFromInsideTheHandler) {
    Subject<int> source;
    Subject<bool> stop;
    std::vector<int> got;
    bool completed = false;
    Subscription s = source.AsObservable().TakeUntil(stop.AsObservable()).Subscribe(
        [&](const int& v) {
            got.push_back(v);
            // Signals the end while 2 is still being delivered: 2 is already logged, completion
            // follows, and 3 finds no listener.
            if (v == 2) stop.OnNext(true);
        },
        [&] { completed = true; });
    s.Detach();  // lives until the signal ends it
    source.OnNext(1);
    source.OnNext(2);
    source.OnNext(3);
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    EXPECT_TRUE(completed);
    // Ending the stream must release both upstream subscriptions, the one on the source and the
    // one on the signal.
    EXPECT_FALSE(source.HasObservers());
    EXPECT_FALSE(stop.HasObservers());
}

TEST(RxTest, OperatorsFilterMapTakeFirstDistinctPairwiseMergeCombine) {
    Subject<int> a, b;
    std::vector<std::string> out;
    // Keeps all the subscriptions below alive. Within one emission the log follows the order in
    // which they were made.
    Subscriptions bag;
    a.AsObservable().Where([](const int& v) { return v % 2 == 0; }).Select([](const int& v) { return v * 10; })
        .Subscribe([&](const int& v) { out.push_back("even*10 " + std::to_string(v)); }).AddTo(bag);
    a.AsObservable().Take(2).Subscribe([&](const int& v) { out.push_back("take " + std::to_string(v)); }).AddTo(bag);
    a.AsObservable().First().Subscribe([&](const int& v) { out.push_back("first " + std::to_string(v)); }).AddTo(bag);
    a.AsObservable().DistinctUntilChanged()
        .Subscribe([&](const int& v) { out.push_back("distinct " + std::to_string(v)); }).AddTo(bag);
    a.AsObservable().Pairwise().Subscribe([&](const std::pair<int, int>& p) {
        out.push_back("pair " + std::to_string(p.first) + "," + std::to_string(p.second));
    }).AddTo(bag);
    a.AsObservable().Merge(b.AsObservable())
        .Subscribe([&](const int& v) { out.push_back("merge " + std::to_string(v)); }).AddTo(bag);
    // Stays silent until both sides have a value. The first result is 1 + 100 = 101 when b speaks,
    // and a's 2 then gives 102.
    CombineLatest(a.AsObservable(), b.AsObservable(), [](const int& x, const int& y) { return x + y; })
        .Subscribe([&](const int& v) { out.push_back("combine " + std::to_string(v)); }).AddTo(bag);

    // 1 is odd, so the even filter drops it, and Pairwise has no earlier value to pair it with
    // yet.
    a.OnNext(1);
    // The repeat is stopped by DistinctUntilChanged and by First, which is already done, but it
    // uses up Take(2) and completes the pair 1,1.
    a.OnNext(1);
    b.OnNext(100);
    a.OnNext(2);
    std::vector<std::string> expected = {
        "take 1", "first 1", "distinct 1", "merge 1",
        "take 1", "pair 1,1", "merge 1",
        "merge 100", "combine 101",
        "even*10 20", "distinct 2", "pair 1,2", "merge 2", "combine 102",
    };
    EXPECT_EQ(out, expected);
    bag.Clear();
    EXPECT_FALSE(a.HasObservers());
}

TEST(RxTest, TimersIntervalsAndDelayRunOnTheMainLoop) {
    engine::MainLoop loop(0.1);
    std::vector<std::string> out;
    // The handler is generic so that one logger fits streams of different value types. Time is
    // logged in whole tenths of a second, so 0.5 becomes "@5".
    auto log = [&](const std::string& what) { return [&out, &loop, what](const auto& v) {
        out.push_back(what + std::to_string(v) + "@" + std::to_string(static_cast<int>(loop.Time() * 10)));
    }; };
    // With a start of 0 the first tick comes at once, then one each second: 0, 1 and 2 at 0, 1 and
    // 2 seconds. Interval below waits a full period before its 0.
    Subscription t0 = Timer(0, 1.0).Take(3).Subscribe(log("t"));
    Subscription iv = Interval(1.0).Take(2).Subscribe(log("i"));
    Subscription once = Timer(0.5).Subscribe(log("o"));
    Subject<int> src;
    Subscription delayed = Delay(src.AsObservable(), 0.3).Subscribe(log("d"));
    src.OnNext(7);
    loop.Advance(3.0);
    // At 1.0 and 2.0 the timer and the interval are due together, and the timer subscribed first
    // comes first.
    std::vector<std::string> expected = {"t0@0", "d7@3", "o0@5", "t1@10", "i0@10", "t2@20", "i1@20"};
    EXPECT_EQ(out, expected);
}

TEST(RxTest, CallbackListRemovesTheLastEqualRegistration) {
    struct Target {
        std::vector<std::string>* log;
        std::string name;
        void OnBound(int v) { log->push_back(name + std::to_string(v)); }
    };
    std::vector<std::string> log;
    Target a{&log, "a"}, b{&log, "b"};
    engine::CallbackList<int> list;
    list.Add(&a, &Target::OnBound);
    list.Add(&b, &Target::OnBound);
    list.Add(&a, &Target::OnBound);
    list.Invoke(1);
    // Registrations match on object and method together. Taking the last match from a, b, a leaves
    // a, b; taking the first would leave b, a and log "b2" before "a2".
    EXPECT_TRUE(list.Remove(&a, &Target::OnBound));  // the second 'a'
    list.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1", "a2", "b2"}));
    EXPECT_TRUE(list.Remove(&a, &Target::OnBound));
    // Both registrations of a are gone by now, so removal reports false and b's stays in place.
    EXPECT_FALSE(list.Remove(&a, &Target::OnBound));
    EXPECT_EQ(list.Count(), 1u);
}
