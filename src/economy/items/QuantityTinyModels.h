#pragma once

#include <cstdint>
#include <string>

#include "economy/items/GenericTinyModel.h"
#include "ui/IconTypes.h"

namespace game {

// A pack of bottle caps: {"quantity": number}.
class BottleCapsItemTinyModel : public GenericTinyModel {
public:
    static constexpr const char* quantityKey = "quantity";

    BottleCapsItemTinyModel() = default;
    explicit BottleCapsItemTinyModel(int64_t itemQuantity) : ItemQuantity(itemQuantity) {}
    explicit BottleCapsItemTinyModel(const Json& node) { SetJsonValue(node); }

    Json JsonValue() const override { return Json{{quantityKey, ItemQuantity}}; }
    void SetJsonValue(const Json& node) override { ItemQuantity = tiny::ReadLong(node, quantityKey); }
    bool Equals(const GenericTinyModel* other) const override {
        const auto* same = dynamic_cast<const BottleCapsItemTinyModel*>(other);
        return same && same->ItemQuantity == ItemQuantity;
    }
    // The quantity, and with the text the translated "bottle caps" after a blank.
    std::string ToString(bool withText = true) const;
    IconTypes::IconId GetIcon() const { return IconTypes::IconId::BottleCaps; }

    int64_t ItemQuantity = 0;
};

// A pack of chips: {"quantity": number}; never equal to a bottle-cap pack.
class ChipsItemTinyModel : public GenericTinyModel {
public:
    static constexpr const char* quantityKey = "quantity";

    ChipsItemTinyModel() = default;
    explicit ChipsItemTinyModel(int64_t itemQuantity) : ItemQuantity(itemQuantity) {}
    explicit ChipsItemTinyModel(const Json& node) { SetJsonValue(node); }

    Json JsonValue() const override { return Json{{quantityKey, ItemQuantity}}; }
    void SetJsonValue(const Json& node) override { ItemQuantity = tiny::ReadLong(node, quantityKey); }
    bool Equals(const GenericTinyModel* other) const override {
        const auto* same = dynamic_cast<const ChipsItemTinyModel*>(other);
        return same && same->ItemQuantity == ItemQuantity;
    }
    // The quantity, and with the text the translated "Chips" after a blank.
    std::string ToString(bool withText = true) const;
    IconTypes::IconId GetIcon() const { return IconTypes::IconId::Chips; }

    int64_t ItemQuantity = 0;
};

}  // namespace game
