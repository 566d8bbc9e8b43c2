/*
 * Answers name, unit and icon lookups from a constant text table and a sprite array, both indexed
 * by the number of the parameter type.
 */
#include "chain/ParameterLookup.h"

#include "engine/StaticState.h"

namespace game {
namespace {

struct Texts {
    const char* name;
    const char* unit;
};

// By type 0 to 13.
constexpr Texts TEXTS[ParameterLookup::DISPLAYED_TYPE_COUNT] = {
    {"Total Performance", "/s"}, {"", ""},
    {"Farmers", ""},             {"Harvest Speed", "/s"},
    {"Walking Speed", "m/s"},    {"Harvest Volume", ""},
    {"Speed", "m/s"},            {"Loading Speed", "/s"},
    {"Load Capacity", ""},       {"Mixing Speed", "/s"},
    {"Filling Speed", "/s"},     {"Batch Size", ""},
    {"Rotation Speed", ""},      {"Pump Volume", ""},
};

// Guards the indexing in all three getters: 13 (PumpVolume) passes, while 14 (CumulatedCosts) or a
// negative number gets an empty text or a null icon instead of a read outside the arrays.
bool Displayed(ParameterLookup::ParameterType type) {
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < ParameterLookup::DISPLAYED_TYPE_COUNT;
}

}  // namespace

std::string ParameterLookup::GetName(ParameterType type) {
    return Displayed(type) ? TEXTS[static_cast<int32_t>(type)].name : "";
}

std::string ParameterLookup::GetUnit(ParameterType type) {
    return Displayed(type) ? TEXTS[static_cast<int32_t>(type)].unit : "";
}

std::array<engine::SpritePtr, ParameterLookup::DISPLAYED_TYPE_COUNT>& ParameterLookup::Icons() {
    static std::array<engine::SpritePtr, DISPLAYED_TYPE_COUNT> icons;
    static bool registered = false;
    // The reset clears the flag along with the sprites, so the first call after a reset registers
    // again.
    if (!registered) {
        registered = true;
        engine::StaticState::RegisterReset([] {
            icons = {};
            registered = false;
        });
    }
    return icons;
}

engine::SpritePtr ParameterLookup::GetIcon(ParameterType type) {
    return Displayed(type) ? Icons()[static_cast<std::size_t>(type)] : nullptr;
}

}  // namespace game
