/*
 * Stores stage lists in one map under a text key built from kind and factor; adding and finding
 * both go through LookupId, so they agree on the key.
 */
#include "economy/boosts/BoostStageLookupSingleton.h"

#include <charconv>
#include <cmath>

namespace game {

void BoostStageLookupSingleton::AddBoostStageList(BoostItem::BoostItemType boostItemType, float boostFactor,
                                                  BoostStageList boostStageList) {
    lookup[LookupId(boostItemType, boostFactor)] = std::move(boostStageList);
}

const BoostStageList* BoostStageLookupSingleton::FindBoostStageList(BoostItem::BoostItemType boostItemType,
                                                                    float boostFactor) const {
    auto it = lookup.find(LookupId(boostItemType, boostFactor));
    // The pointer leads into the map itself: adding other keys leaves it valid, while adding the
    // same key again changes the list it points to.
    return it == lookup.end() ? nullptr : &it->second;
}

std::string BoostStageLookupSingleton::LookupId(BoostItem::BoostItemType boostItemType, float boostFactor) {
    // Independent of the device's number format: the id is a key, not a display text.
    char buffer[64];
    const double factor = static_cast<double>(boostFactor);
    // Rounding happens here, so 1.999 and 2.0 both give "2.00". The largest float has 39 digits
    // before the point, which fits the buffer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, factor, std::chars_format::fixed, 2);
    std::string text = result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("nan");
    return EnumToString(boostItemType) + "_" + text;
}

}  // namespace game
