#pragma once

#include <mutex>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rx.h"
#include "engine/SceneManager.h"
#include "engine/StaticState.h"
#include "engine/TypeName.h"

namespace game {

namespace detail {
inline void WarnDestroyed(const std::string& typeName) {
    engine::Log::Warning("[Singleton] Instance '" + typeName + "' already destroyed. Returning null.");
}

// The per-type state of a singleton base; forgotten with the rest of the game's static state.
template <class Owner, class T>
struct SingletonStatics {
    bool m_ShuttingDown = false;
    std::recursive_mutex m_Lock;
    T* m_Instance = nullptr;
    engine::GameObject* m_SceneObject = nullptr;
    bool resetRegistered = false;

    static SingletonStatics& Get() {
        static SingletonStatics d;
        if (!d.resetRegistered) {
            d.resetRegistered = true;
            engine::StaticState::RegisterReset([] {
                auto& s = Get();
                s.m_ShuttingDown = false;
                s.m_Instance = nullptr;
                s.m_SceneObject = nullptr;
                s.resetRegistered = false;
            });
        }
        return d;
    }
};
}  // namespace detail

// A game-wide service: one component of T on an object of its own, found or created on first access,
// kept across scene loads, and gone for good (Instance is null) once it has shut down.
template <class T>
class Singleton : public engine::Component {
public:
    // While set on the current instance, Instance keeps returning it after shutdown.
    bool ignoreShutdown = false;
    // Emits true once and completes when the service quits or is destroyed.
    engine::rx::Subject<bool> shutdown;

    static T* Instance() {
        auto& d = Data();
        bool bypass = false;
        {
            std::lock_guard<std::recursive_mutex> lock(d.m_Lock);
            if (d.m_Instance) bypass = d.m_Instance->ignoreShutdown;
        }
        if (d.m_ShuttingDown && !bypass) {
            detail::WarnDestroyed(engine::TypeName<T>());
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> lock(d.m_Lock);
        if (!d.m_Instance) {
            T* found = engine::SceneManager::Current().FindObjectOfType<T>();
            if (!found) {
                createSingleton();
            } else {
                d.m_Instance = found;
                engine::GameObject::DontDestroyOnLoad(&found->gameObject());
            }
        }
        return d.m_Instance;
    }

    static bool IsShuttingDown() { return Data().m_ShuttingDown; }
    // The instance when one exists, without creating it (null before the first access and after
    // shutdown): for owners that let go of a service while the game shuts down.
    static T* InstanceIfExists() {
        auto& d = Data();
        std::lock_guard<std::recursive_mutex> lock(d.m_Lock);
        return d.m_ShuttingDown ? nullptr : d.m_Instance;
    }
    // The object that createSingleton made; null when an existing component was adopted.
    static engine::GameObject* SceneObject() { return Data().m_SceneObject; }

    virtual void onCreated() {}
    virtual void onInitialized() {}

protected:
    void OnApplicationQuit() override { ShutDown(); }
    void OnDestroy() override { ShutDown(); }

    void ShutDown() {
        Data().m_ShuttingDown = true;
        shutdown.OnNext(true);
        shutdown.OnCompleted();
    }

private:
    static auto& Data() { return detail::SingletonStatics<Singleton, T>::Get(); }

    static void createSingleton() {
        auto& d = Data();
        engine::GameObject* object = engine::GameObject::Create(engine::TypeName<T>());
        // Only the component's creation step runs inside AddComponent.
        T* instance = object->AddComponent<T>();
        d.m_Instance = instance;
        object->SetName(engine::TypeName<T>() + " (Singleton)");
        engine::GameObject::DontDestroyOnLoad(object);
        d.m_SceneObject = object;
        instance->onCreated();
        if (T* same = object->GetComponent<T>()) same->onInitialized();
    }
};

}  // namespace game
