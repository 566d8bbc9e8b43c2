#pragma once

#include <cstdint>
#include <string>

#include "core/values/EnumType.h"
#include "core/values/ObservableType.h"
#include "core/values/Price.h"
#include "economy/boosts/BoostItem.h"
#include "economy/boosts/BoostItemTinyModel.h"
#include "economy/items/GenericItemModel.h"

namespace game {

// The card model of a boost: the record it sells or holds, its price, and what the inventory
// publishes about a running boost of the same kind and factor.
class BoostItemVisualModel : public GenericItemModel {
public:
    using PackageSize = ItemCardTypes::PackageSize;
    static constexpr const char* DEFAULT_STRING = "default";

    // A title "default" becomes "Boost for" and the duration; a name "default" the whole hours and the
    // factor ("0h 3x"). The state follows the price.
    BoostItemVisualModel(const BoostItemTinyModel& tinyModel, const Price& price,
                         const std::string& title = DEFAULT_STRING, const std::string& name = DEFAULT_STRING,
                         PackageSize packageSize = PackageSize::M, const std::string& highlightText = "");

    void SetItemState(ItemState state) { itemState.SetValue(state); }
    // Boost cards share their model.
    BoostItemVisualModel& GetCopy(bool /*savegameCopy*/) { return *this; }

    BoostItemTinyModel tinyModel;
    StringType durationText{""};
    LongNumber boostDurationSeconds{0};
    Bool showCountdown{false};
    FloatNumber boostValue{0.0f};
    EnumType<BoostItem::BoostItemType> boostItemType{BoostItem::BoostItemType::FreeItem};
};

}  // namespace game
