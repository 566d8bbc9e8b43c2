#pragma once

#include <cstdint>
#include <optional>

#include "core/values/PcIdCore.h"
#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

class ChipsCounter;

// Buys a chip pack with bottle caps: the caps are spent (SupercashSpendingChipItem, item "Chips" and
// the amount), then the chips arrive (ChipsPurchaseBottleCaps) for the chain on screen.
class BuyChipsWithCapsAction {
public:
    BuyChipsWithCapsAction(SupercashCounter* supercash, ChipsCounter* chips, int64_t priceInCaps, int64_t chipsAmount,
                           std::optional<PcId> chainOnScreen);

    ActionResult Query() const;
    // On a refusal nothing is credited; a shortage has been raised by the bottle-cap wallet.
    ActionResult Execute();

private:
    Wallets wallets;
    ChipsCounter* chips;
    int64_t priceInCaps;
    int64_t chipsAmount;
    std::optional<PcId> chainOnScreen;
};

}  // namespace game
