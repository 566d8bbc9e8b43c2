/*
 * Fills a boost card from its record, price and texts. The factor and the kind are copied into
 * observable values, so a later change to tinyModel does not reach them by itself.
 */
#include "economy/boosts/BoostItemVisualModel.h"

#include "core/values/Calculations.h"
#include "ui/localisation/Translator.h"

namespace game {

BoostItemVisualModel::BoostItemVisualModel(const BoostItemTinyModel& record, const Price& boostPrice,
                                           const std::string& title, const std::string& itemName,
                                           PackageSize size, const std::string& highlight)
    : tinyModel(record) {
    using Format = Calculations::TimeStringFormat;
    std::string shownTitle = title;
    // Only the exact word "default" asks for a generated text; an empty title is kept as it is.
    // The name below follows the same rule.
    if (shownTitle == DEFAULT_STRING) {
        shownTitle = Translator::Instance().T("Boost for") + " " +
                     Calculations::ToTimeString(record.boostSeconds, Format::FormatForItems, 10, "", false);
    }
    std::string shownName = itemName;
    if (shownName == DEFAULT_STRING) {
        shownName = Calculations::ToTimeString(record.boostSeconds, Format::FormatHourOnly, 10, "", false) + " " +
                    Calculations::ToGeneralString(record.boostFactor) + "x";
    }
    name.SetValue(shownName);
    durationText.SetValue(shownTitle);
    // The count starts at zero and is separate from the quantity in the record.
    count = std::make_unique<LongNumber>(0);
    price = boostPrice;
    itemType = ItemCardTypes::ItemCardType::BoostItem;
    packageSize = size;
    highlightText = highlight;
    boostValue.SetValue(record.boostFactor);
    boostItemType.SetValue(record.boostItemType);
    SetBuyableStateByPrice(boostPrice);
}

}  // namespace game
