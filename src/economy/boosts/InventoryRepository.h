#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/savegame/JsonSaver.h"
#include "economy/items/StorableItemModel.h"
#include "engine/Rx.h"

namespace game {

// The saved inventory of bought boosts not used yet, at "general.inventory" (soft-persistent: a
// prestige reset keeps it), {"items": [{"type", "count", "model"}, ...]}. Equal records (by the
// record's equality; the quantity does not count) share one entry whose count adds up.
class InventoryRepository : public JsonSaver<InventoryRepository> {
public:
    static constexpr const char* KEY = "general.inventory";
    static constexpr const char* StorableItemModelsKey = "items";

    using Entry = std::shared_ptr<StorableItemModel>;

    InventoryRepository();

    // The stored entries of the kind themselves (not copies), in order.
    std::vector<Entry> ListItems(StorableItemModel::StorableItemType storableItemType) const;
    // The first equal entry grows by the new entry's count; without one the entry is appended.
    void AddItem(const StorableItemModel& itemModel);
    // The first equal entry loses one unit and goes when none is left: (true, that entry). Without
    // one (false, null) and nothing changes.
    std::pair<bool, Entry> UseItem(const StorableItemModel& itemModel);
    // Publishes after every add and use.
    engine::rx::Observable<engine::rx::Unit> ItemsChanged() const { return itemsChanged.AsObservable(); }

    bool isParsable(const Json& node) const override;
    Json JsonValue() const override;
    // An entry that cannot be read is skipped with a log line; the others load.
    void SetJsonValue(const Json& value) override;

private:
    Entry FindEqual(const StorableItemModel& itemModel) const;

    std::vector<Entry> storableItemModels;
    engine::rx::Subject<engine::rx::Unit> itemsChanged;
};

}  // namespace game
