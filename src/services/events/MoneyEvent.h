#pragma once

#include <any>
#include <optional>
#include <utility>

#include "core/values/GigaNumber.h"
#include "services/events/GameEvent.h"
#include "core/values/PcIdCore.h"

namespace game {

class ProductiveEntityControl;

// A movement of a world's cash or a shortage of it, with the operation's amount.
class MoneyEvent : public GameEvent {
public:
    MoneyEvent(EventType type, GigaNumber moneyValue, std::any item = {}, std::optional<PcId> pcId = std::nullopt,
               ProductiveEntityControl* producingEntity = nullptr)
        : GameEvent(type, EventClass::MoneyEvent),
          moneyValue(moneyValue),
          item(std::move(item)),
          pcId(std::move(pcId)),
          producingEntity(producingEntity) {}

    GigaNumber moneyValue;
    std::any item;
    std::optional<PcId> pcId;
    ProductiveEntityControl* producingEntity;
};

}  // namespace game
