/*
 * Computes the numbers of a producing entity from the balancing tables and turns them into display
 * text. Each kind's update reads a value and its upgrade delta for the related model, scales them
 * as the kind allows, stores both and then publishes them as one pair.
 */
#include "chain/GenericParameter.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "chain/BalancingHandler.h"
#include "chain/ProductiveEntityModel.h"

namespace game {

namespace ParameterTexts {

std::string ToText(const GigaNumber& value) { return value.ToString(); }

namespace {
// Negative values count as below 10 and keep two decimals: -150.256 becomes -150.26. The decimals
// are chosen before rounding, so 9.999 becomes 10.00 and then 10.
std::string DecimalText(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    const int decimals = value < 10 ? 2 : (value < 100 ? 1 : 0);
    // Room for the largest double, which has 309 digits before the point.
    char buffer[400];
    // Rounds the exact binary value, halves to even, whatever the locale.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return "0";
    std::string text(buffer, end);
    // Zeros are dropped only behind a point; otherwise 100 would shrink to 1.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A value such as -0.001 rounds to -0.00 and is trimmed to -0.
    if (text == "-0") text = "0";
    return text;
}
}  // namespace

std::string ToText(float value) {
    // The float's shortest decimal text read back as a double: 12.25f stays 12.25, 0.1f gives 0.1.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Stays the plainly widened float if the text conversion fails.
    double read = value;
    if (error == std::errc()) std::from_chars(buffer, end, read);
    return DecimalText(read);
}

// A double holds every int32_t exactly; 7 is written as 7.00 and trimmed to 7.
std::string ToText(int32_t value) { return DecimalText(static_cast<double>(value)); }

}  // namespace ParameterTexts

template <class T>
const BalancingHandler& GenericParameter<T>::Tables() const {
    // Looked up at each call, so a parameter may be created before the game's tables exist, as
    // long as it does not initialise at once.
    if (tables) return *tables;
    const BalancingHandler* game = BalancingHandler::Instance();
    if (!game) throw std::runtime_error("no balancing tables");
    return *game;
}

// Tables() is defined in this file only, so a parameter with another value type needs its own line
// here.
template class GenericParameter<GigaNumber>;
template class GenericParameter<float>;
template class GenericParameter<int32_t>;

GigaUpgradableParameter::GigaUpgradableParameter(ParameterLookup::ParameterType type, ProductiveEntityModel& model,
                                                 bool initialize, const BalancingHandler* tables)
    : GenericParameter(type, model, tables) {
    // Published before anyone can subscribe, but the behaviour subjects keep the latest pair.
    // Without initialize the pair stays at zero until the first update or SetParameter.
    if (initialize) UpdateParameter(1.0f);
}

void GigaUpgradableParameter::UpdateParameter(float factor) {
    const BalancingHandler& t = Tables();
    // Boost 1.5 and factor 2 give 3, so a table value of 200 with delta 20 becomes 600 and 60.
    const GigaNumber scale(static_cast<double>(boostValue) * factor);
    currentValue = t.GetGigaValue(type, relatedEntityModel) * scale;
    upgradeValue = t.GetGigaUpgradeValueAdaption(type, relatedEntityModel) * scale;
    onParameterChange();
}

GigaCostParameter::GigaCostParameter(ProductiveEntityModel& model, bool initialize, const BalancingHandler* tables)
    : GenericParameter(model, tables) {
    if (initialize) UpdateParameter(1.0f);
}

void GigaCostParameter::UpdateParameter(float factor) {
    // Only the boost is clamped; the factor goes in as it is.
    const GigaNumber scale(static_cast<double>(BalancingHandler::ClampCostMultiplier(boostValue)) * factor);
    const GigaNumber price = Tables().GetUpgradeCosts(relatedEntityModel) * scale;
    // Catches a price that a negative factor would push below zero.
    currentValue = price < GigaNumber() ? GigaNumber() : price;
    // A price has no delta, so its pair never reports IsPositive.
    upgradeValue = GigaNumber();
    onParameterChange();
}

FloatUpgradableParameter::FloatUpgradableParameter(ParameterLookup::ParameterType type, ProductiveEntityModel& model,
                                                   bool initialize, const BalancingHandler* tables)
    : GenericParameter(type, model, tables) {
    if (initialize) UpdateParameter(1.0f);
}

void FloatUpgradableParameter::UpdateParameter(float factor) {
    const BalancingHandler& t = Tables();
    currentValue = boostValue * t.GetFloatValue(type, relatedEntityModel) * factor;
    upgradeValue = boostValue * t.GetFloatUpgradeValueAdaption(type, relatedEntityModel) * factor;
    onParameterChange();
}

IntUpgradableParameter::IntUpgradableParameter(ParameterLookup::ParameterType type, ProductiveEntityModel& model,
                                               bool initialize, const BalancingHandler* tables)
    : GenericParameter(type, model, tables) {
    if (initialize) UpdateParameter(1.0f);
}

// SetBoostValue still marks the parameter as boosted and may call this, but a table value of 5
// with boost 2 is published as 5 again.
void IntUpgradableParameter::UpdateParameter(float) {
    const BalancingHandler& t = Tables();
    currentValue = t.GetIntValue(type, relatedEntityModel);
    upgradeValue = t.GetIntUpgradeValueAdaption(type, relatedEntityModel);
    onParameterChange();
}

}  // namespace game
