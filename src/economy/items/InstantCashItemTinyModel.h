#pragma once

#include <cstdint>
#include <string>

#include "economy/items/GenericTinyModel.h"
#include "economy/items/ItemCardTypes.h"
#include "ui/IconTypes.h"

namespace game {

// An instant-cash or idle-cash benefit of an offer: {"cash_type": card type name, "quantity": the
// amount as big-number text, "is_idle_cash": flag, "duration": seconds of idle income}.
class InstantCashItemTinyModel : public GenericTinyModel {
public:
    static constexpr const char* itemTypeKey = "cash_type";
    static constexpr const char* itemQuantityKey = "quantity";
    static constexpr const char* isIdleCashKey = "is_idle_cash";
    static constexpr const char* idleDurationKey = "duration";

    InstantCashItemTinyModel() = default;
    InstantCashItemTinyModel(ItemCardTypes::ItemCardType itemType, std::string itemQuantity, bool isIdleCash,
                             int64_t idleDuration)
        : itemType(itemType), itemQuantity(std::move(itemQuantity)), isIdleCash(isIdleCash), idleDuration(idleDuration) {}
    // A "cash_type" that names no card type throws std::invalid_argument.
    explicit InstantCashItemTinyModel(const Json& node) { SetJsonValue(node); }

    Json JsonValue() const override;
    void SetJsonValue(const Json& node) override;
    bool Equals(const GenericTinyModel* other) const override;
    // Idle cash: the span as a short time text and the translated "idle cash"; else the amount and
    // the translated "instant cash".
    std::string ToString() const;
    IconTypes::IconId GetIcon() const;

    ItemCardTypes::ItemCardType itemType = ItemCardTypes::ItemCardType::InstantCashItem;
    std::string itemQuantity;
    bool isIdleCash = false;
    int64_t idleDuration = 0;
};

}  // namespace game
