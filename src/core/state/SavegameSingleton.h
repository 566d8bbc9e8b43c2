#pragma once

#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "core/state/Singleton.h"
#include "engine/Settings.h"

namespace game {

namespace detail {
bool SavegameSingletonFileExists(const std::string& path);
void SavegameSingletonWrite(const std::string& path, const nlohmann::ordered_json& fields);
void SavegameSingletonDelete(const std::string& path);
}  // namespace detail

// The singleton of the game-state root: created on first access without loading; its real start is
// LoadFromSavegame, which the game scene calls once its references are registered. It writes a small
// file of its own when destroyed.
template <class T>
class SavegameSingleton : public engine::Component {
public:
    static constexpr const char* SAVEGAME_NAME = "_savegame.json";

    // When set, the instance never writes its file.
    bool ignoreSave = false;

    static T* Instance() {
        auto& d = Data();
        if (d.m_ShuttingDown) {
            detail::WarnDestroyed(engine::TypeName<T>());
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> lock(d.m_Lock);
        if (!d.m_Instance) {
            T* found = engine::SceneManager::Current().FindObjectOfType<T>();
            if (!found) {
                createSingleton(false);
            } else {
                d.m_Instance = found;  // a found component is not kept across scene loads
            }
        }
        return d.m_Instance;
    }

    static void createSingleton(bool loadSaveGame) {
        auto& d = Data();
        engine::GameObject* object = engine::GameObject::Create(engine::TypeName<T>());
        d.m_Instance = object->AddComponent<T>();
        object->SetName(engine::TypeName<T>() + " (Singleton)");
        engine::GameObject::DontDestroyOnLoad(object);
        d.m_SceneObject = object;
        if (loadSaveGame) LoadFromSavegame();
    }

    static void LoadFromSavegame() {
        std::string path = getSavegamePath();
        if (detail::SavegameSingletonFileExists(path)) {
            // The file is never applied: all game state comes from the savegame store.
            engine::Log::Info("getSavegamePath() " + path);
        }
        if (T* instance = Instance()) instance->OnSavegameWasLoaded();
    }

    static std::string getSavegamePath() {
        return engine::Settings::Current().persistentDataPath + "/" + engine::TypeName<T>() + SAVEGAME_NAME;
    }

    // Replaces the instance by a fresh one whose file is gone; the old object stays alive but silent.
    static void DeleteSavegame() {
        auto& d = Data();
        std::lock_guard<std::recursive_mutex> lock(d.m_Lock);
        if (d.m_Instance) d.m_Instance->ignoreSave = true;
        detail::SavegameSingletonDelete(getSavegamePath());
        createSingleton(false);
    }

    static bool IsShuttingDown() { return Data().m_ShuttingDown; }
    // The instance when one exists, without creating it (null before the first access and after
    // shutdown).
    static T* InstanceIfExists() {
        auto& d = Data();
        std::lock_guard<std::recursive_mutex> lock(d.m_Lock);
        return d.m_ShuttingDown ? nullptr : d.m_Instance;
    }
    static engine::GameObject* SceneObject() { return Data().m_SceneObject; }

    void Save() {
        if (ignoreSave) return;
        detail::SavegameSingletonWrite(getSavegamePath(), SerializableFields());
    }

    virtual void OnSavegameWasLoaded() = 0;

protected:
    // The component's serialisable fields, written to its file; never read back.
    virtual nlohmann::ordered_json SerializableFields() const { return nlohmann::ordered_json::object(); }

    void OnApplicationQuit() override {
        Data().m_ShuttingDown = true;
        Save();
    }
    void OnDestroy() override {
        Data().m_ShuttingDown = true;
        Save();
    }

private:
    static auto& Data() { return detail::SingletonStatics<SavegameSingleton, T>::Get(); }
};

}  // namespace game
