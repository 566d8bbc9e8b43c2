#include "engine/SceneManager.h"

#include <stdexcept>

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
        auto dead = std::move(graveyard);
        graveyard.clear();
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

void SceneManager::Frame(MainLoop::Phase phase) {
    std::vector<std::weak_ptr<Component>> all;
    CollectComponents(all);
    if (phase == MainLoop::Phase::Update) {
        for (auto& w : all) {
            if (auto c = w.lock(); c && c->isActiveAndEnabled() && !c->started) c->RunStart();
        }
        for (auto& w : all) {
            if (auto c = w.lock(); c && c->isActiveAndEnabled() && c->started) c->RunUpdate();
        }
    } else {
        for (auto& w : all) {
            if (auto c = w.lock(); c && c->isActiveAndEnabled() && c->started) c->RunLateUpdate();
        }
    }
}

}  // namespace engine
