#pragma once

#include <cstdint>

#include "ads/AdBoostTypes.h"
#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

class GenericProductionChain;

// Boosts a chain's income for two hours, paid in bottle caps (the ad boost costs nothing and is
// not a spend).
class BoostIncomeAction {
public:
    static constexpr int64_t BOTTLECAPS_PRICE = AdBoostTypes::BOTTLECAPS_PRICE;

    explicit BoostIncomeAction(GenericProductionChain& chain);

    ActionResult Query() const;
    ActionResult Execute();

private:
    GenericProductionChain& chain;
    Wallets wallets;
};

}  // namespace game
