#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/ServiceSlot.h"

namespace game {

// What the bottle-cap and chip wallets need of the store when a spend falls short: whether packs can
// be bought at all, and the buy-more prompt for the missing currency.
class BuyMorePrompt {
public:
    virtual ~BuyMorePrompt() = default;

    virtual bool BuyBottleCapsPossible() const = 0;
    virtual bool BuyChipsPossible() const = 0;
    // Opens the prompt that offers packs for the required amount.
    virtual void ShowModalBottleCaps(int64_t requiredBottleCaps) = 0;
    virtual void ShowModalChips(int64_t requiredChips) = 0;
    // The prompt handler's text for the trace lines.
    virtual std::string ToString() const = 0;
};

class NoBuyMorePrompt : public BuyMorePrompt {
public:
    bool BuyBottleCapsPossible() const override { return false; }
    bool BuyChipsPossible() const override { return false; }
    void ShowModalBottleCaps(int64_t) override {}
    void ShowModalChips(int64_t) override {}
    std::string ToString() const override { return "BuyItemHandler"; }
};

// The game's: the store catalogue's flags and its BuyItemHandler (nothing before the catalogue exists).
class GameBuyMorePrompt : public BuyMorePrompt {
public:
    bool BuyBottleCapsPossible() const override;
    bool BuyChipsPossible() const override;
    void ShowModalBottleCaps(int64_t requiredBottleCaps) override;
    void ShowModalChips(int64_t requiredChips) override;
    std::string ToString() const override { return "BuyItemHandler"; }
};

using BuyMorePrompts = ServiceSlot<BuyMorePrompt, GameBuyMorePrompt>;

}  // namespace game
