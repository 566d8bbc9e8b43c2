#include "engine/SceneManager.h"

#include <stdexcept>

#include "engine/FreedMemory.h"
#include "engine/Log.h"

namespace engine {
namespace {
thread_local SceneManager* currentManager = nullptr;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& r : roots) {
        if (r->name() == name) return r.get();
    }
    return nullptr;
}

SceneManager::SceneManager(MainLoop& loopIn)
    : loop(loopIn),
      kept(std::make_unique<Scene>(DONT_DESTROY_ON_LOAD_INDEX, "DontDestroyOnLoad")),
      active(std::make_unique<Scene>(0, "Untitled")),
      previousCurrent(currentManager) {
    currentManager = this;
    callbacks.push_back(loop.AddFrameCallback(MainLoop::Phase::Update, [this] { Frame(MainLoop::Phase::Update); }));
    callbacks.push_back(
        loop.AddFrameCallback(MainLoop::Phase::LateUpdate, [this] { Frame(MainLoop::Phase::LateUpdate); }));
    callbacks.push_back(loop.AddFrameCallback(MainLoop::Phase::EndOfFrame, [this] {
        if (!graveyard.empty()) {
            // What the lists held of it goes with it; the rest of the lists stays as it is.
            auto gone = [](const Component* c) { return c->destroyed; };
            std::erase_if(starting, gone);
            std::erase_if(updating, gone);
            std::erase_if(lateUpdating, gone);
            auto dead = std::move(graveyard);
            graveyard.clear();
        }
        FreedMemory::ReleaseIfManyFreed();
    }));
    pauseListener = loop.AddPauseListener([this](bool paused) {
        std::vector<std::weak_ptr<Component>> all;
        CollectComponents(all);
        for (auto& w : all) {
            if (auto c = w.lock(); c && !c->destroyed && !c->awakeFailed) {
                try {
                    c->OnApplicationPause(paused);
                } catch (const std::exception& e) {
                    Log::Error(std::string("Exception in OnApplicationPause: ") + e.what());
                }
            }
        }
    });
    quitListener = loop.AddQuitListener([this] {
        std::vector<std::weak_ptr<Component>> all;
        CollectComponents(all);
        for (auto& w : all) {
            if (auto c = w.lock(); c && !c->destroyed && !c->awakeFailed) {
                try {
                    c->OnApplicationQuit();
                } catch (const std::exception& e) {
                    Log::Error(std::string("Exception in OnApplicationQuit: ") + e.what());
                }
            }
        }
        DestroyAll();
    });
}

SceneManager::~SceneManager() {
    DestroyAll();
    for (auto id : callbacks) loop.RemoveFrameCallback(id);
    loop.RemovePauseListener(pauseListener);
    loop.RemoveQuitListener(quitListener);
    graveyard.clear();
    if (currentManager == this) currentManager = previousCurrent;
}

SceneManager& SceneManager::Current() {
    if (!currentManager) throw std::logic_error("no scene manager on this thread");
    return *currentManager;
}

SceneManager* SceneManager::CurrentOrNull() { return currentManager; }

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    for (auto& e : registry) {
        if (e.buildIndex == buildIndex) {
            e.name = std::move(name);
            e.builder = std::move(builder);
            return;
        }
    }
    registry.push_back(Entry{buildIndex, std::move(name), std::move(builder)});
}

std::vector<Scene*> SceneManager::LoadedScenes() const { return {active.get(), kept.get()}; }

void SceneManager::Activate(int buildIndex) {
    const Entry* entry = nullptr;
    for (auto& e : registry) {
        if (e.buildIndex == buildIndex) entry = &e;
    }
    if (!entry) throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    Builder builder = entry->builder;
    std::string name = entry->name;

    auto roots = active->roots;
    for (auto& r : roots) GameObject::Destroy(r.get());
    Bury(std::shared_ptr<Scene>(std::move(active)));
    active = std::make_unique<Scene>(buildIndex, name);
    GameObject::HierarchyChanged();
    GameObject::FrameListsChanged();
    if (builder) builder();
}

void SceneManager::LoadScene(int buildIndex) { Activate(buildIndex); }

