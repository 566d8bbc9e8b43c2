#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "world/scene/WorldControl.h"
#include "world/views/ChainPartViews.h"

namespace game {

class QuencholaFarmBackground;

// The chain scene: a vertical slice with the sky on top, farm floors stacked upwards, the factory in
// the middle and pump caves stacked downwards. Floors and caves are cloned from templates inside the
// scene as the chain's containers ask for them; the camera bounds follow their counts.
class StandardPcControl : public WorldControl {
public:
    // How long AddFarm waits for a new floor to report that it is initialised.
    static constexpr int32_t FLOOR_INIT_MAX_FRAMES = 600;
    // The input gate opens at the latest after this long without an intro animation's signal.
    static constexpr double INTERACTABLE_FALLBACK_SECONDS = 3.0;
    // A left scene stays inactive this long before it is destroyed.
    static constexpr double DESTROY_DELAY_SECONDS = 3.0;

    engine::WeakRef<engine::GameObject> sky;
    // Takes the colour of the top floor.
    engine::WeakRef<QuencholaFarmBackground> skyBackground;
    engine::WeakRef<FarmControl> farmTemplate;
    engine::WeakRef<FactoryControl> factory;
    engine::WeakRef<BeachControl> beach;
    engine::WeakRef<PumpControl> pumpTemplate;
    engine::WeakRef<engine::GameObject> clones;
    engine::WeakRef<FarmTransportControl> farmTransport;
    engine::WeakRef<OnboardingPersonControl> onboardingPerson;
    float farmHeight = 2.3f;
    float pumpHeight = 2.0f;
    int32_t farmCounter = 0;
    int32_t pumpCounter = 0;
    float skyStartPosY = 0;
    float upperBoundY = 0;
    float lowerBoundY = 0;

    engine::Task<FarmControl*> AddFarm() override;
    WorldControl* NewInstance(Skin newSkin) override;
    engine::rx::Observable<bool> IsFullyInitializedAsObservable() override;
    PumpControl* AddPump() override;
    std::string GetName() const override { return "Quenchola World"; }
    std::string GetKey() const override { return "quenchola"; }
    FarmTransportControl* GetFarmTransportControl() const override { return farmTransport.get(); }
    FactoryControl* GetFactoryControl() const override { return factory.get(); }
    BeachControl* GetBeachControl() const override { return beach.get(); }
    engine::Task<EntityViewPort<StandardFarmHandler>*> AddFarmPort() override;
    EntityViewPort<StandardPumpHandler>* AddPumpPort() override { return AddPump(); }
    EntityViewPort<StandardTransportEntity>* GetFarmTransportPort() const override { return GetFarmTransportControl(); }
    EntityViewPort<StandardFactoryEntity>* GetFactoryPort() const override { return GetFactoryControl(); }
    EntityViewPort<BeachManager>* GetBeachPort() const override { return GetBeachControl(); }
    OnboardingPersonControl* GetOnboardingPersonControl() const override { return onboardingPerson.get(); }
    float GetUpperBoundY() const override { return upperBoundY; }
    float GetLowerBoundY() const override { return lowerBoundY; }
    void SetLowerBoundY(float bound) override;
    void SetUpperBoundY(float bound) override;
    uint64_t SubscribeOnLowerBoundYChange(LowerBoundEvent listener, bool triggerOnSubscribe) override;
    void UnsubscribeOnLowerBoundYChange(uint64_t listenerId) override;
    uint64_t SubscribeOnUpperBoundYChange(UpperBoundEvent listener, bool triggerOnSubscribe) override;
    void UnsubscribeOnUpperBoundYChange(uint64_t listenerId) override;
    engine::Vector3 GetPositionForCamera(ProductiveEntityModel::ProductiveType type, int32_t index) const override;
    engine::Vector3 GetPositionForCamera(EntityPosition position, int32_t index) const override;
    void SetProductionChain(const PcId& pcId) override;

    void DestroyInstance() override;
    void SetLowerBoundYWithPumps() override;

    // The chain the navigation was built for, once the chain is shown.
    const PcId* GetShownPcId() const { return shownPcId ? &*shownPcId : nullptr; }
    // The scene's intro is over: it takes input from now on.
    void TriggerInteractable();

protected:
    void Awake() override;
    void Start() override;

private:
    // The bounds' listeners, kept by the id each was given.
    engine::rx::Subject<float> lowerBoundChanged;
    engine::rx::Subject<float> upperBoundChanged;
    std::map<uint64_t, engine::rx::Subscription> lowerBoundListener;
    std::map<uint64_t, engine::rx::Subscription> upperBoundListener;
    uint64_t nextListenerId = 1;
    engine::rx::BehaviorSubject<bool> interactable{false};
    std::optional<PcId> shownPcId;
};

}  // namespace game
