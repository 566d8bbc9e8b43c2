#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/boosts/BoostItemVisualModel.h"
#include "economy/items/ChipItemControl.h"
#include "economy/items/CurrencyPackModels.h"
#include "economy/items/InstantCashItemControl.h"

namespace game {

// Reads the shop items that remote configuration may replace: "NO_FIAT_PRODUCTS" (chips and instant
// cash for bottle caps) and "BOOSTS" (boost cards of shop and inventory). Holds nothing: each read
// takes the key's current text. A failure ends the read with one log line and keeps the items read
// before it; an entry with a price or amount below 1 is skipped with a log line.
class ShopRemoteConfigHandler {
public:
    static constexpr const char* NO_FIAT_KEY = "NO_FIAT_PRODUCTS";
    static constexpr const char* BOOSTS_CONFIG_KEY = "BOOSTS";
    static constexpr const char* CHIPS_KEY = "chips";
    static constexpr const char* INSTANT_CASH_KEY = "instant_cash";
    static constexpr const char* BOOSTS_KEY = "boost_items";
    static constexpr const char* NAME_KEY = "name";
    static constexpr const char* BOTTLE_CAPS_PRICE_KEY = "bottle_caps_price";
    static constexpr const char* AMOUNT_KEY = "amount";
    static constexpr const char* IDLE_SECONDS_KEY = "idle_seconds";
    static constexpr const char* BOOST_FACTOR_KEY = "boost_factor";
    static constexpr const char* BOOST_SECONDS_KEY = "boost_seconds";
    static constexpr const char* AVAILABLE_IN_SHOP_KEY = "available_in_shop";
    static constexpr const char* AVAILABLE_IN_INVENTORY_KEY = "available_in_inventory";

    // A control with the model it drives.
    template <class Model, class Control>
    struct Item {
        std::unique_ptr<Model> model;
        std::unique_ptr<Control> control;
    };
    using ChipItem = Item<ChipItemModel, ChipItemControl>;
    using InstantCashItem = Item<InstantCashItemModel, InstantCashItemControl>;

    static std::vector<ChipItem> GetRemoteConfigChips();
    static std::vector<InstantCashItem> GetRemoteConfigInstantCash();
    static std::vector<std::unique_ptr<BoostItemVisualModel>> GetRemoteConfigBoostsForShop();
    static std::vector<std::unique_ptr<BoostItemVisualModel>> GetRemoteConfigBoostsForInventory();
    static std::vector<std::unique_ptr<BoostItemVisualModel>> getRemoteConfigBoosts(const std::string& flagKey);
    static std::unique_ptr<BoostItemVisualModel> createBoostItemCard(float boostFactor, int64_t boostSeconds,
                                                                     const std::string& title, int64_t bottleCapsPrice,
                                                                     BoostItem::BoostItemType type);
};

}  // namespace game
