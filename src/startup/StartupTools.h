#pragma once

#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/TypeName.h"
#include "engine/ui/WeakRef.h"
#include "world/startup/LoadedGameObject.h"

namespace game::startup {

// A game-wide service is null only once the game is ending; the start-up then stops at that step
// with a clear error rather than a null dereference.
template <class T>
T& Require(T* service) {
    if (!service) throw std::runtime_error(engine::TypeName<T>() + " is no longer available (the game is ending)");
    return *service;
}

// A scene object the registry should hold. Without one (no game scene, or one without it) the step
// that loads it is skipped, so the rest of the game can still start.
template <class T>
T* FromRegistry(engine::WeakRef<T> LoadedGameObject::*field, const char* name) {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    T* found = registry ? (registry->*field).get() : nullptr;
    if (!found) engine::Log::Warning(std::string("GameState: the scene registry holds no ") + name + "; its start-up step is skipped");
    return found;
}

}  // namespace game::startup
