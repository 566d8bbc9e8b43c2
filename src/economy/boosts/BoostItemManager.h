#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/state/Singleton.h"
#include "core/values/ObservableType.h"
#include "economy/boosts/BoostItemVisualModel.h"

namespace game {

// The boost catalogue: the boost cards of the shop and of the inventory (built in, replaced once by
// the remote lists at the first new remote configuration, the ad card last), and where an acquired
// boost goes: into the inventory, or at once onto the chain on screen.
class BoostItemManager : public Singleton<BoostItemManager> {
public:
    using Cards = std::vector<std::unique_ptr<BoostItemVisualModel>>;

    void onInitialized() override;
    void Start() override { isLoaded = true; }

    static std::unique_ptr<BoostItemVisualModel> createBoostItemCard(
        float boostFactor, int64_t boostSeconds, const std::string& titleText, int64_t bottleCapsPrice,
        BoostItem::BoostItemType type = BoostItem::BoostItemType::InventoryItem);
    static std::unique_ptr<BoostItemVisualModel> createAdBoostItemCard(
        float boostFactor, int64_t boostSeconds, const std::string& titleText,
        BoostItem::BoostItemType type = BoostItem::BoostItemType::IncomeBoost);

    const Cards& GetBoostsForShop() const { return buyableBoostCards; }
    const Cards& GetBoostsForInventory() const { return inventoryBoostCards; }
    const Bool& GetIsRemotelyInitialized() const { return remotelyInitialized; }
    bool IsLoaded() const { return isLoaded; }

    // Inventory boosts go into the inventory unless used directly; income and instant boosts, and
    // every direct use, start on the chain on screen.
    static void StoreBoughtItem(const BoostItemTinyModel& boostItemTinyModel, bool useDirectly = false);
    static void StoreBoughtItem(const BoostItemVisualModel& visualModel, bool useDirectly = false) {
        StoreBoughtItem(visualModel.tinyModel, useDirectly);
    }

private:
    void buildBuiltInCatalogue();
    void takeRemoteLists();

    Cards buyableBoostCards;
    Cards inventoryBoostCards;
    std::unique_ptr<BoostItemVisualModel> adBoostReference;
    // Cards the remote lists replaced: controls may still refer to them for the rest of the run.
    std::vector<Cards> replacedCards;
    bool isLoaded = false;
    Bool remotelyInitialized{false};
    engine::rx::Subscription remoteSubscription;
};

}  // namespace game
