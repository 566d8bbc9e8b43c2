#pragma once

#include <any>
#include <optional>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"
#include "services/events/GameEvent.h"
#include "core/values/PcIdCore.h"

namespace game {

class ProductiveEntityControl;

// A world's cash wallet, saved at its key. Check and subtraction are one step under the big
// numbers' lock. Negative or non-finite amounts are refused with a log line.
class MoneyCounter : public LargeNumberFromSavegame {
public:
    using EventType = GameEvent::EventType;

    MoneyCounter(std::string key, double startValue) : LargeNumberFromSavegame(std::move(key), startValue) {}
    MoneyCounter(std::string key, const GigaNumber& startValue)
        : LargeNumberFromSavegame(std::move(key), startValue, false) {}

    // When short: "Not enough cash!" log line, NotEnoughCash with the amount, false; the unchanged
    // balance is published either way. An amount the balance cannot subtract is refused (false, a
    // log line, no event): it would be a purchase for nothing.
    bool SpendMoney(EventType eventType, const GigaNumber& moneySpending, const std::any& item,
                    std::optional<PcId> pcId);
    bool SpendMoneyForProducingEntity(EventType eventType, const GigaNumber& moneySpending, std::optional<PcId> pcId,
                                      ProductiveEntityControl* producingEntity);
    // Both of the above: the event carries the item and the entity given.
    bool Spend(EventType eventType, const GigaNumber& moneySpending, const std::any& item, std::optional<PcId> pcId,
               ProductiveEntityControl* producingEntity);
    // Whether the balance holds the amount, in the order the spend checks it.
    bool Covers(const GigaNumber& amount) const { return amount <= Value(); }
    // False when the balance is held at the top of the number range and the amount would leave it
    // as it is; a zero amount, and any amount below the top, can be subtracted.
    bool CanSubtract(const GigaNumber& amount) const;

    // Only amounts above 0 are added; with trackEvent false no event is raised.
    void ObtainMoney(EventType eventType, const GigaNumber& moneyValue, std::optional<PcId> pcId,
                     bool trackEvent = true);
    void ObtainMoney(EventType eventType, const GigaNumber& moneyValue, bool trackEvent = true);
};

}  // namespace game
