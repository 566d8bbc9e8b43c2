#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

using engine::GameObject;

// The frame lists are kept up to date change by change rather than walked again; whatever the changes,
// a phase must visit what a walk of the hierarchy would find, in that order.
namespace {

std::vector<std::string>* journal = nullptr;

void Note(const std::string& what) {
    if (journal) journal->push_back(what);
}

class Hooked : public engine::Component {
public:
    explicit Hooked(std::string n) : name(std::move(n)) {}
    std::string name;
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    // Leaves the frame loop while idle, as a component with nothing to do does.
    void Idle(bool idle) { SetFrameHooksIdle(idle); }

protected:
    void Start() override { Note(name + ".Start"); }
    void Update() override {
        Note(name + ".Update");
        if (auto f = std::move(onUpdate)) f();
    }
    void LateUpdate() override {
        Note(name + ".LateUpdate");
        if (auto f = std::move(onLateUpdate)) f();
    }
};

class FrameListOrderTest : public ::testing::Test {
protected:
    FrameListOrderTest() { journal = &events; }
    ~FrameListOrderTest() override { journal = nullptr; }

    // A new object with a component named after it.
    Hooked* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        objects[name] = o;
        return o->AddComponent<Hooked>(name);
    }
    GameObject* O(const std::string& name) { return objects.at(name); }
    Hooked* H(const std::string& name) { return O(name)->GetComponent<Hooked>(); }

    // The calls of one frame, only those of the given hook.
    std::vector<std::string> Frame(const std::string& hook = ".Update") {
        events.clear();
        runtime.Loop().RunFrame();
        std::vector<std::string> calls;
        for (const std::string& e : events) {
            if (e.ends_with(hook)) calls.push_back(e.substr(0, e.size() - hook.size()));
        }
        return calls;
    }

