/*
 * Checks in the running game which condition makes each reveal step resolve and which flag or view
 * it switches. A test takes a step from the shown graph with Live or starts one of its own with
 * Started, writes the levels, counters or build modes the step watches, and reads its flags. Where
 * a step waits for time, the test advances the runtime loop to just before and just after the
 * moment. The feature toggles are shared by the whole process, so tests that change them hold a
 * ToggleGuard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "chain/GenericPCMetrics.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/PersistentSavegame.h"
#include "economy/wallets/ChipsCounter.h"
#include "entities/beach/BeachManager.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "onboarding/steps/BeachDetailsStep.h"
#include "onboarding/steps/DialogueStepTools.h"
#include "onboarding/steps/ButtonRevealSteps.h"
#include "onboarding/steps/EntityRevealSteps.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "onboarding/steps/GroupingSteps.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "onboarding/steps/SupervisorRevealSteps.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "services/RunningGameFixture.h"
#include "services/events/EventHandler.h"
#include "services/events/OnboardingEvent.h"
#include "supervisors/SupervisorModel.h"
#include "supervisors/views/SupervisorPersonControl.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/scene/WorldControl.h"
#include "world/views/ChainPartViews.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {
namespace {

using Mode = BuildControl::BuildMode;
using Names = std::vector<std::string>;
const std::string MANAGER = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.OnBoardingManager";

// Walks depth-first through sub-steps and next steps. The pointers don't own anything and are good
// only while the graph exists; of two steps with one name the last visited stays.
void Collect(GenericOnBoardingStep& step, std::map<std::string, GenericOnBoardingStep*>& out) {
    out[step.GetName()] = &step;
    for (auto& sub : step.subSteps) Collect(*sub, out);
    for (auto& next : step.nextSteps) Collect(*next, out);
}

// Keeps the order of the list, so comparisons check the sequence of the steps as well as their
// presence.
Names NamesOf(const std::vector<std::unique_ptr<GenericOnBoardingStep>>& steps) {
    Names names;
    for (const auto& step : steps) names.push_back(step->GetName());
    return names;
}

// The real game with the first chain on screen: its onboarding has built and walked the real graph.
// Steps the walk has not reached yet (they wait behind the intro texts) are started on their own
// under a key of their own, so they share no flag with the graph's objects.
class RevealStepsTest : public testing::RunningGameTest {
protected:
    // The callback goes through to the running-game fixture, for settings that must be in place
    // before the first graph is built.
    explicit RevealStepsTest(const std::function<void()>& beforeStart = {})
        : RunningGameTest(true, beforeStart) {}

    // Relies on the current chain being a StandardProductionChain. It is looked up on each call
    // and not stored.
    StandardProductionChain& Chain() const {
        return *dynamic_cast<StandardProductionChain*>(root->worldsHandler->GetCurrentWorld()->GetCurrentPC());
    }
    StandardPCOnboarding& Onboarding() const { return *Chain().standardOnboarding; }
    // The current show's step of that class.
    GenericOnBoardingStep* Live(const std::string& name) const {
        // Collected anew on each call, because StartOnboarding replaces the graph. A step that the
        // graph lacks gives null, which is how a test sees a switched-off branch.
        std::map<std::string, GenericOnBoardingStep*> steps;
        for (const auto& rootStep : Onboarding().GetRootSteps()) Collect(*rootStep, steps);
        auto found = steps.find(name);
        return found == steps.end() ? nullptr : found->second;
    }
    // The caller owns the step and has to keep the result for as long as the step should react to
    // its condition. If the condition already holds, the step is resolved on return.
    template <class S>
    std::unique_ptr<S> Started(const std::string& key = "revealsTest") {
        auto step = std::make_unique<S>(key, Chain().pcId, 0);
        // The step is attached to the current show before it loads and starts, as a step of the
        // graph would be.
        step->AttachTo(&Onboarding(), Onboarding().CurrentShow());
        step->OnLoaded();
        step->CheckAndStartStep();
        return step;
    }
    WorldOnboarding& WorldFlags() const { return *root->worldsHandler->GetCurrentWorld()->worldOnboarding; }
    void SetIdleIncome(double value) { Chain().metrics->idleIncome.SetValue(GigaNumber(value)); }
    // Writes the count alone, without activating floors, so a count of 5 doesn't mean that
    // GetFarm(4) exists.
    void SetFloorCount(int32_t count) { Chain().farmHandler->numberOfInitializedFloors.SetValue(count); }
    // Floor 1 put up as it is once floor 0 is built: landscape until the second-floor step.
    void ActivateSecondFloor() {
        // Floors are numbered from 0, so floor 1 is the second one and the count to wait for is 2.
        // The activation finishes on the loop, which is why the loop is driven here.
        Chain().farmHandler->StartActivation(1);
        runtime->Loop().AdvanceUntil([&] { return Chain().farmHandler->numberOfInitializedFloors.Value() == 2; }, 5.0);
        ASSERT_EQ(Chain().farmHandler->GetFarm(1)->GetBuildMode(), Mode::OnlyLandscape);
    }
};

// Puts the toggles back when it goes out of scope, also when an ASSERT leaves the test early.
// Otherwise the changed values would reach later tests in the same process.
struct ToggleGuard {
    ~ToggleGuard() {
        FeatureToggles::Instance().ENABLE_SHOP = true;
        FeatureToggles::Instance().ENABLE_WORLD_BUTTON.SetValue(true);
    }
};

TEST_F(RevealStepsTest, TheGraphHasSeventyStepsAndTheBottomBarFollowsTheTwoToggles) {
    ToggleGuard guard;
    // Each switched-off branch takes two steps with it: 70 with both, 68 without one of them, 66
    // without either.
    const struct {
        bool shop, world;
        int32_t steps;
        Names bottomBar;
    } cases[] = {
        {true, true, 70,
         {"IntroduceStatisticsButton", "IntroduceShopAndInventoryButton", "IntroduceBoostButton",
          "IntroduceWorldButton"}},
        {false, true, 68, {"IntroduceStatisticsButton", "IntroduceBoostButton", "IntroduceWorldButton"}},
        {true, false, 68, {"IntroduceStatisticsButton", "IntroduceShopAndInventoryButton", "IntroduceBoostButton"}},
        {false, false, 66, {"IntroduceStatisticsButton", "IntroduceBoostButton"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shop) + " " + std::to_string(c.world));
        FeatureToggles::Instance().ENABLE_SHOP = c.shop;
        FeatureToggles::Instance().ENABLE_WORLD_BUTTON.SetValue(c.world);
        // Toggles are read when the graph is built, so they are set first and the onboarding is
        // started again for each case.
        Onboarding().StartOnboarding();
        EXPECT_EQ(Onboarding().numberOfOnboardingSteps, c.steps);
        ASSERT_NE(Onboarding().introduceBottomBar, nullptr);
        EXPECT_EQ(NamesOf(Onboarding().introduceBottomBar->subSteps), c.bottomBar);
        // The other branches keep their paths.
        ASSERT_NE(Live("ShowBoostButton"), nullptr);
        EXPECT_EQ(Live("ShowBoostButton")->baseKey,
                  MANAGER + ".IntroduceBottomBar.0.IntroduceBoostButton.0.ShowBoostButton.0");
    }
    // The six roots in their order.
    EXPECT_EQ(NamesOf(Onboarding().GetRootSteps()),
              (Names{"SupercashIntroductionStep", "IdleCashIntroductionStep", "IntroduceSlotMachine", "IntroDialogue",
                     "IntroduceBeach", "IntroduceBottomBar"}));
    // introDialogue points to the root that the list owns, here the fourth one.
    EXPECT_EQ(Onboarding().introDialogue, Onboarding().GetRootSteps()[3].get());
}

TEST_F(RevealStepsTest, StepsStoreTheirFlagsUnderThePathsOfTheTable) {
    // Paths below the manager's key. RequestRating, ShowAllFarms and ExploreAllFarms nest one in
    // the other, while IntroduceProductionStatusButton sits directly under the manager.
    const std::pair<std::string, std::string> cases[] = {
        {"ShowBottleneckIndication", "ShowBottleneckIndication.0"},
        {"TransportCarrierClick", "IntroduceTransport.0.ShowTransport.0.TransportCarrierClick.0"},
        {"RequestRating", "IntroduceFirstFarmUpgrade.0.RequestRating.0"},
        {"ShowAllFarms", "IntroduceFirstFarmUpgrade.0.RequestRating.0.ShowAllFarms.0"},
        {"ExploreAllFarms", "IntroduceFirstFarmUpgrade.0.RequestRating.0.ShowAllFarms.0.ExploreAllFarms.0"},
        {"IntroduceProductionStatusButton", "IntroduceProductionStatusButton.0"},
        {"ShowFarmUpgradeModalDetails",
         "IntroduceFarmSupervisor.0.ShowFarmSupervisor.0.HireFirstFarmSupervisor.0.ShowFarmUpgradeModalDetails.0"},
        {"ShowBeachDetails", "IntroduceBeach.0.ShowBeachDetails.0"},
        {"ClickBoostButton", "IntroduceBottomBar.0.IntroduceBoostButton.0.ShowBoostButton.0.ClickBoostButton.0"},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        GenericOnBoardingStep* step = Live(name);
        ASSERT_NE(step, nullptr);
        // The full key is the manager, the path and the flag name, as in
        // "ShowBottleneckIndication.0.wasExecuted" below MANAGER. A changed path would lose the
        // progress stored under the old one.
        EXPECT_EQ(step->wasExecuted->key, MANAGER + "." + path + ".wasExecuted");
    }
}

class ShopSwitchedOffTest : public RevealStepsTest {
protected:
    // Switched off before the game starts, so the graph built at the start already lacks the shop
    // branch.
    ShopSwitchedOffTest() : RevealStepsTest([] { FeatureToggles::Instance().ENABLE_SHOP = false; }) {}
    // As a member it also covers the time between the start of the game and the test body, which a
    // local guard would not.
    ToggleGuard guard;
};

TEST_F(ShopSwitchedOffTest, ASwitchedOffBranchIsNeitherCountedNorSaved) {
    // Counted from the graph of the game start; the restart below then builds a second one before
    // the save.
    EXPECT_EQ(Onboarding().numberOfOnboardingSteps, 68);
    Onboarding().StartOnboarding();
    PersistentSavegame::Instance()->Save();
    const auto keys = PersistentSavegame::GetSavegameKeys(PersistentSavegame::Instance()->Data());
    // Shows that the neighbouring branch was saved. Without this the absence checked next would
    // also hold for a savegame with no onboarding keys at all.
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [](const std::string& k) {
        return k.find("IntroduceBottomBar.0.IntroduceBoostButton.0.ShowBoostButton.0.wasExecuted") != std::string::npos;
    }));
    EXPECT_FALSE(std::any_of(keys.begin(), keys.end(), [](const std::string& k) {
        return k.find("IntroduceShopAndInventoryButton") != std::string::npos;
    }));
    EXPECT_FALSE(root->globalOnboarding->withShopButton->Value());
}

TEST_F(RevealStepsTest, TheStatusButtonsComeWithTheFirstFloorAtLevelTenOrAtOnceInALaterChain) {
    // Level 9 is just short, level 10 is enough, and after the tour even level 1 passes.
    const struct {
        int32_t level;
        bool tourDone;
        bool resolves;
    } cases[] = {{9, false, false}, {10, false, true}, {1, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.tourDone ? " after the tour" : ""));
        // The flag stays on once a case has revealed the buttons, so it is taken back before the
        // next one.
        Onboarding().SetWithStatusButtons(false);
        WorldFlags().SetFirstPcOnboardingCompleted(c.tourDone);
        Chain().farmHandler->GetFarm(0)->entityModel->SetEntityLevel(c.level);
        // Each case gets its own key, "revealsTest90", "revealsTest100" and "revealsTest11", so no
        // step finds the executed flag of an earlier case.
        auto step = Started<IntroduceStatusButtons>("revealsTest" + std::to_string(c.level) + std::to_string(c.tourDone));
        EXPECT_EQ(step->CheckWasExecuted(), c.resolves);
        EXPECT_EQ(Onboarding().withStatusButtons->Value(), c.resolves);
        // The four status-button branches pass at once behind it.
        EXPECT_EQ(step->CheckWasFullyExecuted(), c.resolves);
        if (!c.resolves) {
            // The step that was left waiting has to react to the level change itself; it is not
            // started again.
            Chain().farmHandler->GetFarm(0)->entityModel->SetEntityLevel(10);
            EXPECT_TRUE(step->CheckWasFullyExecuted());
            EXPECT_TRUE(Onboarding().withStatusButtons->Value());
        }
    }
}

TEST_F(RevealStepsTest, BarButtonsAppearWithTheirConditions) {
    GlobalOnboarding& game = *root->globalOnboarding;
    // The bottom-bar steps wait in the shown graph; each condition just short, then met.
    EXPECT_FALSE(Live("ShowStatisticsButton")->CheckWasExecuted());
    // Two floors are one short for the shop.
    SetFloorCount(2);
    EXPECT_FALSE(Live("ShowShopAndInventoryButton")->CheckWasExecuted());
    SetFloorCount(3);
    EXPECT_TRUE(Live("ShowShopAndInventoryButton")->CheckWasExecuted());
    EXPECT_TRUE(game.withShopButton->Value());
    EXPECT_TRUE(game.withInventoryButton->Value());
    // The same reveal also brings the add buttons of the three currencies.
    EXPECT_TRUE(WorldFlags().showCashAddButton->Value());
    EXPECT_TRUE(WorldFlags().showSupercashAddButton->Value());
    EXPECT_TRUE(WorldFlags().showIdleCashAddButton->Value());
    // The world button needs five floors, so four must leave it hidden.
    SetFloorCount(4);
    EXPECT_FALSE(game.withWorldButton->Value());
    SetFloorCount(5);
    EXPECT_TRUE(game.withWorldButton->Value());
    EXPECT_TRUE(Live("ShowWorldButton")->CheckWasExecuted());

    EXPECT_FALSE(Onboarding().withSlotMachine->Value());
    // A single chip is enough for the slot machine.
    root->ChipsCounter->SetValue(1);
    EXPECT_TRUE(Onboarding().withSlotMachine->Value());
    EXPECT_TRUE(Live("ShowSlotMachine")->CheckWasExecuted());

    auto bottleneck = Started<ShowBottleneckIndication>();
    EXPECT_FALSE(Onboarding().withStatisticsButton->Value());
    // One change of the idle income serves two steps: the statistics button of the shown graph and
    // the bottleneck step started above.
    SetIdleIncome(1);
    EXPECT_TRUE(Onboarding().withStatisticsButton->Value());
    EXPECT_TRUE(Onboarding().withBottleneckIndication->Value());
    EXPECT_TRUE(bottleneck->CheckWasExecuted());
}

TEST_F(RevealStepsTest, TheShopRevealAlsoComesWithTheFirstCaveBuiltAndResolvesOnce) {
    Names completions;
    EventHandler::Instance()->SubscribeOnEvent(
        GameEvent::EventType::CompleteOnboardingStep, EventHandler::Listeners::KeyOf(this, 1), [&](const GameEvent& e) {
            const auto* record = dynamic_cast<const OnboardingEvent*>(&e);
            // Other steps complete during the test as well, so only the shop step's name is
            // counted.
            if (record && record->onboardingStep == ShowShopAndInventoryButton::STEP_NAME) completions.push_back("shop");
        });
    StandardPumpHandler* cave = Chain().pumpHandler->GetCave(0);
    ASSERT_NE(cave, nullptr);
    ASSERT_TRUE(cave->entityModel);
    // BuildupBasic is a built state, and no floor count has been set at this point, so the cave
    // alone causes the reveal.
    cave->entityModel->buildMode.SetValue(Mode::BuildupBasic);
    EXPECT_TRUE(Live("ShowShopAndInventoryButton")->CheckWasExecuted());
    EXPECT_TRUE(root->globalOnboarding->withShopButton->Value());
    // The floor count coming true afterwards resolves nothing again.
    SetFloorCount(3);
    // Three floors would be enough on their own, as in the bar-button test, so a second entry
    // would mean that the step still listens after it resolved.
    EXPECT_EQ(completions, Names{"shop"});
}

TEST_F(RevealStepsTest, TheBoostButtonWaitsHalfAMinuteAfterIdleIncomeThenForAnAd) {
    GenericOnBoardingStep* step = Live("ShowBoostButton");
    ASSERT_NE(step, nullptr);
    SetIdleIncome(5);
    // 29 seconds stay short of the half minute; the 2 further on make 31 and pass it.
    runtime->Loop().Advance(29.0);
    EXPECT_FALSE(step->CheckWasExecuted());
    EXPECT_FALSE(Onboarding().withBoostButton->Value());
    runtime->Loop().Advance(2.0);
    // Resolved exactly when an ad can be shown.
    ASSERT_NE(root->AdManager, nullptr);
    // Whether an ad is ready at this point is not set by the test, so the step is compared with
    // the current value and either outcome is accepted.
    const bool adAvailable = root->AdManager->GetIsAdAvailable().Value();
    EXPECT_EQ(step->CheckWasExecuted(), adAvailable);
    EXPECT_EQ(Onboarding().withBoostButton->Value(), adAvailable);
    // From here an ad is available in any case. A step that was still waiting resolves on this
    // change, and one already resolved stays so.
    root->AdManager->SetIsAdMobAdAvailable(true);
    EXPECT_TRUE(step->CheckWasExecuted());
    EXPECT_TRUE(Onboarding().withBoostButton->Value());
}

TEST_F(RevealStepsTest, LaterChainsGetTheSecondFloorAndTheBoostButtonAtOnce) {
    // The floor has to exist as landscape before ShowSecondFarm starts, since that step changes
    // its build mode.
    ActivateSecondFloor();
    // Set before the steps start. With the tour done, neither the idle income and ad of the boost
    // button nor level 10 of the first floor is needed.
    WorldFlags().SetFirstPcOnboardingCompleted(true);
    auto boost = Started<ShowBoostButton>();
    EXPECT_TRUE(boost->CheckWasExecuted());
    EXPECT_TRUE(Onboarding().withBoostButton->Value());
    auto second = Started<ShowSecondFarm>();
    EXPECT_TRUE(second->CheckWasExecuted());
    EXPECT_TRUE(Onboarding().withSecondFarm->Value());
    // Which of the two modes the floor gets is left open here; both mean that it is no longer mere
    // landscape.
    const Mode mode = Chain().farmHandler->GetFarm(1)->GetBuildMode();
    EXPECT_TRUE(mode == Mode::ReadyToBuild || mode == Mode::Barrier) << EnumToString(mode);
}

TEST_F(RevealStepsTest, TheSecondFloorOpensOnlyPastLevelNineOfTheFirst) {
    StandardFarmHandler* first = Chain().farmHandler->GetFarm(0);
    ActivateSecondFloor();
    // Level 9 is the last one that keeps the floor closed, and level 10 below opens it without a
    // new start of the step.
    first->entityModel->SetEntityLevel(9);
    auto step = Started<ShowSecondFarm>();
    EXPECT_FALSE(step->CheckWasExecuted());
    EXPECT_EQ(Chain().farmHandler->GetFarm(1)->GetBuildMode(), Mode::OnlyLandscape);
    first->entityModel->SetEntityLevel(10);
    EXPECT_TRUE(step->CheckWasExecuted());
    EXPECT_NE(Chain().farmHandler->GetFarm(1)->GetBuildMode(), Mode::OnlyLandscape);
}

TEST_F(RevealStepsTest, TheCavesComeWhenTheWaterRunsLowAndTheSecondCaveAtLevelHundred) {
    StandardFactoryEntity& factory = Chain().factoryHandler->GetFactory();
    // The limit itself doesn't count as low: 1,000 keeps the caves hidden and 999 starts the
    // sequence.
    factory.GetWaterCounter().SetValue(GigaNumber(1000));
    auto first = Started<ShowFirstPump>();
    // Longer than the 1.5 s delay before the message, so a sequence started by mistake would be
    // under way by now.
    runtime->Loop().Advance(3.0);
    EXPECT_FALSE(Onboarding().withCaves->Value()) << "1,000 is not running low";
    factory.GetWaterCounter().SetValue(GigaNumber(999));
    // 1.5 s with no dialog open, then the character's message, then 0.2 s after its tap.
    runtime->Loop().Advance(1.6);
    WorldControl* scene = WorldAssetHandler::Instance()->GetWorldControl(Chain().pcId);
    OnboardingPersonControl* character = scene ? scene->GetOnboardingPersonControl() : nullptr;
    ASSERT_NE(character, nullptr);
    // No amount of waiting stands in for the tap; 5 s pass without a reveal.
    runtime->Loop().Advance(5.0);
    EXPECT_FALSE(Onboarding().withCaves->Value()) << "the message waits for its tap";
    // Plays the tap on the character's message.
    character->clickSubject.OnNext(ButtonType::NotDefined);
    // 0.1 s is short of the 0.2 s delay; with the next advance 0.3 s have passed since the tap.
    runtime->Loop().Advance(0.1);
    EXPECT_FALSE(Onboarding().withCaves->Value());
    runtime->Loop().Advance(0.2);
    EXPECT_TRUE(Onboarding().withCaves->Value());
    EXPECT_TRUE(first->CheckWasExecuted());

    StandardPumpHandler* cave = Chain().pumpHandler->GetCave(0);
    ASSERT_TRUE(cave && cave->entityModel);
    // The second cave is counted in before its step starts, so only the level of the first is left
    // to wait for.
    Chain().pumpHandler->numberOfCaves->SetValue(2);
    cave->GetEntityLevel().SetValue(99);
    auto second = Started<ShowSecondPump>();
    EXPECT_FALSE(second->CheckWasExecuted());
    // The level jumps from 99 to 140 without ever being 100, so the step has to accept any level
    // from 100 on, not just the exact value.
    cave->GetEntityLevel().SetValue(140);
    EXPECT_TRUE(second->CheckWasExecuted());
    EXPECT_TRUE(Onboarding().withSecondCave->Value());
}

TEST_F(RevealStepsTest, TheTransportWaitsForFruitOnTheBuiltFirstFloorAndTheFactoryPartsComeInTime) {
    StandardFarmHandler* floor = Chain().farmHandler->GetFarm(0);
    auto transport = Started<ShowTransport>();
    // The fruit comes first and the building second, which shows that the step needs both and also
    // reacts when the building is the later one.
    floor->GetStock().SetValue(GigaNumber(5));
    EXPECT_FALSE(transport->CheckWasExecuted()) << "the floor is not built yet";
    floor->entityModel->buildMode.SetValue(Mode::BuildupBasic);
    EXPECT_TRUE(transport->CheckWasExecuted());
    EXPECT_TRUE(Onboarding().withTransport->Value());
    // The flag alone is not enough: the transport's object in the scene must have been activated
    // too.
    EXPECT_TRUE(Chain().transportHandler->GetTransport().GetFarmTransport()->gameObject().activeSelf());

    auto details = Started<ShowProductionDetails>();
    // The vector holds pointers to the owning pointers, because a unique_ptr can't be copied into
    // it.
    const std::vector<std::pair<double, const std::unique_ptr<BoolFromSavegame>*>> stages = {
        {0.75, &Onboarding().withMixer}, {1.0, &Onboarding().withFillingMachine}, {1.2, &Onboarding().withTruck}};
    // The times add up: the mixer is checked at 0.75 s, the filling machine at 1.75 s and the
    // truck at 2.95 s. Each flag must still be off when its own wait begins, which fixes the order
    // of the parts.
    for (const auto& [seconds, flag] : stages) {
        EXPECT_FALSE((*flag)->Value());
        runtime->Loop().Advance(seconds);
        EXPECT_TRUE((*flag)->Value());
    }
    EXPECT_TRUE(details->CheckWasExecuted());
    EXPECT_TRUE(Onboarding().withProductionDetails->Value());
}

TEST_F(RevealStepsTest, PreStatesHideTheTransportAndTheSupervisorPlacesUntilTheyAreRevealed) {
    StandardProductionChain& chain = Chain();
    EXPECT_FALSE(Onboarding().withTransport->Value());
    FarmTransportControl* transport = chain.transportHandler->GetTransport().GetFarmTransport();
    ASSERT_NE(transport, nullptr);
    EXPECT_FALSE(transport->gameObject().activeSelf()) << "hidden until the transport step";
    FarmControl* floorView = chain.farmHandler->GetFarm(0)->GetFarmControl();
    FactoryControl* factoryView = chain.factoryHandler->GetFactory().GetFactoryControl();
    ASSERT_NE(floorView, nullptr);
    ASSERT_NE(factoryView, nullptr);
    // The figures' own state streams deliver the current value first.
    auto shown = [](SupervisorPersonControl* figure) {
        // Starts as Placeholder, so a missing figure fails the NoShow checks below and doesn't
        // pass them by accident.
        SupervisorModel::ManagerState state = SupervisorModel::ManagerState::Placeholder;
        if (figure) {
            auto read = figure->GetManagerState().First().Subscribe([&](const SupervisorModel::ManagerState& s) { state = s; });
        }
        return state;
    };
    EXPECT_EQ(shown(floorView->GetSupervisorPerson()), SupervisorModel::ManagerState::NoShow);
    EXPECT_EQ(shown(factoryView->GetSupervisorPerson()), SupervisorModel::ManagerState::NoShow);

    // Revealing writes the empty place through the entities' supervisor controls.
    auto production = Started<ShowProductionSupervisor>();
    // The places are still hidden, so the step waits until the shared supervisors flag is set.
    EXPECT_FALSE(production->CheckWasExecuted());
    Onboarding().SetWithSupervisors(true);
    EXPECT_TRUE(production->CheckWasExecuted());
    EXPECT_EQ(shown(factoryView->GetSupervisorPerson()), SupervisorModel::ManagerState::Placeholder);
    // With the flag on, the transport's step passes at once.
    auto transportPlace = Started<ShowTransportSupervisor>();
    // This step was started after the flag came on, where the production step had been waiting for
    // it; both ways have to work.
    EXPECT_TRUE(transportPlace->CheckWasExecuted());
}

TEST_F(RevealStepsTest, TheBeachDressesUpByFactoryLevelUntilTheStreetLampsAt200) {
    StandardPCOnboarding& o = Onboarding();
    // The names come out in the order of this table and not in the order of the reveals, so the
    // expected lists must follow it too.
    const std::vector<std::pair<std::string, const std::unique_ptr<BoolFromSavegame>*>> flags = {
        {"ball", &o.withBall},         {"graffiti", &o.withGraffiti}, {"pipes", &o.withRecipePipes},
        {"sign", &o.withBeachSign},    {"sunshades", &o.withSunshades}, {"seller", &o.withBeachSeller},
        {"people", &o.withBeachPeople}, {"lamps", &o.withStreetLamps}};
    // Reads the flags anew on each call and returns the names of those that are on.
    auto set = [&] {
        Names on;
        for (const auto& [name, flag] : flags) {
            if ((*flag)->Value()) on.push_back(name);
        }
        return on;
    };
    // Levels only rise in play; flags are never taken back.
    const struct {
        // The rows build on each other: level 15 shows the ball next to the sign of level 5, and
        // level 25 adds graffiti and pipes together. The levels must keep rising, since a later
        // row includes what earlier ones revealed.
        int32_t level;
        Names on;
    } cases[] = {
        {4, {}},
        {5, {"sign"}},
        {15, {"ball", "sign"}},
        {25, {"ball", "graffiti", "pipes", "sign"}},
        {35, {"ball", "graffiti", "pipes", "sign", "sunshades"}},
        {40, {"ball", "graffiti", "pipes", "sign", "sunshades", "seller"}},
        {199, {"ball", "graffiti", "pipes", "sign", "sunshades", "seller", "people"}},
    };
    StandardFactoryEntity& factory = Chain().factoryHandler->GetFactory();
    GenericOnBoardingStep* step = Live("ShowBeachDetails");
    ASSERT_NE(step, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        factory.GetEntityLevel().SetValue(c.level);
        EXPECT_EQ(set(), c.on);
        // The step resolves only with its last stage, so it stays open even at 199 with seven of
        // the eight flags on.
        EXPECT_FALSE(step->CheckWasExecuted());
    }
    // A jump past 200 still reaches the last stage.
    factory.GetEntityLevel().SetValue(240);
    // From 199 to 240 the level is never exactly 200, and the lamps still have to come.
    EXPECT_EQ(set().size(), flags.size());
    EXPECT_TRUE(step->CheckWasExecuted());
}

TEST_F(RevealStepsTest, AChainShownWithItsFactoryAtSeventyGetsEveryStageUpToTheBeachPeopleAtOnce) {
    // The level is set before the onboarding is started again, so the new graph's beach step finds
    // 70 when it starts and has no rise to wait for.
    Chain().factoryHandler->GetFactory().entityModel->SetEntityLevel(70);
    Onboarding().StartOnboarding();
    EXPECT_TRUE(Onboarding().withBeachPeople->Value());
    EXPECT_TRUE(Onboarding().withBeachSeller->Value());
    // The street lamps need 200, so the step stays unresolved with only this stage left.
    EXPECT_FALSE(Onboarding().withStreetLamps->Value());
    EXPECT_FALSE(Live("ShowBeachDetails")->CheckWasExecuted());
}

}  // namespace
}  // namespace game
