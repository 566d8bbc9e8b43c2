/*
 * Builds the tutorial tree by having each step add its own children when it is loaded. A root's
 * OnLoaded is called by StandardPCOnboarding; the steps added here as sub steps or next steps then
 * form the branches below it. Each override adds its children first and ends with OnLoadedSuper,
 * and a leaf calls that alone. The behaviour of the steps lives in their own files, so this one
 * decides only what hangs where.
 */
#include <string>

#include "onboarding/steps/BeachDetailsStep.h"
#include "onboarding/steps/BoostButtonClickSteps.h"
#include "onboarding/steps/BuildSteps.h"
#include "onboarding/steps/ButtonRevealSteps.h"
#include "onboarding/steps/EntityRevealSteps.h"
#include "onboarding/steps/FarmExplorationSteps.h"
#include "onboarding/steps/GroupingSteps.h"
#include "onboarding/steps/IntroductionSteps.h"
#include "onboarding/steps/RatingRequestSteps.h"
#include "onboarding/steps/SupervisorHireSteps.h"
#include "onboarding/steps/SupervisorRevealSteps.h"
#include "onboarding/steps/UpgradeSteps.h"
#include "onboarding/steps/WorkerClickSteps.h"
#include "liveops/remoteconfig/FeatureToggles.h"

// The shape of every chain's tutorial. Each step's savegame keys follow from its place here, so
// moving a step loses its progress.