    std::vector<std::string> events;
    std::map<std::string, GameObject*> objects;
    engine::Runtime runtime{0.5};
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(FrameListOrderTest, ChangesBetweenFramesKeepTheDepthFirstOrder) {
    struct Case {
        const char* what;
        std::function<void()> change;
        Names updates;
    };
    // Starting from roots a (children a1, a2), b (child b1), c.
    const Case cases[] = {
        {"a child added under an earlier sibling", [&] { Make("a3", O("a")); },
         {"a", "a1", "a2", "a3", "b", "b1", "c"}},
        {"a grandchild under the first child", [&] { Make("a11", O("a1")); },
         {"a", "a1", "a11", "a2", "b", "b1", "c"}},
        {"a second component on an earlier object",
         [&] { O("a1")->AddComponent<Hooked>("a1+"); },
         {"a", "a1", "a1+", "a2", "b", "b1", "c"}},
        {"a root moved under a later one", [&] { O("a")->SetParent(O("c")); },
         {"b", "b1", "c", "a", "a1", "a2"}},
        {"a subtree moved up under the first root", [&] { O("b1")->SetParent(O("a")); },
         {"a", "a1", "a2", "b1", "b", "c"}},
        {"a child moved first among its siblings", [&] { O("a2")->SetSiblingIndex(0); },
         {"a", "a2", "a1", "b", "b1", "c"}},
        {"a root made the last one", [&] { O("a")->SetSiblingIndex(2); },
         {"b", "b1", "c", "a", "a1", "a2"}},
        {"re-activation keeps the subtree's place",
         [&] {
             O("a")->SetActive(false);
             runtime.Loop().RunFrame();
             O("a")->SetActive(true);
         },
         {"a", "a1", "a2", "b", "b1", "c"}},
        {"an enabled component joins at its place",
         [&] {
             H("b")->SetEnabled(false);
             Make("d");  // the lists are brought up to date without it
             runtime.Loop().RunFrame();
             H("b")->SetEnabled(true);
         },
         {"a", "a1", "a2", "b", "b1", "c", "d"}},
        {"a component back from idle keeps its place",
         [&] {
             H("a1")->Idle(true);
             runtime.Loop().RunFrame();
             H("a1")->Idle(false);
         },
         {"a", "a1", "a2", "b", "b1", "c"}},
        {"kept objects come after the active scene's",
         [&] {
             GameObject::DontDestroyOnLoad(O("a"));
             Make("d");
         },
         {"b", "b1", "c", "d", "a", "a1", "a2"}},
        {"a destroyed subtree leaves, its replacement joins at the end",
         [&] {
             GameObject::Destroy(O("a1"));
             Make("a1", O("a"));
         },
         {"a", "a2", "a1", "b", "b1", "c"}},
        {"an activated object under an inactive parent stays out",
         [&] {
             O("b")->SetActive(false);
             O("b1")->SetActive(false);
             runtime.Loop().RunFrame();
             O("b1")->SetActive(true);
         },
         {"a", "a1", "a2", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime.Scenes().DestroyAll();
        objects.clear();
        Make("a");
        Make("a1", O("a"));
        Make("a2", O("a"));
        Make("b");
        Make("b1", O("b"));
        Make("c");
        runtime.Loop().RunFrame();
        c.change();
        EXPECT_EQ(Frame(), c.updates);
        // LateUpdate follows the same order, and so does the frame after.
        EXPECT_EQ(Frame(".LateUpdate"), c.updates);
    }
}

TEST_F(FrameListOrderTest, ChangesDuringAPhaseWaitForTheNextOne) {
    Make("a");
    Make("a1", O("a"));
    Make("b");
    Make("c");
    runtime.Loop().RunFrame();
    H("c")->SetEnabled(false);
    Make("d");  // the lists are brought up to date without c
    runtime.Loop().RunFrame();

    // Enabled during Update after having been off when the phase began: no Update this frame, but it
    // has started already, so its LateUpdate runs, at its place.
    H("a")->onUpdate = [&] { H("c")->SetEnabled(true); };
    events.clear();
    runtime.Loop().RunFrame();
    EXPECT_EQ(events, (Names{"a.Update", "a1.Update", "b.Update", "d.Update", "a.LateUpdate", "a1.LateUpdate",
                             "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));

    // Added during Update under an earlier object: it starts in the next frame, at its place.
    H("b")->onUpdate = [&] { Make("a2", O("a")); };
    events.clear();
    runtime.Loop().RunFrame();
    EXPECT_EQ(events, (Names{"a.Update", "a1.Update", "b.Update", "c.Update", "d.Update", "a.LateUpdate",
                             "a1.LateUpdate", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
    EXPECT_EQ(Frame(), (Names{"a", "a1", "a2", "b", "c", "d"}));
    EXPECT_EQ(events.front(), "a2.Start");

    // Destroyed or deactivated mid-phase: skipped for the rest of the frame, the earlier ones included.
    H("a1")->onUpdate = [&] {
        GameObject::Destroy(O("a"));
        O("c")->SetActive(false);
    };
    EXPECT_EQ(Frame(), (Names{"a", "a1", "b", "d"}));
    EXPECT_EQ(events, (Names{"a.Update", "a1.Update", "b.Update", "d.Update", "b.LateUpdate", "d.LateUpdate"}));

    // Switched off and on again within the phase, it runs at its place.
    Make("e");
    runtime.Loop().RunFrame();
    H("b")->onUpdate = [&] {
        H("e")->SetEnabled(false);
        H("e")->SetEnabled(true);
    };
    EXPECT_EQ(Frame(), (Names{"b", "d", "e"}));

    // Moved during LateUpdate in front of what already ran: it runs at its new place from the next frame.
    H("b")->onLateUpdate = [&] { O("e")->SetSiblingIndex(0); };
    EXPECT_EQ(Frame(".LateUpdate"), (Names{"b", "d", "e"}));
    EXPECT_EQ(Frame(), (Names{"e", "b", "d"}));
}

// Random changes between frames, checked against a walk of the hierarchy.
TEST_F(FrameListOrderTest, RandomChangesMatchAWalkOfTheHierarchy) {
    std::vector<GameObject*> live;
    std::vector<Hooked*> hooked;
    int made = 0;
    auto make = [&](GameObject* parent) {
        const std::string name = "o" + std::to_string(made++);
        GameObject* o = GameObject::Create(name, parent);
        live.push_back(o);
        hooked.push_back(o->AddComponent<Hooked>(name));
        if (made % 3 == 0) hooked.push_back(o->AddComponent<Hooked>(name + "+"));
    };
    uint32_t seed = 2024;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    auto any = [&] { return live[next(static_cast<uint32_t>(live.size()))]; };
    for (int i = 0; i < 12; ++i) make(i > 0 && next(3) != 0 ? any() : nullptr);

    auto walk = [&] {
        Names order;
        std::vector<const GameObject*> stack;
        for (engine::Scene* scene : runtime.Scenes().LoadedScenes()) {
            for (auto it = scene->Roots().rbegin(); it != scene->Roots().rend(); ++it) stack.push_back(it->get());
            while (!stack.empty()) {
                const GameObject* o = stack.back();
                stack.pop_back();
                if (!o->activeSelf()) continue;
                for (auto& c : o->Components()) {
                    auto* h = dynamic_cast<Hooked*>(c.get());
                    if (h && h->enabled() && !h->IsDestroyed()) order.push_back(h->name);
                }
                for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(it->get());
            }
        }
        return order;
    };

    std::map<Hooked*, bool> idle;
    // What was destroyed is gone after the frame.
    auto forget = [&] {
        std::erase_if(live, [](const GameObject* o) { return o->IsDestroyed(); });
        std::erase_if(hooked, [](const Hooked* h) { return h->IsDestroyed(); });
        std::erase_if(idle, [](const auto& entry) { return entry.first->IsDestroyed(); });
    };
    for (int step = 0; step < 400; ++step) {
        const int changes = 1 + static_cast<int>(next(3));
        for (int k = 0; k < changes; ++k) {
            forget();
            if (live.size() < 4) make(nullptr);
            GameObject* o = any();
            switch (next(9)) {
                case 0:
                    make(next(4) == 0 ? nullptr : o);
                    break;
                case 1:
                    if (live.size() > 8) GameObject::Destroy(o);
                    break;
                case 2:
                    o->SetParent(next(5) == 0 ? nullptr : any());  // refused when it would make a cycle
                    break;
                case 3:
                    o->SetSiblingIndex(static_cast<int>(next(4)));
                    break;
                case 4:
                    o->SetActive(!o->activeSelf());
                    break;
                case 5: {
                    Hooked* h = hooked[next(static_cast<uint32_t>(hooked.size()))];
                    h->SetEnabled(!h->enabled());
                    break;
                }
                case 6: {
                    Hooked* h = hooked[next(static_cast<uint32_t>(hooked.size()))];
                    h->Idle(idle[h] = !idle[h]);
                    break;
                }
                case 7:
                    if (next(4) == 0) GameObject::DontDestroyOnLoad(o);
                    break;
                default:
                    break;  // a frame with no change
            }
        }
        forget();
        Names expected = walk();
        std::erase_if(expected, [&](const std::string& name) {
            for (auto& [h, isIdle] : idle) {
                if (isIdle && h->name == name) return true;
            }
            return false;
        });
        ASSERT_EQ(Frame(), expected) << "step " << step;
    }
}
