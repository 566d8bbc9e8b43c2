/*
 * Runs a SupervisorCohortControl against floors and a transport made of small fixture types, and
 * checks what hiring, assigning, boosting, removing and a restart do to supervisors, entities,
 * figures, events and saved data. BuildFarm starts the cohort, lets the floors render with a boost
 * control tied to it, and then shows the cohort. After that a change to a supervisor reaches the
 * floor's multipliers and figure through that boost control. Hires, assignments and unassignments
 * act on the entity last given to OpenSupervisorModal, so a test has to open the right floor
 * first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chain/EntityEnvironment.h"
#include "chain/views/BuildControl.h"
#include "chain/GenericParameter.h"
#include "chain/ProductiveEntityControl.h"
#include "chain/views/BuildControl.h"
#include "core/savegame/CollectionFromSavegame.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/TestGame.h"
#include "economy/actions/ActionResultPrinting.h"
#include "engine/GameObject.h"
#include "entities/farm/FarmSupervisorBoostControl.h"
#include "entities/pump/PumpSupervisorBoostControl.h"
#include "entities/transport/TransportSupervisorBoostControl.h"
#include "services/events/BoostManagerEvent.h"
#include "services/events/EventHandler.h"
#include "supervisors/views/QuencholaSupervisor.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"
#include "supervisors/actions/HireSupervisorAction.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconBubble.h"

namespace game {
namespace {

using Type = ProductiveEntityModel::ProductiveType;
using P = ParameterLookup::ParameterType;
using F = SupervisorModel::BoostFunction;
using ManagerState = SupervisorModel::ManagerState;
using Stage = PcLifetimeHook::LifeTimeState;
using Mode = HireSupervisorControl::HireMode;
using EventType = GameEvent::EventType;
using Json = nlohmann::ordered_json;

// A parameter that keeps its table value 10 and shows the supervisor multiplier applied to it.
class FixtureParameter final : public GenericParameter<float> {
public:
    FixtureParameter(P type, ProductiveEntityModel& model) : GenericParameter<float>(type, model, nullptr) {}
    // Ignores its argument and works from boostValue, so a multiplier of 3 gives 30. currentValue
    // matches only if this ran after the multiplier was set, which lets a test see the
    // recomputation as well.
    void UpdateParameter(float) override { SetParameter(10.0f * boostValue, 0.0f); }
};

class FixtureModel final : public ProductiveEntityModel {
public:
    FixtureModel(const std::string& key, Type type, int32_t number)
        : ProductiveEntityModel(key, BuildControl::BuildMode::BuildupBasic, number) {
        productiveType = type;
        for (const auto& row : SupervisorBoostTable::RowsFor(type)) {
            // The model gets no parameter for upgrade costs, so Multiplier must not be asked for
            // them: at() would throw.
            if (row.parameter == P::UpgradeCosts) continue;
            parameters[row.parameter] = std::make_unique<FixtureParameter>(row.parameter, *this);
            // The map owns the parameters, and modalParameters gets plain pointers. These stay
            // valid as the map grows because each object sits behind its own unique_ptr.
            modalParameters.push_back(parameters[row.parameter].get());
        }
    }
    // Only counts the calls, so that the transport test can tell how often the whole model was
    // recomputed.
    void UpdateUpgradableParameters() override { ++recomputations; }
    float Multiplier(P type) const { return parameters.at(type)->boostValue; }

    std::map<P, std::unique_ptr<FixtureParameter>> parameters;
    int recomputations = 0;
};

// A floor, cave or transport with the parameters its boost table names, and the figure of its view.
class FixtureEntity final : public ProductiveEntityControl {
public:
    // Type and number both go into the key, so two floors of one test have different keys.
    FixtureEntity(Type type, int32_t number)
        : ProductiveEntityControl(
              type, number, PcId(),
              "test.entity" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(number)) {
        entityModel = std::make_unique<FixtureModel>(baseKey, type, number);
        figure = engine::GameObject::Instantiate(QuencholaSupervisor::Template())
                     ->GetComponent<QuencholaSupervisor>();
    }
    // What the entity handler does when the entity starts rendering.
    void StartRendering(SupervisorCohortControl& cohort) {
        // The new control is constructed before the assignment destroys the old one. Without this
        // call both would be listening to the same figure for that moment.
        if (supervisorBoostControl) supervisorBoostControl->CancelSubscriptions();
        switch (GetEntityType()) {
            case Type::StandardFarm:
                supervisorBoostControl =
                    std::make_unique<FarmSupervisorBoostControl>(*this, &cohort, figure, true);
                break;
            case Type::StandardPump:
                supervisorBoostControl =
                    std::make_unique<PumpSupervisorBoostControl>(*this, &cohort, figure, true);
                break;
            // The tests here use farms, pumps and transports, so this branch stands for the
            // transport.
            default:
                supervisorBoostControl =
                    std::make_unique<TransportSupervisorBoostControl>(*this, &cohort, figure, true);
        }
    }
    // The cast is valid because the constructor puts a FixtureModel into entityModel.
    FixtureModel& Model() { return static_cast<FixtureModel&>(*entityModel); }
    bool Automated() const { return entityModel->isAutomated; }
    ManagerState Shown() const { return supervisorBoostControl->SupervisorState.Value(); }

    QuencholaSupervisor* figure;
};

// Only IsRevealed gives a real answer, taken from the revealed set that a test fills. The money
// counters and the scene are null and entity names are empty, so code that needs those cannot be
// tested with it.
class FakeEnvironment final : public EntityEnvironment {
public:
    MoneyCounter* WorldCash(const PcId&) override { return nullptr; }
    SupercashCounter* Supercash() override { return nullptr; }
    ChipsCounter* Chips() override { return nullptr; }
    std::optional<PCStatistics::PerformanceStatistic> PerformanceStatisticOf(const PcId&,
                                                                             ProductiveType) override {
        return std::nullopt;
    }
    bool IsRevealed(const PcId&, RevealFlag flag) override { return revealed.count(flag) > 0; }
    std::string LongEntityName(const PcId&, ProductiveType, int32_t) override { return ""; }
    WorldControl* SceneOf(const PcId&) override { return nullptr; }

    std::set<RevealFlag> revealed;
};

const std::string CHAIN_KEY = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola";
// The key given to the cohort in BuildFarm plus the cohort's own suffix. The two have to agree, or
// Saved would look in the wrong place and the prepared records of the loading test would not be
// found.
const std::string FARM_COHORT = CHAIN_KEY + ".farmHandler.FloorManager.0.SupervisorCohortControl";

class SupervisorCohortTest : public testing::TestGame {
protected:
    void SetUp() override {
        // Without this flag a floor without a supervisor would start in NoShow and not in
        // Placeholder.
        env->revealed = {EntityEnvironment::RevealFlag::withSupervisors};
        EntityEnvironments::SetCurrent(env);
        for (auto type : {EventType::AssignManager, EventType::UnassignManager}) {
            listening.push_back(
                EventHandler::Instance()->ObserveEvent(type).Subscribe([this](const GameEvent& e) {
                    events.push_back(EnumToString(e.eventType) + " " + NameOf(e));
                }));
        }
    }
    void TearDown() override {
        // The listeners go first, so that nothing raised while the rest is taken down lands in
        // events. The floors go before the cohort because their boost controls were given a
        // pointer to it.
        listening.clear();
        floors.clear();
        cohort.reset();
        EntityEnvironments::SetCurrent(nullptr);
    }

    static std::string NameOf(const GameEvent& e) {
        const auto* event = dynamic_cast<const BoostManagerEvent*>(&e);
        // Gives "?" for an event of another class or without a supervisor, so a wrong event shows
        // up as a failed comparison and not as a crash.
        return event && event->supervisorModel ? event->supervisorModel->name.Value() : "?";
    }

    // The farm cohort with two floors, rendered and shown as its owner does it.
    void BuildFarm() {
        cohort = std::make_unique<SupervisorCohortControl>(CHAIN_KEY + ".farmHandler.FloorManager.0",
                                                           Type::StandardFarm, PcId());
        floors.clear();
        for (int32_t n = 0; n < 2; ++n)
            floors.push_back(std::make_unique<FixtureEntity>(Type::StandardFarm, n));
        // The lookup reads floors at the time of each call, so it also works after the vector has
        // been refilled. A number outside the range gives null, meaning that there is no such
        // entity.
        cohort->SetEntityLookup([this](int32_t n) -> ProductiveEntityControl* {
            return n >= 0 && n < static_cast<int32_t>(floors.size()) ? floors[static_cast<size_t>(n)].get()
                                                                     : nullptr;
        });
        // The task has to be complete when the call returns; the tests go on at once and do not
        // wait for a later frame.
        ASSERT_TRUE(cohort->BringToLifeTimeState(Stage::WorkerIsStarted, nullptr).IsCompleted());
        for (auto& floor : floors) floor->StartRendering(*cohort);
        ASSERT_TRUE(cohort->BringToLifeTimeState(Stage::IsShown, nullptr).IsCompleted());
    }

    std::unique_ptr<SupervisorModel> Candidate(const std::string& name,
                                               SupervisorModel::FunctionSet functions) {
        return std::make_unique<SupervisorModel>(SupervisorModel::HIRED_KEY, 0, true, name,
                                                 SupervisorModel::Gender::Male,
                                                 SupervisorModel::ApplicationField::Farm, functions, PcId());
    }
    std::string Hire(const std::string& name, Mode mode,
                     SupervisorModel::FunctionSet functions = {F::HarvestVolume}) {
        auto model = Candidate(name, functions);
        // Read before the move below, after which model is empty.
        const std::string id = model->id.Value();
        EXPECT_TRUE(cohort->HireSupervisor(std::move(model), mode).IsCompleted());
        return id;
    }
    // Dereferences without a check, so the id has to be one that the cohort still holds.
    SupervisorControl& Supervisor(const std::string& id) { return *cohort->GetSupervisor(id); }
    std::map<int32_t, std::string> Assigned() const { return cohort->assignedSupervisors->Dictionary(); }
    std::vector<std::string> Available() const { return cohort->availableSupervisors->List(); }
    Json Saved() {
        // Values reach the comparison only through a save, so each call saves first. If the cohort
        // has no entry, the result is a null Json.
        Store().Save();
        return Store().GetValueOrDefault(FARM_COHORT, Json());
    }

    std::shared_ptr<FakeEnvironment> env = std::make_shared<FakeEnvironment>();
    std::unique_ptr<SupervisorCohortControl> cohort;
    std::vector<std::unique_ptr<FixtureEntity>> floors;
    std::vector<engine::rx::Subscription> listening;
    std::vector<std::string> events;
};

TEST_F(SupervisorCohortTest, HireAssignReassignUnassignAndBoostWithTheirEventsAndSavedKeys) {
    BuildFarm();
    // Each floor has an entry from the start, and an empty id means that nobody works there.
    EXPECT_EQ(Assigned(), (std::map<int32_t, std::string>{{0, ""}, {1, ""}}));
    EXPECT_EQ(floors[0]->Shown(), ManagerState::Placeholder);

    // Before any dialog opening a hire stays unassigned.
    const std::string ann = Hire("Ann", Mode::WithCash);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Supervisor(ann).GetLifeTimeState(), Stage::IsShown) << "joins at the cohort's stage";
    EXPECT_EQ(cohort->GetNumberOfTotalHiredSupervisorsWithCash(), 1);
    // The list holds supervisors taken off a floor. Ann has not worked anywhere yet.
    EXPECT_TRUE(Available().empty()) << "a hire is not listed as available";

    // The dialog was opened for floor 0, which has nobody: the next hire starts working there.
    cohort->OpenSupervisorModal(floors[0].get());
    const std::string bob = Hire("Bob", Mode::WithSupercash);
    EXPECT_EQ(events, (std::vector<std::string>{"AssignManager Bob"}));
    EXPECT_EQ(cohort->GetNumberOfTotalHiredSupervisorsWithCash(), 1) << "only cash hires count";
    EXPECT_TRUE(floors[0]->Automated());
    EXPECT_EQ(floors[0]->Shown(), ManagerState::ReadyToBoost);
    EXPECT_EQ(floors[0]->GetSupervisorBoostControl()->supervisorControl, &Supervisor(bob));
    // The floor already has Bob: a third hire stays unassigned.
    const std::string cid = Hire("Cid", Mode::WithCash);
    // Still only Bob's event from before, so Cid's hire raised none.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(cohort->GetNumberOfTotalHiredSupervisorsWithCash(), 2);

    // Assigning over an occupied floor unassigns the old supervisor first and lists him as available.
    events.clear();
    // The dialog is still open for floor 0, so Ann takes Bob's place there.
    cohort->AssignSupervisor(ann);
    EXPECT_EQ(events, (std::vector<std::string>{"UnassignManager Bob", "AssignManager Ann"}));
    EXPECT_EQ(Available(), (std::vector<std::string>{bob}));
    cohort->OpenSupervisorModal(floors[1].get());
    cohort->AssignSupervisor(bob);
    EXPECT_TRUE(Available().empty());
    EXPECT_EQ(Assigned(), (std::map<int32_t, std::string>{{0, ann}, {1, bob}}));
    EXPECT_EQ(cohort->GetRelatedEntityNumber(), 1);

    // The boost button of floor 1, then boost-all: both run, each on its own floor only.
    floors[1]->figure->GetBoostButton()->OnButtonClick();
    // The click travels from the figure through the boost control of floor 1 to its supervisor,
    // and Ann on floor 0 stays ready.
    EXPECT_EQ(Supervisor(bob).GetManagerState(), ManagerState::BoostIsActive);
    EXPECT_EQ(Supervisor(ann).GetManagerState(), ManagerState::ReadyToBoost);
    const float b = Supervisor(bob).supervisorModel->boostValue.Value();
    // The value comes from the supervisor's record. It has to be above 1, or the checks below
    // could not tell a boosted floor from an unboosted one.
    ASSERT_GT(b, 1.0f);
    EXPECT_FLOAT_EQ(floors[1]->Model().Multiplier(P::HarvestVolume), b);
    // HarvestVolume takes the boost value as it is, so the fixture's 10 becomes 10 * b, which also
    // shows that the parameter was recomputed.
    EXPECT_FLOAT_EQ(floors[1]->Model().parameters.at(P::HarvestVolume)->currentValue, 10.0f * b);
    EXPECT_FLOAT_EQ(floors[0]->Model().Multiplier(P::HarvestVolume), 1.0f);
    cohort->ActivateAllBoost();
    EXPECT_EQ(Supervisor(ann).GetManagerState(), ManagerState::BoostIsActive);
    EXPECT_EQ(floors[0]->figure->managerState.Value(), ManagerState::BoostIsActive);

    // The boost ends at its tick: every multiplier of the floor back to 1, the figure cooling down.
    Advance(static_cast<double>(Supervisor(bob).supervisorModel->boostDuration.Value()) + 1.5);
    // The clock went 1.5 s past the boost's length, enough for a tick to fall after its end.
    EXPECT_EQ(Supervisor(bob).GetManagerState(), ManagerState::Cooldown);
    for (const auto& [type, parameter] : floors[1]->Model().parameters)
        EXPECT_FLOAT_EQ(parameter->boostValue, 1.0f);
    EXPECT_EQ(floors[1]->Shown(), ManagerState::Cooldown);
    cohort->ActivateAllBoost();
    EXPECT_EQ(Supervisor(bob).GetManagerState(), ManagerState::Cooldown) << "a cooldown is not skipped";

    // Unassigning lets the floor go: no automation, the placeholder, multipliers 1.
    events.clear();
    cohort->UnassignSupervisor(ann);  // not on the open floor: nothing
    EXPECT_TRUE(events.empty());
    cohort->UnassignSupervisor(bob);
    EXPECT_EQ(events, (std::vector<std::string>{"UnassignManager Bob"}));
    EXPECT_FALSE(floors[1]->Automated());
    EXPECT_EQ(floors[1]->Shown(), ManagerState::Placeholder);
    EXPECT_EQ(floors[1]->GetSupervisorBoostControl()->supervisorControl, nullptr);
    // Boosting an empty floor must do nothing, and above all must not reach Bob, who worked there
    // until now.
    cohort->ActivateBoost(1);  // nobody there
    EXPECT_EQ(Supervisor(bob).GetManagerState(), ManagerState::Cooldown);

    Json saved = Saved();
    // The hire dialog's two candidates are saved with the cohort, under their own key.
    ASSERT_TRUE(saved.contains("HireControl"));
    EXPECT_EQ(saved["HireControl"].size(), 4u) << "two references and the two candidates' records";
    // Taken out so that the rest can be compared exactly, without the contents of the candidates'
    // records.
    saved.erase("HireControl");
    // All three supervisors keep a reference, including Cid, who was never assigned and so is in
    // neither list. The total is 2 because Ann and Cid were hired with cash and Bob was not. Floor
    // 1 keeps its key with an empty id after Bob has left, and Bob is listed as available.
    EXPECT_EQ(saved, (Json{{"totalHiredSupervisors", 2.0},
                           {"supervisorSavegameReferences",
                            {{ann, Supervisor(ann).supervisorModel->baseKey},
                             {bob, Supervisor(bob).supervisorModel->baseKey},
                             {cid, Supervisor(cid).supervisorModel->baseKey}}},
                           {"assignedSupervisors", {{"0", ann}, {"1", ""}}},
                           {"availableSupervisors", Json::array({bob})}}))
        << saved.dump();
    // The record of a hired supervisor has a key of its own outside the cohort's path; rfind from
    // position 0 tests for the prefix.
    EXPECT_EQ(Supervisor(ann).supervisorModel->baseKey.rfind("general.supervisor0_", 0), 0u);
}

TEST_F(SupervisorCohortTest, ARestartPutsAssignedSupervisorsBackSilentlyWithTheirSavedStateAndTimer) {
    BuildFarm();
    // Ann goes to floor 1, for which the dialog is open. Bob then finds that floor taken and stays
    // unassigned, so the restart has to bring back one supervisor of each sort.
    cohort->OpenSupervisorModal(floors[1].get());
    const std::string ann = Hire("Ann", Mode::WithCash, {F::HarvestSpeed, F::WalkingSpeed});
    const std::string bob = Hire("Bob", Mode::WithCash);
    cohort->ActivateBoost(1);
    const float b = Supervisor(ann).supervisorModel->boostValue.Value();
    // Copied now, because the supervisor is destroyed with the cohort before the comparison.
    const int64_t boostLeft = Supervisor(ann).supervisorModel->workingTicker.Value();
    Quit();
    floors.clear();
    cohort.reset();
    StartAgain(10);
    // Puts the environment and the listeners in place for the new run. Clearing events afterwards
    // makes sure that anything found later was raised by the reload.
    SetUp();
    events.clear();

    BuildFarm();
    EXPECT_TRUE(events.empty()) << "no assign events at a restart";
    EXPECT_EQ(Assigned(), (std::map<int32_t, std::string>{{0, ""}, {1, ann}}));
    ASSERT_EQ(cohort->supervisorsDict.size(), 2u);
    SupervisorControl& restored = Supervisor(ann);
    EXPECT_EQ(restored.GetManagerState(), ManagerState::BoostIsActive);
    // The game was closed for 10 s, so the timer has to be 10 lower than before. The tolerance of
    // 1 covers a timer kept in whole seconds.
    EXPECT_NEAR(static_cast<double>(restored.supervisorModel->workingTicker.Value()),
                static_cast<double>(boostLeft - 10), 1);
    EXPECT_EQ(restored.supervisorModel->assignState.Value(), SupervisorModel::AssignState::Assigned);
    EXPECT_EQ(floors[1]->GetSupervisorBoostControl()->supervisorControl, &restored);
    EXPECT_TRUE(floors[1]->Automated());
    EXPECT_EQ(floors[1]->Shown(), ManagerState::BoostIsActive);
    // Both of Ann's functions act as 1 / b. The floor is a new object here, so its multipliers can
    // only come from the restored supervisor.
    EXPECT_FLOAT_EQ(floors[1]->Model().Multiplier(P::HarvestSpeed), 1.0f / b);
    EXPECT_FLOAT_EQ(floors[1]->Model().Multiplier(P::WalkingSpeed), 1.0f / b);
    EXPECT_FLOAT_EQ(floors[1]->Model().Multiplier(P::HarvestVolume), 1.0f) << "not Ann's function";
    // One icon for each of Ann's two functions.
    EXPECT_EQ(floors[1]->figure->iconList.get()->content.get()->ChildCount(), 2u);
    EXPECT_FALSE(floors[0]->Automated());
    EXPECT_EQ(Supervisor(bob).supervisorModel->name.Value(), "Bob");
}

TEST_F(SupervisorCohortTest, ARemovedSupervisorIsInNoneOfTheCohortsMapsOrSavedLists) {
    BuildFarm();
    cohort->OpenSupervisorModal(floors[0].get());
    const std::string ann = Hire("Ann", Mode::WithCash);
    const std::string bob = Hire("Bob", Mode::WithCash);
    // The dialog is open for floor 0, so Bob replaces Ann there and she moves to the available
    // list. That gives one supervisor in each place a removal has to clear.
    cohort->AssignSupervisor(bob);  // Ann becomes available
    cohort->OpenSupervisorModal(floors[1].get());
    ASSERT_EQ(Available(), (std::vector<std::string>{ann}));

    // The caller receives ownership. The control stays alive in this variable until the test ends,
    // although the cohort must already have dropped every trace of it.
    std::unique_ptr<SupervisorControl> gone = cohort->RemoveSupervisor(ann);
    ASSERT_NE(gone, nullptr);
    // Bob works on floor 0 while the dialog is open for floor 1.
    std::unique_ptr<SupervisorControl> alsoGone = cohort->RemoveSupervisor(bob);
    ASSERT_NE(alsoGone, nullptr);
    // A second removal finds nothing and returns null.
    EXPECT_EQ(cohort->RemoveSupervisor(bob), nullptr);

    EXPECT_TRUE(cohort->supervisorsDict.empty());
    EXPECT_TRUE(Available().empty());
    // Floor 0 is cleared although the dialog is open for floor 1. Removal finds the floor on which
    // the supervisor works, whereas UnassignSupervisor acts on the open floor only.
    EXPECT_EQ(Assigned(), (std::map<int32_t, std::string>{{0, ""}, {1, ""}}));
    EXPECT_FALSE(floors[0]->Automated());
    EXPECT_EQ(floors[0]->GetSupervisorBoostControl()->supervisorControl, nullptr);
    const std::string saved = Saved().dump();
    // Searching the whole saved text for the id covers the references, the assignments and the
    // available list at once.
    EXPECT_EQ(saved.find(ann), std::string::npos) << saved;
    EXPECT_EQ(saved.find(bob), std::string::npos) << saved;
}

TEST_F(SupervisorCohortTest, LoadingSkipsAReferenceWhoseRecordIsGone) {
    // Written before BuildFarm, so that the cohort finds these entries when it loads. The
    // reference names a record key that is not created, and floor 0 is assigned to the same id.
    Store().SetItem(FARM_COHORT + ".supervisorSavegameReferences", Json{{"42", "general.supervisor0_42"}});
    Store().SetItem(FARM_COHORT + ".assignedSupervisors", Json{{"0", "42"}});
    BuildFarm();
    EXPECT_TRUE(cohort->supervisorsDict.empty());
    EXPECT_EQ(floors[0]->GetSupervisorBoostControl()->supervisorControl, nullptr);
    // There is nothing to compare afterwards; the call only has to return without a supervisor on
    // the floor.
    cohort->ActivateBoost(0);
}

TEST_F(SupervisorCohortTest, TheFigureOpensTheDialogForItsEntityAndHiddenFiguresShowNoShow) {
    BuildFarm();
    std::vector<std::string> requests;
    engine::rx::Subscription opened =
        cohort->ModalOpenRequests().Subscribe([&](const std::string& id) { requests.push_back(id); });
    floors[1]->figure->GetSupervisorButton()->OnButtonClick();
    EXPECT_EQ(cohort->relatedProducingEntity, floors[1].get());
    // The tap only asks for the dialog: the floor has no supervisor to open on, and nothing is hired.
    EXPECT_EQ(requests, std::vector<std::string>{""});
    EXPECT_TRUE(cohort->supervisorsDict.empty());
    // A hire while the dialog is open for the floor goes to work on it.
    const std::string ann = Hire("Ann", Mode::WithCash);
    floors[1]->figure->GetSupervisorButton()->OnButtonClick();
    EXPECT_EQ(requests, (std::vector<std::string>{"", ann}));
    EXPECT_EQ(Assigned().at(1), ann);
    EXPECT_TRUE(Available().empty());

    SupervisorBoostControl& boost = *floors[1]->GetSupervisorBoostControl();
    // Hiding affects the figure only. The boost control goes on following the supervisor, so a
    // boost started meanwhile is not lost, and showing the figure again gives BoostIsActive, not
    // the state from before it was hidden.
    boost.ShowSupervisor(false);
    EXPECT_EQ(floors[1]->figure->managerState.Value(), ManagerState::NoShow);
    Supervisor(ann).Activate();
    EXPECT_EQ(floors[1]->figure->managerState.Value(), ManagerState::NoShow);
    EXPECT_EQ(boost.SupervisorState.Value(), ManagerState::BoostIsActive);
    boost.ShowSupervisor(true);
    EXPECT_EQ(floors[1]->figure->managerState.Value(), ManagerState::BoostIsActive);

    // A cancelled control no longer hears its buttons.
    boost.CancelSubscriptions();
    // Cleared by hand, so that a button that is still heard would put floor 1 back and fail the
    // check.
    cohort->relatedProducingEntity = nullptr;
    floors[1]->figure->GetSupervisorButton()->OnButtonClick();
    EXPECT_EQ(cohort->relatedProducingEntity, nullptr);
}

struct FirstStateCase {
    Type kind;
    bool withFarmSupervisor, withSupervisors;
    ManagerState expected;
};

// Takes over the cohort fixture for its environment and store; BuildFarm is not called, and each
// case makes its own cohort and entity.
class FirstFigureStateTest : public SupervisorCohortTest,
                             public ::testing::WithParamInterface<FirstStateCase> {};

TEST_P(FirstFigureStateTest, TheOnboardingFlagsChooseTheFirstState) {
    const FirstStateCase& c = GetParam();
    // SetUp has already revealed withSupervisors, which would otherwise hide the effect of the
    // case's own flags.
    env->revealed.clear();
    if (c.withFarmSupervisor) env->revealed.insert(EntityEnvironment::RevealFlag::withFarmSupervisor);
    if (c.withSupervisors) env->revealed.insert(EntityEnvironment::RevealFlag::withSupervisors);
    // The kind comes from the case, so this is a farm cohort in some of them in spite of the pump
    // path in its key.
    SupervisorCohortControl pumps(CHAIN_KEY + ".pumpHandler.CaveManager.0", c.kind, PcId());
    ASSERT_TRUE(pumps.BringToLifeTimeState(Stage::IsLoaded, nullptr).IsCompleted());
    FixtureEntity entity(c.kind, 0);
    entity.figure->SetManagerState(ManagerState::Cooldown);  // what the view started with
    entity.StartRendering(pumps);
    // Shown reads the state of the boost control, the check after it that of the figure. They
    // differ for NoShow, which the control holds without passing it on at the start.
    EXPECT_EQ(entity.Shown(), c.expected);
    // Without a state to show the figure keeps what it had.
    EXPECT_EQ(entity.figure->managerState.Value(),
              c.expected == ManagerState::NoShow ? ManagerState::Cooldown : c.expected);
}

// withSupervisors gives a placeholder for farm and pump alike, whereas withFarmSupervisor counts
// for the farm only: with that flag alone the pump stays at NoShow.
INSTANTIATE_TEST_SUITE_P(
    Flags, FirstFigureStateTest,
    ::testing::Values(FirstStateCase{Type::StandardFarm, false, false, ManagerState::NoShow},
                      FirstStateCase{Type::StandardFarm, true, false, ManagerState::Placeholder},
                      FirstStateCase{Type::StandardPump, true, false, ManagerState::NoShow},
                      FirstStateCase{Type::StandardPump, false, true, ManagerState::Placeholder},
                      FirstStateCase{Type::StandardFarm, false, true, ManagerState::Placeholder}));

TEST_F(SupervisorCohortTest, TheTransportRecomputesItsParametersAfterEveryBoostCheck) {
    SupervisorCohortControl transport(CHAIN_KEY + ".transportHandler.StandardTransportHandler",
                                      Type::StandardTransport, PcId());
    // No entity lookup is set here, and the truck renders after the cohort is shown. The cohort
    // learns of the truck through OpenSupervisorModal, which has to come before the hire.
    ASSERT_TRUE(transport.BringToLifeTimeState(Stage::IsShown, nullptr).IsCompleted());
    FixtureEntity truck(Type::StandardTransport, 0);
    truck.StartRendering(transport);
    transport.OpenSupervisorModal(&truck);
    auto model = std::make_unique<SupervisorModel>(
        SupervisorModel::HIRED_KEY, 0, true, "Dee", SupervisorModel::Gender::Female,
        SupervisorModel::ApplicationField::Transport, SupervisorModel::FunctionSet{F::LoadCapacity}, PcId());
    ASSERT_TRUE(transport.HireSupervisor(std::move(model), Mode::WithCash).IsCompleted());
    // The hire puts Dee to work on the open truck, and this alone recomputes the model once,
    // before any boost. Starting the boost makes it two.
    EXPECT_EQ(truck.Model().recomputations, 1);
    transport.ActivateBoost(0);
    EXPECT_EQ(truck.Model().recomputations, 2);
    EXPECT_GT(truck.Model().Multiplier(P::LoadCapacity), 1.0f);
    // Speed is not among Dee's functions, so it keeps a multiplier of 1 while the load capacity is
    // boosted.
    EXPECT_FLOAT_EQ(truck.Model().Multiplier(P::Speed), 1.0f);
    EXPECT_EQ(transport.GetApplicationField(), SupervisorModel::ApplicationField::Transport);
}

// A hire costs nothing; it is refused without a cohort or an entity and onto an entity that has a
// supervisor; a yes hires the cash candidate onto the entity.
TEST_F(SupervisorCohortTest, TheHireActionHiresFreeOntoAnEntityWithoutASupervisorOnly) {
    using Refusal = ActionResult::Refusal;
    BuildFarm();
    const ActionResult free = ActionResult::Cash(GigaNumber());
    // Built from the free result, so a refused hire is expected to carry the same cash amount
    // together with its reason.
    const ActionResult refused = free.Refused(Refusal::NotAvailable);
    struct Case {
        const char* name;
        bool withCohort;
        bool withEntity;
        ActionResult expected;
        // Counted over all cases so far, as they share one cohort and depend on their order. It
        // stays at 1 in the last case because the refused hire adds nobody.
        size_t heldAfter;
    };
    // The second hire onto floor 1 meets the first one's supervisor.
    for (const Case& c : {Case{"no cohort", false, true, refused, 0}, Case{"no entity", true, false, refused, 0},
                          Case{"free floor", true, true, free, 1}, Case{"floor with a supervisor", true, true, refused, 1}}) {
        SCOPED_TRACE(c.name);
        HireSupervisorAction hire(c.withCohort ? cohort.get() : nullptr, c.withEntity ? floors[1].get() : nullptr,
                                  SupervisorModel::ApplicationField::Farm, PcId());
        // Query has to announce the same result that Execute then returns, for refusals as well.
        EXPECT_EQ(hire.Query(), c.expected);
        engine::Task<ActionResult> run = hire.Execute();
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_EQ(run.Result(), c.expected);
        EXPECT_EQ(cohort->supervisorsDict.size(), c.heldAfter);
        // Floor 1 is empty exactly as long as no hire has gone through, so a refused one must not
        // touch its entry.
        EXPECT_EQ(Assigned().at(1).empty(), c.heldAfter == 0);
    }
    EXPECT_EQ(Assigned().at(0), "") << "the other floor keeps its empty place";
    // Of the four attempts only the successful one is counted as a cash hire.
    EXPECT_EQ(cohort->GetNumberOfTotalHiredSupervisorsWithCash(), 1);
}

}  // namespace
}  // namespace game
