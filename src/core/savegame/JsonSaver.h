#pragma once

#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/savegame/SavegameBinding.h"
#include "engine/Log.h"
#include "engine/TypeName.h"

namespace game {

// An object that reads and writes itself as a JSON node.
class JsonAccessor {
public:
    using Json = nlohmann::ordered_json;

    virtual ~JsonAccessor() = default;
    // A new node describing the object.
    virtual Json JsonValue() const = 0;
    // Replaces the object's state from a node.
    virtual void SetJsonValue(const Json& node) = 0;
};

class JsonSerializer : public JsonAccessor {
public:
    // Whether the node has the shape this class reads (the keys it needs).
    virtual bool isParsable(const Json& node) const = 0;

    operator Json() const { return JsonValue(); }
};

// A JsonSerializer bound to a savegame key; T is the derived class. The derived constructor first
// prepares what its JsonValue setter needs, then calls BindToSavegame: the stored node (or the
// initial one) is handed to the setter, OnSave is subscribed and the key registered.
template <class T>
class JsonSaver : public JsonSerializer, public SavegameBinding {
public:
    using Json = JsonAccessor::Json;

protected:
    JsonSaver(std::string key, Json initialNode, bool softPersistent)
        : SavegameBinding(std::move(key)), initialNode(std::move(initialNode)), softPersistent(softPersistent) {}

    // A stored node the setter rejects (it throws) gives the initial node instead (logged), so one
    // damaged entry never stops the owner from being created.
    void BindToSavegame() {
        if (bound) return;
        bound = true;
        const Json stored = ReadStored(initialNode);
        try {
            SetJsonValue(stored);
        } catch (const std::exception& e) {
            engine::Log::Warning("[FromSavegame] " + engine::TypeName<T>() + " at '" + this->key +
                                 "' cannot read its stored node (" + e.what() + "); using its initial node.");
            try {
                SetJsonValue(initialNode);
            } catch (const std::exception& again) {
                engine::Log::Error("[FromSavegame] " + engine::TypeName<T>() + " at '" + this->key +
                                   "' cannot read its initial node either (" + again.what() + ").");
            }
        }
        initialNode = Json();
        SubscribeAndRegister(softPersistent);
    }

    Json SavedNode() const override { return JsonValue(); }

private:
    Json initialNode;
    bool softPersistent;
    bool bound = false;
};

}  // namespace game
