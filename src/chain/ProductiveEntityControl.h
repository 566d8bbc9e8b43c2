#pragma once

#include <cstdint>

#include "chain/BuildControl.h"
#include "chain/ProductiveEntityModel.h"

namespace game {

// One producing entity of a chain (farm floor, pump cave, factory or transport).
// Still lacks: the entity's component, its model, views, levels, worker and supervisor, and the
// upgrade dialog calls (OnEntityStatusButton, CloseUpgradeModal, ForceCloseModal); only the kind,
// the number within the kind, and a build mode and producing count set from outside exist.
class ProductiveEntityControl {
public:
    ProductiveEntityControl(ProductiveEntityModel::ProductiveType type, int32_t entityNumber)
        : type(type), entityNumber(entityNumber) {}

    ProductiveEntityModel::ProductiveType GetEntityType() const { return type; }
    // Counted from 0 within the kind.
    int32_t GetEntityNumber() const { return entityNumber; }
    // NotExisting while the entity has no model.
    BuildControl::BuildMode GetBuildMode() const { return buildMode; }
    void SetBuildMode(BuildControl::BuildMode mode) { buildMode = mode; }
    // A farm floor counts its trees; a cave, the factory and the transport count 1.
    int32_t GetProducingSubEntityCount() const { return producingSubEntityCount; }
    void SetProducingSubEntityCount(int32_t count) { producingSubEntityCount = count; }

private:
    ProductiveEntityModel::ProductiveType type;
    int32_t entityNumber;
    BuildControl::BuildMode buildMode = BuildControl::BuildMode::NotExisting;
    int32_t producingSubEntityCount = 1;
};

}  // namespace game
