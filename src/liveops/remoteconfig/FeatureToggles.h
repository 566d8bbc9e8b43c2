#pragma once

#include <map>
#include <string>

#include "chain/GenericProductionChainTypes.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"

namespace game {

// Game-wide feature switches with their built-in defaults; a fresh game starts from the defaults.
// The run-time switches follow remote configuration once Initialize has run.
class FeatureToggles {
public:
    // Whether the daily reward calendar exists (read once by the start-up).
    bool ENABLE_DAILY_REWARD = true;

    bool ENABLE_SHOP = true;
    bool ENABLE_SUPERCASH_SHOP = true;
    bool ENABLE_COIN_SHOP = true;
    bool ENABLE_BOOST_ITEM_SHOP = true;
    bool ENABLE_INVENTORY = true;

    // Whether each ad network may load ads; set by the loading scene from "AD_SUPPLIERS".
    bool ENABLE_ADMOB_LOAD_AD = true;
    bool ENABLE_ENGINE_LOAD_AD = true;
    bool ENABLE_FACEBOOK_LOAD_AD = true;
    bool ENABLE_IRONSOURCE_LOAD_AD = true;

    // Run-time switches.
    Bool ENABLE_UPGRADE_PRESTIGE{false};
    Bool ENABLE_WORLD_BUTTON{true};
    // Whether a land of the chain theme may be bought.
    std::map<GenericProductionChainTypes::PcTheme, Bool> QUENCHOLA_LANDS;

    // The remote keys of the run-time switches.
    static constexpr const char* UPGRADE_PRESTIGE_KEY = "enable_upgrade_prestige";
    static constexpr const char* WORLD_BUTTON_KEY = "enable_world_button";
    static const char* LandKey(GenericProductionChainTypes::PcTheme theme);

    FeatureToggles();

    // Makes the run-time switches follow every later change of remote configuration (and reads them
    // now). Running it again changes nothing.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    static FeatureToggles& Instance();

private:
    void ApplyRemoteSwitches();
    static void ApplySwitch(Bool& target, const char* key);

    bool initialized = false;
    engine::rx::Subscription remoteSubscription;
};

}  // namespace game
