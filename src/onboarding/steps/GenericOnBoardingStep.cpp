/*
 * Walks a graph of tutorial steps and keeps their progress in savegame flags. OnLoadedSuper has to
 * run first, since it creates the flags that the walk dereferences. CheckAndStartStep then picks
 * up a step where its flags left it, OnFinishedStep starts the sub-steps, and OnFullyFinishedStep
 * reports to the onboarding and the parent before starting the next steps. Steps that resolve at
 * once make this one deep synchronous call chain.
 */
#include "onboarding/steps/GenericOnBoardingStep.h"

#include <array>
#include <string_view>

#include "onboarding/steps/GenericPCOnboarding.h"
#include "services/events/EventHandler.h"
#include "services/events/OnboardingEvent.h"

namespace game {

// baseKey reads the parameters before key and stepName are moved from, which holds because it is
// declared ahead of both members. Key "K", name "RequestRating" and number 0 give
// "K.RequestRating.0".
GenericOnBoardingStep::GenericOnBoardingStep(std::string key, PcId pcId, int32_t number, std::string stepName)
    : pcId(std::move(pcId)),
      baseKey(key + "." + stepName + "." + std::to_string(number)),
      key(std::move(key)),
      stepName(std::move(stepName)) {}

std::string GenericOnBoardingStep::NextStepKey(const std::string& nextStepName) const {
    // (predecessor, next step) pairs whose flags the savegame format keeps under the predecessor.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> NESTED = {{
        {"IntroduceFirstFarmUpgrade", "RequestRating"},
        {"RequestRating", "ShowAllFarms"},
        {"ShowTransport", "TransportCarrierClick"},
    }};
    for (const auto& [predecessor, next] : NESTED) {
        // With key "K", RequestRating after IntroduceFirstFarmUpgrade gets the key
        // "K.IntroduceFirstFarmUpgrade.0" and so the baseKey
        // "K.IntroduceFirstFarmUpgrade.0.RequestRating.0"; as a sibling it would be
        // "K.RequestRating.0".
        if (stepName == predecessor && nextStepName == next) return baseKey;
    }
    return key;
}

void GenericOnBoardingStep::AttachTo(GenericPCOnboarding* onboarding, int32_t showNumber) {
    pcOnboarding = onboarding;
    show = showNumber;
}

GenericOnBoardingStep& GenericOnBoardingStep::AppendSubStep(std::unique_ptr<GenericOnBoardingStep> step) {
    // Attached before it is loaded, because OnLoadedSuper registers the step with its onboarding.
    step->AttachTo(pcOnboarding, show);
    subSteps.push_back(std::move(step));
    return *subSteps.back();
}

GenericOnBoardingStep& GenericOnBoardingStep::AppendNextStep(std::unique_ptr<GenericOnBoardingStep> step) {
    step->AttachTo(pcOnboarding, show);
    nextSteps.push_back(std::move(step));
    return *nextSteps.back();
}

bool GenericOnBoardingStep::IsCancelled() const {
    return onCancelSubscriptions && onCancelSubscriptions->Value();
}

engine::rx::Observable<bool> GenericOnBoardingStep::CancelSignal() const {
    if (!onCancelSubscriptions) return engine::rx::Observable<bool>::Never();
    return onCancelSubscriptions->AsObservable().Where([](const bool& cancelled) { return cancelled; });
}

void GenericOnBoardingStep::OnLoadedSuper() {
    if (pcOnboarding) {
        pcOnboarding->RegisterOnboardingStep(this);
        // Shares the subject of this show. BeginShow later puts a new one in the onboarding, while
        // this step keeps seeing its own show as ended.
        onCancelSubscriptions = pcOnboarding->CurrentCancelSubject();
    }
    wasFullyExecuted = std::make_unique<BoolFromSavegame>(baseKey + ".wasFullyExecuted", false, false);
    // Cleared at load so that a new show walks the graph and counts completions afresh;
    // wasExecuted survives and keeps done steps from running their StartStep again.
    wasFullyExecuted->SetValue(false);
    wasExecuted = std::make_unique<BoolFromSavegame>(baseKey + ".wasExecuted", false, false);
    wasSubstepListExecuted =
        std::make_unique<BoolFromSavegame>(baseKey + ".wasSubstepListExecuted", false, false);
    // Children load first, so their SetPreState runs before this step's, and the earliest
    // unexecuted step has the last word on a flag they share.
    for (auto& step : subSteps) step->OnLoaded();
    for (auto& step : nextSteps) step->OnLoaded();
    if (!wasExecuted->Value()) SetPreState();
}

void GenericOnBoardingStep::CheckAndStartStep(GenericOnBoardingStep* parent) {
    parentStep = parent;
    CheckAndStartStep();
}

void GenericOnBoardingStep::CheckAndStartStep() {
    if (IsCancelled()) return;
    if (CheckWasFullyExecuted()) {
        OnFullyFinishedStep();
    } else if (!CheckWasExecuted()) {
        StartStep();
    } else if (!subSteps.empty() && static_cast<int32_t>(subSteps.size()) != finishedSubsteps) {
        // Executed in an earlier show with sub-steps still open: goes through them again, without
        // a second statistics event.
        OnFinishedStep(false);
    } else {
        OnFullyFinishedStep();
    }
}

void GenericOnBoardingStep::OnFinishedStep(bool trackStatistics) {
    wasExecuted->SetValue(true);
    // Ends waits bound to onFinishStep before sub-steps start.
    onFinishStep.OnNext(true);
    onFinishStep.OnCompleted();
    if (trackStatistics) TrackStatistics();
    // A step of an ended show keeps its progress but starts nothing more: the next show walks on.
    if (IsCancelled()) return;
    if (subSteps.empty()) {
        OnFullyFinishedStep();
        return;
    }
    for (auto& step : subSteps) {
        if (step->CheckWasFullyExecuted()) {
            ++finishedSubsteps;
        } else {
            // Sub-steps are started side by side, not one after another. One that resolves at once
            // calls OnSubstepFinished from inside this loop.
            step->CheckAndStartStep(this);
        }
    }
}

void GenericOnBoardingStep::OnSubstepFinished() {
    ++finishedSubsteps;
    if (finishedSubsteps == static_cast<int32_t>(subSteps.size())) OnFullyFinishedStep();
}

void GenericOnBoardingStep::OnFullyFinishedStep() {
    // Set ahead of the report, since the onboarding counts only a step whose flag is already true.
    wasFullyExecuted->SetValue(true);
    if (IsCancelled()) return;
    if (pcOnboarding) pcOnboarding->OnFinishedOnBoardingStep(this);
    if (parentStep) parentStep->OnSubstepFinished();
    // Started without a parent, so next steps do not add to the parent's finishedSubsteps.
    for (auto& step : nextSteps) step->CheckAndStartStep();
}

void GenericOnBoardingStep::TrackStatistics() {
    EventHandler::Instance()->OnEvent(
        OnboardingEvent(GameEvent::EventType::CompleteOnboardingStep, stepName, pcId));
}

// Goes depth first and skips unbound flags, so a repeated call does nothing. The step must not be
// walked afterwards, because OnFinishedStep dereferences wasExecuted.
void GenericOnBoardingStep::ReleaseFlags() {
    for (auto& step : subSteps) step->ReleaseFlags();
    for (auto& step : nextSteps) step->ReleaseFlags();
    for (auto* flag : {&wasFullyExecuted, &wasExecuted, &wasSubstepListExecuted}) {
        if (!*flag) continue;
        (*flag)->OnSave();
        flag->reset();
    }
}

}  // namespace game
