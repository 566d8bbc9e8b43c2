#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/values/GenericProductionChainTypes.h"
#include "core/values/EnumNames.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "world/worlds/OrderedMap.h"

// Set by the build for runs inside the authoring tools; device builds leave it off.
#ifndef QUENCHOLA_EDITOR_RUN
#define QUENCHOLA_EDITOR_RUN 0
#endif

namespace game {

// Game-wide feature switches with their built-in values; a fresh game starts from them. The plain
// switches are fixed while the game runs; the observable ones follow "DYNAMIC_FEATURE_TOGGLES" on
// every remote-configuration notification once Initialize has run, and the test-mode tools set them.
class FeatureToggles {
public:
    using PcTheme = GenericProductionChainTypes::PcTheme;

    // The switches the test-mode tools list, by name.
    enum class ToogleName : int32_t {
        Slotmachine = 0,
        MainBottleNeckPointer = 1,
        WorldButton = 2,
        GlimberryLand = 3,
        RaspberryLand = 4,
        CherryLand = 5,
        OrangeLand = 6,
        DragonfruitLand = 7,
        Prestige = 8,
    };

    static constexpr const char* DYNAMIC_FEATURE_TOGGLES_KEY = "DYNAMIC_FEATURE_TOGGLES";

    // Test mode is decided when the game is built: on in runs inside the authoring tools, off in
    // device builds; nothing a player can set while it runs turns it on, except a test-mode voucher
    // for the rest of the process.
    static constexpr bool ENABLE_TEST_MODE_FOR_EXPORT = false;
    static constexpr bool ENABLE_TEST_MODE_FOR_EDITOR = true;
    static constexpr bool IS_EDITOR_RUN = QUENCHOLA_EDITOR_RUN != 0;
    bool ENABLE_TEST_MODE = IS_EDITOR_RUN ? ENABLE_TEST_MODE_FOR_EDITOR : ENABLE_TEST_MODE_FOR_EXPORT;

    bool ENABLE_SHOP = true;
    bool ENABLE_SUPERCASH_SHOP = true;
    bool ENABLE_COIN_SHOP = true;
    bool ENABLE_BOOST_ITEM_SHOP = true;
    bool ENABLE_HOME_SHOP = true;
    bool ENABLE_INVENTORY = true;
    // Whether the daily reward calendar exists (read once by the start-up).
    bool ENABLE_DAILY_REWARD = true;
    bool ENABLE_RESET_BUTTON = IS_EDITOR_RUN;
    bool ENABLE_FEMALE_MANAGERS = true;

    // Whether each ad network may load ads; set by the loading scene from "AD_SUPPLIERS".
    bool ENABLE_ADMOB_LOAD_AD = true;
    bool ENABLE_ENGINE_LOAD_AD = true;
    bool ENABLE_FACEBOOK_LOAD_AD = true;
    bool ENABLE_IRONSOURCE_LOAD_AD = true;

    // Run-time switches.
    Bool ENABLE_CHIPS_SHOP{false};
    Bool ENABLE_WORLD_BUTTON{true};
    Bool ENABLE_SLOTMACHINE{false};
    Bool ENABLE_CHIPS{false};
    Bool ENABLE_MAIN_BOTTLENECK_POINTER{true};
    // Whether the land of each chain theme is shown.
    OrderedMap<PcTheme, std::shared_ptr<Bool>> QUENCHOLA_LANDS;
    Bool ENABLE_UPGRADE_PRESTIGE{false};

    // The same switch objects by name; filled by Initialize.
    std::map<ToogleName, Bool*> DYNAMIC_TOGGLES;

    FeatureToggles();
    FeatureToggles(const FeatureToggles&) = delete;
    FeatureToggles& operator=(const FeatureToggles&) = delete;

    Bool& QuencholaLand(PcTheme theme) { return *QUENCHOLA_LANDS.At(theme); }

    // Re-reads the remote switches now and after every activation of remote configuration, for the
    // rest of the process; then fills DYNAMIC_TOGGLES. Running it again changes nothing.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    // Sets every switch whose member "DYNAMIC_FEATURE_TOGGLES" holds; absent members keep theirs.
    void UpdateDynamicFeatureToggles();

    static FeatureToggles& Instance();

private:
    // A bad member logs "REMOTE PARSING ERROR FOR <key>" and keeps its switch.
    static void CheckKeyAndUpdateToggle(const nlohmann::ordered_json& config, Bool& toggle, const char* key);

    bool initialized = false;
    engine::rx::Subscription remoteSubscription;
};

template <>
struct EnumNames<FeatureToggles::ToogleName> {
    using E = FeatureToggles::ToogleName;
    static constexpr EnumEntry<E> entries[] = {
        {E::Slotmachine, "Slotmachine"},     {E::MainBottleNeckPointer, "MainBottleNeckPointer"},
        {E::WorldButton, "WorldButton"},     {E::GlimberryLand, "GlimberryLand"},
        {E::RaspberryLand, "RaspberryLand"}, {E::CherryLand, "CherryLand"},
        {E::OrangeLand, "OrangeLand"},       {E::DragonfruitLand, "DragonfruitLand"},
        {E::Prestige, "Prestige"},
    };
};

}  // namespace game
