#include "liveops/remoteconfig/RemoteConfigDefaults.h"

namespace game {

const RemoteConfigService::Values& RemoteConfigDefaults::Table() {
    static const RemoteConfigService::Values table = {
        // Per platform and ad network: whether it may load ads, how many ads in a row it may show,
        // and its share of the draw of the first network.
        {"AD_SUPPLIERS", R"({
  "android": {
    "facebook":   {"is_enabled": true, "max_sequential_ads": 2, "first_ad_probability": 0.1},
    "admob":      {"is_enabled": true, "max_sequential_ads": 2, "first_ad_probability": 0.8},
    "engine":     {"is_enabled": true, "max_sequential_ads": 2, "first_ad_probability": 0.0},
    "ironsource": {"is_enabled": true, "max_sequential_ads": 2, "first_ad_probability": 0.1}
  },
  "ios": {
    "facebook":   {"is_enabled": true, "max_sequential_ads": 2, "first_ad_probability": 0.1},
    "admob":      {"is_enabled": true, "max_sequential_ads": 2, "first_ad_probability": 0.8},
    "engine":     {"is_enabled": true, "max_sequential_ads": 2, "first_ad_probability": 0.0},
    "ironsource": {"is_enabled": true, "max_sequential_ads": 2, "first_ad_probability": 0.1}
  }
})"},
        // Run-time feature switches.
        {"enable_upgrade_prestige", "false"},
        {"enable_world_button", "true"},
        {"enable_glimberry_quenchola", "true"},
        {"enable_cherry_quenchola", "true"},
        {"enable_raspberry_quenchola", "true"},
        {"enable_orange_quenchola", "true"},
        {"enable_dragonfruit_quenchola", "true"},
    };
    return table;
}

}  // namespace game
