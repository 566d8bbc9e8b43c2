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

private:
    struct AsyncLoad;
    void AsyncStep(const std::shared_ptr<AsyncLoad>& load);
    void Activate(int buildIndex);
    void Frame(MainLoop::Phase phase);
    void CollectComponents(std::vector<std::weak_ptr<Component>>& out) const;
    // The per-phase lists, rebuilt from the hierarchy only after it changed.
    void RebuildFrameLists();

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
    // Enabled components on active objects that have a per-frame hook, in hierarchy order. Destroyed
    // components stay alive in the graveyard until the end of the frame, and any destruction changes
    // the hierarchy version, so these never outlive what they point to.
    std::vector<Component*> starting;
    std::vector<Component*> updating;
    std::vector<Component*> lateUpdating;
    uint64_t listsVersion = 0;
    bool listsBuilt = false;
    std::vector<const GameObject*> walk;
    std::vector<MainLoop::Id> callbacks;
    MainLoop::Id pauseListener = 0;
    MainLoop::Id quitListener = 0;
    SceneManager* previousCurrent;
};

}  // namespace engine
