#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "chain/ProductiveEntityModel.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "entities/EntityViewPort.h"
#include "world/scene/WorldControlTypes.h"
#include "world/scene/WorldLogic.h"
#include "core/values/PcIdCore.h"

namespace game {

class BeachControl;
class BeachManager;
class FactoryControl;
class FarmControl;
class FarmTransportControl;
class OnboardingPersonControl;
class PumpControl;
class StandardFactoryEntity;
class StandardFarmHandler;
class StandardPumpHandler;
class StandardTransportEntity;

// The contract of a chain scene: the views of the chain's parts, the camera bounds and the camera
// targets. One scene template serves every chain; the chain theme picks the skin.
class WorldControl : public engine::Component, public WorldControlTypes {
public:
    using LowerBoundEvent = std::function<void(float)>;
    using UpperBoundEvent = std::function<void(float)>;

    Skin skin = Skin::QuencholaGlimberry;

    virtual engine::Task<FarmControl*> AddFarm() {
        return engine::Task<FarmControl*>::FromException(
            std::make_exception_ptr(std::logic_error("WorldControl.AddFarm is not implemented")));
    }
    virtual WorldControl* NewInstance(Skin newSkin) = 0;
    virtual engine::rx::Observable<bool> IsFullyInitializedAsObservable() = 0;
    virtual PumpControl* AddPump() = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetKey() const = 0;
    virtual FarmTransportControl* GetFarmTransportControl() const = 0;
    virtual FactoryControl* GetFactoryControl() const = 0;
    virtual BeachControl* GetBeachControl() const = 0;
    // The same part views as the entities bind to them; null where the scene has none.
    virtual engine::Task<EntityViewPort<StandardFarmHandler>*> AddFarmPort();
    virtual EntityViewPort<StandardPumpHandler>* AddPumpPort() { return nullptr; }
    virtual EntityViewPort<StandardTransportEntity>* GetFarmTransportPort() const { return nullptr; }
    virtual EntityViewPort<StandardFactoryEntity>* GetFactoryPort() const { return nullptr; }
    virtual EntityViewPort<BeachManager>* GetBeachPort() const { return nullptr; }
    // The onboarding character; null for a scene without one.
    virtual OnboardingPersonControl* GetOnboardingPersonControl() const { return nullptr; }
    virtual float GetUpperBoundY() const = 0;
    virtual float GetLowerBoundY() const = 0;
    virtual void SetLowerBoundY(float bound) = 0;
    virtual void SetUpperBoundY(float bound) = 0;
    // The returned id unsubscribes.
    virtual uint64_t SubscribeOnLowerBoundYChange(LowerBoundEvent listener, bool triggerOnSubscribe) = 0;
    virtual void UnsubscribeOnLowerBoundYChange(uint64_t listenerId) = 0;
    virtual uint64_t SubscribeOnUpperBoundYChange(UpperBoundEvent listener, bool triggerOnSubscribe) = 0;
    virtual void UnsubscribeOnUpperBoundYChange(uint64_t listenerId) = 0;
    virtual engine::Vector3 GetPositionForCamera(ProductiveEntityModel::ProductiveType type, int32_t index) const = 0;
    virtual engine::Vector3 GetPositionForCamera(EntityPosition position, int32_t index) const = 0;
    // The lower bound at the deepest cave; a scene without caves has none to move.
    virtual void SetLowerBoundYWithPumps() {}
    // Deactivates the scene at once and destroys it a little later.
    virtual void DestroyInstance() {
        gameObject().SetActive(false);
        engine::GameObject::Destroy(&gameObject());
    }
    // Builds the scene's navigation for the chain.
    virtual void SetProductionChain(const PcId& pcId) = 0;
    // Scrolls the camera to an entity slot, with the scroll bar driving the camera for 2 seconds.
    virtual void ScrollToEntity(EntityPosition position, int32_t index, const PcId& pcId);
    // The upgrade dialog's left (UP) and right (DOWN) buttons; returns the entity now shown.
    ProductiveEntityControl* ScrollEntitiesUpDown(Direction direction, ProductiveEntityControl* current);
    void UpdateEntityList(ProductiveEntityModel::ProductiveType type, const ProducingEntityHandler::EntityList& list);

    // Built by SetProductionChain; null before.
    std::unique_ptr<WorldLogic> worldLogic;
};

}  // namespace game
