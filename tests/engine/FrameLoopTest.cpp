/*
 * Checks which component hooks and loop callbacks a RunFrame call reaches, and in what order,
 * while objects are toggled, moved, created or destroyed. Components report through Note into the
 * journal, which the fixture points at its events vector, so a test can compare the whole sequence
 * of calls. Counter stays out of the journal and only counts updates, for a pseudo-random run that
 * is checked against a plain walk up the parents.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

using engine::GameObject;
using engine::MainLoop;

namespace {

std::vector<std::string>* journal = nullptr;

void Note(const std::string& what) {
    // Outside a fixture's lifetime the journal is null and the line is dropped.
    if (journal) journal->push_back(what);
}

class Counter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Hooks overridden one level down and out of reach (protected), as most of the game's are.
class LateOnlyBase : public engine::Component {
protected:
    void LateUpdate() override { Note(name + ".LateUpdate"); }

public:
    std::string name;
};
// Declares no hook itself, so the loop has to find the LateUpdate it inherits.
class LateOnly : public LateOnlyBase {};

class Scripted : public engine::Component {
public:
    explicit Scripted(std::string n) : name(std::move(n)) {}
    std::string name;
    std::function<void()> onUpdate;

protected:
    void Start() override { Note(name + ".Start"); }
    void Update() override {
        Note(name + ".Update");
        // The function is moved out before it runs, so it acts in one frame only, and its body may
        // install another without overwriting the one being executed.
        if (auto f = std::move(onUpdate)) f();
    }
    void LateUpdate() override { Note(name + ".LateUpdate"); }
};

// No frame hook at all: it never sees a frame, but still hears of pause and quit.
class Silent : public engine::Component {
public:
    int pauses = 0;

protected:
    void OnApplicationPause(bool) override { ++pauses; }
};

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest() { journal = &events; }
    // This body runs before the members are destroyed, so nothing the runtime's teardown may call
    // is written to events.
    ~FrameLoopTest() override { journal = nullptr; }
    std::vector<std::string> events;
    engine::Runtime runtime{0.5};
};

// Works the answer out afresh from the object's own flag and those of its ancestors, as a
// reference for activeInHierarchy. A root ends the walk, because its parent is null.
bool WalkedActive(const GameObject* o) {
    for (; o; o = o->Parent()) {
        if (!o->activeSelf()) return false;
    }
    return true;
}

}  // namespace

TEST_F(FrameLoopTest, ActiveStateAndUpdatesFollowEveryMoveAndToggle) {
    std::vector<GameObject*> objects;
    std::vector<Counter*> counters;
    for (int i = 0; i < 8; ++i) {
        // Parent (i - 1) / 2 gives a binary tree: o1 and o2 under o0, o3 and o4 under o1, o5 and
        // o6 under o2, o7 under o3. Toggling o1 therefore reaches o3, o4 and o7 as well.
        objects.push_back(GameObject::Create("o" + std::to_string(i), i > 0 ? objects[static_cast<size_t>(i - 1) / 2] : nullptr));
        counters.push_back(objects.back()->AddComponent<Counter>());
    }
    // The fixed seed repeats the same 300 steps in each run, so a reported step number can be
    // reproduced.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are shifted away
        // before the remainder is taken.
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 300; ++step) {
        GameObject* o = objects[next(8)];
        switch (next(4)) {
            case 0:
            case 1:
                o->SetActive(!o->activeSelf());
                break;
            case 2:
                o->SetParent(objects[next(8)]);  // refused when it would make a cycle
                break;
            default:
                // May set the value the component already has, which must change nothing.
                counters[next(8)]->SetEnabled(next(2) == 0);
                break;
        }
        std::vector<int> before;
        for (auto* c : counters) before.push_back(c->updates);
        runtime.Loop().RunFrame();
        for (size_t i = 0; i < objects.size(); ++i) {
            ASSERT_EQ(objects[i]->activeInHierarchy(), WalkedActive(objects[i])) << "step " << step << " object " << i;
            const bool expected = WalkedActive(objects[i]) && counters[i]->enabled();
            // Compares the growth within this one frame, so a component updated twice fails just
            // like one that was missed.
            ASSERT_EQ(counters[i]->updates - before[i], expected ? 1 : 0) << "step " << step << " object " << i;
        }
    }
}

TEST_F(FrameLoopTest, ChangesDuringAPhaseWaitForTheNextOne) {
    GameObject* a = GameObject::Create("a");
    auto* first = a->AddComponent<Scripted>("first");
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Scripted>("doomed");
    auto* disabled = GameObject::Create("c")->AddComponent<Scripted>("disabled");
    auto* late = GameObject::Create("late")->AddComponent<LateOnly>();
    late->name = "late";
    auto* silent = GameObject::Create("silent")->AddComponent<Silent>();

    runtime.Loop().RunFrame();
    // The Starts all come before the first Update. The late component overrides LateUpdate alone
    // and silent has no frame hook, so neither shows up earlier.
    EXPECT_EQ(events, (std::vector<std::string>{"first.Start", "doomed.Start", "disabled.Start", "first.Update",
                                                "doomed.Update", "disabled.Update", "first.LateUpdate",
                                                "doomed.LateUpdate", "disabled.LateUpdate", "late.LateUpdate"}));

    events.clear();
    // Runs inside the first component's Update, before doomed and disabled have had their turn, so
    // both lose this frame's Update as well as its LateUpdate.
    first->onUpdate = [&] {
        GameObject::Destroy(b);
        disabled->SetEnabled(false);
        GameObject::Create("d")->AddComponent<Scripted>("added");
    };
    runtime.Loop().RunFrame();
    // The new one is not started yet, so it has no LateUpdate this frame either.
    EXPECT_EQ(events, (std::vector<std::string>{"first.Update", "first.LateUpdate", "late.LateUpdate"}));

    events.clear();
    disabled->SetEnabled(true);
    runtime.Loop().RunFrame();
    // The re-enabled component gets no second Start and returns to its place between first and
    // added.
    EXPECT_EQ(events, (std::vector<std::string>{"added.Start", "first.Update", "disabled.Update", "added.Update",
                                                "first.LateUpdate", "disabled.LateUpdate", "late.LateUpdate",
                                                "added.LateUpdate"}));

    runtime.Loop().SetPaused(true);
    EXPECT_EQ(silent->pauses, 1);
}

TEST_F(FrameLoopTest, FrameCallbacksAddedOrRemovedDuringAPhase) {
    MainLoop& loop = runtime.Loop();
    std::vector<std::string> order;
    MainLoop::Id self = 0;
    MainLoop::Id later = 0;
    // The ids are captured by reference because self is assigned only once AddFrameCallback has
    // returned, which is before the callback can run.
    self = loop.AddFrameCallback(MainLoop::Phase::Update, [&] {
        order.push_back("self");
        loop.RemoveFrameCallback(self);
        loop.RemoveFrameCallback(later);
        loop.AddFrameCallback(MainLoop::Phase::Update, [&] { order.push_back("new update"); });
        loop.AddFrameCallback(MainLoop::Phase::LateUpdate, [&] { order.push_back("new late"); });
    });
    later = loop.AddFrameCallback(MainLoop::Phase::Update, [&] { order.push_back("later"); });
    loop.RunFrame();
    // The removed callback never gets its turn. The new Update callback waits a frame because that
    // phase is already running, while LateUpdate has yet to begin and takes its new one at once.
    EXPECT_EQ(order, (std::vector<std::string>{"self", "new late"}));
    order.clear();
    loop.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"new update", "new late"}));
}
