/*
 * Produces the table of texts that stand in for remote values. Plain switches are copied from
 * FeatureToggles as words, the ad settings are a literal, and the product catalogue and reward
 * calendar are assembled from compact C++ tables into JSON text. Those two are built on first use
 * and kept for the rest of the process. They use ordered_json, so their members come out in the
 * order of the tables.
 */
#include "liveops/remoteconfig/RemoteConfigDefaults.h"

#include <nlohmann/json.hpp>

#include "liveops/remoteconfig/FeatureToggles.h"

namespace game {

namespace {

// Returns literals, which live for the whole run, so the pointer can be passed on freely.
const char* BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace

// Takes a snapshot: ENABLE_CHIPS starts as false and is entered as "false", and switching it on
// later does not alter a table already built.
RemoteConfigService::Values RemoteConfigDefaults::Build() {
    // Creates the toggles if nobody has yet. FRCHandler's constructor calls Build, so the
    // constructor of FeatureToggles must not ask for FRCHandler in turn; it leaves that to
    // Initialize.
    const FeatureToggles& toggles = FeatureToggles::Instance();
    // Registered for completeness: no part of the game takes a switch from these keys.
    return {
        {"ENABLE_SHOP", BoolText(toggles.ENABLE_SHOP)},
        {"ENABLE_INVENTORY", BoolText(toggles.ENABLE_INVENTORY)},
        {"ENABLE_SUPERCASH_SHOP", BoolText(toggles.ENABLE_SUPERCASH_SHOP)},
        {"ENABLE_WORLD_BUTTON", BoolText(toggles.ENABLE_WORLD_BUTTON.Value())},
        {"ENABLE_SLOTMACHINE", BoolText(toggles.ENABLE_SLOTMACHINE.Value())},
        {"ENABLE_CHIPS", BoolText(toggles.ENABLE_CHIPS.Value())},
        {"ENABLE_DAILY_REWARD", BoolText(toggles.ENABLE_DAILY_REWARD)},
        {"ENABLE_RESET_BUTTON", BoolText(toggles.ENABLE_RESET_BUTTON)},
        {"ENABLE_FEMALE_MANAGERS", BoolText(toggles.ENABLE_FEMALE_MANAGERS)},
        {"ENABLE_ADMOB_LOAD_AD", BoolText(toggles.ENABLE_ADMOB_LOAD_AD)},
        {"ENABLE_ENGINE_LOAD_AD", BoolText(toggles.ENABLE_ENGINE_LOAD_AD)},
        {"ENABLE_FACEBOOK_LOAD_AD", BoolText(toggles.ENABLE_FACEBOOK_LOAD_AD)},
        {"IAP_PRODUCTS", IapProducts()},
        {"AD_SUPPLIERS", AdSuppliers()},
        {"DAILY_REWARDS", DailyRewards()},
    };
}

// The text is returned as written and is not parsed here, so a slip in its syntax shows only at
// its reader. The shares of the enabled Android networks add up to 1 (0.1 + 0.8 + 0.1); the 0.6 of
// the disabled one is outside that sum. On iOS a single network is enabled.
const char* RemoteConfigDefaults::AdSuppliers() {
    // Per platform and ad network: whether it may load ads, how many ads in a row it may show, and
    // its share of the draw of the first network.
    return R"({
  "android": {
    "facebook":   {"is_enabled": true, "max_sequential_ads": 3, "first_ad_probability": 0.1},
    "admob":      {"is_enabled": true, "max_sequential_ads": 3, "first_ad_probability": 0.8},
    "engine":     {"is_enabled": false, "max_sequential_ads": 3, "first_ad_probability": 0.6},
    "ironsource": {"is_enabled": true, "max_sequential_ads": 3, "first_ad_probability": 0.1}
  },
  "ios": {
    "facebook":   {"is_enabled": false, "max_sequential_ads": 3, "first_ad_probability": 0.6},
    "admob":      {"is_enabled": false, "max_sequential_ads": 3, "first_ad_probability": 0.6},
    "engine":     {"is_enabled": false, "max_sequential_ads": 3, "first_ad_probability": 0.6},
    "ironsource": {"is_enabled": true, "max_sequential_ads": 3, "first_ad_probability": 0.6}
  }
})";
}

