#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"
#include "services/events/GameEvent.h"
#include "core/values/PcIdCore.h"

namespace game {

// The chip wallet (the slot machine's currency), saved at its key. Its events carry the chain the
// caller names. Negative amounts are refused with a log line.
class ChipsCounter : public LongNumberFromSavegame {
public:
    using EventType = GameEvent::EventType;

    ChipsCounter(std::string key, uint64_t startValue);

    // When short: the buy-more prompt (packs buyable, internet up), NotEnoughChips with the requested
    // amount, false.
    bool SpendChips(EventType eventType, int64_t chipsSpending, const std::any& item, std::optional<PcId> pcId);
    bool SpendChips(EventType eventType, const LongNumber& chipsSpending, const std::any& item,
                    std::optional<PcId> pcId);

    // Amounts of 0 or less change nothing.
    void ObtainChips(EventType eventType, int64_t chipsValue, std::optional<PcId> pcId);
    void ObtainChips(EventType eventType, const LongNumber& chipsValue, std::optional<PcId> pcId);

    // Credits the chips of a bought store package.
    void PurchaseChipsWithFiat(int64_t chipsValue, double fiatValue, const std::string& fiatCurrency,
                               std::optional<PcId> pcId);
};

}  // namespace game
