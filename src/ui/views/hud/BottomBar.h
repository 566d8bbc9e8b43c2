#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/values/ObservableType.h"
#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/widgets/GenericButton.h"
#include "core/values/PcIdCore.h"

namespace game {

class IconTextButton;

// The bottom bar's five buttons.
class BottomBar : public engine::Component {
public:
    engine::WeakRef<SimpleButton> statisticsButton;
    engine::WeakRef<IconTextButton> boostButton;
    engine::WeakRef<SimpleButton> shopButton;
    engine::WeakRef<SimpleButton> inventoryButton;
    engine::WeakRef<SimpleButton> worldButton;

    // Built with every button hidden until its flag reveals it.
    static BottomBar* Build(engine::GameObject& parent, const char* name = "BottomBar");
};

// Shows each bottom-bar button while the flag that reveals it holds and its feature toggle allows it,
// and wires its click, rebound at every chain change: the chain onboarding's withStatisticsButton and
// withBoostButton, the game-wide withShopButton (with ENABLE_SHOP), withInventoryButton (with
// ENABLE_INVENTORY) and withWorldButton (with ENABLE_WORLD_BUTTON's value at that moment). An entry
// set in `flags` takes the place of its flag; a button without any flag stays hidden. The clicks
// reach their dialogs through HudDialogs. The boost button's icon and whether it can be pressed follow
// the permanent entitlements and, without them, rewarded-ad availability.
class BottomBarLogic {
public:
    enum Slot : int32_t { STATISTICS = 0, BOOST = 1, SHOP = 2, INVENTORY = 3, WORLD = 4, SLOT_COUNT = 5 };

    std::array<const Bool*, SLOT_COUNT> flags{};

    void SetBottomBar(BottomBar* bar) { bottomBar = bar; }
    void SetProductionChain(const PcId& pcId);
    SimpleButton* GetButton(Slot slot) const;
    SimpleButton* GetStatisticsButton() const { return GetButton(STATISTICS); }
    IconTextButton* GetBoostButton() const;
    SimpleButton* GetShopButton() const { return GetButton(SHOP); }
    SimpleButton* GetInventoryButton() const { return GetButton(INVENTORY); }
    SimpleButton* GetWorldButton() const { return GetButton(WORLD); }

    // Opens the statistics of the chain on screen.
    void OnStatisticsButton();
    // Asks the chain on screen to open its income-boost dialog.
    void OnBoostButton();
    // Opens the shop on its Home section.
    void OnShopButton();
    void OnInventoryButton();
    // Opens the world map.
    void OnWorldButton();
    // Whether the boost button can be pressed.
    void SetBoostButton(bool enabled);

private:
    const Bool* flagOf(Slot slot, const PcId& pcId) const;
    // Whether the slot's feature toggle allows its button now.
    static bool toggleAllows(Slot slot);
    void onClick(Slot slot);
    // The boost button's entitlement state: VIP, else the permanent income boost, else ads.
    void evaluatePermanentBoost();

    engine::WeakRef<BottomBar> bottomBar;
    std::optional<PcId> pcId;
    engine::rx::Subject<bool> onPcChange;
    // Ends the ad-availability subscription of the previous evaluation.
    engine::rx::Subject<bool> onPermanentBoostChangeSubject;
    engine::rx::Subscriptions chainSubscriptions;
};

}  // namespace game
