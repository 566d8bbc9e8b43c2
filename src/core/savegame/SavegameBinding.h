#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/savegame/FromSavegame.h"

namespace game {

class PersistentSavegame;

// What every persistent value shares: its key path and the store it was bound to when created.
// A value stays with that store for its whole life, also after the store was replaced (a savegame
// reset or a support download), whose saves are then skipped; once that store is gone the value
// keeps working and simply writes nowhere.
//
// Derived constructors read the stored node with ReadStored, take it as their value (falling back
// to their default, with a log line, when it cannot be read as their kind), and end with
// SubscribeAndRegister.
class SavegameBinding : public FromSavegame {
public:
    using Json = nlohmann::ordered_json;

    // Unsubscribes, then removes the key path (and the objects it leaves empty) from the tree.
    void DeleteFromSavegame() override;
    void RegisterSavegameKey(bool softPersistent) override;
    void UnsubscribeOnSave() override;
    // Stores the current value's node at the key path.
    void OnSave() override;

    // The store this value is bound to; null once that store is gone.
    PersistentSavegame* Store() const;

    // The key path.
    std::string key;

protected:
    explicit SavegameBinding(std::string key);

    // The stored node, or the default when nothing is stored (a stored null is returned as null).
    Json ReadStored(const Json& defaultNode) const;
    // Subscribes OnSave to the before-save event, then registers the key.
    void SubscribeAndRegister(bool softPersistent);
    // Logs that the stored node cannot be read as this value's kind and that the default is used.
    void ReportUnreadable(const Json& stored, const std::string& expected, const Json& fallback) const;

    // The node that OnSave stores.
    virtual Json SavedNode() const = 0;
    // Runs after OnSave was removed from the before-save event (the observable kinds fire their
    // cancel signal here).
    virtual void AfterUnsubscribe() {}

private:
    std::weak_ptr<PersistentSavegame> store;
};

}  // namespace game
