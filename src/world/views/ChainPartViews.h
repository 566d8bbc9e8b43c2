#pragma once

#include <cstdint>

#include <string>

#include "chain/views/BuildControl.h"
#include "core/values/GigaNumber.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "world/scene/WorldControlTypes.h"
#include "core/values/PcIdCore.h"

namespace game {

// A view that takes a chain theme's skin.
class Skinnable : public engine::Component {
public:
    virtual void InitSkin(WorldControlTypes::Skin newSkin) { skin = newSkin; }
    virtual WorldControlTypes::Skin GetSkin() const { return skin; }

protected:
    WorldControlTypes::Skin skin = WorldControlTypes::Skin::QuencholaGlimberry;
};

class GenericButton;
class ProgressbarControl;
class StandardPCOnboarding;
class SupervisorPersonControl;
class TreeControl;

// One farm floor of the chain scene: what the floor handler pushes into it and the build panel and
// buttons it reads. Pushes are ignored unless the view shows them.
class FarmControl : public Skinnable {
public:
    // A clone at that position with that skin.
    virtual FarmControl* NewInstance(const engine::Vector3& position, WorldControlTypes::Skin skin) = 0;
    virtual bool IsInitialized() const = 0;

    // The floor's look for its build state.
    virtual void SetFloorMode(BuildControl::BuildMode /*mode*/) {}
    virtual void SetLevelCounter(int32_t /*level*/) {}
    virtual void SetNotificationCounter(int32_t /*count*/) {}
    virtual void SetLayerNumber(int32_t /*number*/) {}
    virtual void SetFruitStockText(const GigaNumber& /*stock*/) {}
    virtual void DoCollectFruitAnimation(float /*seconds*/) {}
    virtual void DoRefillFruitBoxAnimation(float /*seconds*/) {}
    virtual void SetFarmerCount(int32_t /*count*/) {}
    virtual void DoFarmerHarvestAnimation(float /*harvestSeconds*/, float /*walkSeconds*/, int32_t /*trees*/) {}
    virtual void StopFarmerHarvestAnimation() {}
    // Null on a view without them.
    virtual BuildControl* GetBuildControl() const { return nullptr; }
    virtual GenericButton* GetWorkerButton() const { return nullptr; }
    virtual GenericButton* GetStatusButton() const { return nullptr; }
    virtual SupervisorPersonControl* GetSupervisorPerson() const { return nullptr; }
    // The tree view of slot 0 to 2 and the farmers' object; null on a view without them.
    virtual TreeControl* GetTreeControl(int32_t /*slot*/) const { return nullptr; }
    virtual engine::GameObject* GetWorkerObject() const { return nullptr; }
};

// One pump cave of the chain scene: what the cave handler pushes into it and the build panel,
// buttons and supervisor figure it reads. Pushes are ignored unless the view shows them.
class PumpControl : public Skinnable {
public:
    // The cave's look for its build state.
    virtual void SetCaveMode(BuildControl::BuildMode /*mode*/) {}
    virtual void SetLevelCounter(int32_t /*level*/) {}
    virtual void SetNotificationCounter(int32_t /*count*/) {}
    // Null on a view without them.
    virtual BuildControl* GetBuildControl() const { return nullptr; }
    virtual SupervisorPersonControl* GetSupervisorPerson() const { return nullptr; }
    // A clone at that position; it keeps the skin the cave template was given.
    virtual PumpControl* NewInstance(const engine::Vector3& position) = 0;
    // The button that starts a manual pump cycle, and the one that opens the cave's upgrade dialog.
    virtual GenericButton* GetWorkerButton() const { return nullptr; }
    virtual GenericButton* GetStatusButton() const { return nullptr; }
};

// The factory of the chain scene: what the factory entity pushes into it and the buttons it reads.
// The plain scene view ignores every push; the themed view shows them.
class FactoryControl : public Skinnable {
public:
    virtual void Hide() { gameObject().SetActive(false); }
    virtual void Show() { gameObject().SetActive(true); }
    // Shows what the chain's onboarding has revealed so far.
    virtual void Initialize(const StandardPCOnboarding& /*onboarding*/) {}
    virtual void SetLevelCounter(int32_t /*level*/) {}
    virtual void SetNotificationCounter(int32_t /*count*/) {}
    virtual void SetFruitStorageText(const GigaNumber& /*amount*/) {}
    virtual void SetWaterStorageText(const GigaNumber& /*amount*/) {}
    virtual void SetQuencholaStorageText(const GigaNumber& /*amount*/) {}
    // Null on a view without buttons.
    virtual GenericButton* GetStatusButton() const { return nullptr; }
    virtual GenericButton* GetOperationButton() const { return nullptr; }
    virtual void DoMixingAnimation(float /*seconds*/) {}
    virtual void DoFillingAnimation(float /*seconds*/) {}
    virtual void DoTruckAnimation(float /*seconds*/) {}
    virtual void DoCollectingAnimation(const std::string& /*text*/) {}
    virtual void DoPumpAnimation() {}
    // Null on a view without them.
    virtual SupervisorPersonControl* GetSupervisorPerson() const { return nullptr; }
    virtual ProgressbarControl* GetProgressBar() const { return nullptr; }
};

// The elevator of the chain scene: what the transport pushes into it and the buttons it reads.
// The plain scene view ignores every push.
class FarmTransportControl : public Skinnable {
public:
    virtual void Hide() { gameObject().SetActive(false); }
    virtual void Show() { gameObject().SetActive(true); }
    virtual void SetFarmNumber(int32_t /*number*/) {}
    virtual void DoMoveUpAnimation(float /*seconds*/) {}
    virtual void DoMoveDownAnimation(float /*seconds*/) {}
    virtual void SetLevelCounter(int32_t /*level*/) {}
    virtual void SetNotificationCounter(int32_t /*count*/) {}
    virtual void SetLoadText(const GigaNumber& /*load*/) {}
    // Null on a view without them.
    virtual GenericButton* GetStatusButton() const { return nullptr; }
    virtual GenericButton* GetWorkerButton() const { return nullptr; }
    virtual SupervisorPersonControl* GetSupervisorPerson() const { return nullptr; }
};

class BeachSellerModalControl;
class BeachUpgradeModalControl;
class SellerPersonControl;

// The beach of the chain scene: the seller figure, the slot-machine button, the chip counter and the
// decorations the chain's onboarding reveals. The plain scene view has none of them.
class BeachControl : public Skinnable {
public:
    virtual void Hide() { gameObject().SetActive(false); }
    virtual void Show() { gameObject().SetActive(true); }
    // Applies the chain's beach reveal flags.
    virtual void Initialize(const PcId& /*pcId*/) {}
    // Null on a view without them.
    virtual SellerPersonControl* GetSellerPersonControl() const { return nullptr; }
    // The dialog templates; the beach and the seller make their own copies.
    virtual BeachSellerModalControl* GetBeachSellerModalControl() const { return nullptr; }
    virtual BeachUpgradeModalControl* GetBeachUpgradeModalControl() const { return nullptr; }
    virtual GenericButton* GetSlotmachineButton() const { return nullptr; }
    virtual void SetBeachPeopleActive(bool /*active*/) {}
    virtual void SetChipCounter(int64_t /*chips*/) {}
};

}  // namespace game
