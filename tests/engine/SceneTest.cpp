/*
 * Runs game objects and components on a runtime with half-second frames and checks which lifecycle
 * hooks fire, in what order, and how objects are found, instantiated, kept across a scene load and
 * destroyed. The test components write their hooks to a journal reached through one shared
 * pointer, which the fixture aims at its own event list for the length of a test. Tests move time
 * through the runtime's loop and then compare the journal, the scenes or global counters of freed
 * memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/FreedMemory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

using engine::GameObject;

namespace {

std::vector<std::string>* journal = nullptr;

// Does nothing without a journal. The fixture's destructor clears the pointer before its members
// go, so a hook fired while the runtime is torn down is dropped instead of written to a dying
// list.
void Note(const std::string& what) {
    if (journal) journal->push_back(what);
}

class Probe : public engine::Component {
public:
    explicit Probe(std::string n) : name(std::move(n)) {}
    std::string name;
    int updates = 0;

protected:
    void Awake() override { Note(name + ".Awake"); }
    void OnEnable() override { Note(name + ".OnEnable"); }
    void Start() override { Note(name + ".Start"); }
    // Only counted, not journalled, so the expected event lists don't depend on how many frames
    // ran.
    void Update() override { ++updates; }
    void OnDisable() override { Note(name + ".OnDisable"); }
    void OnDestroy() override { Note(name + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(name + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { Note(name + ".Quit"); }
};

// Throws in its creation step before its field exists; every later hook would follow the null.
class FailsToAwake : public engine::Component {
public:
    // Stays null because Awake throws before anything is stored in it.
    std::unique_ptr<int> made;
    int updates = 0;

protected:
    void Awake() override {
        Note("f.Awake");
        throw std::runtime_error("no memory");
    }
    void OnEnable() override { Note("f.OnEnable " + std::to_string(*made)); }
    void Start() override { Note("f.Start " + std::to_string(*made)); }
    void Update() override { updates += *made; }
    void OnDisable() override { Note("f.OnDisable " + std::to_string(*made)); }
    // Unlike the other hooks it tests the pointer first, since it is the one still called after a
    // failed Awake. The suffix would show up in the journal if the field had been made.
    void OnDestroy() override { Note(std::string("f.OnDestroy") + (made ? " made" : "")); }
    void OnApplicationPause(bool) override { Note("f.Pause " + std::to_string(*made)); }
    void OnApplicationQuit() override { Note("f.Quit " + std::to_string(*made)); }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() { journal = &events; }
    ~SceneTest() override { journal = nullptr; }
    std::vector<std::string> events;
    engine::Runtime runtime{0.5};
};

// Adds one for each full second and never returns, so it ends only when something outside stops
// it. The counter must outlive the routine.
engine::Task<void> Ticking(int* ticks) {
    while (true) {
        co_await engine::Delay(1.0);
        ++*ticks;
    }
}

}  // namespace

TEST_F(SceneTest, LifecycleHooksRunInEngineOrder) {
    GameObject* o = GameObject::Create("o");
    auto* p = o->AddComponent<Probe>("p");
    // Awake and OnEnable run inside AddComponent, while Start waits for the next frame.
    EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    runtime.Loop().RunFrame();
    EXPECT_EQ(events.back(), "p.Start");
    EXPECT_EQ(p->updates, 1);
    o->SetActive(false);
    runtime.Loop().RunFrame();
    EXPECT_EQ(p->updates, 1);
    // Coming back fires OnEnable again, but neither Awake nor Start, which happen once per
    // component.
    o->SetActive(true);
    runtime.Loop().SetPaused(true);
    runtime.Loop().SetPaused(false);
    GameObject::Destroy(o);
    EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnEnable",
                                                "p.Pause", "p.Resume", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_TRUE(runtime.Scenes().ActiveScene().Roots().empty());
}

TEST_F(SceneTest, AComponentWhoseAwakeThrewOnlyHearsOfItsDestruction) {
    // Must exist before the component is added: the exception doesn't leave AddComponent but is
    // turned into a log line, which is checked below.
    engine::LogCapture log;
    GameObject* o = GameObject::Create("o");
    auto* f = o->AddComponent<FailsToAwake>();
    auto* p = o->AddComponent<Probe>("p");
    EXPECT_TRUE(f->HasFailedToAwake());
    EXPECT_FALSE(f->isActiveAndEnabled());
    EXPECT_TRUE(log.Contains("Exception in Awake of 'o': no memory"));
    runtime.Loop().RunFrame();
    // Toggling the component, its object and the pause state would each call a hook that
    // dereferences the null field if the component were still treated as live.
    f->SetEnabled(false);
    f->SetEnabled(true);
    o->SetActive(false);
    o->SetActive(true);
    runtime.Loop().SetPaused(true);
    runtime.Loop().SetPaused(false);
    runtime.Loop().RunFrame();
    EXPECT_EQ(f->updates, 0);
    EXPECT_EQ(p->updates, 2);  // its neighbour goes on as usual
    runtime.Loop().Quit();
    // The healthy neighbour writes to the same journal, so only entries with the "f." prefix are
    // kept.
    const std::vector<std::string> own = [&] {
        std::vector<std::string> mine;
        for (const std::string& e : events) {
            if (e.starts_with("f.")) mine.push_back(e);
        }
        return mine;
    }();
    EXPECT_EQ(own, (std::vector<std::string>{"f.Awake", "f.OnDestroy"}));
}

TEST_F(SceneTest, InactiveObjectsWakeOnActivationAndQuitEndsEverything) {
    GameObject* parent = GameObject::Create("parent");
    // With the parent inactive the child counts as inactive too, so its component's Awake is put
    // off until the parent is switched on.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(events.empty());
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    events.clear();
    runtime.Loop().Quit();
    EXPECT_EQ(events, (std::vector<std::string>{"c.Quit", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(SceneTest, RoutineStopsWhenItsOwnerIsDestroyed) {
    GameObject* o = GameObject::Create("o");
    auto* p = o->AddComponent<Probe>("p");
    int ticks = 0;
    p->StartCoroutine(Ticking(&ticks));
    runtime.Loop().Advance(2.0);
    EXPECT_EQ(ticks, 2);
    // The routine belongs to the component, so destroying the object stops it, and five more
    // seconds add no tick.
    GameObject::Destroy(o);
    runtime.Loop().Advance(5.0);
    EXPECT_EQ(ticks, 2);
}

TEST_F(SceneTest, DelayedDestroyHierarchyLookupAndKeptObjects) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", a);
    b->AddComponent<Probe>("pb");
    EXPECT_EQ(root->Find("a/b"), b);
    EXPECT_EQ(root->Find("a/x"), nullptr);
    EXPECT_NE(runtime.Scenes().FindObjectOfType<Probe>(), nullptr);

    a->transform().localPosition = {1, 2, 0};
    a->transform().localScale = {2, 2, 1};
    b->transform().localPosition = {1, 1, 0};
    // The parent's scale applies to the child's offset before its position is added: x is 1 + 2 *
    // 1 = 3 and y is 2 + 2 * 1 = 4.
    EXPECT_EQ(b->transform().Position(), (engine::Vector3{3, 4, 0}));

    GameObject* kept = GameObject::Create("kept");
    // Moves the object to a scene of its own, which the load below leaves alone, while "root" goes
    // with the old scene.
    GameObject::DontDestroyOnLoad(kept);
    bool built = false;
    // The builder runs during the load, and what it creates lands in the new scene.
    runtime.Scenes().RegisterScene(1, "Game", [&] {
        built = true;
        GameObject::Create("fromScene");
    });
    auto op = runtime.Scenes().LoadSceneAsync(1);
    float lastProgress = 0;
    // Loading advances with the frames, so the loop has to be run here or isDone would not change.
    // Progress may stand still but must not fall.
    while (!op->isDone) {
        runtime.Loop().RunFrame();
        EXPECT_GE(op->progress, lastProgress);
        lastProgress = op->progress;
    }
    EXPECT_TRUE(built);
    EXPECT_TRUE(op->completed.IsCompleted());
    EXPECT_EQ(runtime.Scenes().ActiveScene().name(), "Game");
    EXPECT_NE(runtime.Scenes().ActiveScene().FindRoot("fromScene"), nullptr);
    EXPECT_EQ(runtime.Scenes().ActiveScene().FindRoot("root"), nullptr);
    EXPECT_EQ(runtime.Scenes().DontDestroyOnLoadScene().FindRoot("kept"), kept);

    GameObject::Destroy(kept, 3.0);
    // Just short of the three seconds the object is still there; 0.2 more brings the total to 3.1
    // and it is gone.
    runtime.Loop().Advance(2.9);
    EXPECT_NE(runtime.Scenes().DontDestroyOnLoadScene().FindRoot("kept"), nullptr);
    runtime.Loop().Advance(0.2);
    EXPECT_EQ(runtime.Scenes().DontDestroyOnLoadScene().FindRoot("kept"), nullptr);
}

TEST_F(SceneTest, PrefabsInstantiateUnderAParent) {
    // A prefab is a name and a function that fills in a new object. Objects it creates become
    // children by naming that object as their parent.
    engine::Prefab prefab{"Card", [](GameObject& o) {
        o.AddComponent<Probe>("card");
        GameObject::Create("icon", &o);
    }};
    GameObject* list = GameObject::Create("list");
    GameObject* card = GameObject::Instantiate(prefab, list, engine::Vector3{5, 0, 0});
    EXPECT_EQ(card->name(), "Card(Clone)");
    EXPECT_EQ(card->Parent(), list);
    EXPECT_NE(card->Find("icon"), nullptr);
    EXPECT_EQ(card->transform().Position(), (engine::Vector3{5, 0, 0}));
    EXPECT_NE(card->GetComponent<Probe>(), nullptr);
}

// A world switch frees thousands of objects at once: their pages are given back once they are gone,
// at the end of that frame; a few objects now and then ask for nothing.
TEST_F(SceneTest, ManyFreedObjectsGiveTheirPagesBackAtTheEndOfTheFrame) {
    // Destroying the root takes the 2500 children with it, 2501 objects in all.
    auto freeWorld = [] {
        GameObject* world = GameObject::Create("world");
        for (int i = 0; i < 2500; ++i) GameObject::Create("tree", world);
        GameObject::Destroy(world);
    };
    // Whatever earlier tests freed is counted from here.
    freeWorld();
    // This frame settles the count left by earlier tests together with the first world, so the
    // figures read next start from a known point.
    runtime.Loop().RunFrame();
    const int64_t releases = engine::FreedMemory::Releases();
    GameObject* few = GameObject::Create("few");
    GameObject::Destroy(few);
    runtime.Loop().RunFrame();
    EXPECT_EQ(engine::FreedMemory::Releases(), releases);

    const int64_t freedBefore = engine::FreedMemory::ObjectsFreed();
    freeWorld();
    EXPECT_EQ(engine::FreedMemory::Releases(), releases) << "the objects wait for the end of the frame";
    runtime.Loop().RunFrame();
    // A lower bound: the world and its 2500 trees must be counted, and anything else freed
    // meanwhile may add to it.
    EXPECT_GE(engine::FreedMemory::ObjectsFreed() - freedBefore, 2501);
    EXPECT_EQ(engine::FreedMemory::Releases(), releases + 1);
}
