#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "services/events/GameEvent.h"
#include "core/values/PcIdCore.h"

namespace game {

// A movement of chips (spent, obtained, bought) or a shortage of them, with the operation's amount.
class ChipsEvent : public GameEvent {
public:
    ChipsEvent(EventType type, int64_t chipsValue, std::any item = {}, std::optional<PcId> pcId = std::nullopt)
        : GameEvent(type, EventClass::ChipsEvent), chipsValue(chipsValue), item(std::move(item)), pcId(std::move(pcId)) {}

    int64_t chipsValue;
    std::any item;
    // The package's price and its currency code (store purchases only).
    double fiatValue = 0.0;
    std::string fiatCurrency;
    std::optional<PcId> pcId;
};

}  // namespace game
