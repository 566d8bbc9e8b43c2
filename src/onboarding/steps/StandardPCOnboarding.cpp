/*
 * Runs the onboarding of one chain. Loading binds the reveal flags to the savegame, and each show
 * then drops the old step graph, builds six new roots, attaches them to the show and walks them in
 * order. Hiding just cancels the show; the graph stays in memory until the next one starts.
 * StartOnboarding reads flags without null checks, so initialize must have finished before the
 * first show.
 */
#include "onboarding/steps/StandardPCOnboarding.h"

#include <iterator>

#include "onboarding/steps/GenericOnBoardingStep.h"
#include "onboarding/steps/GroupingSteps.h"
#include "onboarding/steps/IntroductionSteps.h"
#include "services/events/GameEvent.h"
#include "world/scene/WorldControl.h"
#include "world/scene/WorldAssetHandler.h"

namespace game {

StandardPCOnboarding::StandardPCOnboarding(const std::string& pcKey, const PcId& pcId)
    : GenericPCOnboarding(pcKey, pcId) {}

StandardPCOnboarding::~StandardPCOnboarding() = default;

engine::Task<void> StandardPCOnboarding::initialize() {
    co_await GenericPCOnboarding::initialize();
    auto bind = [this](const char* name) {
        return std::make_unique<BoolFromSavegame>(baseKey + "." + name, false, false);
    };
// The member's own name becomes the last part of its savegame key, e.g. withCaves is stored under
// baseKey + ".withCaves". Renaming a flag member therefore loses its saved value.
#define QUENCHOLA_BIND_FLAG(flag, setter) flag = bind(#flag);
    QUENCHOLA_REVEAL_FLAGS_BEFORE_BUTTONS(QUENCHOLA_BIND_FLAG)
    withBoostButton = bind("withBoostButton");
    withStatisticsButton = bind("withStatisticsButton");
    QUENCHOLA_REVEAL_FLAGS_AFTER_BUTTONS(QUENCHOLA_BIND_FLAG)
#undef QUENCHOLA_BIND_FLAG
}

engine::Task<void> StandardPCOnboarding::load() {
    co_await initialize();
}

engine::Task<void> StandardPCOnboarding::show() {
    StartOnboarding();
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> StandardPCOnboarding::hide() {
    CancelShow();
    return engine::Task<void>::CompletedTask();
}

// The order must match the references array in StartOnboarding, which hands out the six named
// pointers by position alone.
std::vector<std::unique_ptr<GenericOnBoardingStep>> StandardPCOnboarding::CreateRootSteps() {
    std::vector<std::unique_ptr<GenericOnBoardingStep>> roots;
    roots.push_back(std::make_unique<SupercashIntroductionStep>(baseKey, pcId, 0));
    roots.push_back(std::make_unique<IdleCashIntroductionStep>(baseKey, pcId, 0));
    roots.push_back(std::make_unique<IntroduceSlotMachine>(baseKey, pcId, 0));
    roots.push_back(std::make_unique<IntroDialogue>(baseKey, pcId, 0));
    roots.push_back(std::make_unique<IntroduceBeach>(baseKey, pcId, 0));
    roots.push_back(std::make_unique<IntroduceBottomBar>(baseKey, pcId, 0));
    return roots;
}

// Clears the named pointers before the steps they point to are destroyed, so none is left
// dangling. ReleaseFlags has to run while the steps still exist.
void StandardPCOnboarding::ReleaseGraph() {
    for (auto* reference : {&supercashIntroductionStep, &idleCashIntroductionStep, &introduceSlotMachine,
                            &introDialogue, &introduceBeach, &introduceBottomBar}) {
        *reference = nullptr;
    }
    for (auto& root : rootSteps) root->ReleaseFlags();
    rootSteps.clear();
}

void StandardPCOnboarding::InitializeSingleStep(GenericOnBoardingStep* step) {
    if (!step) return;
    // Children are added in OnLoaded, so it must come before the step is checked and started.
    step->OnLoaded();
    step->CheckAndStartStep();
}

void StandardPCOnboarding::InitializeStateDependendSteps() {
    InitializeSingleStep(supercashIntroductionStep);
    InitializeSingleStep(idleCashIntroductionStep);
    InitializeSingleStep(introduceSlotMachine);
}

void StandardPCOnboarding::InitializeStepSequence() {
    InitializeSingleStep(introDialogue);
    InitializeSingleStep(introduceBeach);
    InitializeSingleStep(introduceBottomBar);
}

void StandardPCOnboarding::StartOnboarding() {
    // The caves were revealed in an earlier show, so the scroll limit has to be set again now.
    if (withCaves->Value()) {
        // Lets the player scroll down to the caves.
        if (WorldControl* control = WorldAssetHandler::Instance()->GetWorldControl(pcId)) control->SetLowerBoundYWithPumps();
    }
    ReleaseGraph();
    BeginShow();
    rootSteps = CreateRootSteps();
    for (auto& root : rootSteps) root->AttachTo(this, CurrentShow());
    GenericOnBoardingStep** references[] = {&supercashIntroductionStep, &idleCashIntroductionStep,
                                            &introduceSlotMachine,      &introDialogue,
                                            &introduceBeach,            &introduceBottomBar};
    // With four roots, for example, introduceBeach and introduceBottomBar become null, and
    // InitializeSingleStep skips them.
    for (size_t i = 0; i < std::size(references); ++i) {
        *references[i] = i < rootSteps.size() ? rootSteps[i].get() : nullptr;
    }
    // The begin event is raised once: the flag is turned off right after, so later shows skip it.
    if (onboardingBegin->Value()) {
        RaiseEvent(static_cast<int32_t>(GameEvent::EventType::BeginOnboarding));
        onboardingBegin->SetValue(false);
    }
    // Both counters restart before the walk, so they cover this show's graph alone.
    completedSteps = 0;
    numberOfOnboardingSteps = 0;
    InitializeStateDependendSteps();
    InitializeStepSequence();
    // A graph with more roots than the six (none in the game) is walked after them.
    for (size_t i = std::size(references); i < rootSteps.size(); ++i) InitializeSingleStep(rootSteps[i].get());
    // Comes last, after every root has been loaded and entered.
    EndRootLoading();
}

}  // namespace game
