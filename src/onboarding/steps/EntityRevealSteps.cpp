/*
 * Opens the chain's floors, caves, transport and factory parts one after another as the player
 * progresses. StartStep either resolves at once or begins a chain of watches and timers, in which
 * each handler starts the next stage and the last one calls ResolveStep. Resolving records the
 * progress in the chain's StandardPCOnboarding, changes the entity or scene where one is
 * available, and reports the finish. Entities are looked up again by chain id at each stage and
 * not kept, since a chain can be hidden or replaced between stages. Build modes go through
 * SetMode, which leaves the player's own progress alone.
 */
#include "chain/BuildTypes.h"
#include "onboarding/steps/EntityRevealSteps.h"

#include <utility>

#include "chain/BalancingHandler.h"
#include "chain/StandardProductionChain.h"
#include "engine/RxTime.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/guidance/OnboardingCharacter.h"
#include "onboarding/guidance/TutorialScene.h"
#include "onboarding/steps/DialogueStepTools.h"
#include "onboarding/steps/RevealStepAccess.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "ui/dialogs/OpenDialogs.h"
#include "ui/hud/ScrollingHandler.h"
#include "world/scene/WorldControl.h"
#include "world/scene/WorldAssetHandler.h"

namespace game {

namespace {

using Mode = EntityBuildMode;
using Type = ProductiveEntityModel::ProductiveType;

// The step's own onboarding comes first; the lookup by chain id serves when that is null or of
// another type, since dynamic_cast gives null in both cases. Callers test the result before they
// set a flag.
StandardPCOnboarding* OnboardingOf(const GenericOnBoardingStep& step) {
    if (auto* onboarding = dynamic_cast<StandardPCOnboarding*>(step.GetOnboarding())) return onboarding;
    return RevealStepAccess::Onboarding(step.pcId);
}

// Numbers count from 0, so the second floor is number 1. The result is null when the chain or its
// farm handler is not there.
StandardFarmHandler* Floor(const PcId& pcId, int32_t number) {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    return chain && chain->farmHandler ? chain->farmHandler->GetFarm(number) : nullptr;
}

StandardPumpHandler* Cave(const PcId& pcId, int32_t number) {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    return chain && chain->pumpHandler ? chain->pumpHandler->GetCave(number) : nullptr;
}

StandardFactoryEntity* Factory(const PcId& pcId) {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    // The factory object can exist before its model does; until then it counts as absent, so that
    // no counter is read and no part is shown.
    if (!chain || !chain->factoryHandler || !chain->factoryHandler->GetFactory().entityModel) return nullptr;
    return &chain->factoryHandler->GetFactory();
}

StandardTransportEntity* Transport(const PcId& pcId) {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    return chain && chain->transportHandler ? &chain->transportHandler->GetTransport() : nullptr;
}

// Shows the factory's part, once the factory is there.
void RevealFactoryPart(const PcId& pcId, TutorialScene::Part part) {
    if (Factory(pcId)) TutorialScene::Current().Reveal(pcId, part);
}

// Every helper below asks this before it touches an entity: a non-null entity without a model is
// not ready to be read or changed either.
bool Exists(const ProductiveEntityControl* entity) {
    return entity && entity->entityModel;
}

engine::rx::Observable<Mode> BuildModeOf(const ProductiveEntityControl* entity) {
    // With no entity the watch stays silent instead of failing, so the step that waits on it
    // simply does not advance.
    if (!Exists(entity)) return engine::rx::Observable<Mode>::Never();
    // The true argument hands on the present value first, so a state reached before the step
    // started still counts.
    return entity->GetBuildModeEnumType().ChangeAsObservable(true);
}

engine::rx::Observable<int32_t> LevelOf(const ProductiveEntityControl* entity) {
    if (!Exists(entity)) return engine::rx::Observable<int32_t>::Never();
    return entity->GetEntityLevel().ChangeAsObservable(true);
}

// The player's own progress on an entity (a barrier being removed, a build) is never taken back.
bool Unbuilt(const ProductiveEntityControl& entity) {
    switch (entity.GetBuildMode()) {
        case Mode::BarrierInRemovement:
        case Mode::BarrierCompleted:
        case Mode::BuildupBasic:
        case Mode::BuildupFurther:
            return false;
        // Modes not listed above, such as OnlyLandscape, Barrier and ReadyToBuild, may still be
        // overwritten.
        default:
            return true;
    }
}

// Does nothing, without a report, when the entity is absent or the player has begun on it. A
// repeated step therefore cannot throw a floor at BuildupBasic back to ReadyToBuild.
void SetMode(ProductiveEntityControl* entity, Mode mode) {
    if (Exists(entity) && Unbuilt(*entity)) entity->SetBuildMode(mode);
}

// Barrier when the balancing table gives the entity a barrier time, else the mode given.
void OpenForBuilding(ProductiveEntityControl* entity, Mode mode) {
    if (!Exists(entity)) return;
    const BalancingHandler* tables = BalancingHandler::Instance();
    // Without balancing tables there is no barrier and the given mode is used. With a barrier, a
    // floor meant to be ReadyToBuildForFree becomes Barrier instead.
    const bool barrier = tables && tables->GetIsBarrier(entity->GetEntityType(), entity->GetEntityNumber());
    SetMode(entity, barrier ? Mode::Barrier : mode);
}

}  // namespace

// --- first farm floor ---

ShowFirstFarm::ShowFirstFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowFirstFarm::SetPreState() {}
void ShowFirstFarm::StartStep() {
    ResolveStep();
}
void ShowFirstFarm::ResolveStep() {
    // The first floor is offered for free; the second floor and second cave use ReadyToBuild.
    OpenForBuilding(Floor(pcId, 0), Mode::ReadyToBuildForFree);
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithFirstFarm(true);
    // Reported last, so that whoever reacts to the finish finds the floor and the flag already
    // set.
    OnFinishedStep(true);
}

// --- second farm floor ---

ShowSecondFarm::ShowSecondFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowSecondFarm::SetPreState() {}
void ShowSecondFarm::StartStep() {
    // Once the first chain's onboarding is completed, floor 1 opens without waiting for the level
    // of floor 0.
    if (RevealStepAccess::FirstPcOnboardingCompleted(pcId)) {
        ResolveStep();
        return;
    }
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    if (!chain || !chain->farmHandler) return;
    // A count of 2 means floors 0 and 1 exist, so the handler can rely on floor 1 having been
    // initialized. First ends the watch there, and a third floor does not run the stage again.
    chain->farmHandler->numberOfInitializedFloors.ChangeAsObservable(true)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const int32_t& count) { return count > 1; })
        .First()
        .Subscribe([this](const int32_t& count) { CheckStateCondition(count); })
        .AddTo(subscriptions);
}
void ShowSecondFarm::CheckStateCondition(int32_t) {
    // Floor 1 waits as landscape until floor 0 is far enough.
    SetMode(Floor(pcId, 1), Mode::OnlyLandscape);
    // The comparison is strict: with FARM_LEVEL 9, a floor at level 9 keeps waiting and level 10
    // resolves. A floor already at level 12 resolves at once, because the present level is handed
    // on first.
    LevelOf(Floor(pcId, 0))
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const int32_t& level) { return level > FARM_LEVEL; })
        .First()
        .Subscribe([this](const int32_t&) { ResolveStep(); })
        .AddTo(subscriptions);
}
void ShowSecondFarm::ResolveStep() {
    // If the player has already started on floor 1, its mode stays as it is, yet the flag and the
    // finish still follow.
    OpenForBuilding(Floor(pcId, 1), Mode::ReadyToBuild);
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithSecondFarm(true);
    OnFinishedStep(true);
}