namespace game {

void SupercashIntroductionStep::OnLoaded() {
    OnLoadedSuper();
}

// A root with a next step but no sub step.
void IdleCashIntroductionStep::OnLoaded() {
    AddNextStep<ShowBottleneckIndication>();
    OnLoadedSuper();
}

void ShowBottleneckIndication::OnLoaded() {
    OnLoadedSuper();
}

void IntroduceSlotMachine::OnLoaded() {
    AddSubStep<ShowSlotMachine>();
    OnLoadedSuper();
}

void ShowSlotMachine::OnLoaded() {
    OnLoadedSuper();
}

// Root of the longest branch: the farm, transport, production, pump, upgrade, rating and status
// button steps all hang below IntroduceFirstFarm, which is added here.
void IntroDialogue::OnLoaded() {
    AddSubStep<ShowFirstInfo>();
    AddNextStep<IntroduceFirstFarm>();
    OnLoadedSuper();
}

void ShowFirstInfo::OnLoaded() {
    OnLoadedSuper();
}

// Two branches leave from here, one towards transport and one towards the farm supervisor. The
// other areas follow the same pattern, with each supervisor branch hanging on the step that
// introduces its area.
void IntroduceFirstFarm::OnLoaded() {
    AddSubStep<ShowFirstFarm>();
    AddNextStep<IntroduceTransport>();
    AddNextStep<IntroduceFarmSupervisor>();
    OnLoadedSuper();
}

// The reveal, the build and the worker click are nested one inside the other: ShowFirstFarm holds
// BuildFirstFarm, which holds FarmerClick.
void ShowFirstFarm::OnLoaded() {
    AddSubStep<BuildFirstFarm>();
    OnLoadedSuper();
}

void BuildFirstFarm::OnLoaded() {
    AddSubStep<FarmerClick>();
    OnLoadedSuper();
}

void FarmerClick::OnLoaded() {
    OnLoadedSuper();
}

// Carries the main line on to production, with the transport supervisor as a side branch.
void IntroduceTransport::OnLoaded() {
    AddSubStep<ShowTransport>();
    AddNextStep<IntroduceProduction>();
    AddNextStep<IntroduceTransportSupervisor>();
    OnLoadedSuper();
}

// The carrier click is a next step here, while the farmer and production clicks are sub steps of
// the step before them.
void ShowTransport::OnLoaded() {
    AddNextStep<TransportCarrierClick>();
    OnLoadedSuper();
}

void TransportCarrierClick::OnLoaded() {
    OnLoadedSuper();
}

// The widest fork of the tutorial: one sub step for the reveal, then four next steps for the pump,
// the farm upgrade, the status buttons and the production supervisor.
void IntroduceProduction::OnLoaded() {
    AddSubStep<ShowFruitFeeder>();
    AddNextStep<IntroduceFirstPump>();
    AddNextStep<IntroduceFirstFarmUpgrade>();
    AddNextStep<IntroduceStatusButtons>();
    AddNextStep<IntroduceProductionSupervisor>();
    OnLoadedSuper();
}

// Starts a chain of single sub steps: fruit feeder, water feeder, production details, production
// click. Taking out a middle one cuts off those below it unless they are added elsewhere.
void ShowFruitFeeder::OnLoaded() {
    AddSubStep<ShowWaterFeeder>();
    OnLoadedSuper();
}

void ShowWaterFeeder::OnLoaded() {
    AddSubStep<ShowProductionDetails>();
    OnLoadedSuper();
}

void ShowProductionDetails::OnLoaded() {
    AddSubStep<ProductionClick>();
    OnLoadedSuper();
}

void ProductionClick::OnLoaded() {
    OnLoadedSuper();
}

// The second pump hangs here beside the pump supervisor, not below it, so neither is an ancestor
// of the other.
void IntroduceFirstPump::OnLoaded() {
    AddSubStep<ShowFirstPump>();
    AddNextStep<IntroducePumpSupervisor>();
    AddNextStep<IntroduceSecondPump>();
    OnLoadedSuper();
}

void ShowFirstPump::OnLoaded() {
    AddSubStep<BuildFirstPump>();
    OnLoadedSuper();
}

void BuildFirstPump::OnLoaded() {
    OnLoadedSuper();
}

void IntroducePumpSupervisor::OnLoaded() {
    AddSubStep<ShowPumpSupervisor>();
    OnLoadedSuper();
}

// The hire and the modal details are siblings. That works because ShowPumpUpgradeModalDetails does
// its own waiting for a supervisor at cave 0.
void ShowPumpSupervisor::OnLoaded() {
    AddSubStep<HireFirstPumpSupervisor>();
    AddSubStep<ShowPumpUpgradeModalDetails>();
    OnLoadedSuper();
}

void HireFirstPumpSupervisor::OnLoaded() {
    OnLoadedSuper();
}

void ShowPumpUpgradeModalDetails::OnLoaded() {
    OnLoadedSuper();
}

void IntroduceSecondPump::OnLoaded() {
    AddSubStep<ShowSecondPump>();
    OnLoadedSuper();
}

void ShowSecondPump::OnLoaded() {
    OnLoadedSuper();
}

// Both the second farm and the rating request hang on the first farm upgrade.
void IntroduceFirstFarmUpgrade::OnLoaded() {
    AddSubStep<UpgradeFirstFarm>();
    AddNextStep<IntroduceSecondFarm>();
    AddNextStep<RequestRating>();
    OnLoadedSuper();
}

void UpgradeFirstFarm::OnLoaded() {
    AddSubStep<UpgradeFirstFarmBoostLevel>();
    OnLoadedSuper();
}

void UpgradeFirstFarmBoostLevel::OnLoaded() {
    OnLoadedSuper();
}

void IntroduceSecondFarm::OnLoaded() {
    AddSubStep<ShowSecondFarm>();
    OnLoadedSuper();
}

// Three steps deep below the reveal's parent: show, highlight, then build the second farm.
void ShowSecondFarm::OnLoaded() {
    AddSubStep<HighlightSecondFarm>();
    OnLoadedSuper();
}

void HighlightSecondFarm::OnLoaded() {
    AddSubStep<BuildSecondFarm>();
    OnLoadedSuper();
}

void BuildSecondFarm::OnLoaded() {
    OnLoadedSuper();
}

// The view of all farms is a next step of the rating request, so moving or removing the request
// takes ShowAllFarms and ExploreAllFarms with it.
void RequestRating::OnLoaded() {
    AddSubStep<AskForRating>();
    AddNextStep<ShowAllFarms>();
    OnLoadedSuper();
}

void AskForRating::OnLoaded() {
    OnLoadedSuper();
}

void ShowAllFarms::OnLoaded() {
    AddSubStep<ExploreAllFarms>();
    OnLoadedSuper();
}

void ExploreAllFarms::OnLoaded() {
    OnLoadedSuper();
}

// Has no sub step of its own and serves as a fork to four next steps, one per area, each of which
// holds a single step that shows its button.
void IntroduceStatusButtons::OnLoaded() {
    AddNextStep<IntroduceFarmStatusButton>();
    AddNextStep<IntroducePumpStatusButton>();
    AddNextStep<IntroduceTransportStatusButton>();
    AddNextStep<IntroduceProductionStatusButton>();
    OnLoadedSuper();
}

void IntroduceFarmStatusButton::OnLoaded() {
    AddSubStep<ShowFarmStatusButton>();
    OnLoadedSuper();
}

void ShowFarmStatusButton::OnLoaded() {
    OnLoadedSuper();
}

void IntroducePumpStatusButton::OnLoaded() {
    AddSubStep<ShowPumpStatusButton>();
    OnLoadedSuper();
}

void ShowPumpStatusButton::OnLoaded() {
    OnLoadedSuper();
}

void IntroduceTransportStatusButton::OnLoaded() {
    AddSubStep<ShowTransportStatusButton>();
    OnLoadedSuper();
}

void ShowTransportStatusButton::OnLoaded() {
    OnLoadedSuper();
}

void IntroduceProductionStatusButton::OnLoaded() {
    AddSubStep<ShowProductionStatusButton>();
    OnLoadedSuper();
}

void ShowProductionStatusButton::OnLoaded() {
    OnLoadedSuper();
}

void IntroduceProductionSupervisor::OnLoaded() {
    AddSubStep<ShowProductionSupervisor>();
    OnLoadedSuper();
}

// Unlike the farm and pump branches, the production and transport branches have no hire step;
// their modal details step hangs directly on the supervisor reveal.
void ShowProductionSupervisor::OnLoaded() {
    AddSubStep<ShowProductionUpgradeModalDetails>();
    OnLoadedSuper();
}

void ShowProductionUpgradeModalDetails::OnLoaded() {
    OnLoadedSuper();
}

void IntroduceTransportSupervisor::OnLoaded() {
    AddSubStep<ShowTransportSupervisor>();
    OnLoadedSuper();
}

void ShowTransportSupervisor::OnLoaded() {
    AddSubStep<ShowTransportUpgradeModalDetails>();
    OnLoadedSuper();
}

void ShowTransportUpgradeModalDetails::OnLoaded() {
    OnLoadedSuper();
}

void IntroduceFarmSupervisor::OnLoaded() {
    AddSubStep<ShowFarmSupervisor>();
    OnLoadedSuper();
}

void ShowFarmSupervisor::OnLoaded() {
    AddSubStep<HireFirstFarmSupervisor>();
    OnLoadedSuper();
}

// ShowFarmUpgradeModalDetails resolves as soon as it starts, so the moment its flag is set depends
// wholly on this place below the hire.
void HireFirstFarmSupervisor::OnLoaded() {
    AddSubStep<ShowFarmUpgradeModalDetails>();
    OnLoadedSuper();
}

void ShowFarmUpgradeModalDetails::OnLoaded() {
    OnLoadedSuper();
}

void IntroduceBeach::OnLoaded() {
    AddSubStep<ShowBeachDetails>();
    OnLoadedSuper();
}

void ShowBeachDetails::OnLoaded() {
    OnLoadedSuper();
}

// The toggles are read while the graph is loaded, so a change shows up when the next show builds a
// new graph. With both on there are four sub steps, with both off just statistics and boost.
void IntroduceBottomBar::OnLoaded() {
    AddSubStep<IntroduceStatisticsButton>();
    if (FeatureToggles::Instance().ENABLE_SHOP) AddSubStep<IntroduceShopAndInventoryButton>();
    AddSubStep<IntroduceBoostButton>();
    if (FeatureToggles::Instance().ENABLE_WORLD_BUTTON.Value()) AddSubStep<IntroduceWorldButton>();
    OnLoadedSuper();
}

void IntroduceStatisticsButton::OnLoaded() {
    AddSubStep<ShowStatisticsButton>();
    OnLoadedSuper();
}

void ShowStatisticsButton::OnLoaded() {
    OnLoadedSuper();
}

void IntroduceShopAndInventoryButton::OnLoaded() {
    AddSubStep<ShowShopAndInventoryButton>();
    OnLoadedSuper();
}

void ShowShopAndInventoryButton::OnLoaded() {
    OnLoadedSuper();
}

// The boost button is the one bottom bar entry with a click step below its reveal.
void IntroduceBoostButton::OnLoaded() {
    AddSubStep<ShowBoostButton>();
    OnLoadedSuper();
}

void ShowBoostButton::OnLoaded() {
    AddSubStep<ClickBoostButton>();
    OnLoadedSuper();
}

void ClickBoostButton::OnLoaded() {
    OnLoadedSuper();
}

void IntroduceWorldButton::OnLoaded() {
    AddSubStep<ShowWorldButton>();
    OnLoadedSuper();
}

void ShowWorldButton::OnLoaded() {
    OnLoadedSuper();
}

void DummyStep::OnLoaded() {
    OnLoadedSuper();
}

void InitializeShopAndInventoryButtonStep::OnLoaded() {
    OnLoadedSuper();
}

void ShowLaboratoryTable::OnLoaded() {
    OnLoadedSuper();
}

void PumpClick::OnLoaded() {
    OnLoadedSuper();
}

void ClickShopButton::OnLoaded() {
    OnLoadedSuper();
}

}  // namespace game
