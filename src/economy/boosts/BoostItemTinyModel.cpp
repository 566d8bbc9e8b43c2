/*
 * Converts a boost record to and from JSON, compares two records and supplies the text and icon
 * that show one. Writing and reading share the key constants of the class, so a renamed key would
 * no longer match records already saved.
 */
#include "economy/boosts/BoostItemTinyModel.h"

#include <charconv>
#include <cmath>

#include "ui/localisation/Translator.h"

namespace game {

BoostItemTinyModel::BoostItemTinyModel(float boostFactor, int64_t boostSeconds, BoostItem::BoostItemType boostItemType,
                                       int32_t quantity)
    : boostSeconds(boostSeconds), boostFactor(boostFactor), boostItemType(boostItemType), quantity(quantity) {}

// The type of the second argument selects the constructor: an int64_t means seconds, a bool means
// this one. A plain int converts equally well to both and is ambiguous, so callers need the exact
// type.
BoostItemTinyModel::BoostItemTinyModel(float boostFactor, bool isInfinite, BoostItem::BoostItemType boostItemType,
                                       int32_t quantity)
    : boostSeconds(BoostItem::InfiniteSeconds),
      isInfinite(isInfinite),
      boostFactor(boostFactor),
      boostItemType(boostItemType),
      quantity(quantity) {}

BoostItemTinyModel::Json BoostItemTinyModel::JsonValue() const {
    Json node = Json::object();
    node[boostSecondsKey] = boostSeconds;
    node[quantityKey] = quantity;
    node[boostFactorKey] = static_cast<double>(boostFactor);
    node[isInfiniteKey] = isInfinite;
    node[boostItemTypeKey] = EnumToString(boostItemType);
    return node;
}

void BoostItemTinyModel::SetJsonValue(const Json& node) {
    // All values are read into locals first: a kind that cannot be read throws, and the record
    // then keeps its former content instead of being half overwritten.
    const int64_t seconds = tiny::ReadLong(node, boostSecondsKey);
    const int32_t count = tiny::ReadInt(node, quantityKey);
    const float factor = tiny::ReadFloat(node, boostFactorKey);
    const bool infinite = tiny::ReadBool(node, isInfiniteKey);
    const auto kind = tiny::ReadEnum<BoostItem::BoostItemType>(node, boostItemTypeKey);
    boostSeconds = seconds;
    quantity = count;
    boostFactor = factor;
    isInfinite = infinite;
    boostItemType = kind;
}

bool BoostItemTinyModel::Equals(const GenericTinyModel* other) const {
    // The cast gives null for a null pointer and for another kind of model, and both compare as
    // unequal.
    const auto* boost = dynamic_cast<const BoostItemTinyModel*>(other);
    return boost && std::fabs(boost->boostFactor - boostFactor) < 1e-5f && boost->boostItemType == boostItemType &&
           boost->boostSeconds == boostSeconds && boost->isInfinite == isInfinite;
}

std::string BoostItemTinyModel::ToString(bool) const {
    char buffer[32];
    // to_chars ignores the locale and writes no terminating zero, hence the string built from the
    // pointer range. 3.0f gives "3" and 2.5f gives "2.5".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, boostFactor);
    const std::string factor = result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
    return std::to_string(quantity) + "x " + Translator::Instance().T("boost") + " x" + factor;
}

IconTypes::IconId BoostItemTinyModel::GetIcon() const {
    return boostItemType == BoostItem::BoostItemType::IncomeBoost ? IconTypes::IconId::BronzeStar
                                                                  : IconTypes::IconId::Rocket;
}

}  // namespace game