// --- first pump cave ---

ShowFirstPump::ShowFirstPump(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowFirstPump::SetPreState() {}
void ShowFirstPump::StartStep() {
    StandardFactoryEntity* factory = Factory(pcId);
    if (!factory) return;
    // Water at 1000 keeps waiting and 999 passes. First makes this a one-time trigger: water that
    // rises again afterwards does not call the step back.
    factory->GetWaterCounter()
        .ChangeAsObservable(true)
        .TakeUntil(CancelSignal())
        .Where([](const GigaNumber& water) { return water < GigaNumber(LOW_WATER); })
        .First()
        .Subscribe([this](const GigaNumber& water) { CheckStateCondition(water); })
        .AddTo(subscriptions);
}
// The speech must not compete with an open dialog, so the step waits for the first moment without
// one, which may be now.
void ShowFirstPump::CheckStateCondition(const GigaNumber&) {
    OpenDialogs::AnyOpen()
        .ChangeAsObservable(true)
        .TakeUntil(CancelSignal())
        .Where([](const bool& open) { return !open; })
        .First()
        .Subscribe([this](const bool& open) { CheckIfModalsAreClosed(open); })
        .AddTo(subscriptions);
}
// The argument is false whenever the watch above calls this, since its filter lets only closed
// states through.
void ShowFirstPump::CheckIfModalsAreClosed(bool) {
    Wait();
}
void ShowFirstPump::Wait() {
    // Not tied to the hide: once begun it runs to its end (it ends with this step object).
    engine::rx::Timer(WAIT_SECONDS)
        .Subscribe([this](const int64_t&) {
            // Asked a second time because a dialog may have opened during the 1.5 seconds of
            // waiting.
            OpenDialogs::AnyOpen()
                .ChangeAsObservable(true)
                .TakeUntil(CancelSignal())
                .TakeUntil(onFinishStep.AsObservable())
                .Where([](const bool& open) { return !open; })
                .First()
                .Subscribe([this](const bool& open) { ContinueStep(open); })
                .AddTo(subscriptions);
        })
        .AddTo(subscriptions);
}
void ShowFirstPump::ContinueStep(bool) {
    OnboardingCharacter* character = dialogue::CharacterOf(pcId);
    if (!character) {
        // A chain scene without its character (not loaded): nobody to tap, the step goes on.
        OnClick();
        return;
    }
    character->Say(SPEECH_TEXT);
    // Only the first tap counts; further taps would otherwise start further timers in OnClick and
    // resolve the step more than once.
    character->Taps()
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .First()
        .Subscribe([this](const ButtonType&) { OnClick(); })
        .AddTo(subscriptions);
}
void ShowFirstPump::OnClick() {
    // Looked up again instead of passed on, because the chain's scene may have been unloaded
    // between the speech and the tap.
    if (OnboardingCharacter* character = dialogue::CharacterOf(pcId)) character->Hide();
    // This timer is not tied to the hide either, so ResolveStep can run for a hidden chain and has
    // to check for that itself.
    engine::rx::Timer(AFTER_CLICK_SECONDS).Subscribe([this](const int64_t&) { ResolveStep(); }).AddTo(subscriptions);
}
void ShowFirstPump::ResolveStep() {
    // Set before the scene is examined, so the caves are recorded even when the chain is hidden
    // and no camera move follows.
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithCaves(true);
    WorldControl* scene = WorldAssetHandler::Instance()->GetWorldControl(pcId);
    ScrollingHandler* scrolling = ScrollingHandler::Instance();
    // A hidden chain's scene may show another chain by now: the flag alone then.
    if (!scene || !scrolling || IsCancelled()) {
        OnFinishedStep(true);
        return;
    }
    // Comes before the scroll, so that the move to pump 0 already runs under the bound meant for
    // pumps.
    scene->SetLowerBoundYWithPumps();
    // Shared, because finish is copied into two handlers; a bool captured by value would give each
    // copy its own flag and the finish would be reported twice.
    auto arrived = std::make_shared<bool>(false);
    auto finish = [this, arrived] {
        if (*arrived) return;
        *arrived = true;
        OnFinishedStep(true);
    };
    // The same function serves as value and as completion handler. A normal arrival calls it for
    // the value and again when First completes, and the second call returns early. A scroll that
    // completes without a value still finishes the step through the completion call.
    scrolling->BetterScrollToPosition(scene->GetPositionForCamera(Type::StandardPump, 0))
        .First()
        .Subscribe([finish](const bool&) { finish(); }, finish)
        .AddTo(subscriptions);
}

// --- second pump cave ---

ShowSecondPump::ShowSecondPump(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowSecondPump::SetPreState() {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    // Cave 1 exists only from a count of 2. When it comes later, CheckStateCondition turns it into
    // landscape instead.
    if (chain && chain->pumpHandler && chain->pumpHandler->GetNumberOfCaves() >= 2) {
        SetMode(Cave(pcId, 1), Mode::OnlyLandscape);
    }
}
void ShowSecondPump::StartStep() {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    if (!chain || !chain->pumpHandler || !chain->pumpHandler->numberOfCaves) return;
    // Waits until cave 1 exists; with one cave the count is 1 and the filter holds it back.
    chain->pumpHandler->numberOfCaves->ChangeAsObservable(true)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const int32_t& count) { return count > 1; })
        .First()
        .Subscribe([this](const int32_t& count) { CheckStateCondition(count); })
        .AddTo(subscriptions);
}
void ShowSecondPump::CheckStateCondition(int32_t) {
    SetMode(Cave(pcId, 1), Mode::OnlyLandscape);
    // Every level from 100 on, until the first resolve ends the watch.
    LevelOf(Cave(pcId, 0))
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const int32_t& level) { return level >= CAVE_LEVEL; })
        .Subscribe([this](const int32_t&) { ResolveStep(); })
        .AddTo(subscriptions);
}
void ShowSecondPump::ResolveStep() {
    // The level watch has no First, so levels 100 and 101 could both lead here. The second call
    // must not set the flag or report the finish again.
    if (CheckWasExecuted()) return;
    OpenForBuilding(Cave(pcId, 1), Mode::ReadyToBuild);
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithSecondCave(true);
    OnFinishedStep(true);
}

