#include "liveops/remoteconfig/FeatureToggles.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/Log.h"
#include "engine/StaticState.h"
#include "liveops/remoteconfig/FRCHandler.h"

namespace game {

using PcTheme = GenericProductionChainTypes::PcTheme;

namespace {
constexpr PcTheme LAND_THEMES[] = {PcTheme::GlimberryQuenchola, PcTheme::CherryQuenchola,
                                   PcTheme::RaspberryQuenchola, PcTheme::OrangeQuenchola,
                                   PcTheme::DragonfruitQuenchola};
}  // namespace

FeatureToggles::FeatureToggles() {
    for (PcTheme theme : LAND_THEMES) QUENCHOLA_LANDS.try_emplace(theme, true);
}

const char* FeatureToggles::LandKey(PcTheme theme) {
    switch (theme) {
        case PcTheme::GlimberryQuenchola: return "enable_glimberry_quenchola";
        case PcTheme::CherryQuenchola: return "enable_cherry_quenchola";
        case PcTheme::RaspberryQuenchola: return "enable_raspberry_quenchola";
        case PcTheme::OrangeQuenchola: return "enable_orange_quenchola";
        case PcTheme::DragonfruitQuenchola: return "enable_dragonfruit_quenchola";
    }
    return "";
}

void FeatureToggles::Initialize() {
    if (initialized) return;
    initialized = true;
    FRCHandler* frc = FRCHandler::Instance();
    if (!frc) return;
    remoteSubscription = frc->OnConfigChanged().Subscribe([this](const engine::rx::Unit&) { ApplyRemoteSwitches(); });
    ApplyRemoteSwitches();
}

void FeatureToggles::ApplyRemoteSwitches() {
    ApplySwitch(ENABLE_UPGRADE_PRESTIGE, UPGRADE_PRESTIGE_KEY);
    ApplySwitch(ENABLE_WORLD_BUTTON, WORLD_BUTTON_KEY);
    for (auto& [theme, toggle] : QUENCHOLA_LANDS) ApplySwitch(toggle, LandKey(theme));
}

void FeatureToggles::ApplySwitch(Bool& target, const char* key) {
    FRCHandler* frc = FRCHandler::Instance();
    if (!frc) return;
    std::string text = frc->GetConfigValue(key).StringValue;
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    bool value;
    if (text == "true") {
        value = true;
    } else if (text == "false") {
        value = false;
    } else {
        if (!text.empty()) engine::Log::Warning(std::string("[FeatureToggles] Unreadable switch ") + key + ": '" + text + "'");
        return;
    }
    // Only real changes publish: a re-read of the same remote values is not news to the switch's users.
    if (target.Value() != value) target.SetValue(value);
}

FeatureToggles& FeatureToggles::Instance() {
    static std::optional<FeatureToggles> toggles;
    if (!toggles) {
        toggles.emplace();
        engine::StaticState::RegisterReset([] { toggles.reset(); });
    }
    return *toggles;
}

}  // namespace game
