#pragma once

#include <cstdint>
#include <string>

#include "economy/boosts/BoostItem.h"
#include "economy/items/GenericTinyModel.h"
#include "ui/IconTypes.h"

namespace game {

// A boost as shop cards, inventory entries, offers and packages describe it before it runs. Written
// in the order "seconds", "quantity", "factor", "infinite", "type" (the kind's name).
class BoostItemTinyModel : public GenericTinyModel {
public:
    static constexpr const char* boostSecondsKey = "seconds";
    static constexpr const char* isInfiniteKey = "infinite";
    static constexpr const char* boostFactorKey = "factor";
    static constexpr const char* boostItemTypeKey = "type";
    static constexpr const char* quantityKey = "quantity";

    BoostItemTinyModel() = default;
    BoostItemTinyModel(float boostFactor, int64_t boostSeconds, BoostItem::BoostItemType boostItemType,
                       int32_t quantity = 1);
    BoostItemTinyModel(float boostFactor, bool isInfinite, BoostItem::BoostItemType boostItemType, int32_t quantity = 1);
    // Read from a node; a missing or unknown kind throws std::invalid_argument.
    explicit BoostItemTinyModel(const Json& node) { SetJsonValue(node); }

    Json JsonValue() const override;
    void SetJsonValue(const Json& node) override;
    // Same kind, factors within 1e-5, same seconds and infinite flag; the quantity does not count.
    bool Equals(const GenericTinyModel* other) const override;

    // "2x boost x3": quantity, the translated word, the factor in its shortest form. The argument
    // changes nothing.
    std::string ToString(bool newline = true) const;
    // The bronze star for income boosts, the rocket for every other kind.
    IconTypes::IconId GetIcon() const;

    int64_t boostSeconds = 0;
    bool isInfinite = false;
    float boostFactor = 0.0f;
    BoostItem::BoostItemType boostItemType = BoostItem::BoostItemType::FreeItem;
    int32_t quantity = 0;
};

}  // namespace game
