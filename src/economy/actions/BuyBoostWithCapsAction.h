#pragma once

#include <cstdint>
#include <string>

#include "core/values/Price.h"
#include "economy/actions/Action.h"
#include "economy/boosts/BoostItemTinyModel.h"
#include "economy/wallets/Wallets.h"

namespace game {

// Buys a boost card with bottle caps (SupercashSpendingBoostItem with the item's label); the boost
// then goes where the catalogue sends it: the inventory, or at once onto the chain on screen.
class BuyBoostWithCapsAction {
public:
    BuyBoostWithCapsAction(SupercashCounter* supercash, const Price& price, BoostItemTinyModel record,
                           std::string itemName, bool useDirectly);

    // Not available for a price that is no whole positive number of bottle caps.
    ActionResult Query() const;
    ActionResult Execute();

private:
    Wallets wallets;
    int64_t priceInCaps = -1;
    BoostItemTinyModel record;
    std::string itemName;
    bool useDirectly;
};

// Buys instant cash with bottle caps (SupercashSpendingInstantCashItem, "InstantCash<hours>h"); the
// cash arrives in the item's world wallet (ObtainMoneyInstantCash, tracked).
class BuyInstantCashWithCapsAction {
public:
    BuyInstantCashWithCapsAction(SupercashCounter* supercash, MoneyCounter* cashWallet, const Price& price,
                                 int64_t durationSeconds, GigaNumber instantCash);

    ActionResult Query() const;
    ActionResult Execute();

private:
    Wallets wallets;
    MoneyCounter* cashWallet;
    int64_t priceInCaps = -1;
    int64_t durationSeconds;
    GigaNumber instantCash;
};

namespace action {
// The whole bottle-cap amount of a price; -1 when it is no bottle-cap price or no sane amount.
int64_t WholeCaps(const Price& price);
}  // namespace action

}  // namespace game
