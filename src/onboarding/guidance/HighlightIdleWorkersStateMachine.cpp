/*
 * Leads the hand over a chain's workers in a fixed order, farm, transport, factory, pump, and then
 * returns to IDLE. For the state just entered, ShowPlace asks FindPlace what stands there and
 * either skips on quickly or shows the hand and waits for the hint to end or the work to begin. It
 * then schedules the following state with TriggerStep, so one place is dealt with at a time.
 * Entities and buttons are looked up anew for each place; nothing found for one state is kept for
 * the next.
 */
#include "chain/BuildTypes.h"
#include "onboarding/guidance/HighlightIdleWorkersStateMachine.h"

#include <utility>

#include "chain/StandardProductionChain.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/views/FocusOverlay.h"
#include "onboarding/views/FocusPointer.h"
#include "onboarding/guidance/GuidedStep.h"
#include "onboarding/guidance/OneShotSignal.h"
#include "ui/views/widgets/GenericButton.h"
#include "world/views/ChainPartViews.h"

namespace game {

namespace {

// Turns a missing button into a null target, which ShowPlace treats as a place to skip.
engine::GameObject* ObjectOf(GenericButton* button) {
    return button ? &button->gameObject() : nullptr;
}

}  // namespace

HighlightIdleWorkersStateMachine::HighlightIdleWorkersStateMachine(PcId pcId, bool isLooping)
    : StateMachine(isLooping), pcId(std::move(pcId)) {}

// Whatever is missing on the way leaves the Place at its defaults, so the caller needs no separate
// error path. The entity is set before idle is computed, so an idle place has a non-null entity;
// ShowPlace dereferences it on that ground.
HighlightIdleWorkersStateMachine::Place HighlightIdleWorkersStateMachine::FindPlace(int32_t state) const {
    Place place;
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    if (!chain) return place;
    // Applied to the farm floor and the cave but not to the transport or the factory. BuildupBasic
    // alone passes; an entity in another build mode counts as not idle.
    auto builtUp = [](const ProductiveEntityControl& e) { return e.GetBuildMode() == BuildTypes::BuildMode::BuildupBasic; };
    switch (state) {
        case SHOW_FARM_POINTER: {
            StandardFarmHandler* floor = chain->farmHandler ? chain->farmHandler->GetFarm(0) : nullptr;
            if (!floor) break;
            place.entity = floor;
            place.idle = floor->IsWorkAvailable() && builtUp(*floor) && floor->workerIsIdle;
            if (FarmControl* view = floor->GetFarmControl()) place.target = ObjectOf(view->GetWorkerButton());
            break;
        }
        case SHOW_TRANSPORT_POINTER: {
            if (!chain->transportHandler) break;
            StandardTransportEntity& transport = chain->transportHandler->GetTransport();
            place.entity = &transport;
            place.idle = transport.IsWorkAvailable() && transport.workerIsIdle;
            if (FarmTransportControl* view = transport.GetFarmTransport()) place.target = ObjectOf(view->GetWorkerButton());
            break;
        }
        case SHOW_FACTORY_POINTER: {
            if (!chain->factoryHandler) break;
            StandardFactoryEntity& factory = chain->factoryHandler->GetFactory();
            place.entity = &factory;
            place.idle = factory.IsWorkAvailable() && factory.workerIsIdle;
            // The factory is started by its operation button; the other three places use a worker
            // button.
            if (FactoryControl* view = factory.GetFactoryControl()) place.target = ObjectOf(view->GetOperationButton());
            break;
        }
        case SHOW_PUMP_POINTER: {
            StandardPumpHandler* cave = chain->pumpHandler ? chain->pumpHandler->GetCave(0) : nullptr;
            if (!cave) break;
            place.entity = cave;
            place.idle = cave->IsWorkAvailable() && cave->workerIsIdle && builtUp(*cave);
            if (PumpControl* view = cave->GetPumpControl()) place.target = ObjectOf(view->GetWorkerButton());
            break;
        }
        default:
            break;
    }
    return place;
}

void HighlightIdleWorkersStateMachine::ShowPlace(int32_t state, int32_t nextState) {
    Place place = FindPlace(state);
    // Skipping still goes through the timer instead of calling on directly. When all four places
    // are skipped, HANDLE_OTHER_LOGIC comes about 1.0 + 4 * 0.1 = 1.4 s after START.
    if (!place.idle || !place.target) {
        TriggerStep(nextState, SKIP_SECONDS);
        return;
    }
    FocusPointer* pointer = FocusOverlay::CurrentPointer();
    // Without a pointer the value is there at once, so the machine moves on after
    // WAIT_AFTER_SHOW_CLICK alone.
    engine::rx::Observable<bool> shown =
        pointer ? pointer->BetterShowClickAt(place.target, true, POINTER_STAY_SECONDS) : OneShotSignal::Delivered(false);
    // Never keeps this side of the race silent when the entity has no work stream; the end of the
    // hint then decides alone.
    engine::rx::Observable<bool> working = engine::rx::Observable<bool>::Never();
    if (place.entity->nextWorkStepObservable) {
        working = place.entity->nextWorkStepObservable->AsObservable()
                      .Where([](const int32_t& step) { return step == ProductiveEntityControl::START; })
                      .Select([](const int32_t&) { return true; });
    }
    HighlightIdleWorkersStateMachine* self = this;
    // Whichever comes first wins: the hint ran out, or the worker was set to work while the hand
    // was showing. First keeps it to one transition per place, even if the work stream goes on to
    // report further starts.
    engine::rx::Observable<bool>::Amb(shown, working)
        .First()
        .TakeUntil(StopSignal())
        .Subscribe([self, nextState](const bool&) {
            // The pointer is fetched again because the overlay may have changed during the wait.
            // Its withdrawal is not awaited, so the 2.5 s count from here.
            if (FocusPointer* p = FocusOverlay::CurrentPointer()) p->BetterStopClick(true).Subscribe([](const bool&) {}).Detach();
            // The stop ends this subscription before the machine goes.
            if (!self->IsDestroyed()) self->TriggerStep(nextState, WAIT_AFTER_SHOW_CLICK);
        })
        .Detach();
}

void HighlightIdleWorkersStateMachine::handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) {
    // The base must see each transition too: it keeps the idle flag and handles IDLE and
    // MANUAL_START, which the switch below leaves out.
    StateMachine::handleWorkStateMachineStep(previousStep, currentStep);
    switch (currentStep) {
        case START:
            TriggerStep(SHOW_FARM_POINTER, FIRST_PLACE_AFTER_START_SECONDS);
            break;
        case SHOW_FARM_POINTER:
            ShowPlace(currentStep, SHOW_TRANSPORT_POINTER);
            break;
        case SHOW_TRANSPORT_POINTER:
            ShowPlace(currentStep, SHOW_FACTORY_POINTER);
            break;
        case SHOW_FACTORY_POINTER:
            ShowPlace(currentStep, SHOW_PUMP_POINTER);
            break;
        case SHOW_PUMP_POINTER:
            ShowPlace(currentStep, HANDLE_OTHER_LOGIC);
            break;
        case HANDLE_OTHER_LOGIC:
            // Going back to IDLE closes the round; the base then starts another one when looping
            // or waits for a manual start.
            TriggerStep(IDLE, 0);
            break;
        default:
            break;
    }
}

}  // namespace game