const std::string& RemoteConfigDefaults::IapProducts() {
    // The lambda runs once, on the first call, and the language makes that initialization
    // thread-safe. The reference handed out therefore stays valid and its text does not change.
    static const std::string text = [] {
        // The rows below are filled by position, so a field moved or inserted here has to be moved
        // in every row as well.
        struct Product {
            const char* category;
            const char* name;
            const char* productType;
            const char* payoutType;
            int32_t payoutAmount;
            const char* packageSize;
            int32_t slotSize;
            const char* highlightText;
        };
        // "bottlecaps_550_" ends in an underscore: store ids must match exactly.
        static constexpr Product products[] = {
            {"vip", "package_permanent_vip", "non_consumable", "other", 1, "XL", 3, ""},
            {"vip", "package_permanent_income_boost", "non_consumable", "other", 1, "XL", 3, ""},
            {"vip", "package_permanent_idle_cash_boost", "non_consumable", "other", 1, "XL", 3, ""},
            {"bottle_caps", "bottlecaps_250", "consumable", "currency", 250, "XS", 1, ""},
            {"bottle_caps", "bottlecaps_550_", "consumable", "currency", 550, "S", 1, ""},
            {"bottle_caps", "bottlecaps_1500", "consumable", "currency", 1500, "S", 1, "Best Seller"},
            {"bottle_caps", "bottlecaps_3250", "consumable", "currency", 3250, "M", 1, ""},
            {"bottle_caps", "bottlecaps_7500", "consumable", "currency", 7500, "L", 1, ""},
            {"bottle_caps", "bottlecaps_17000", "consumable", "currency", 17000, "XL", 1, ""},
            {"bottle_caps", "bottlecaps_40000", "consumable", "currency", 40000, "XXL", 1, ""},
        };
        // Starts as an explicit object, because a default-built JSON value is null and would be
        // written as such if the table were empty.
        nlohmann::ordered_json catalogue = nlohmann::ordered_json::object();
        for (const Product& p : products) {
            // The first product of a category creates the category's object, so "vip" comes before
            // "bottle_caps". A second row with the same category and name would replace the first
            // without notice. The identifier is wrapped in std::string because two character
            // pointers cannot be added.
            catalogue[p.category][p.name] = {
                {"id", std::string(APPLICATION_IDENTIFIER) + "." + p.name},
                {"product_type", p.productType},
                {"product_category", p.category},
                {"payout_type", p.payoutType},
                {"payout_amount", p.payoutAmount},
                {"is_enabled", true},
                {"item_card_package_size", p.packageSize},
                {"item_card_slot_size", p.slotSize},
                {"highlight_text", p.highlightText},
            };
        }
        // Without arguments dump writes compact text, with no line breaks or indentation.
        return catalogue.dump();
    }();
    return text;
}

const std::string& RemoteConfigDefaults::DailyRewards() {
    static const std::string text = [] {
        struct Reward {
            const char* type;
            int32_t value;
            const char* packageSize;
            bool adBoostable;
        };
        using Day = std::vector<Reward>;
        // A row's position is its day: there are 28, and days 7, 14, 21 and 28 carry three rewards
        // while the others carry one. Inserting a row moves all later days on by one.
        const std::vector<Day> days = {
            {{"bottle_caps", 80, "S", true}},
            {{"instant_cash", 75, "S", false}},
            {{"chips", 30, "S", false}},
            {{"instant_cash", 90, "M", true}},
            {{"bottle_caps", 100, "M", false}},
            {{"instant_cash", 120, "M", true}},
            {{"instant_cash", 120, "M", true}, {"chips", 25, "S", true}, {"bottle_caps", 120, "M", true}},
            {{"instant_cash", 75, "S", false}},
            {{"instant_cash", 90, "M", true}},
            {{"bottle_caps", 80, "M", false}},
            {{"bottle_caps", 100, "M", false}},
            {{"chips", 25, "S", true}},
            {{"bottle_caps", 120, "M", false}},
            {{"instant_cash", 120, "M", true}, {"chips", 35, "S", true}, {"bottle_caps", 120, "M", true}},
            {{"chips", 25, "S", false}},
            {{"chips", 30, "S", true}},
            {{"instant_cash", 90, "M", false}},
            {{"bottle_caps", 100, "M", false}},
            {{"instant_cash", 90, "M", true}},
            {{"chips", 35, "S", false}},
            {{"instant_cash", 120, "M", true}, {"chips", 25, "S", true}, {"bottle_caps", 120, "M", true}},
            {{"instant_cash", 75, "S", false}},
            {{"bottle_caps", 80, "M", false}},
            {{"instant_cash", 90, "M", true}},
            {{"bottle_caps", 100, "M", false}},
            {{"chips", 25, "S", false}},
            {{"instant_cash", 120, "M", true}},
            {{"instant_cash", 120, "M", true}, {"chips", 35, "S", true}, {"bottle_caps", 120, "M", true}},
        };
        nlohmann::ordered_json calendar = nlohmann::ordered_json::object();
        for (size_t i = 0; i < days.size(); ++i) {
            // A day is an array even with a single reward, so a reader can loop over it without a
            // special case.
            nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
            for (const Reward& r : days[i]) {
                // Every inner pair begins with a string, which makes the library read the braces
                // as an object and not as an array of arrays. The object is appended as one
                // element.
                rewards.push_back({{"reward_type", r.type},
                                   {"reward_value", r.value},
                                   {"package_size", r.packageSize},
                                   {"ad_boostable", r.adBoostable}});
            }
            // Index 0 becomes "D1" and index 27 "D28". The numbers are not padded, so sorting the
            // keys as text would put "D10" before "D2"; the insertion order is the calendar order.
            // Moving is fine because rewards is created anew for each day.
            calendar["D" + std::to_string(i + 1)] = std::move(rewards);
        }
        return calendar.dump();
    }();
    return text;
}

}  // namespace game
