#include "economy/boosts/InventoryRepository.h"

#include <stdexcept>

#include "core/state/ServiceCalls.h"

namespace game {

InventoryRepository::InventoryRepository() : JsonSaver(KEY, Json{{"items", Json::array()}}, true) {
    ServiceCalls::Record("new InventoryRepository");
    BindToSavegame();
}

bool InventoryRepository::isParsable(const Json& value) const {
    return value.is_object() && value.contains("items") && value["items"].is_array();
}

void InventoryRepository::SetJsonValue(const Json& value) {
    if (!isParsable(value)) throw std::invalid_argument("an inventory is an object with an array \"items\"");
    node = value;
}

}  // namespace game
