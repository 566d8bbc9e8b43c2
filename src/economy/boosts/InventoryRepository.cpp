/*
 * Holds the stored entries in memory, merges equal ones and converts the list to and from JSON.
 * Adding and using find their entry through FindEqual, and loading goes through AddItem, so
 * merging applies to saved data as well. The entries are shared pointers: a holder sees count
 * changes made here, and keeps an entry readable after its removal.
 */
#include "economy/boosts/InventoryRepository.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/state/ServiceCalls.h"
#include "engine/Log.h"

namespace game {

InventoryRepository::InventoryRepository()
    : JsonSaver(KEY, Json{{StorableItemModelsKey, Json::array()}}, true) {
    ServiceCalls::Record("new InventoryRepository");
    // Binding waits for the constructor body, because the entry list and the change subject are
    // built only after the base class.
    BindToSavegame();
}

std::vector<InventoryRepository::Entry> InventoryRepository::ListItems(
    StorableItemModel::StorableItemType storableItemType) const {
    std::vector<Entry> list;
    for (const Entry& entry : storableItemModels) {
        if (entry->storeableItemType == storableItemType) list.push_back(entry);
    }
    return list;
}

InventoryRepository::Entry InventoryRepository::FindEqual(const StorableItemModel& itemModel) const {
    for (const Entry& entry : storableItemModels) {
        if (entry->Equals(&itemModel)) return entry;
    }
    return nullptr;
}

void InventoryRepository::AddItem(const StorableItemModel& itemModel) {
    if (Entry same = FindEqual(itemModel)) {
        same->count += itemModel.count;
    } else {
        // A new entry is made, so later additions raise this count and not that of the caller's
        // object.
        auto entry = std::make_shared<StorableItemModel>(itemModel.storeableItemType, itemModel.itemModel);
        entry->count = itemModel.count;
        storableItemModels.push_back(std::move(entry));
    }
    itemsChanged.OnNext(engine::rx::Unit{});
}

std::pair<bool, InventoryRepository::Entry> InventoryRepository::UseItem(const StorableItemModel& itemModel) {
    Entry same = FindEqual(itemModel);
    if (!same) return {false, nullptr};
    same->count -= 1;
    // From 2 units the entry stays with 1; from 1 it is erased, and the caller still receives it
    // with count 0. The comparison is by pointer, so just this entry goes.
    if (same->count <= 0) std::erase(storableItemModels, same);
    // Published after the change, so a listener that calls ListItems sees the new list.
    itemsChanged.OnNext(engine::rx::Unit{});
    return {true, same};
}

bool InventoryRepository::isParsable(const Json& value) const {
    return value.is_object() && value.contains(StorableItemModelsKey) && value[StorableItemModelsKey].is_array();
}

InventoryRepository::Json InventoryRepository::JsonValue() const {
    Json items = Json::array();
    for (const Entry& entry : storableItemModels) items.push_back(entry->JsonValue());
    return Json{{StorableItemModelsKey, std::move(items)}};
}

void InventoryRepository::SetJsonValue(const Json& value) {
    // Checked before clearing, so a value of the wrong shape leaves the present entries as they
    // were.
    if (!isParsable(value)) throw std::invalid_argument("an inventory is an object with an array \"items\"");
    storableItemModels.clear();
    for (const Json& node : value[StorableItemModelsKey]) {
        // One unreadable entry (a kind this version does not know) must not cost the others.
        try {
            if (!node.is_object()) throw std::invalid_argument("an entry is an object");
            StorableItemModel entry(node);
            if (!entry.itemModel) throw std::invalid_argument("the entry holds no record");
            if (entry.count <= 0) throw std::invalid_argument("the entry holds no unit");
            // Saved entries with equal records are joined here: counts 2 and 3 become one entry of
            // 5. Listeners are notified once for each entry loaded.
            AddItem(entry);
        } catch (const std::exception& e) {
            engine::Log::Warning("[InventoryRepository] Skipped an inventory entry that cannot be read (" +
                                 std::string(e.what()) + "): " + node.dump());
        }
    }
}

}  // namespace game
