/*
 * Runs the opening steps of a chain's tutorial, three of them as a watch on a game value that
 * leads to ResolveStep. StartStep subscribes, a filter with First lets one matching value through,
 * and the callback either resolves at once or goes on to a further watch. The watches are kept in
 * the step's subscriptions and end with its cancel signal, in most cases with its finish too. Each
 * ResolveStep makes its display changes first and reports the finish last.
 */
#include "chain/BuildTypes.h"
#include "onboarding/steps/IntroductionSteps.h"

#include <stdexcept>
#include <utility>

#include "chain/ProductiveEntityControl.h"
#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "onboarding/steps/GenericPCOnboarding.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldConfigHandler.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

using dialogue::ChainOf;

SupercashIntroductionStep::SupercashIntroductionStep(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void SupercashIntroductionStep::SetPreState() {}

void SupercashIntroductionStep::StartStep() {
    GameState* root = GameState::InstanceIfExists();
    if (!root || !root->SuperCashCounter) return;
    // A balance of 0 keeps the step waiting and 1 is enough. First closes the watch after that
    // value, so later changes of the balance do not resolve the step again.
    root->SuperCashCounter->ChangeAsObservable(true)
        .Where([](const int64_t& caps) { return caps > 0; })
        .First()
        .TakeUntil(CancelSignal())
        .Subscribe([this](const int64_t&) { ResolveStep(); })
        .AddTo(subscriptions);
}

void SupercashIntroductionStep::ResolveStep() {
    // Switched on before the finish is reported, so whatever reacts to the finish already finds
    // the display on.
    if (GenericPCOnboarding* onboarding = GetOnboarding()) onboarding->SetShowSupercash(true);
    OnFinishedStep(true);
}

IdleCashIntroductionStep::IdleCashIntroductionStep(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IdleCashIntroductionStep::SetPreState() {}

void IdleCashIntroductionStep::StartStep() {
    GenericWorld* world = dialogue::WorldOf(pcId);
    WorldMetrics* metrics = world ? world->worldMetrics.get() : nullptr;
    if (!metrics) return;
    dialogue::UntilEnd(metrics->idleIncome.ChangeAsObservable(true)
                           .Where([](const GigaNumber& income) { return income > GigaNumber(); })
                           .First(),
                       *this)
        .Subscribe([this](const GigaNumber& income) { CheckStateCondition(income); })
        .AddTo(subscriptions);
}

void IdleCashIntroductionStep::CheckStateCondition(const GigaNumber& /*idleEarnings*/) {
    if (GenericPCOnboarding* onboarding = GetOnboarding()) onboarding->SetShowIdleCash(true);
    // Only a moment without a dialog gets the congratulation: the finish below ends this watch.
    dialogue::UntilEnd(dialogue::NoDialogOpen(), *this)
        .Subscribe([this](const bool& open) { ShowInfo(open); })
        .AddTo(subscriptions);
    // Comes after the subscription above: finishing first would end that watch before it could
    // start the congratulation. With a dialog open at this moment the step still finishes, but the
    // line is not spoken.
    ResolveStep();
}

void IdleCashIntroductionStep::ShowInfo(bool /*isAnyModalActive*/) {
    Wait();
}

// Runs on after the step has finished, which is why the second watch ends on the cancel signal
// alone; UntilEnd would also stop at the finish and the line would not show. A dialog opened
// during the 1.5 seconds holds the line back until none is open.
void IdleCashIntroductionStep::Wait() {
    dialogue::AfterOnRoot(WAIT_SECONDS, lifetime, [this] {
        dialogue::NoDialogOpen()
            .TakeUntil(CancelSignal())
            .Subscribe([this](const bool& open) { ContinueStep(open); })
            .AddTo(subscriptions);
    });
}

void IdleCashIntroductionStep::ContinueStep(bool /*isAnyModalActive*/) {
    // Nothing waits for the tap: the character closes itself.
    if (OnboardingPersonControl* person = dialogue::CharacterOf(pcId)) person->ShowAndSetSpeechText(CONGRATULATION);
}

void IdleCashIntroductionStep::ResolveStep() {
    OnFinishedStep(true);
}

ShowFirstInfo::ShowFirstInfo(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowFirstInfo::SetPreState() {}

void ShowFirstInfo::StartStep() {
    Wait();
}

void ShowFirstInfo::Wait() {
    dialogue::AfterOnRoot(WAIT_SECONDS, lifetime, [this] { ContinueStep(); });
}

void ShowFirstInfo::ContinueStep() {
    // A show that ended meanwhile starts the dialogue again with its own step.
    if (IsCancelled()) return;
    OnboardingPersonControl* person = dialogue::CharacterOf(pcId);
    if (!person) return;
    // A missing chain config throws out_of_range; catching it turns that case into an empty list,
    // which the next check treats like a config without texts.
    try {
        infoTexts = WorldConfigHandler::Instance()->GetProductionChainConfig(pcId.worldTheme, pcId.pcTheme).firstOnboardingTexts;
    } catch (const std::out_of_range&) {
        infoTexts.clear();
    }
    if (infoTexts.empty()) {
        // Nothing to say must not hold the tutorial.
        engine::Log::Warning("ShowFirstInfo: the chain has no first onboarding texts");
        ResolveStep();
        return;
    }
    // ContinueStep is public and can run again, so the index starts over together with the freshly
    // read list.
    infoIdx = 0;
    person->ShowAndSetSpeechText(infoTexts[static_cast<size_t>(infoIdx)]);
    dialogue::UntilEnd(person->ClickAsObservable(), *this)
        .Subscribe([this](const ButtonType&) { SetNextText(); })
        .AddTo(subscriptions);
}

// Each tap moves on by one text. With three texts the first is already showing at index 0; taps
// one and two show indexes 1 and 2, and the third makes the index 3, which hides the character and
// resolves the step.
void ShowFirstInfo::SetNextText() {
    ++infoIdx;
    OnboardingPersonControl* person = dialogue::CharacterOf(pcId);
    if (infoIdx < static_cast<int32_t>(infoTexts.size())) {
        if (person) person->ShowAndSetSpeechText(infoTexts[static_cast<size_t>(infoIdx)]);
        return;
    }
    if (person) person->HidePerson();
    ResolveStep();
}

void ShowFirstInfo::ResolveStep() {
    OnFinishedStep(true);
}

DummyStep::DummyStep(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void DummyStep::SetPreState() {}
// Starts no watch, so the step stays open until ResolveStep is called from elsewhere.
void DummyStep::StartStep() {}
void DummyStep::ResolveStep() {
    OnFinishedStep(true);
}

InitializeShopAndInventoryButtonStep::InitializeShopAndInventoryButtonStep(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void InitializeShopAndInventoryButtonStep::SetPreState() {
    if (GenericPCOnboarding* onboarding = GetOnboarding()) {
        onboarding->SetWithShopButton(false);
        onboarding->SetWithInventoryButton(false);
    }
}

void InitializeShopAndInventoryButtonStep::StartStep() {
    StandardProductionChain* chain = ChainOf(pcId);
    if (!chain || !chain->farmHandler) return;
    dialogue::UntilEnd(chain->farmHandler->GetFarmCount().ChangeAsObservable(true)
                           .Where([](const int32_t& count) { return count > 1; })
                           .First(),
                       *this)
        .Subscribe([this](const int32_t& count) { CheckIfFarmExists(count); })
        .AddTo(subscriptions);
}

// The count is tested again because this method is public and can be called without the filter in
// StartStep. GetFarm counts from 0, so index 1 is the second farm, expected from a count of 2.
void InitializeShopAndInventoryButtonStep::CheckIfFarmExists(int32_t farmCount) {
    if (farmCount <= 1) return;
    StandardProductionChain* chain = ChainOf(pcId);
    StandardFarmHandler* second = chain && chain->farmHandler ? chain->farmHandler->GetFarm(1) : nullptr;
    if (!second || !second->entityModel) return;
    // A second farm in the list is not enough: its build mode must reach BuildupBasic before the
    // buttons return.
    dialogue::UntilEnd(second->GetBuildModeEnumType().ChangeAsObservable(true)
                           .Where([](const BuildTypes::BuildMode& mode) {
                               return mode == BuildTypes::BuildMode::BuildupBasic;
                           })
                           .First(),
                       *this)
        .Subscribe([this](const BuildTypes::BuildMode&) { ResolveStep(); })
        .AddTo(subscriptions);
}

void InitializeShopAndInventoryButtonStep::ResolveStep() {
    if (GenericPCOnboarding* onboarding = GetOnboarding()) {
        onboarding->SetWithShopButton(true);
        onboarding->SetWithInventoryButton(true);
    }
    OnFinishedStep(true);
}

}  // namespace game
