#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "chain/views/BuildControl.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/PersistentSavegame.h"
#include "economy/wallets/MoneyCounter.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "onboarding/views/FocusOverlay.h"
#include "onboarding/views/FocusPointer.h"
#include "onboarding/views/FocusRing.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "onboarding/steps/GenericOnBoardingStep.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "services/RunningGameFixture.h"
#include "services/events/EventHandler.h"
#include "services/events/OnboardingEvent.h"
#include "services/testmode/ScriptedFirstMoves.h"
#include "supervisors/SupervisorModel.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/scene/WorldControl.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game::testing {

// The first chain of a running game on screen, with the game scene's dialogs and focus overlay.
// A test picks the guided steps it wants to watch: every other step of the chain's graph is stored
// as executed and the onboarding is shown again, so the walk rests exactly at those steps.
class GuidedStepTest : public RunningGameTest {
public:
    using Mode = BuildControl::BuildMode;
    using Area = SupervisorModel::ApplicationField;
    using State = PcLifetimeHook::LifeTimeState;

    GuidedStepTest()
        : RunningGameTest(true, [] {
              LoadedGameObject* registry = LoadedGameObject::Instance();
              registry->modalCollection =
                  engine::GameObject::Instantiate(ModalCollection::Template())->GetComponent<ModalCollection>();
              registry->focusOverlay = FocusOverlay::Build(*engine::GameObject::Create("FocusCanvas"));
          }) {
        chain = dynamic_cast<StandardProductionChain*>(root->worldsHandler->GetPc(ID));
        onboarding = chain->standardOnboarding;
        EventHandler::Instance()->SubscribeOnEvent(
            GameEvent::EventType::CompleteOnboardingStep, EventHandler::Listeners::KeyOf(this, 0),
            [this](const GameEvent& e) {
                if (const auto* record = dynamic_cast<const OnboardingEvent*>(&e)) completed.push_back(record->onboardingStep);
            });
    }
    ~GuidedStepTest() override {
        EventHandler::Instance()->UnsubscribeOnEvent(GameEvent::EventType::CompleteOnboardingStep,
                                                    EventHandler::Listeners::KeyOf(this, 0));
    }

    // Stores every step of the graph as executed except the named ones, then hides and shows the
    // onboarding so that a new walk starts the named steps (the steps below them pass at once).
    void WalkTo(const std::set<std::string>& names) {
        // Through the live flags: the graph writes them into the savegame when the next show drops it.
        std::function<void(GenericOnBoardingStep&)> mark = [&](GenericOnBoardingStep& step) {
            if (names.count(step.stepName) == 0) step.wasExecuted->SetValue(true);
            for (const auto& sub : step.subSteps) mark(*sub);
            for (const auto& next : step.nextSteps) mark(*next);
        };
        for (const auto& rootStep : onboarding->GetRootSteps()) mark(*rootStep);
        ReShow();
    }
    void Hide() { Run(onboarding->Hide()); }
    void Show() { Run(onboarding->Show()); }
    void ReShow() {
        Hide();
        completed.clear();
        Show();
    }
    void Run(const engine::Task<void>& task) {
        runtime->Loop().AdvanceUntil([&] { return task.IsCompleted(); }, 5.0);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    void Advance(double seconds) { runtime->Loop().Advance(seconds); }

    // The step of the current show's graph by name; null when the graph has none.
    template <class S = GenericOnBoardingStep>
    S* Step(const std::string& name) const {
        std::function<GenericOnBoardingStep*(GenericOnBoardingStep&)> find = [&](GenericOnBoardingStep& step) {
            if (step.stepName == name) return &step;
            for (auto* list : {&step.subSteps, &step.nextSteps}) {
                for (auto& s : *list) {
                    if (auto* found = find(*s)) return found;
                }
            }
            return static_cast<GenericOnBoardingStep*>(nullptr);
        };
        for (const auto& rootStep : onboarding->GetRootSteps()) {
            if (auto* found = find(*rootStep)) return dynamic_cast<S*>(found);
        }
        return nullptr;
    }
    bool Executed(const std::string& name) const {
        auto* step = Step(name);
        return step && step->CheckWasExecuted();
    }

    StandardFarmHandler& Floor(int32_t n) const { return *chain->farmHandler->GetFarm(n); }
    StandardPumpHandler& Cave(int32_t n) const { return *chain->pumpHandler->GetCave(n); }
    MoneyCounter& Cash() const { return *root->worldsHandler->GetWorld(ID).worldMetrics->moneyCounter; }
    WorldOnboarding& WorldFlags() const { return *root->worldsHandler->GetWorld(ID).worldOnboarding; }

    void BuildFloor(int32_t n) {
        if (n == 0) {
            onboarding->SetWithFirstFarm(true);
            if (Floor(0).GetBuildMode() != Mode::ReadyToBuildForFree) Floor(0).SetBuildMode(Mode::ReadyToBuildForFree);
            Floor(0).AddFreeEntity();
        } else {
            Floor(n).SetBuildMode(Mode::BuildupBasic);
        }
        runtime->Loop().RunFrame();
    }
    void BuildFirstCave() {
        onboarding->SetWithCaves(true);
        Cave(0).AddFreeEntity();
        runtime->Loop().RunFrame();
    }
    void Hire(ProductiveEntityControl& entity, Area area) {
        engine::Task<bool> hire = ScriptedFirstMoves::HireOnto(entity.GetSupervisorCohortControl(), &entity, area, ID);
        runtime->Loop().AdvanceUntil([&] { return hire.IsCompleted(); }, 5.0);
        ASSERT_TRUE(hire.IsCompleted() && hire.Result());
    }
    void SetCash(const GigaNumber& amount) { Cash().SetValue(amount); }

    // The chain scene's onboarding character; null without one.
    QuencholaOnboardingPersonControl* Character() const {
        WorldControl* scene = WorldAssetHandler::Instance()->GetWorldControl(ID);
        return scene ? dynamic_cast<QuencholaOnboardingPersonControl*>(scene->GetOnboardingPersonControl()) : nullptr;
    }
    FocusPointer* Pointer() const { return FocusOverlay::CurrentPointer(); }
    FocusRing* Ring() const { return FocusOverlay::CurrentRing(); }

    const PcId ID{GenericWorld::WorldTheme::Quenchola, GenericProductionChain::PcTheme::GlimberryQuenchola};
    StandardProductionChain* chain = nullptr;
    StandardPCOnboarding* onboarding = nullptr;
    // The steps that raised their completion event since the last show.
    std::vector<std::string> completed;
};

}  // namespace game::testing
