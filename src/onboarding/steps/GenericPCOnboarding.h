#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "chain/ChainPart.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "core/values/PcIdCore.h"

namespace game {

class GenericOnBoardingStep;

// The onboarding of one chain: a lifecycle part of the chain that holds its chain-level flags,
// counts the steps of the current show's graph and raises the begin and completion events.
//
// Every show has its own cancel signal, latched: once the show ended it stays fired, so step code
// that subscribes after the hide ends at once, and steps of an ended show count for nothing.
class GenericPCOnboarding : public ChainPart {
public:
    GenericPCOnboarding(const std::string& pcKey, const PcId& pcId);
    ~GenericPCOnboarding() override;

    const std::string& GetBaseKey() const { return baseKey; }

    // Binds the chain-level values; complete when returned.
    virtual engine::Task<void> initialize();

    // Adds one step to this show's count (steps count themselves when they load).
    void RegisterOnboardingStep(GenericOnBoardingStep* step);
    // A step became fully executed; the last one of the show's graph completes the onboarding.
    void OnFinishedOnBoardingStep(GenericOnBoardingStep* step);
    void OnCompleteOnboarding();

    // The current show (0 before the first) and its cancel signal.
    int32_t CurrentShow() const { return currentShow; }
    const std::shared_ptr<engine::rx::BehaviorSubject<bool>>& CurrentCancelSubject() const {
        return onCancelSubscriptions;
    }
    // Emits true when the current show ends, also to a subscriber that comes after the end.
    engine::rx::Observable<bool> CancelSignal() const;

    void SetWithBoostButton(bool value) { withBoostButton->SetValue(value); }
    void SetWithStatisticsButton(bool value) { withStatisticsButton->SetValue(value); }
    void SetWithBottleneckIndication(bool value) { withBottleneckIndication->SetValue(value); }
    // Forwarders to the chain's world's flags.
    void SetShowSupercash(bool value);
    void SetShowSupercashAddButton(bool value);
    void SetShowCashAddButton(bool value);
    void SetShowIdleCashAddButton(bool value);
    void SetShowIdleCash(bool value);
    // Forwarders to the game-wide flags.
    void SetWithShopButton(bool value);
    void SetWithInventoryButton(bool value);
    void SetWithWorldButton(bool value);

    PcId pcId;
    std::unique_ptr<BoolFromSavegame> withBoostButton;
    std::unique_ptr<BoolFromSavegame> withStatisticsButton;
    std::unique_ptr<BoolFromSavegame> withBottleneckIndication;
    std::unique_ptr<BoolFromSavegame> onboardingCompleted;
    std::unique_ptr<BoolFromSavegame> onboardingBegin;
    int32_t completedSteps = 0;
    int32_t numberOfOnboardingSteps = 0;

protected:
    // Begins a new show: a fresh cancel signal, the counts at zero, the completion held back until
    // EndRootLoading.
    void BeginShow();
    // Every root of the show is loaded and entered: completion may happen from now on.
    void EndRootLoading();
    // Ends the current show: its cancel signal fires and stays fired.
    void CancelShow();
    void RaiseEvent(int32_t eventType);

    std::string baseKey;
    std::shared_ptr<engine::rx::BehaviorSubject<bool>> onCancelSubscriptions;

private:
    void CheckCompletion();

    int32_t currentShow = 0;
    bool rootsLoading = false;
};

}  // namespace game
