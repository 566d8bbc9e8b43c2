#pragma once

#include <cstdint>
#include <memory>

#include "core/values/EnumNames.h"
#include "core/values/ObservableType.h"
#include "world/worlds/PcIdCore.h"

namespace game {

class GigaCostParameter;

// The state of one producing entity (farm floor, pump cave, factory or transport).
// Still lacks: the entity model's saved values, its parameters besides the upgrade costs and its
// recompute; only what the balancing lookups read exists so far.
class ProductiveEntityModel {
public:
    enum class ProductiveType : int32_t {
        StandardFarm = 0,
        StandardPump = 1,
        StandardFactory = 2,
        StandardTransport = 3
    };

    ProductiveEntityModel(ProductiveType productiveType, int32_t entityNumber, PcId pcId);
    ~ProductiveEntityModel();

    ProductiveType productiveType;
    // Counted from 0 within the kind.
    int32_t entityNumber;
    IntNumber entityLevel{1};
    IntNumber selectedUpgradeStep{1};
    PcId pcId;
    // The price of the selected step; its boostValue is the supervisor's money multiplier. The
    // entity creates it (it needs the model); null until then.
    std::unique_ptr<GigaCostParameter> upgradeCosts;

    // The supervisor's money multiplier (1 − discount), 1 while there is no cost parameter.
    float CostMultiplier() const;
};

template <>
struct EnumNames<ProductiveEntityModel::ProductiveType> {
    static constexpr EnumEntry<ProductiveEntityModel::ProductiveType> entries[] = {
        {ProductiveEntityModel::ProductiveType::StandardFarm, "StandardFarm"},
        {ProductiveEntityModel::ProductiveType::StandardPump, "StandardPump"},
        {ProductiveEntityModel::ProductiveType::StandardFactory, "StandardFactory"},
        {ProductiveEntityModel::ProductiveType::StandardTransport, "StandardTransport"},
    };
};

}  // namespace game