// --- transport ---

ShowTransport::ShowTransport(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowTransport::SetPreState() {
    // The transport is hidden and its flag cleared before the start, so that ResolveStep is what
    // brings both back.
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithTransport(false);
    if (StandardTransportEntity* transport = Transport(pcId)) transport->HideTransport();
}
void ShowTransport::StartStep() {
    // Only BuildupBasic passes: floor 0 must have been built before its stock is worth watching.
    // The present mode is included, so a floor built earlier passes at once.
    BuildModeOf(Floor(pcId, 0))
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const Mode& mode) { return mode == Mode::BuildupBasic; })
        .First()
        .Subscribe([this](const Mode& mode) { CheckPreCondition(mode); })
        .AddTo(subscriptions);
}
void ShowTransport::CheckPreCondition(EntityBuildMode) {
    StandardFarmHandler* floor = Floor(pcId, 0);
    // The floor is fetched anew and may be gone by now; its stock must not be read without a
    // model.
    if (!Exists(floor)) return;
    // The transport appears when floor 0 first holds something to carry, not as soon as the floor
    // is built.
    floor->GetStock()
        .ChangeAsObservable(true)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const GigaNumber& stock) { return stock > GigaNumber(); })
        .First()
        .Subscribe([this](const GigaNumber&) { ResolveStep(); })
        .AddTo(subscriptions);
}
void ShowTransport::ResolveStep() {
    // The flag does not depend on the transport entity: it is set even when there is none to show.
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithTransport(true);
    if (StandardTransportEntity* transport = Transport(pcId)) transport->ShowTransport();
    OnFinishedStep(true);
}

