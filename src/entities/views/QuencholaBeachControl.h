#pragma once

#include <string>

#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "world/views/ChainPartViews.h"

namespace game {

class BeachSellerModalControl;
class BeachUpgradeModalControl;
class GenericText;
class PrincipalSkinner;
class QuencholaSellerPersonControl;
class SimpleButton;

// The drink world's beach view: the decorations the chain's onboarding reveals, the slot machine
// with its button, the seller figure, the chip counter and the skinners of the beach people and the
// seller's table. It holds no game state.
class QuencholaBeachControl : public BeachControl {
public:
    // Fills the view's object with its children; called once by the scene's builder.
    static QuencholaBeachControl* Build(engine::GameObject& root);

    engine::WeakRef<engine::GameObject> streetLamps;
    engine::WeakRef<engine::GameObject> sunshades;
    engine::WeakRef<engine::GameObject> ball;
    engine::WeakRef<engine::GameObject> beachSign;
    engine::WeakRef<engine::GameObject> beachPeople;
    engine::WeakRef<engine::GameObject> slotMachine;
    engine::WeakRef<SimpleButton> slotmachineButton;
    engine::WeakRef<QuencholaSellerPersonControl> quencholaSellerPersonControl;
    engine::WeakRef<GenericText> chipCounter;
    engine::WeakRef<BeachSellerModalControl> beachSellerModalControl;
    engine::WeakRef<BeachUpgradeModalControl> beachUpgradeModalControl;
    engine::WeakRef<PrincipalSkinner> beachBoySkinner, beachGirlSkinner, beachTableSkinner;

    void InitSkin(WorldControlTypes::Skin newSkin) override;
    void Initialize(const PcId& pcId) override;
    SellerPersonControl* GetSellerPersonControl() const override;
    GenericButton* GetSlotmachineButton() const override;
    BeachSellerModalControl* GetBeachSellerModalControl() const override;
    BeachUpgradeModalControl* GetBeachUpgradeModalControl() const override;
    void SetBeachPeopleActive(bool active) override { SetActive(beachPeople, active); }
    void SetChipCounter(int64_t chips) override;

    void SetStreetLampsActive(bool active) { SetActive(streetLamps, active); }
    void SetSunshadesActive(bool active) { SetActive(sunshades, active); }
    void SetBallActive(bool active) { SetActive(ball, active); }
    void SetBeachSignActive(bool active) { SetActive(beachSign, active); }
    // Shown only while the slot-machine switch is on as well.
    void SetSlotMachineActive(bool active);

    // The count as the counter shows it: at least three digits.
    static std::string ChipCounterText(int64_t chips);

private:
    static void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
        if (engine::GameObject* o = object.get()) o->SetActive(active);
    }

    engine::rx::Subscription slotmachineSwitch;
};

}  // namespace game
