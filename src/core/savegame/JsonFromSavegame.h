#pragma once

#include <cstdint>
#include <string>

#include "core/savegame/SavegameBinding.h"
#include "core/savegame/SavegameNode.h"

namespace game {

// A JSON array kept as it is under the key. The holder keeps its own copy of the array and stores
// it at every save, so edits reach the tree at the next save, as with every other value. A stored
// node that is no array gives a new empty one (logged).
class JsonArrayFromSavegame : public SavegameBinding {
public:
    JsonArrayFromSavegame(std::string key, bool softPersistent);

    // The element at the position; null beyond the end.
    Json Item(int32_t index) const;
    // Replaces the element at the position; a position outside the array appends.
    void SetItem(int32_t index, Json node);

    Json value;

protected:
    Json SavedNode() const override { return value; }
};

// A JSON object kept as it is under the key, with key-path access inside it that walks like the
// store's own (relative to the held object, without recording accesses). A stored node that is no
// object gives a new empty one (logged).
class JsonObjectFromSavegame : public SavegameBinding {
public:
    JsonObjectFromSavegame(std::string key, bool softPersistent);

    SavegameNode Item(const std::string& keyPath) { return SavegameNode::At(value, keyPath); }
    void SetItem(const std::string& keyPath, Json node) { SavegameNode::SetAt(value, keyPath, std::move(node)); }

    Json value;

protected:
    Json SavedNode() const override { return value; }
};

}  // namespace game
