#pragma once

#include <cstdint>
#include <memory>

#include "core/savegame/JsonSaver.h"
#include "economy/items/GenericTinyModel.h"

namespace game {

class BoostItemTinyModel;

// One entry of the inventory: a record and how many of it are stored. JSON form
// {"type": kind name, "count": number, "model": the record}.
class StorableItemModel : public JsonSerializer {
public:
    enum class StorableItemType : int32_t { BoostItem = 0 };

    static constexpr const char* StorableItemCountKey = "count";
    static constexpr const char* StoreableItemTypeKey = "type";
    static constexpr const char* ItemDataKey = "model";

    // An entry with count 1.
    StorableItemModel(StorableItemType storableItemType, std::shared_ptr<GenericTinyModel> itemModel);
    // Read from its JSON form; a kind or record that cannot be read throws std::invalid_argument.
    explicit StorableItemModel(const Json& node);

    Json JsonValue() const override;
    void SetJsonValue(const Json& node) override;
    // Both "type" and "model" present; "count" may be missing.
    bool isParsable(const Json& node) const override;

    // The stored record when it is a boost record, else null.
    const BoostItemTinyModel* GetBoostItemTinyModel() const;
    // The records decide; count and kind are not compared.
    bool Equals(const StorableItemModel* other) const;

    int64_t count = 0;
    StorableItemType storeableItemType = StorableItemType::BoostItem;
    std::shared_ptr<GenericTinyModel> itemModel;
};

template <>
struct EnumNames<StorableItemModel::StorableItemType> {
    static constexpr EnumEntry<StorableItemModel::StorableItemType> entries[] = {
        {StorableItemModel::StorableItemType::BoostItem, "BoostItem"},
    };
};

}  // namespace game
