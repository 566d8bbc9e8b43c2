#pragma once

#include "core/state/GameEntity.h"
#include "engine/Task.h"

namespace game {

// The shop.
// Still lacks: its built-in instant-cash and chip items, the product-offer manager, the shop dialog
// with its section handlers, OpenShop and OpenShopInstantly.
class ShopManager : public GameEntity {
public:
    enum class ShopSection : int32_t { Home = 0, BottleCaps = 1, InstantCash = 2, BoostItems = 3, Chips = 4, Inventory = 5 };

    ShopManager();

    // Complete when returned.
    engine::Task<void> OnLoaded();
};

}  // namespace game
