#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "chain/ChainPart.h"
#include "core/values/ObservableType.h"

namespace game {

// The trees of one farm floor; their number scales the floor's harvest volume.
// Still lacks: planting, buying, growing and the tree views; until the trees come, a floor has no
// tree and only its base factor.
class TreeHandler : public ChainPart {
public:
    static constexpr std::array<float, 3> farmTreeFactors = {1.5f, 0.75f, 0.25f};

    TreeHandler(const std::string& floorKey, int32_t floorNumber)
        : ChainPart("trees"), baseKey(floorKey + ".treeHandler"), floorNumber(floorNumber) {}

    // (base + trees) / 3; floors above the third have no base.
    static float getTreeFactor(int32_t floorNumber, int32_t trees) {
        const float base = floorNumber >= 0 && floorNumber < 3 ? farmTreeFactors[floorNumber] : 0.0f;
        return (base + static_cast<float>(trees)) / 3.0f;
    }
    float GetTreeFactor() const { return getTreeFactor(floorNumber, treeNumber.Value()); }
    int32_t GetTreeCount() const { return treeNumber.Value(); }

    std::string baseKey;
    int32_t floorNumber;
    IntNumber treeNumber{0};
};

}  // namespace game
