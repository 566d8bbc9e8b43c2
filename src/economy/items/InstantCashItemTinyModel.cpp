/*
 * Carries an instant-cash or idle-cash benefit to and from JSON, compares it and gives its text
 * and icon. The isIdleCash flag picks which amount the text shows, the duration or the quantity;
 * JSON holds both either way.
 */
#include "economy/items/InstantCashItemTinyModel.h"

#include "core/values/Calculations.h"
#include "ui/localisation/Translator.h"

namespace game {

InstantCashItemTinyModel::Json InstantCashItemTinyModel::JsonValue() const {
    Json node = Json::object();
    node[itemTypeKey] = EnumToString(itemType);
    node[itemQuantityKey] = itemQuantity;
    node[isIdleCashKey] = isIdleCash;
    node[idleDurationKey] = idleDuration;
    return node;
}

void InstantCashItemTinyModel::SetJsonValue(const Json& node) {
    // An unknown card type throws here, while the object still has its old values.
    const auto type = tiny::ReadEnum<ItemCardTypes::ItemCardType>(node, itemTypeKey);
    // Only a fully read record replaces the old one.
    itemQuantity = tiny::ReadText(node, itemQuantityKey);
    isIdleCash = tiny::ReadBool(node, isIdleCashKey);
    idleDuration = tiny::ReadLong(node, idleDurationKey);
    itemType = type;
}

bool InstantCashItemTinyModel::Equals(const GenericTinyModel* other) const {
    // The cast gives null for a null argument and for another kind of benefit, so both count as
    // unequal.
    const auto* same = dynamic_cast<const InstantCashItemTinyModel*>(other);
    return same && same->idleDuration == idleDuration && same->itemType == itemType && same->isIdleCash == isIdleCash &&
           same->itemQuantity == itemQuantity;
}

std::string InstantCashItemTinyModel::ToString() const {
    // The quantity text is ignored for idle cash, yet Equals still compares it.
    if (isIdleCash) {
        return Calculations::ToTimeString(idleDuration, Calculations::TimeStringFormat::FormatShort, 2, "", false) + " " +
               Translator::Instance().T("idle cash");
    }
    return itemQuantity + " " + Translator::Instance().T("instant cash");
}

IconTypes::IconId InstantCashItemTinyModel::GetIcon() const {
    return isIdleCash ? IconTypes::IconId::IdleIncome : IconTypes::IconId::Cash;
}

}  // namespace game
