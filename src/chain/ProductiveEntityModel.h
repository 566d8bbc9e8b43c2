#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The state of one producing entity (farm floor, pump cave, factory or transport).
class ProductiveEntityModel {
public:
    enum class ProductiveType : int32_t {
        StandardFarm = 0,
        StandardPump = 1,
        StandardFactory = 2,
        StandardTransport = 3
    };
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
