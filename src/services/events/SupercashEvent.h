#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "services/events/GameEvent.h"
#include "core/values/PcIdCore.h"

namespace game {

class FiatFloatNumber;
class ProductiveEntityControl;

// A movement of bottle caps (spent, obtained, bought) or a shortage of them. The value is the
// operation's amount, never the balance.
class SupercashEvent : public GameEvent {
public:
    SupercashEvent(EventType type, int64_t supercashValue, std::any item = {},
                   ProductiveEntityControl* producingEntity = nullptr, std::optional<PcId> pcId = std::nullopt)
        : GameEvent(type, EventClass::SupercashEvent),
          supercashValue(supercashValue),
          item(std::move(item)),
          producingEntity(producingEntity),
          pcId(std::move(pcId)) {}

    int64_t supercashValue;
    // The caller's label or item model; only analytics reads it.
    std::any item;
    ProductiveEntityControl* producingEntity;
    // A store package's price; when set, the purchase report takes price and currency from it.
    const FiatFloatNumber* fiatPrice = nullptr;
    // The package's price and its currency code (store purchases only).
    double fiatValue = 0.0;
    std::string fiatCurrency;
    std::optional<PcId> pcId;
};

}  // namespace game
