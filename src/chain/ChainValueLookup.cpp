/*
 * Picks a chain's prestige factor, prestige price and highest level out of one table row, with
 * fallbacks for empty lists and for levels outside them.
 */
#include "chain/ChainValueLookup.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

// Level 1 is the first entry; 64-bit, so that no saved level can overflow the count-down.
template <class T>
const T* EntryOfLevel(const std::vector<T>& list, int32_t prestigeLevel) {
    // Without this return last would be -1, an upper bound below the lower one, which std::clamp
    // does not allow.
    if (list.empty()) return nullptr;
    const int64_t last = static_cast<int64_t>(list.size()) - 1;
    // With three entries, level 0 gives -1 and reads index 0, while level 9 gives 8 and reads
    // index 2.
    return &list[static_cast<size_t>(std::clamp<int64_t>(int64_t{prestigeLevel} - 1, 0, last))];
}

}  // namespace

float ChainValueLookup::PrestigeFactorOf(const ProductionChainConfig& config, int32_t prestigeLevel) {
    const float* factor = EntryOfLevel(config.prestigeFactors, prestigeLevel);
    return factor ? *factor : 1.0f;
}

GigaNumber ChainValueLookup::PrestigePriceOf(const ProductionChainConfig& config, int32_t prestigeLevel) {
    const GigaNumber* price = EntryOfLevel(config.prestigePrices, prestigeLevel);
    return price ? *price : GigaNumber();
}

int32_t ChainValueLookup::MaxPrestigeLevelOf(const ProductionChainConfig& config) {
    // Four factors give 4, eight give 6.
    return static_cast<int32_t>(
        std::min<size_t>(config.prestigeFactors.size(), static_cast<size_t>(MAX_PRESTIGE_LEVEL)));
}

}  // namespace game
