#pragma once

#include <array>
#include <cstdint>

#include "core/values/ObservableType.h"
#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "ui/widgets/GenericButton.h"
#include "world/worlds/PcIdCore.h"

namespace game {

// The bottom bar's five buttons.
class BottomBar : public engine::Component {
public:
    engine::WeakRef<SimpleButton> statisticsButton;
    engine::WeakRef<SimpleButton> boostButton;
    engine::WeakRef<SimpleButton> shopButton;
    engine::WeakRef<SimpleButton> inventoryButton;
    engine::WeakRef<SimpleButton> worldButton;

    // Built with every button hidden until its flag reveals it.
    static BottomBar* Build(engine::GameObject& parent, const char* name = "BottomBar");
};

// Shows each bottom-bar button while the flag that reveals it holds, rebound at every chain change:
// the chain onboarding's withStatisticsButton and withBoostButton, the game-wide withShopButton,
// withInventoryButton and withWorldButton. An entry set in `flags` takes the place of its flag; a
// button without any flag stays hidden.
// Still lacks: the feature toggles ENABLE_SHOP, ENABLE_INVENTORY and ENABLE_WORLD_BUTTON, the clicks
// (statistics dialog, income-boost dialog, shop, inventory, world map) and the boost button's
// entitlement state, icon, text and highlight.
class BottomBarLogic {
public:
    enum Slot : int32_t { STATISTICS = 0, BOOST = 1, SHOP = 2, INVENTORY = 3, WORLD = 4, SLOT_COUNT = 5 };

    std::array<const Bool*, SLOT_COUNT> flags{};

    void SetBottomBar(BottomBar* bar) { bottomBar = bar; }
    void SetProductionChain(const PcId& pcId);
    SimpleButton* GetButton(Slot slot) const;
    SimpleButton* GetShopButton() const { return GetButton(SHOP); }
    SimpleButton* GetBoostButton() const { return GetButton(BOOST); }

private:
    const Bool* flagOf(Slot slot, const PcId& pcId) const;

    engine::WeakRef<BottomBar> bottomBar;
    engine::rx::Subject<bool> onPcChange;
    engine::rx::Subscriptions chainSubscriptions;
};

}  // namespace game
