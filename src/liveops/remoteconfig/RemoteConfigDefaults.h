#pragma once

#include "liveops/remoteconfig/RemoteConfigService.h"

#ifndef QUENCHOLA_APPLICATION_IDENTIFIER
#define QUENCHOLA_APPLICATION_IDENTIFIER "com.quenchola.idletycoon"
#endif

namespace game {

// The built-in remote-configuration values, the one table of them: what the game uses until (and
// unless) a fetch brings others. Each key's value is the text the service holds; the switches take
// the values the feature toggles hold when the table is built.
struct RemoteConfigDefaults {
    // Every store product id is this, ".", and the product's name; a build setting.
    static constexpr const char* APPLICATION_IDENTIFIER = QUENCHOLA_APPLICATION_IDENTIFIER;

    static RemoteConfigService::Values Build();

    // The built-in texts of the structured keys.
    static const char* AdSuppliers();
    static const std::string& IapProducts();
    static const std::string& DailyRewards();
};

}  // namespace game
