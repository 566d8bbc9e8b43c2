#include "chain/ProductiveEntityModel.h"

#include "chain/GenericParameter.h"

namespace game {

ProductiveEntityModel::ProductiveEntityModel(ProductiveType productiveType, int32_t entityNumber, PcId pcId)
    : productiveType(productiveType), entityNumber(entityNumber), pcId(pcId) {}

ProductiveEntityModel::~ProductiveEntityModel() = default;

float ProductiveEntityModel::CostMultiplier() const { return upgradeCosts ? upgradeCosts->boostValue : 1.0f; }

}  // namespace game
