/*
 * Runs a chain's scene. Farm floors are cloned upwards and pump caves downwards from their
 * templates, and two counters determine both the next position and the scene's vertical bounds. A
 * changed bound is stored and then published to listeners registered by id. SetProductionChain
 * links the scene to the chain's model by gathering its entities for WorldLogic. Input is released
 * through interactable, by a call to TriggerInteractable or by the timed fallback in Start.
 */
#include "world/views/StandardPcControl.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/views/QuencholaFarmBackground.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/transport/StandardTransportHandler.h"
#include "ui/views/widgets/PrefabSource.h"
#include "world/worlds/WorldHandler.h"

namespace game {

void StandardPcControl::Awake() {
    // The starting height is recorded before the sky moves, because AddFarm computes later heights
    // from it. The bounds are set directly here, without telling listeners. With pumpCounter 0 and
    // farmCounter 1 they are -0.5 and skyStartPosY.
    skyStartPosY = sky ? sky->transform().Position().y : 0.0f;
    lowerBoundY = -(pumpHeight * static_cast<float>(pumpCounter)) - 0.5f;
    upperBoundY = skyStartPosY + farmHeight * static_cast<float>(farmCounter - 1);
}

// The weak pointer is passed as an argument, not captured: arguments are copied into the
// coroutine's frame, whereas captures would vanish with the temporary lambda while the delay still
// runs. Being weak, it does not keep a closed scene alive.
void StandardPcControl::Start() {
    // Without an intro animation to signal it, the scene still takes input after a while.
    StartCoroutine([](std::weak_ptr<StandardPcControl> weak) -> engine::Task<void> {
        co_await engine::Delay(INTERACTABLE_FALLBACK_SECONDS);
        if (auto self = weak.lock(); self && !self->IsDestroyed()) self->TriggerInteractable();
    }(WeakSelf<StandardPcControl>()));
}

void StandardPcControl::TriggerInteractable() {
    // Later calls change nothing, so the intro animation and the fallback can both trigger it in
    // either order.
    if (!interactable.Value()) interactable.OnNext(true);
}

engine::rx::Observable<bool> StandardPcControl::IsFullyInitializedAsObservable() {
    // Lets through only the first true and then ends, so a subscriber is told at most once.
    return interactable.AsObservable().Where([](const bool& v) { return v; }).First();
}

WorldControl* StandardPcControl::NewInstance(Skin newSkin) {
    auto* copy = PrefabSource::Clone<StandardPcControl>(*this);
    if (!copy) return nullptr;
    copy->skin = newSkin;
    if (auto* v = copy->farmTransport.get()) v->InitSkin(newSkin);
    if (auto* v = copy->factory.get()) v->InitSkin(newSkin);
    if (auto* v = copy->farmTemplate.get()) v->InitSkin(newSkin);
    // AddPump passes no skin when it clones a cave, unlike AddFarm, so the template itself must
    // carry it.
    if (auto* v = copy->pumpTemplate.get()) v->InitSkin(newSkin);
    if (auto* v = copy->beach.get()) v->InitSkin(newSkin);
    return copy;
}

engine::Task<EntityViewPort<StandardFarmHandler>*> StandardPcControl::AddFarmPort() {
    co_return co_await AddFarm();
}

engine::Task<FarmControl*> StandardPcControl::AddFarm() {
    FarmControl* templ = farmTemplate.get();
    if (!templ) throw std::logic_error("the chain scene has no farm floor template");
    // The old count is the floor's index. With farmCounter at 2, n is 2 and the counter becomes 3;
    // the floor lands two farmHeights above the template, and the sky and upper bound move to
    // skyStartPosY plus two farmHeights.
    const int32_t n = farmCounter++;
    const engine::Vector3 position = templ->transform().Position() + engine::Vector3{0, farmHeight * static_cast<float>(n), 0};
    FarmControl* floor = templ->NewInstance(position, skin);
    if (!floor) throw std::runtime_error("the farm floor could not be cloned");
    if (QuencholaFarmBackground* background = skyBackground.get()) background->SetLayerNumber(farmCounter, skin);
    const float skyY = skyStartPosY + farmHeight * static_cast<float>(farmCounter - 1);
    if (engine::GameObject* skyObject = sky.get()) {
        engine::Vector3 p = skyObject->transform().Position();
        p.y = skyY;
        skyObject->transform().SetPosition(p);
    }
    SetUpperBoundY(skyY);
    if (engine::GameObject* parent = clones.get()) floor->gameObject().SetParent(parent, true);

    // Bounded: a floor that never reports ready must not hold its chain's rendering for ever.
    auto self = WeakSelf<StandardPcControl>();
    // The floor can be destroyed while this waits across frames. The weak reference then turns
    // empty, which ends the loop and makes the result null.
    engine::WeakRef<FarmControl> floorRef = floor;
    for (int32_t frame = 0; floorRef && !floorRef->IsInitialized(); ++frame) {
        if (frame >= FLOOR_INIT_MAX_FRAMES) {
            engine::Log::Warning("StandardPcControl: farm floor " + std::to_string(n) +
                                 " did not report initialised; going on without waiting");
            break;
        }
        co_await engine::NextFrame();
        // Callers must expect null here as well, when the scene itself has gone during the wait.
        if (self.expired()) co_return nullptr;
    }
    co_return floorRef.get();
}

PumpControl* StandardPcControl::AddPump() {
    PumpControl* templ = pumpTemplate.get();
    if (!templ) return nullptr;
    // Caves count downwards. With pumpCounter at 1, the cave lands one pumpHeight below the
    // template, the counter becomes 2 and the lower bound becomes minus two pumpHeights minus 0.5.
    const int32_t n = pumpCounter++;
    const engine::Vector3 position = templ->transform().Position() - engine::Vector3{0, pumpHeight * static_cast<float>(n), 0};
    PumpControl* cave = templ->NewInstance(position);
    if (cave) {
        if (engine::GameObject* parent = clones.get()) cave->gameObject().SetParent(parent, true);
    }
    SetLowerBoundYWithPumps();
    return cave;
}

void StandardPcControl::SetLowerBoundYWithPumps() {
    SetLowerBoundY(-(pumpHeight * static_cast<float>(pumpCounter)) - 0.5f);
}

void StandardPcControl::SetLowerBoundY(float bound) {
    // Stored before publishing, so code that reads the bound while handling the event sees the new
    // value.
    lowerBoundY = bound;
    lowerBoundChanged.OnNext(bound);
}

void StandardPcControl::SetUpperBoundY(float bound) {
    upperBoundY = bound;
    upperBoundChanged.OnNext(bound);
}

uint64_t StandardPcControl::SubscribeOnLowerBoundYChange(LowerBoundEvent listener, bool triggerOnSubscribe) {
    // Lower and upper listeners draw ids from the same counter, so an id belongs to one of the two
    // maps at most. An empty listener still uses up an id but gets no entry.
    const uint64_t id = nextListenerId++;
    if (listener)
        lowerBoundListener.emplace(id, lowerBoundChanged.Subscribe([listener](const float& bound) { listener(bound); }));
    // The event reports changes only; this immediate call gives a new listener the current bound.
    if (triggerOnSubscribe && listener) listener(lowerBoundY);
    return id;
}

void StandardPcControl::UnsubscribeOnLowerBoundYChange(uint64_t listenerId) {
    // The map entry holds the subscription, and an unknown or already removed id is ignored.
    lowerBoundListener.erase(listenerId);
}

uint64_t StandardPcControl::SubscribeOnUpperBoundYChange(UpperBoundEvent listener, bool triggerOnSubscribe) {
    const uint64_t id = nextListenerId++;
    if (listener)
        upperBoundListener.emplace(id, upperBoundChanged.Subscribe([listener](const float& bound) { listener(bound); }));
    if (triggerOnSubscribe && listener) listener(upperBoundY);
    return id;
}

void StandardPcControl::UnsubscribeOnUpperBoundYChange(uint64_t listenerId) {
    upperBoundListener.erase(listenerId);
}

engine::Vector3 StandardPcControl::GetPositionForCamera(ProductiveEntityModel::ProductiveType type, int32_t index) const {
    using T = ProductiveEntityModel::ProductiveType;
    switch (type) {
        case T::StandardFarm:
            return GetPositionForCamera(EntityPosition::UP, index);
        case T::StandardPump:
            return GetPositionForCamera(EntityPosition::DOWN, index);
        case T::StandardFactory:
        case T::StandardTransport:
            return GetPositionForCamera(EntityPosition::MIDDLE, index);
    }
    return {};
}

// Uses the same spacing as AddFarm and AddPump, so index 3 with UP is three farmHeights above the
// template, where floor 3 is placed. MIDDLE ignores the index, and a missing view gives a default
// vector.
engine::Vector3 StandardPcControl::GetPositionForCamera(EntityPosition position, int32_t index) const {
    switch (position) {
        case EntityPosition::UP:
            if (FarmControl* f = farmTemplate.get()) {
                return f->transform().Position() + engine::Vector3{0, farmHeight * static_cast<float>(index), 0};
            }
            return {};
        case EntityPosition::MIDDLE:
            if (FactoryControl* f = factory.get()) return f->transform().Position();
            return {};
        case EntityPosition::DOWN:
            if (PumpControl* p = pumpTemplate.get()) {
                return p->transform().Position() - engine::Vector3{0, pumpHeight * static_cast<float>(index), 0};
            }
            return {};
    }
    return {};
}

void StandardPcControl::SetProductionChain(const PcId& pcId) {
    shownPcId = pcId;
    // Lists from the bottom up: caves deepest first, the factory, the transport, floors lowest first.
    std::vector<ProducingEntityHandler::EntityList> lists(4);
    StandardProductionChain* chain = nullptr;
    if (GameState* state = GameState::InstanceIfExists(); state && state->worldsHandler) {
        try {
            chain = dynamic_cast<StandardProductionChain*>(state->worldsHandler->GetPc(pcId));
        } catch (const std::out_of_range&) {
            chain = nullptr;
        }
    }
    if (chain) {
        // Positions in the list are fixed. A missing handler leaves its own slot empty and does
        // not shift the ones after it.
        if (chain->pumpHandler) lists[0] = chain->pumpHandler->GetAllCavesReversed();
        if (chain->factoryHandler) lists[1] = {&chain->factoryHandler->GetFactory()};
        if (chain->transportHandler) lists[2] = {&chain->transportHandler->GetTransport()};
        if (chain->farmHandler) {
            // These are plain pointers to floors that the chain owns, so the chain must outlive
            // the WorldLogic built from them.
            for (const auto& floor : chain->farmHandler->GetAllFarms()) lists[3].push_back(floor.get());
        }
    }
    // Built even without a chain, from four empty lists, and replaces the logic of the chain shown
    // before.
    worldLogic = std::make_unique<WorldLogic>(*this, ProducingEntityHandler(std::move(lists)));
}

void StandardPcControl::DestroyInstance() {
    // Hidden at once, while the object itself lives on until the delay has passed.
    gameObject().SetActive(false);
    engine::GameObject::Destroy(&gameObject(), DESTROY_DELAY_SECONDS);
}

}  // namespace game
