#pragma once

namespace game {

// A value bound to one key path of the savegame store: it reads its stored value when created,
// registers its key, and writes its value back into the tree at every before-save event.
//
// The store does not own its bindings. A binding that goes away is forgotten by every store that
// still lists it (registry and before-save listeners subscribed with the binding as target), so no
// store ever calls into a value that is gone.
class FromSavegame {
public:
    FromSavegame() = default;
    FromSavegame(const FromSavegame&) = delete;
    FromSavegame& operator=(const FromSavegame&) = delete;
    virtual ~FromSavegame();

    // Stop saving and remove the key path from the tree.
    virtual void DeleteFromSavegame() = 0;
    // Register the key path and this object with the store.
    virtual void RegisterSavegameKey(bool softPersistent) = 0;
    // Stop writing at before-save events.
    virtual void UnsubscribeOnSave() = 0;
    // Write the current value under the key path.
    virtual void OnSave() = 0;
};

}  // namespace game
