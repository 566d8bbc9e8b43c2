#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/savegame/ObservableFromSavegame.h"
#include "engine/Rx.h"
#include "core/values/PcIdCore.h"

namespace game {

class GenericPCOnboarding;

// One step of a chain's tutorial. Each show of the chain builds a fresh graph of steps and walks it;
// only the steps' wasExecuted flags carry progress between shows and game starts. Concrete steps
// supply the four virtual operations; everything else, the walk included, lives here.
//
// A step is constructed with (key, pcId, number) and passes its class name, which is part of the
// savegame keys: baseKey = key + "." + stepName + "." + number.
class GenericOnBoardingStep {
public:
    virtual ~GenericOnBoardingStep() = default;
    GenericOnBoardingStep(const GenericOnBoardingStep&) = delete;
    GenericOnBoardingStep& operator=(const GenericOnBoardingStep&) = delete;

    // Builds the sub-steps and next steps (AddSubStep, AddNextStep) in visiting order and ends
    // with OnLoadedSuper().
    virtual void OnLoaded() = 0;
    // The scene and flags as they were before this step; run at load while the step is unexecuted.
    virtual void SetPreState() = 0;
    // The walk reached the unexecuted step: subscribe to its conditions, or resolve at once.
    virtual void StartStep() = 0;
    // Applies the step's effect, then OnFinishedStep(true).
    virtual void ResolveStep() = 0;

    void OnLoadedSuper();
    void CheckAndStartStep();
    void CheckAndStartStep(GenericOnBoardingStep* parent);
    void OnFinishedStep(bool trackStatistics);
    void OnSubstepFinished();
    void OnFullyFinishedStep();
    void TrackStatistics();

    bool CheckWasExecuted() const { return wasExecuted && wasExecuted->Value(); }
    bool CheckWasFullyExecuted() const { return wasFullyExecuted && wasFullyExecuted->Value(); }
    const std::string& GetName() const { return stepName; }

    // The key a next step named nextStepName gets from this step: this step's key, so the two are
    // siblings, except for the few next steps that the savegame format nests under their predecessor.
    std::string NextStepKey(const std::string& nextStepName) const;

    // The chain onboarding this step reports to and the show it belongs to; roots get them from
    // the onboarding, every other step from the step that created it.
    void AttachTo(GenericPCOnboarding* onboarding, int32_t show);
    GenericPCOnboarding* GetOnboarding() const { return pcOnboarding; }
    int32_t GetShow() const { return show; }

    // True once the show that built this step has ended. It stays true: code that subscribes after
    // the hide ends at once.
    bool IsCancelled() const;
    // Emits true when the show that built this step ends, also to a subscriber that comes later.
    engine::rx::Observable<bool> CancelSignal() const;

    // Writes the step's flags and those of every step below and after it into the savegame tree
    // and unbinds them, so a replaced graph leaves no listener behind.
    void ReleaseFlags();

    PcId pcId;
    std::string baseKey;
    std::string key;
    std::string stepName;
    std::unique_ptr<BoolFromSavegame> wasExecuted;
    // Bound and saved; nothing reads or sets it.
    std::unique_ptr<BoolFromSavegame> wasSubstepListExecuted;
    int32_t finishedSubsteps = 0;
    std::unique_ptr<BoolFromSavegame> wasFullyExecuted;
    // Visited in insertion order.
    std::vector<std::unique_ptr<GenericOnBoardingStep>> nextSteps;
    std::vector<std::unique_ptr<GenericOnBoardingStep>> subSteps;
    GenericOnBoardingStep* parentStep = nullptr;
    // The show's cancel signal, copied in at load; latched (true once the chain was hidden).
    std::shared_ptr<engine::rx::BehaviorSubject<bool>> onCancelSubscriptions;
    engine::rx::Subject<bool> onFinishStep;
    engine::rx::Subject<bool> onMainConditionFulfilled;

protected:
    GenericOnBoardingStep(std::string key, PcId pcId, int32_t number, std::string stepName);

    // Builds a sub-step S(key = this step's baseKey, pcId, 0) and appends it to subSteps.
    template <class S>
    S& AddSubStep() {
        return static_cast<S&>(AppendSubStep(std::make_unique<S>(baseKey, pcId, 0)));
    }
    // Builds a next step S(NextStepKey, pcId, 0) and appends it to nextSteps.
    template <class S>
    S& AddNextStep() {
        return static_cast<S&>(AppendNextStep(std::make_unique<S>(NextStepKey(S::STEP_NAME), pcId, 0)));
    }
    // Appends a step built with the key above; it reports to this step's onboarding and show.
    GenericOnBoardingStep& AppendSubStep(std::unique_ptr<GenericOnBoardingStep> step);
    GenericOnBoardingStep& AppendNextStep(std::unique_ptr<GenericOnBoardingStep> step);

private:
    GenericPCOnboarding* pcOnboarding = nullptr;
    int32_t show = 0;
};

}  // namespace game
