/*
 * Builds the display text of both pack models at call time: a quantity of 250 gives "250" alone,
 * or "250 " followed by the translated unit.
 */
#include "economy/items/QuantityTinyModels.h"

#include "ui/localisation/Translator.h"

namespace game {

std::string BottleCapsItemTinyModel::ToString(bool withText) const {
    const std::string digits = std::to_string(ItemQuantity);
    return withText ? digits + " " + Translator::Instance().T("bottle caps") : digits;
}

std::string ChipsItemTinyModel::ToString(bool withText) const {
    const std::string digits = std::to_string(ItemQuantity);
    return withText ? digits + " " + Translator::Instance().T("Chips") : digits;
}

}  // namespace game
