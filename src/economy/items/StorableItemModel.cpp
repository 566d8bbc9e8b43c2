/*
 * Stores an inventory entry as JSON and rebuilds it, choosing the concrete record class from the
 * "type" name. Writing goes through the record's virtual JsonValue, while reading needs a branch
 * per kind that constructs the matching class. A new kind therefore needs its name in EnumNames
 * and its own branch in SetJsonValue.
 */
#include "economy/items/StorableItemModel.h"

#include "economy/boosts/BoostItemTinyModel.h"

namespace game {

StorableItemModel::StorableItemModel(StorableItemType storableItemType, std::shared_ptr<GenericTinyModel> itemModel)
    : count(1), storeableItemType(storableItemType), itemModel(std::move(itemModel)) {}

StorableItemModel::StorableItemModel(const Json& node) { SetJsonValue(node); }

StorableItemModel::Json StorableItemModel::JsonValue() const {
    Json node = Json::object();
    node[StoreableItemTypeKey] = EnumToString(storeableItemType);
    node[StorableItemCountKey] = count;
    // An entry without a record still writes "model", as an empty object, because isParsable asks
    // for that key.
    node[ItemDataKey] = itemModel ? itemModel->JsonValue() : Json::object();
    return node;
}

void StorableItemModel::SetJsonValue(const Json& node) {
    const int64_t readCount = tiny::ReadLong(node, StorableItemCountKey);
    const auto kind = tiny::ReadEnum<StorableItemType>(node, StoreableItemTypeKey);
    std::shared_ptr<GenericTinyModel> model;
    if (kind == StorableItemType::BoostItem) {
        model = std::make_shared<BoostItemTinyModel>(tiny::Member(node, ItemDataKey));
    }
    // Only a fully read entry replaces the old state.
    count = readCount;
    storeableItemType = kind;
    itemModel = std::move(model);
}

bool StorableItemModel::isParsable(const Json& node) const {
    return node.is_object() && node.contains(StoreableItemTypeKey) && node.contains(ItemDataKey);
}

const BoostItemTinyModel* StorableItemModel::GetBoostItemTinyModel() const {
    return dynamic_cast<const BoostItemTinyModel*>(itemModel.get());
}

bool StorableItemModel::Equals(const StorableItemModel* other) const {
    // An entry without a record equals nothing, itself included.
    if (!other || !itemModel) return false;
    return itemModel->Equals(other->itemModel.get());
}

}  // namespace game
