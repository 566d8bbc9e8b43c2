/*
 * Holds the feature switches and keeps the observable ones in step with a single JSON text from
 * remote configuration. The constructor creates the land switches, Initialize subscribes to the
 * activation signal and builds the table by name, and each signal leads to a fresh parse. Errors
 * are contained on two levels: an unusable text leaves all switches alone, a bad member just its
 * own.
 */
#include "liveops/remoteconfig/FeatureToggles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/StaticState.h"
#include "liveops/remoteconfig/FRCHandler.h"

namespace game {

namespace {

using PcTheme = GenericProductionChainTypes::PcTheme;
using Json = nlohmann::ordered_json;

// A member read as a boolean: true and false; a number is true unless 0; a text "true" or "false" in
// any case, or a number in text. Anything else cannot be read.
bool ReadAsBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) {
        const double number = value.get<double>();
        if (std::isnan(number)) throw std::invalid_argument("not a number");
        return number != 0.0;
    }
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // Taking each character as unsigned matters: std::tolower is undefined for negative
        // values, which a plain char can have outside ASCII.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        if (text == "true") return true;
        if (text == "false") return false;
        size_t used = 0;
        const double number = std::stod(text, &used);  // throws for a text that is not a number
        // std::stod stops at the first character it cannot use, so "1x" yields 1 with used = 1
        // against a size of 2 and is refused, while "0.0" is used up and reads as false.
        if (used != text.size() || std::isnan(number)) throw std::invalid_argument("not a boolean text");
        return number != 0.0;
    }
    // Null, arrays and objects end here.
    throw std::invalid_argument("not a boolean");
}

}  // namespace

FeatureToggles::FeatureToggles() {
    for (PcTheme theme : {PcTheme::GlimberryQuenchola, PcTheme::RaspberryQuenchola, PcTheme::CherryQuenchola,
                          PcTheme::OrangeQuenchola, PcTheme::DragonfruitQuenchola}) {
        // QuencholaLand dereferences its result unchecked, so a theme must be entered here before
        // anyone asks for it.
        QUENCHOLA_LANDS.Set(theme, std::make_shared<Bool>(true));
    }
}

void FeatureToggles::Initialize() {
    if (initialized) return;
    initialized = true;
    // The handler has to exist by now: without it no subscription is made, and the flag set above
    // stops a later call from making one.
    if (FRCHandler* frc = FRCHandler::Instance()) {
        remoteSubscription = frc->newConfigAvailable.ChangeAsObservable(true).Subscribe(
            [this](const bool&) { UpdateDynamicFeatureToggles(); });
    }
    // Points at this object's own switches, so the entries are valid only while it lives.
    // ENABLE_CHIPS and ENABLE_CHIPS_SHOP follow remote configuration but are not listed.
    DYNAMIC_TOGGLES = {
        {ToogleName::Slotmachine, &ENABLE_SLOTMACHINE},
        {ToogleName::MainBottleNeckPointer, &ENABLE_MAIN_BOTTLENECK_POINTER},
        {ToogleName::WorldButton, &ENABLE_WORLD_BUTTON},
        {ToogleName::GlimberryLand, &QuencholaLand(PcTheme::GlimberryQuenchola)},
        {ToogleName::RaspberryLand, &QuencholaLand(PcTheme::RaspberryQuenchola)},
        {ToogleName::CherryLand, &QuencholaLand(PcTheme::CherryQuenchola)},
        {ToogleName::OrangeLand, &QuencholaLand(PcTheme::OrangeQuenchola)},
        {ToogleName::DragonfruitLand, &QuencholaLand(PcTheme::DragonfruitQuenchola)},
        {ToogleName::Prestige, &ENABLE_UPGRADE_PRESTIGE},
    };
}

void FeatureToggles::UpdateDynamicFeatureToggles() {
    try {
        FRCHandler* frc = FRCHandler::Instance();
        if (!frc) return;
        const std::string text = frc->GetConfigValue(DYNAMIC_FEATURE_TOGGLES_KEY).StringValue;
        // No error: the built-in defaults have no entry for this key, so it reads empty until a
        // remote value exists.
        if (text.empty()) return;
        // Parsing and the root check come before the first switch is set, so a broken text cannot
        // be applied halfway.
        const Json config = Json::parse(text);
        if (!config.is_object()) throw std::invalid_argument("not a JSON object");
        CheckKeyAndUpdateToggle(config, ENABLE_SLOTMACHINE, "enable_slotmachine");
        CheckKeyAndUpdateToggle(config, ENABLE_CHIPS, "enable_chips");
        CheckKeyAndUpdateToggle(config, ENABLE_CHIPS_SHOP, "enable_chips_shop");
        CheckKeyAndUpdateToggle(config, ENABLE_MAIN_BOTTLENECK_POINTER, "enable_main_bottleneck_pointer");
        CheckKeyAndUpdateToggle(config, ENABLE_WORLD_BUTTON, "enable_world_button");
        CheckKeyAndUpdateToggle(config, QuencholaLand(PcTheme::GlimberryQuenchola), "enable_glimberry_quenchola");
        CheckKeyAndUpdateToggle(config, QuencholaLand(PcTheme::RaspberryQuenchola), "enable_raspberry_quenchola");
        CheckKeyAndUpdateToggle(config, QuencholaLand(PcTheme::CherryQuenchola), "enable_cherry_quenchola");
        CheckKeyAndUpdateToggle(config, QuencholaLand(PcTheme::OrangeQuenchola), "enable_orange_quenchola");
        CheckKeyAndUpdateToggle(config, QuencholaLand(PcTheme::DragonfruitQuenchola), "enable_dragonfruit_quenchola");
        CheckKeyAndUpdateToggle(config, ENABLE_UPGRADE_PRESTIGE, "enable_upgrade_prestige");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PARSING ERROR: ") + e.what());
    }
}

// The value is read in full before the switch is touched. With {"enable_chips": "1",
// "enable_world_button": null} the chips switch becomes true, while the world button logs an error
// and keeps its value.
void FeatureToggles::CheckKeyAndUpdateToggle(const Json& config, Bool& toggle, const char* key) {
    try {
        auto member = config.find(key);
        if (member == config.end()) return;
        // Also a value the switch already has: every set publishes, and subscribers re-apply it.
        toggle.SetValue(ReadAsBool(*member));
    } catch (const std::exception&) {
        engine::Log::Error(std::string("REMOTE PARSING ERROR FOR ") + key);
    }
}

FeatureToggles& FeatureToggles::Instance() {
    static std::optional<FeatureToggles> toggles;
    if (!toggles) {
        toggles.emplace();
        // The reset destroys the object and the next call builds one with the built-in values, so
        // a reference or switch pointer must not be kept across a reset.
        engine::StaticState::RegisterReset([] { toggles.reset(); });
    }
    return *toggles;
}

}  // namespace game
