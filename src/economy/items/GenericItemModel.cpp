/*
 * Translates a price's currency into the item state that decides what the main button does.
 */
#include "economy/items/GenericItemModel.h"

namespace game {

void GenericItemModel::SetBuyableStateByPrice(const Price& price) {
    using C = Price::CurrencyType;
    switch (price.currencyType) {
        case C::Fiat: itemState.SetValue(ItemState::BuyableWithFiat); break;
        case C::BottleCaps: itemState.SetValue(ItemState::BuyableWithBottleCaps); break;
        case C::Cash: itemState.SetValue(ItemState::BuyableWithCash); break;
        case C::Free: itemState.SetValue(ItemState::Free); break;
        // A price of OwnProperty means nothing is left to buy, so the button goes on to use the
        // item.
        case C::OwnProperty: itemState.SetValue(ItemState::Collected); break;
        case C::Ad: itemState.SetValue(ItemState::BuyableWithAd); break;
        case C::SoldOut: itemState.SetValue(ItemState::SoldOut); break;
    }
}

}  // namespace game
