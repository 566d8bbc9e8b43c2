/*
 * Supplies the boost cards of the shop and the inventory and sends an acquired boost to its place.
 * The catalogue first comes from the constants below; the first available remote configuration
 * then swaps both lists, and the replaced cards move to a holding list instead of being destroyed.
 * Routing a boost is independent of the catalogue: it reads the record, the direct-use flag and
 * the current environment, which provides the inventory and the ledger of the chain on screen.
 */
#include "economy/boosts/BoostItemManager.h"

#include "economy/boosts/BoostEnvironment.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/boosts/InventoryRepository.h"
#include "economy/shop/ShopRemoteConfigHandler.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FRCHandler.h"

namespace game {
namespace {

using Kind = BoostItem::BoostItemType;

constexpr float AD_FACTOR = 2.0f;
constexpr int64_t AD_SECONDS = 7200;
constexpr const char* AD_TITLE = "Adboost";

struct BuiltIn {
    float factor;
    int64_t seconds;
    int64_t caps;
    const char* title;
};
constexpr BuiltIn BUILT_IN[] = {
    {3, 1800, 250, "Boost for 30 min"},  {5, 3600, 800, "Boost for 1 h"},      {10, 1800, 1000, "Boost for 30 min"},
    {50, 900, 1500, "Boost for 15 min"}, {100, 600, 2000, "Boost for 10 min"},
};

}  // namespace

void BoostItemManager::onInitialized() {
    // Has to precede the subscription: a configuration that is already available may be taken
    // during it, and building afterwards would clear the remote cards again.
    buildBuiltInCatalogue();
    isLoaded = true;
    // The first publication only, also when it came before the catalogue was built.
    remoteSubscription = FRCHandler::Instance()
                             ->newConfigAvailable.ChangeAsObservable(true)
                             .Where([](const bool& available) { return available; })
                             .Take(1)
                             .Subscribe([this](const bool&) { takeRemoteLists(); });
}

void BoostItemManager::buildBuiltInCatalogue() {
    buyableBoostCards.clear();
    inventoryBoostCards.clear();
    inventoryBoostCards.push_back(createAdBoostItemCard(AD_FACTOR, AD_SECONDS, AD_TITLE));
    // Each row yields two separate cards, since each list owns its cards through unique_ptr. The
    // first row becomes a x3 boost of 1800 seconds, 30 minutes, for 250 caps in both lists.
    for (const BuiltIn& row : BUILT_IN) {
        buyableBoostCards.push_back(createBoostItemCard(row.factor, row.seconds, row.title, row.caps));
        inventoryBoostCards.push_back(createBoostItemCard(row.factor, row.seconds, row.title, row.caps));
    }
    adBoostReference = createAdBoostItemCard(AD_FACTOR, AD_SECONDS, AD_TITLE);
}

void BoostItemManager::takeRemoteLists() {
    Cards shop = ShopRemoteConfigHandler::GetRemoteConfigBoostsForShop();
    Cards inventory = ShopRemoteConfigHandler::GetRemoteConfigBoostsForInventory();
    inventory.push_back(createAdBoostItemCard(AD_FACTOR, AD_SECONDS, AD_TITLE));
    // Moving a vector hands over its buffer, so the card objects keep their addresses. Both old
    // lists must be moved out before the assignments below, which would otherwise destroy their
    // cards.
    replacedCards.push_back(std::move(buyableBoostCards));
    replacedCards.push_back(std::move(inventoryBoostCards));
    buyableBoostCards = std::move(shop);
    inventoryBoostCards = std::move(inventory);
    // Set last, so that whoever reacts to the flag finds the new lists in place.
    remotelyInitialized.SetValue(true);
}

std::unique_ptr<BoostItemVisualModel> BoostItemManager::createBoostItemCard(float boostFactor, int64_t boostSeconds,
                                                                            const std::string& titleText,
                                                                            int64_t bottleCapsPrice,
                                                                            BoostItem::BoostItemType type) {
    return std::make_unique<BoostItemVisualModel>(BoostItemTinyModel(boostFactor, boostSeconds, type, 1),
                                                  Price(Price::CurrencyType::BottleCaps, bottleCapsPrice), titleText);
}

// With the default kind, IncomeBoost, StoreBoughtItem puts an ad boost on the chain at once, while
// the InventoryItem default of createBoostItemCard leads to the inventory.
std::unique_ptr<BoostItemVisualModel> BoostItemManager::createAdBoostItemCard(float boostFactor, int64_t boostSeconds,
                                                                              const std::string& titleText,
                                                                              BoostItem::BoostItemType type) {
    return std::make_unique<BoostItemVisualModel>(BoostItemTinyModel(boostFactor, boostSeconds, type, 1),
                                                  Price(Price::CurrencyType::Ad, int64_t{1}), titleText);
}

namespace {
void KeepInInventory(const BoostItemTinyModel& record) {
    InventoryRepository* inventory = BoostEnvironments::Current().Inventory();
    if (!inventory) {
        engine::Log::Error("[BoostItemManager] No inventory to store the bought boost " + record.ToString());
        return;
    }
    inventory->AddItem(StorableItemModel(StorableItemModel::StorableItemType::BoostItem,
                                         std::make_shared<BoostItemTinyModel>(record)));
}
}  // namespace

void BoostItemManager::StoreBoughtItem(const BoostItemTinyModel& record, bool useDirectly) {
    // An InventoryItem record ends here when useDirectly is false and goes on to the ledger when
    // it is true; a FreeItem record takes the same two ways.
    if (!useDirectly && record.boostItemType != Kind::InstantItem && record.boostItemType != Kind::IncomeBoost) {
        KeepInInventory(record);
        return;
    }
    if (!useDirectly) engine::Log::Info("activate Instant Boost Item");
    BoostItemGroup* ledger = BoostEnvironments::Current().CurrentLedger();
    if (!ledger) {
        // A paid boost is never dropped: it waits in the inventory for a chain.
        engine::Log::Warning("[BoostItemManager] No chain on screen: the boost " + record.ToString() +
                             " is kept in the inventory");
        KeepInInventory(record);
        return;
    }
    // The ledger receives its own BoostItem built from the record. Two ad boosts in a row lengthen
    // one x2 entry, as equal boosts merge there, and do not add up to x4.
    ledger->AddBoostItem(std::make_unique<BoostItem>(record));
}

}  // namespace game
