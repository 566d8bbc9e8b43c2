#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

// Remembers which builder made the object it sits on, so that a template object in a scene (a dialog
// template, the icon catalogue, a card) can hand out copies of itself: what the original engine did by
// cloning an object, we do by running its builder again.
class PrefabSource : public engine::Component {
public:
    // A template's name and builder: made once, shared by every copy built from it.
    struct Recipe {
        std::string name;
        std::function<void(engine::GameObject&)> build;
    };

    explicit PrefabSource(std::shared_ptr<const Recipe> recipe) : recipe(std::move(recipe)) {}

    // A prefab whose copies carry their own PrefabSource, so a copy can be copied again. The tree is
    // built inactive and switched on at the end, so that every component's creation step runs after its
    // references are wired, as in a scene.
    static engine::Prefab Make(std::string name, std::function<void(engine::GameObject&)> build) {
        return From(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(build)}));
    }

    engine::Prefab AsPrefab() const { return From(recipe); }
    const std::string& PrefabName() const { return recipe->name; }

    // A copy of the template object that `component` sits on, and the copy's component of type T.
    // Null with a log line when that object was not built from a prefab or the copy lacks a T.
    template <class T>
    static T* Clone(const engine::Component& component, engine::GameObject* parent = nullptr,
                    std::optional<engine::Vector3> position = std::nullopt) {
        const PrefabSource* source = component.gameObject().GetComponent<PrefabSource>();
        if (!source) {
            engine::Log::Error("Cannot copy '" + component.gameObject().name() +
                               "': it was not built from a template");
            return nullptr;
        }
        engine::GameObject* copy = engine::GameObject::Instantiate(source->AsPrefab(), parent, position);
        T* result = copy->GetComponent<T>();
        if (!result) {
            engine::Log::Error("The copy of '" + component.gameObject().name() + "' has no " +
                               "component of the expected kind");
        }
        return result;
    }

    // Builds a template object under `holder` (normally inactive, so that the template itself never
    // runs its start-up steps) and returns its component of type T.
    template <class T>
    static T* BuildTemplate(const engine::Prefab& prefab, engine::GameObject* holder) {
        engine::GameObject* object = engine::GameObject::Instantiate(prefab, holder);
        object->SetName(prefab.name);
        return object->GetComponent<T>();
    }

private:
    static engine::Prefab From(std::shared_ptr<const Recipe> recipe) {
        std::string name = recipe->name;
        return engine::Prefab{std::move(name), [recipe = std::move(recipe)](engine::GameObject& root) {
                                  root.SetActive(false);
                                  if (recipe->build) recipe->build(root);
                                  root.AddComponent<PrefabSource>(recipe);
                                  root.SetActive(true);
                              }};
    }

    std::shared_ptr<const Recipe> recipe;
};

}  // namespace game
