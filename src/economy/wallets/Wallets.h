#pragma once

#include <any>
#include <optional>

#include "economy/actions/Action.h"
#include "services/events/GameEvent.h"
#include "core/values/PcIdCore.h"

namespace game {

class ChipsCounter;
class MoneyCounter;
class ProductiveEntityControl;
class SupercashCounter;

// What a spend's event carries besides its amount.
struct Spending {
    GameEvent::EventType eventType;
    std::any item = {};
    std::optional<PcId> pcId = std::nullopt;
    ProductiveEntityControl* producingEntity = nullptr;
};

// The wallets an action pays from, each missing where the game has none yet. Every action asks and
// pays through these two calls, so its Query and its Execute compare the same way.
struct Wallets {
    MoneyCounter* cash = nullptr;
    SupercashCounter* supercash = nullptr;
    ChipsCounter* chips = nullptr;

    bool Has(Currency currency) const;
    // The price, refused as too poor when its wallet does not cover it, as CannotSubtract when the
    // balance would not go down by it; unchanged when it can be paid.
    ActionResult Afford(const ActionResult& price) const;
    // The wallet's check-and-spend: the spend or the shortage is raised by the wallet. False without
    // the wallet.
    bool TrySpend(const ActionResult& price, const Spending& spending) const;

    // What a Query answers for a price: not available without its wallet, else Afford.
    ActionResult Ask(const ActionResult& price) const;
    // What an Execute runs on its Query's result before changing anything: a refusal no wallet hears
    // (not available, at the top) stops here; anything else goes to TrySpend, so a player too poor
    // still gets the wallet's shortage. True when paid; a spend the wallet refused after a yes
    // turns the result into not available. The result is how a caller learns the outcome: the
    // balance may not move even for a spend that went through (zero prices).
    bool Pay(ActionResult& result, const Spending& spending) const;
};

}  // namespace game