struct SceneManager::AsyncLoad {
    int buildIndex;
    int frames = 0;
    std::shared_ptr<AsyncOperation> op;
    TaskCompletionSource<void> source;
};

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto load = std::make_shared<AsyncLoad>();
    load->buildIndex = buildIndex;
    load->op = std::make_shared<AsyncOperation>();
    load->op->completed = load->source.GetTask();
    loop.NextFrame([this, load] { AsyncStep(load); });
    return load->op;
}

void SceneManager::AsyncStep(const std::shared_ptr<AsyncLoad>& load) {
    ++load->frames;
    if (load->frames <= ASYNC_LOAD_FRAMES) {
        load->op->progress = 0.9f * static_cast<float>(load->frames) / static_cast<float>(ASYNC_LOAD_FRAMES);
        loop.NextFrame([this, load] { AsyncStep(load); });
        return;
    }
    try {
        Activate(load->buildIndex);
    } catch (...) {
        load->source.TrySetException(std::current_exception());
        return;
    }
    load->op->progress = 1.0f;
    load->op->isDone = true;
    load->source.TrySetResult();
}

void SceneManager::ReloadActiveScene() { Activate(active->BuildIndex()); }

void SceneManager::DestroyAll() {
    for (Scene* s : {active.get(), kept.get()}) {
        auto roots = s->roots;
        for (auto& r : roots) GameObject::Destroy(r.get());
    }
}

void SceneManager::CollectComponents(std::vector<std::weak_ptr<Component>>& out) const {
    std::vector<const GameObject*> stack;
    for (Scene* s : LoadedScenes()) {
        for (auto it = s->roots.rbegin(); it != s->roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            const GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeSelf() || o->IsDestroyed()) continue;
            for (auto& c : o->Components()) {
                if (c->enabled() && !c->IsDestroyed()) out.push_back(c);
            }
            for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(it->get());
        }
    }
}

void SceneManager::RebuildFrameLists() {
    starting.clear();
    updating.clear();
    lateUpdating.clear();
    for (Scene* s : {active.get(), kept.get()}) {
        for (auto it = s->roots.rbegin(); it != s->roots.rend(); ++it) walk.push_back(it->get());
        while (!walk.empty()) {
            const GameObject* o = walk.back();
            walk.pop_back();
            if (!o->activeSelf() || o->IsDestroyed()) continue;
            for (auto& c : o->Components()) {
                if (!c->enabled() || c->IsDestroyed() || c->awakeFailed || c->frameHooks == 0) continue;
                // Start runs before the first Update or LateUpdate, even when only those are overridden.
                if (!c->started) starting.push_back(c.get());
                if (c->frameHooks & Component::UPDATE_HOOK) updating.push_back(c.get());
                if (c->frameHooks & Component::LATE_UPDATE_HOOK) lateUpdating.push_back(c.get());
            }
            for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) walk.push_back(it->get());
        }
    }
    listsVersion = GameObject::FrameListVersion();
    listsBuilt = true;
}

void SceneManager::Frame(MainLoop::Phase phase) {
    // Each phase works on the hierarchy as it was when the phase began: what is added during it waits
    // for the next phase, what is destroyed or deactivated during it is skipped.
    if (!listsBuilt || listsVersion != GameObject::FrameListVersion()) RebuildFrameLists();
    // Indices and a fresh size each time: a frame run from inside a hook may rebuild the lists.
    if (phase == MainLoop::Phase::Update) {
        for (size_t i = 0; i < starting.size(); ++i) {
            Component* c = starting[i];
            if (c->isActiveAndEnabled() && !c->started) c->RunStart();
        }
        // What was skipped stays: its hierarchy changed, so the lists are rebuilt before the next phase.
        std::erase_if(starting, [](const Component* c) { return c->started; });
        for (size_t i = 0; i < updating.size(); ++i) {
            Component* c = updating[i];
            if (c->isActiveAndEnabled() && c->started) c->RunUpdate();
        }
    } else {
        for (size_t i = 0; i < lateUpdating.size(); ++i) {
            Component* c = lateUpdating[i];
            if (c->isActiveAndEnabled() && c->started) c->RunLateUpdate();
        }
    }
}

}  // namespace engine
