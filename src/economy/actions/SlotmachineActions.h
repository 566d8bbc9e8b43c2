#pragma once

#include <cstdint>
#include <optional>

#include "core/values/GigaNumber.h"
#include "core/values/PcIdCore.h"
#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

// Pays one spin of the slot machine: the bet in chips (ChipsSpendingOneArmedBandit, item "Spin",
// the chain on screen).
class SpinSlotmachineAction {
public:
    SpinSlotmachineAction(ChipsCounter* chips, int64_t bet, std::optional<PcId> chainOnScreen);

    ActionResult Query() const;
    // On a refusal nothing is spent; a shortage has been raised by the chip wallet (its prompt too).
    ActionResult Execute();

private:
    Wallets wallets;
    int64_t bet;
    std::optional<PcId> chainOnScreen;
};

// Credits a slot-machine win to its wallet: cash of the world on screen (ObtainMoneySlotmachine),
// chips (ObtainChipsSlotmachine) or bottle caps (ObtainSupercashSlotmachine).
class GrantSlotmachineWinAction {
public:
    static GrantSlotmachineWinAction Cash(MoneyCounter* cash, const GigaNumber& amount,
                                          std::optional<PcId> chainOnScreen);
    // Chips or bottle caps.
    static GrantSlotmachineWinAction Whole(Wallets wallets, Currency currency, int64_t amount,
                                           std::optional<PcId> chainOnScreen);

    // Not available without the wallet or for nothing to credit.
    ActionResult Query() const;
    ActionResult Execute();

private:
    GrantSlotmachineWinAction() = default;

    Wallets wallets;
    Currency currency = Currency::Cash;
    GigaNumber amount;
    int64_t wholeAmount = 0;
    std::optional<PcId> chainOnScreen;
};

}  // namespace game
