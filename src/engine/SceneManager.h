#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MainLoop.h"
#include "engine/Task.h"

namespace engine {

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex(buildIndex), sceneName(std::move(name)) {}
    int BuildIndex() const { return buildIndex; }
    const std::string& name() const { return sceneName; }
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots; }
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class SceneManager;
    friend class GameObject;
    int buildIndex;
    std::string sceneName;
    std::vector<std::shared_ptr<GameObject>> roots;
};

// Progress of an asynchronous scene load: progress rises to 0.9 while loading, 1 when done.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    Task<void> completed;
};

// The loaded scenes, the objects kept across loads, and the per-frame drive of every component.
class SceneManager {
public:
    using Builder = std::function<void()>;
    static constexpr int DONT_DESTROY_ON_LOAD_INDEX = -1;
    // Frames an asynchronous load takes before the new scene is activated.
    static constexpr int ASYNC_LOAD_FRAMES = 3;

    explicit SceneManager(MainLoop& loop);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current();
    static SceneManager* CurrentOrNull();

    // The scenes of the build, by index; the builder creates the scene's objects by code.
    void RegisterScene(int buildIndex, std::string name, Builder builder);

    // Replaces the loaded scenes (but the kept objects) by the scene at the index.
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    void ReloadActiveScene();

    Scene& ActiveScene() { return *active; }
    Scene& DontDestroyOnLoadScene() { return *kept; }
    std::vector<Scene*> LoadedScenes() const;

    // The first component of the type on an active object of any loaded scene, kept objects included.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* s : LoadedScenes()) {
            for (auto& root : s->Roots()) {
                if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
            }
        }
        return nullptr;
    }

    // Destroys every object of every scene, kept ones too (the end of the app or of a test).
    void DestroyAll();
    // Keeps what was destroyed alive until the end of the frame.
    void Bury(std::shared_ptr<void> object) { graveyard.push_back(std::move(object)); }

    // The component now running its Update or LateUpdate, with nothing to do for a while, stays at its
    // places in the Update and LateUpdate lists but is passed over in both until woken: by Wake, or at
    // the start of the first Update phase whose game time is not below wakeTime or whose frame count
    // reaches wakeFrame. False (and nothing changes) when it is not the one running.
    bool Sleep(Component* c, double wakeTime, int64_t wakeFrame);
    // Back to being visited, from its places on: later in the running phase when its place there is
    // still to come.
    void Wake(Component* c);
    // Asleep, it wakes by the start of that frame's Update phase at the latest.
    void WakeByFrame(Component* c, int64_t frame);
    // Components asleep now.
    size_t Sleepers() const { return sleepers; }
    // The latest frame whose Update phase has come past the component's place in the Update list.
    int64_t UpdatedThrough(const Component* c) const;

private:
    friend class GameObject;
    friend class Component;

    struct AsyncLoad;
    void AsyncStep(const std::shared_ptr<AsyncLoad>& load);
    void Activate(int buildIndex);
    void Frame(MainLoop::Phase phase);
    void CollectComponents(std::vector<std::weak_ptr<Component>>& out) const;

    // What the per-frame lists hear of between phases. They change only when the next phase begins (a
    // phase runs on the hierarchy as it was when it began), and then they hold exactly what has a hook
    // to run, as a walk of the whole hierarchy would find it. What is destroyed, disabled or
    // deactivated in between stays where it stands and is skipped until then.
    // The object became active in the hierarchy: what of its subtree has a per-frame hook joins.
    void FrameListsAdd(GameObject* subtree);
    // The component was added to an active object, enabled or became busy again.
    void FrameListsAdd(Component* component);
    // The object has a new parent, sibling place or scene: what of its subtree is listed moves with it.
    void FrameListsMoved(GameObject* subtree);
    // Something may have left: what has no hook to run any more leaves when the next phase begins.
    void FrameListsStale() { listsStale = true; }
    bool FrameListsRebuildDue() const { return !listsBuilt || listsVersion != GameObject::FrameListVersion(); }

    // Brings the lists up to date at the start of a phase.
    void UpdateFrameLists();
    // The lists from a walk of the whole hierarchy (the first frame and after a scene load).
    void RebuildFrameLists();
    void DropFromFrameLists();
    void AddToFrameLists();
    void Consider(Component* c);
    void ConsiderWalk();
    void Merge(std::vector<Component*>& list, std::vector<Component*>& added);
    // Numbers the Update and LateUpdate lists and lists the places of those awake.
    void ReindexUpdating();
    void LateUpdatePhase();
    void WakeDue();
    void DropStaleWakes();
    struct WakeEntry;
    void AddWake(bool byTime, WakeEntry entry);
    // Whether a comes before b in the depth-first order of the loaded scenes: the active scene's roots
    // in order, then the kept ones; an object's components in order, then its children.
    bool Precedes(const Component* a, const Component* b);
    bool RootPrecedes(const GameObject* a, const GameObject* b) const;

    MainLoop& loop;
    struct Entry {
        int buildIndex;
        std::string name;
        Builder builder;
    };
    std::vector<Entry> registry;
    std::unique_ptr<Scene> kept;
    std::unique_ptr<Scene> active;
    std::vector<std::shared_ptr<void>> graveyard;
    // Enabled components on active objects that have a per-frame hook, in hierarchy order: each holds
    // exactly those when a phase begins. Destroyed components stay alive in the graveyard until the end
    // of the frame, where they leave the lists, so these never outlive what they point to.
    std::vector<Component*> starting;
    std::vector<Component*> updating;
    std::vector<Component*> lateUpdating;
    uint64_t listsVersion = 0;
    bool listsBuilt = false;
    // Changes heard of since the lists were last brought up to date. The pending objects and
    // components are alive: what of them is destroyed leaves these at the end of the frame too.
    bool listsStale = false;
    std::vector<GameObject*> addedObjects;
    std::vector<Component*> addedComponents;
    // Scratch space, kept to spare allocations.
    std::vector<const GameObject*> walk;
    std::vector<Component*> addStarting;
    std::vector<Component*> addUpdating;
    std::vector<Component*> addLateUpdating;
    std::vector<Component*> merged;
    std::vector<const GameObject*> chainA;
    std::vector<const GameObject*> chainB;
    // Places in `updating` and `lateUpdating` of the components not asleep, ascending; out of date
    // while awakeStale.
    std::vector<size_t> awake;
    std::vector<size_t> awakeLate;
    bool awakeStale = true;
    uint64_t awakeEdits = 0;
    // The frame whose Update phase began last, whether it runs still, and the place it is at.
    int64_t updateFrame = -1;
    bool updateRunning = false;
    size_t updatePlace = 0;
    // Whether a LateUpdate phase runs and the place it is at.
    bool lateRunning = false;
    size_t latePlace = 0;
    struct WakeEntry {
        double time;
        int64_t frame;
        uint32_t ticket;
        std::weak_ptr<Component> component;
    };
    // Heaps, soonest first; entries of components woken since are passed over.
    std::vector<WakeEntry> wakeByTime;
    std::vector<WakeEntry> wakeByFrame;
    size_t sleepers = 0;
    std::vector<MainLoop::Id> callbacks;
    MainLoop::Id pauseListener = 0;
    MainLoop::Id quitListener = 0;
    SceneManager* previousCurrent;
};

}  // namespace engine
