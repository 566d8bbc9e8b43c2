#pragma once

#include <cstdint>

#include "chain/ProductiveEntityModel.h"

namespace game {

// One producing entity of a chain (farm floor, pump cave, factory or transport).
// Still lacks: the entity's component, its model, views, build modes, levels, worker and supervisor;
// only the kind and the number within the kind exist, as the game events carry them.
class ProductiveEntityControl {
public:
    ProductiveEntityControl(ProductiveEntityModel::ProductiveType type, int32_t entityNumber)
        : type(type), entityNumber(entityNumber) {}

    ProductiveEntityModel::ProductiveType GetEntityType() const { return type; }
    // Counted from 0 within the kind.
    int32_t GetEntityNumber() const { return entityNumber; }

private:
    ProductiveEntityModel::ProductiveType type;
    int32_t entityNumber;
};

}  // namespace game
