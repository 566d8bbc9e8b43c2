/*
 * Holds a JSON array or object as an own copy under a savegame key. Each constructor reads the
 * stored node, swaps a wrong kind for an empty container and only then registers.
 */
#include "core/savegame/JsonFromSavegame.h"

namespace game {

JsonArrayFromSavegame::JsonArrayFromSavegame(std::string key, bool softPersistent) : SavegameBinding(std::move(key)) {
    value = ReadStored(Json::array());
    if (!value.is_array()) {
        ReportUnreadable(value, "an array", Json::array());
        // Item, SetItem and SavedNode rely on the value being an array from here on.
        value = Json::array();
    }
    SubscribeAndRegister(softPersistent);
}

SavegameBinding::Json JsonArrayFromSavegame::Item(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= value.size()) return Json();
    return value[static_cast<size_t>(index)];
}

void JsonArrayFromSavegame::SetItem(int32_t index, Json node) {
    if (index < 0 || static_cast<size_t>(index) >= value.size()) {
        // With three elements, position 7 appends at position 3; the gap is not filled.
        value.push_back(std::move(node));
    } else {
        value[static_cast<size_t>(index)] = std::move(node);
    }
}

JsonObjectFromSavegame::JsonObjectFromSavegame(std::string key, bool softPersistent) : SavegameBinding(std::move(key)) {
    value = ReadStored(Json::object());
    if (!value.is_object()) {
        ReportUnreadable(value, "an object", Json::object());
        value = Json::object();
    }
    SubscribeAndRegister(softPersistent);
}

}  // namespace game
