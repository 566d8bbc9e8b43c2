/*
 * Fills the shared item fields of an instant-cash card and derives its payout from an idle income;
 * instantCash keeps its default until SetInstantCash is called.
 */
#include "economy/items/InstantCashItemModel.h"

namespace game {

InstantCashItemModel::InstantCashItemModel(const std::string& itemName, const Price& itemPrice, int64_t duration,
                                           PackageSize size, GenericWorldTypes::WorldTheme world,
                                           const std::string& highlight, ItemState state)
    : theme(world) {
    name.SetValue(itemName);
    price = itemPrice;
    durationSeconds.SetValue(duration);
    packageSize = size;
    highlightText = highlight;
    itemState.SetValue(state);
    itemType = ItemCardTypes::ItemCardType::InstantCashItem;
    count = std::make_unique<LongNumber>(1);
}

GigaNumber InstantCashItemModel::AmountFor(const GigaNumber& idleEarnings, int64_t duration) {
    const GigaNumber span(duration);
    // The floor replaces zero or negative incomes only, not small positive ones: over 3600 seconds
    // an income of 0 pays 36,000, an income of 3 pays 10,800.
    if (idleEarnings <= GigaNumber()) return GigaNumber(MINIMUM_IDLE_EARNINGS) * span;
    return idleEarnings * span;
}

void InstantCashItemModel::SetInstantCash(const GigaNumber& idleEarnings) {
    instantCash = AmountFor(idleEarnings, durationSeconds.Value());
}

}  // namespace game
