#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"
#include "services/events/GameEvent.h"

namespace game {

class Price;
class ProductiveEntityControl;

// The bottle-cap wallet: the player's balance of the premium currency, saved at its key. Every
// spend, reward and store credit goes through it and raises its SupercashEvent with the chain on
// screen; a shortage opens the buy-more prompt when packs can be bought and the internet is up.
// Negative amounts are refused with a log line: they never mint bottle caps.
class SupercashCounter : public LongNumberFromSavegame {
public:
    using EventType = GameEvent::EventType;

    SupercashCounter(std::string key, uint64_t startValue);

    // False (balance unchanged, NotEnoughSupercash raised with the full amount) when short.
    bool SpendSupercash(EventType eventType, int64_t supercashSpending, const std::any& item = {});
    bool SpendSupercash(EventType eventType, const LongNumber& supercashSpending, const std::any& item = {});
    // Only bottle-cap prices; any other currency answers false with no event.
    bool SpendSupercash(EventType eventType, const Price& price, const std::any& item = {});
    // Whether the balance holds the amount, as the spend checks it.
    bool Covers(int64_t amount) const { return Value() >= amount; }

    // Amounts of 0 or less change nothing.
    void ObtainSupercashReward(EventType eventType, int64_t supercashValue);
    void ObtainSupercashReward(EventType eventType, const LongNumber& supercashValue);
    // The event carries the entity; the parameter dictionary is not passed on.
    void ObtainSupercashReward(EventType eventType, int64_t supercashValue, ProductiveEntityControl* producingEntity,
                               const std::optional<GameEvent::Params>& kwargs = std::nullopt);
    void ObtainSupercashReward(EventType eventType, const LongNumber& supercashValue,
                               ProductiveEntityControl* producingEntity,
                               const std::optional<GameEvent::Params>& kwargs = std::nullopt);

    // Credits the bottle caps of a bought store package; false only for a refused amount.
    bool PurchaseSupercash(int64_t supercashValue, double fiatValue, const std::string& fiatCurrency);
};

}  // namespace game