// --- factory parts ---

ShowFruitFeeder::ShowFruitFeeder(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowFruitFeeder::SetPreState() {}
void ShowFruitFeeder::StartStep() {
    StandardFactoryEntity* factory = Factory(pcId);
    if (!factory) return;
    // The present count is included, so fruit that reached the factory before this step started
    // reveals the feeder immediately.
    factory->GetFruitCounter()
        .ChangeAsObservable(true)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const GigaNumber& fruit) { return fruit > GigaNumber(); })
        .First()
        .Subscribe([this](const GigaNumber&) { ResolveStep(); })
        .AddTo(subscriptions);
}
void ShowFruitFeeder::ResolveStep() {
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithFruitFeeder(true);
    RevealFactoryPart(pcId, TutorialScene::Part::FruitFeeder);
    OnFinishedStep(true);
}

ShowWaterFeeder::ShowWaterFeeder(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowWaterFeeder::SetPreState() {}
void ShowWaterFeeder::StartStep() {
    // The delay lies in ResolveStep and not here, so a direct call to ResolveStep also waits 0.1
    // seconds and finishes only afterwards.
    ResolveStep();
}
void ShowWaterFeeder::ResolveStep() {
    // Not tied to the hide; a hidden chain gets its flag, and its view reads it when shown again.
    engine::rx::Timer(DELAY_SECONDS)
        .Subscribe([this](const int64_t&) {
            // The onboarding is looked up when the timer fires, not when it is set, so the flag
            // goes to the object valid at that time.
            if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithWaterFeeder(true);
            if (!IsCancelled()) RevealFactoryPart(pcId, TutorialScene::Part::WaterFeeder);
            OnFinishedStep(true);
        })
        .AddTo(subscriptions);
}

ShowProductionDetails::ShowProductionDetails(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowProductionDetails::SetPreState() {}
void ShowProductionDetails::StartStep() {
    ShowMixer();
}
// Each stage after the previous one; not tied to the hide, and a hidden chain's view is left alone.
void ShowProductionDetails::ShowMixer() {
    engine::rx::Timer(MIXER_DELAY_SECONDS)
        .Subscribe([this](const int64_t&) {
            if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithMixer(true);
            if (!IsCancelled()) RevealFactoryPart(pcId, TutorialScene::Part::Mixer);
            // The next timer starts only inside this handler, so the delays add up and the parts
            // keep their order; timers started together would run side by side.
            ShowFillingMachine();
        })
        .AddTo(subscriptions);
}
void ShowProductionDetails::ShowFillingMachine() {
    engine::rx::Timer(FILLING_MACHINE_DELAY_SECONDS)
        .Subscribe([this](const int64_t&) {
            if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithFillingMachine(true);
            if (!IsCancelled()) RevealFactoryPart(pcId, TutorialScene::Part::FillingMachine);
            ShowTowerAndTruck();
        })
        .AddTo(subscriptions);
}
void ShowProductionDetails::ShowTowerAndTruck() {
    engine::rx::Timer(TRUCK_DELAY_SECONDS)
        .Subscribe([this](const int64_t&) {
            if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithTruck(true);
            if (!IsCancelled()) RevealFactoryPart(pcId, TutorialScene::Part::Truck);
            // Resolves only after the last part, so the finish comes after all three part flags
            // are set.
            ResolveStep();
        })
        .AddTo(subscriptions);
}
// Sets the overall flag alone. The flags of mixer, filling machine and truck belong to the stages,
// so calling this directly reveals none of those parts.
void ShowProductionDetails::ResolveStep() {
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithProductionDetails(true);
    OnFinishedStep(true);
}

// --- laboratory table (in no graph) ---

ShowLaboratoryTable::ShowLaboratoryTable(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowLaboratoryTable::SetPreState() {}
void ShowLaboratoryTable::StartStep() {
    ResolveStep();
}
void ShowLaboratoryTable::ResolveStep() {
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithLaboratoryTable(true);
    // Has no effect while the factory has no model; the flag above is set and the step finishes
    // regardless.
    RevealFactoryPart(pcId, TutorialScene::Part::LaboratoryTable);
    OnFinishedStep(true);
}

}  // namespace game
