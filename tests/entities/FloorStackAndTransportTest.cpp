/*
 * Checks how a chain's floors open, load and are costed, and how the transport carries their stock
 * to the factory, on the shipped tables and a virtual clock. A test first stores the savegame keys
 * it needs, then builds the chain with LoadChain and walks it to a lifetime state with Bring; the
 * order counts because the chain takes stored values over while it loads. Building a floor
 * activates the next, and the transport's performance follows the number of operating floors. The
 * last test uses another fixture and plays the started game until harvests turn into cash.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "chain/views/BuildControl.h"
#include "chain/BalancingDataLoaders.h"
#include "chain/BalancingHandler.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/PersistentSavegame.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "services/RunningGameFixture.h"
#include "services/testmode/ScriptedFirstMoves.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldConfigHandler.h"
#include "world/worlds/WorldDataLoader.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

using State = PcLifetimeHook::LifeTimeState;
using Mode = BuildControl::BuildMode;
using PcTheme = GenericProductionChain::PcTheme;

// These paths must match the keys the chain's parts load from. With a wrong one Store would write
// where nothing reads, and the test would run on a new game's values.
const std::string CHAIN = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola";
const std::string FLOORS = CHAIN + ".farmHandler.FloorManager.0";
const std::string ONBOARDING = CHAIN + ".OnBoardingManager";
const std::string TRANSPORT = CHAIN + ".transportHandler.StandardTransportHandler";
// The shipped floor table's length.
constexpr int32_t MAX_FLOORS = 30;

// The shipped tables and world table, a fresh savegame folder, and the first chain loaded from
// whatever the test stored before.
class FloorStackTest : public ::testing::Test {
protected:
    // The order matters: the data path is set before the runtime exists, each group of loaders
    // gets a frame between its creation and the check that it has loaded, and the balancing tables
    // are filled only after that check.
    FloorStackTest() {
        // The random number keeps the saves of separate tests and of aborted runs apart.
        dir = std::filesystem::temp_directory_path() / ("quenchola-floors-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
        runtime = std::make_unique<engine::Runtime>();
        WorldDataLoader* loader = WorldDataLoader::Instance();
        runtime->Loop().RunFrame();
        EXPECT_TRUE(loader->IsLoaded()) << loader->GetLoadError();
        WorldConfigHandler::Instance()->Populate().Result();
        config = WorldConfigHandler::Instance()->GetWorldConfig(GenericWorld::WorldTheme::Quenchola);
        FarmDataLoader* farm = FarmDataLoader::Instance();
        PumpDataLoader* pump = PumpDataLoader::Instance();
        ProductionDataLoader* factory = ProductionDataLoader::Instance();
        TransportDataLoader* transport = TransportDataLoader::Instance();
        runtime->Loop().RunFrame();
        EXPECT_TRUE(farm->IsLoaded() && pump->IsLoaded() && factory->IsLoaded() && transport->IsLoaded());
        BalancingHandler* tables = BalancingHandler::Instance();
        tables->Fill(*farm, *pump, *transport, *factory);
        // The fixture's world is not the game's: the lookups read it directly.
        tables->performanceMultiplicatorOf = [this](const PcId& pcId) {
            // The world is looked up when the call comes, not here, where it is still null.
            // Nothing may ask for a performance or for cash before LoadChain has created it.
            return world->GetPC(pcId.pcTheme)->metrics->performanceMultiplicator.Value();
        };
        tables->cashOf = [this](const PcId&) { return world->worldMetrics->moneyCounter->Value(); };
    }
    // The world goes before the runtime, so its objects are torn down while the engine still
    // exists. A folder that cannot be removed fails no test, because the error code overload
    // reports instead of throwing.
    ~FloorStackTest() override {
        world.reset();
        runtime.reset();
        engine::Settings::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    StandardProductionChain& LoadChain() {
        // Assigned before Initialize runs, so the lookups set in the constructor already find the
        // world while its chains load. A second call destroys the previous world, and with it each
        // chain reference handed out earlier.
        world = std::make_unique<StandardWorld>("worlds", config);
        auto initialize = world->Initialize();
        // Loading has to complete within the call; no frame runs in between.
        EXPECT_TRUE(initialize.IsCompleted());
        initialize.Result();
        // The cast to a reference throws std::bad_cast for a chain of another type, so callers get
        // no null to check.
        return dynamic_cast<StandardProductionChain&>(*world->GetPC(PcTheme::GlimberryQuenchola));
    }
    static void Store(const std::string& key, const SavegameNode::Json& value) {
        PersistentSavegame::Instance()->SetItem(key, value);
    }
    // Walks the chain without a scene, hence the null control, and gives it 5 virtual seconds. A
    // failed ASSERT leaves only this helper, so the calling test still goes on.
    void Bring(StandardProductionChain& chain, State state) {
        auto walk = chain.BringToLifeTimeState(state, nullptr);
        runtime->Loop().AdvanceUntil([&] { return walk.IsCompleted(); }, 5.0);
        ASSERT_TRUE(walk.IsCompleted());
        walk.Result();
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    WorldConfigHandler::WorldConfig config;
    std::unique_ptr<StandardWorld> world;
    engine::LogCapture log;
};

TEST_F(FloorStackTest, ANewChainActivatesFloorZeroByTheOnboardingAndHidesTheRest) {
    // The pass without the farm has to come first: the stored flag is not removed again, so in the
    // other order both passes would see it.
    for (const bool withFirstFarm : {false, true}) {
        SCOPED_TRACE(withFirstFarm ? "with the first farm" : "without the first farm");
        if (withFirstFarm) Store(ONBOARDING + ".withFirstFarm", true);
        StandardProductionChain& chain = LoadChain();
        FloorManager& floors = *chain.farmHandler;
        // Two different counts: GetAllFarms holds a handler for each of the table's 30 floors,
        // while GetNumberOfFarms counts the activated ones.
        ASSERT_EQ(static_cast<int32_t>(floors.GetAllFarms().size()), MAX_FLOORS);
        EXPECT_EQ(floors.GetNumberOfFarms(), 1);
        EXPECT_EQ(floors.GetFarm(0)->GetBuildMode(), withFirstFarm ? Mode::ReadyToBuildForFree : Mode::OnlyLandscape);
        EXPECT_EQ(floors.GetFarm(0)->GetLifeTimeState(), State::IsLoaded) << "floor 0 follows the container";
        for (int32_t n = 1; n < MAX_FLOORS; ++n) {
            EXPECT_EQ(floors.GetFarm(n)->GetBuildMode(), Mode::NotExisting) << n;
            EXPECT_FALSE(floors.GetFarm(n)->IsLifeTimeStateSwitchEnabled()) << n;
            EXPECT_EQ(floors.GetFarm(n)->GetLifeTimeState(), State::IsCreated) << n;
        }
        // Valid numbers run from 0 to 29, and the first one past them gives null.
        EXPECT_EQ(floors.GetFarm(MAX_FLOORS), nullptr);
        EXPECT_EQ(floors.GetPerformance(), GigaNumber()) << "nothing is built";
        EXPECT_EQ(floors.AdaptPerformance(GigaNumber(100), 0.1f, true), "No upgrade possible");
    }
}

TEST_F(FloorStackTest, BuildingAFloorActivatesTheNextAndTheSixthShowsEveryLaterFloor) {
    Store(ONBOARDING + ".withFirstFarm", true);
    StandardProductionChain& chain = LoadChain();
    Bring(chain, State::IsShown);
    FloorManager& floors = *chain.farmHandler;
    floors.GetFarm(0)->AddFreeEntity();
    runtime->Loop().RunFrame();
    EXPECT_EQ(floors.GetNumberOfFarms(), 2);
    EXPECT_EQ(floors.GetFarm(1)->GetBuildMode(), Mode::OnlyLandscape) << "the second farm is not offered yet";
    EXPECT_EQ(floors.GetFarm(1)->GetLifeTimeState(), State::IsShown);
    EXPECT_EQ(floors.GetFarm(2)->GetLifeTimeState(), State::IsCreated);

    // The onboarding offers floor 1; building floors 1 to 4 activates floor 5, the sixth.
    chain.standardOnboarding->SetWithSecondFarm(true);
    floors.GetFarm(1)->SetBuildMode(Mode::ReadyToBuild);
    for (int32_t n = 1; n <= 4; ++n) {
        // The mode makes the floor a built one without a purchase. The trigger then asks for the
        // next floor, so it has to follow the mode.
        floors.GetFarm(n)->SetBuildMode(Mode::BuildupBasic);
        floors.GetFarm(n)->TriggerAddNextEntity();
        runtime->Loop().RunFrame();
        // Floors 0 to n are built and n + 1 is open, which makes n + 2: after floor 4 there are
        // six.
        EXPECT_EQ(floors.GetNumberOfFarms(), n + 2);
        const Mode next = floors.GetFarm(n + 1)->GetBuildMode();
        // Both modes count as activated, so the test need not know which floors of the shipped
        // table have a barrier.
        EXPECT_TRUE(next == Mode::ReadyToBuild || next == Mode::Barrier) << n + 1;
    }
    // Gives the 24 later floors, 6 to 29, time to walk to IsShown after the sixth floor has
    // opened.
    runtime->Loop().Advance(1.0);
    for (int32_t n = 6; n < MAX_FLOORS; ++n) {
        const Mode mode = floors.GetFarm(n)->GetBuildMode();
        EXPECT_TRUE(mode == Mode::OnlyLandscape || mode == Mode::OnlyBarrier) << n << " " << EnumToString(mode);
        EXPECT_EQ(floors.GetFarm(n)->GetLifeTimeState(), State::IsShown) << n;
    }
    EXPECT_GT(floors.GetPerformance(), GigaNumber()) << "five floors are built";
    EXPECT_GT(floors.GetUpgradeCostsToTargetPerformance(floors.GetPerformance() + GigaNumber(1)), GigaNumber())
        << "a gap smaller than the top floor's own performance still costs an upgrade";

    // The table's last floor opens nothing further.
    floors.StartActivation(MAX_FLOORS);
    // Still the six of the loop above: number 30 is one past the last index, and asking to
    // activate it changes no count.
    EXPECT_EQ(floors.GetNumberOfFarms(), 6);
}

// The table bounds what gets built, so a stored count of a million costs 30 handlers and a warning
// instead of a million objects.
TEST_F(FloorStackTest, ASavedFloorCountFarBeyondTheTableLoadsTheTablesFloorsWithAWarning) {
    Store(FLOORS + ".numberOfFloors", 1000000.0);
    StandardProductionChain& chain = LoadChain();
    FloorManager& floors = *chain.farmHandler;
    EXPECT_EQ(static_cast<int32_t>(floors.GetAllFarms().size()), MAX_FLOORS);
    EXPECT_EQ(floors.GetNumberOfFarms(), MAX_FLOORS);
    for (int32_t n = 0; n < MAX_FLOORS; ++n) {
        EXPECT_EQ(floors.GetFarm(n)->GetBuildMode(), Mode::ReadyToBuild) << "activated, no placeholders: " << n;
    }
    EXPECT_TRUE(log.Contains("the savegame counts 1000000 floors, the table allows 30"));
    EXPECT_EQ(floors.numberOfInitializedFloors.Value(), 1000000) << "the saved count is kept";
    Bring(chain, State::IsShown);
    const StandardFarmHandler* top = floors.GetFarm(MAX_FLOORS - 1);
    // The expected value spells out the rule: the gap is 10 minus what the whole stack yields, and
    // it is added to the top floor's own performance because that floor alone is upgraded.
    EXPECT_EQ(floors.GetUpgradeCostsToTargetPerformance(GigaNumber(10)),
              top->GetUpgradeCostsToTargetPerformance(top->GetPerformance() + (GigaNumber(10) - floors.GetPerformance())))
        << "the last floor the table allows makes up the whole gap";
}

TEST_F(FloorStackTest, ASavedCabinLoadReachesTheFactoryAtTheWorkerStart) {
    Store(TRANSPORT + ".model.cabinLoad", GigaNumber(7).ToJson());
    // This key lies behind GetFruitCounter: the 100 stored here and the 7 of the cabin make the
    // 107 below.
    Store(CHAIN + ".factoryHandler.StandardFactoryHandler.model.upperInputCounter", GigaNumber(100).ToJson());
    StandardProductionChain& chain = LoadChain();
    StandardTransportModel& transport = chain.transportHandler->GetTransport().transportModel();
    // The load is still in the cabin after loading. The handover belongs to the worker start, so a
    // chain that is only loaded must not move it.
    EXPECT_EQ(transport.cabinLoad.Value(), GigaNumber(7));
    Bring(chain, State::WorkerIsStarted);
    EXPECT_EQ(chain.factoryHandler->GetFactory().GetFruitCounter().Value(), GigaNumber(107));
    EXPECT_EQ(transport.cabinLoad.Value(), GigaNumber());
}

// The shipped elevator at level 1: capacity 100, loading speed 10, 2 s per floor.
TEST_F(FloorStackTest, TheTransportsPerformanceCountsItsOperatingFloors) {
    Store(ONBOARDING + ".withFirstFarm", true);
    StandardProductionChain& chain = LoadChain();
    Bring(chain, State::IsShown);
    StandardTransportModel& transport = chain.transportHandler->GetTransport().transportModel();
    // Filling 100 at 10 per second takes 10 s and unloading another 10 s. Without an operating
    // floor no travel is added, which gives 5 per second.
    EXPECT_NEAR(transport.performance->currentValue.GetValue(), 100.0 / 20.0, 1e-6) << "no operating floor";
    chain.farmHandler->GetFarm(0)->AddFreeEntity();
    runtime->Loop().RunFrame();
    // One floor adds 2 s up and 2 s down, so a trip takes 24 s and the performance falls to about
    // 4.17.
    EXPECT_NEAR(transport.performance->currentValue.GetValue(), 100.0 / (20.0 + 4.0), 1e-6);
    // Floor 1 is activated by the build; floor 2 is a hidden placeholder, not loaded.
    for (int32_t n : {1, 2}) chain.farmHandler->GetFarm(n)->SetBuildMode(Mode::BuildupBasic);
    chain.transportHandler->RegisterFloor(*chain.farmHandler->GetFarm(1));
    // Floors 0 and 1 add 4 s each, about 3.57 per second. Floor 2 is in the built mode too but
    // must not count; with it the divisor would be 32.
    EXPECT_NEAR(transport.performance->currentValue.GetValue(), 100.0 / (20.0 + 8.0), 1e-6);
}

// The speed boost divides the time per floor; the shown speed row and the performance follow it.
TEST_F(FloorStackTest, AnActiveTransportSupervisorBoostsTheTimePerFloorNotTheSpeedRowItself) {
    using F = SupervisorModel::BoostFunction;
    using S = SupervisorModel::ManagerState;
    StandardProductionChain& chain = LoadChain();
    Bring(chain, State::IsShown);
    StandardTransportEntity& transport = chain.transportHandler->GetTransport();
    StandardTransportModel& m = transport.transportModel();
    SupervisorControl supervisor(std::make_unique<SupervisorModel>("test.supervisor", PcId()));
    supervisor.supervisorModel->functionSet.SortedSet()->insert(F::TransportSpeed);
    supervisor.supervisorModel->functionSet.SortedSet()->insert(F::LoadCapacity);
    supervisor.supervisorModel->boostValue.SetValue(2.0f);
    supervisor.supervisorModel->managerState.SetValue(S::ReadyToBoost);
    ASSERT_NE(transport.GetSupervisorBoostControl(), nullptr);
    transport.GetSupervisorBoostControl()->AssignSupervisor(&supervisor);
    // The state changes after the assignment, so the values below show that the transport follows
    // the supervisor's state without being assigned again.
    supervisor.supervisorModel->managerState.SetValue(S::BoostIsActive);
    EXPECT_FLOAT_EQ(m.timePerStep->currentValue, 1.0f);
    EXPECT_FLOAT_EQ(m.speed->currentValue, 10.0f) << "distance 10 over 1 s";
    EXPECT_EQ(m.loadCapacity->currentValue, GigaNumber(200));
    EXPECT_EQ(m.loadingSpeed->currentValue, GigaNumber(10)) << "a function the supervisor lacks";
    // Unchanged at 10 per second times a tick of 0.5 s. The doubled cabin therefore takes 40 ticks
    // to fill instead of 20.
    EXPECT_EQ(m.loadingSizePerTickTime, GigaNumber(5));
    EXPECT_TRUE(m.performance->isBoosted.Value());
    // Loading and unloading 200 take 20 s each, so the result is 5, the same as without the boost.
    // That is why isBoosted is checked separately.
    EXPECT_NEAR(m.performance->currentValue.GetValue(), 200.0 / 40.0, 1e-6);
    supervisor.supervisorModel->managerState.SetValue(S::Cooldown);
    EXPECT_FLOAT_EQ(m.timePerStep->currentValue, 2.0f);
    EXPECT_EQ(m.loadCapacity->currentValue, GigaNumber(100));
    EXPECT_FALSE(m.performance->isBoosted.Value());
}

// One trip of a transport tapped once: two floors operate, the lower one holding more than a cabin.
TEST_F(FloorStackTest, ATripFillsTheCabinAtTheLowerFloorAndUnloadsIntoTheFactory) {
    Store(ONBOARDING + ".withFirstFarm", true);
    // The lower input is the water. A new factory's stock of it would let the factory use up the
    // fruit this test wants to count.
    Store(CHAIN + ".factoryHandler.StandardFactoryHandler.model.lowerInputCounter", GigaNumber(0).ToJson());
    StandardProductionChain& chain = LoadChain();
    Bring(chain, State::IsShown);
    FloorManager& floors = *chain.farmHandler;
    floors.GetFarm(0)->AddFreeEntity();
    runtime->Loop().RunFrame();
    floors.GetFarm(1)->SetBuildMode(Mode::BuildupBasic);
    // Three more than the cabin holds, so the remainder shows that capacity ended the loading and
    // not an empty stock.
    floors.GetFarm(0)->GetStock().SetValue(GigaNumber(103));
    floors.GetFarm(1)->GetStock().SetValue(GigaNumber(50));
    StandardTransportEntity& transport = chain.transportHandler->GetTransport();
    LargeNumber& fruit = chain.factoryHandler->GetFactory().GetFruitCounter();
    runtime->Loop().Advance(0.1);
    transport.onWorkerClick();
    // Up 2 s, 20 ticks of 5 fill the cabin in 10 s, down 2 s, 20 ticks unload it in 10 s.
    runtime->Loop().Advance(12.1);
    EXPECT_EQ(transport.transportModel().cabinLoad.Value(), GigaNumber(100));
    EXPECT_EQ(floors.GetFarm(0)->GetStock().Value(), GigaNumber(3));
    EXPECT_EQ(floors.GetFarm(1)->GetStock().Value(), GigaNumber(50)) << "a full cabin turns back";
    // Now 24.6 s after the tap. Up, loading, down and unloading take 2 + 10 + 2 + 10 = 24 s, so
    // the trip is just over.
    runtime->Loop().Advance(12.5);
    EXPECT_EQ(fruit.Value(), GigaNumber(100)) << "no water: the factory keeps the fruit";
    EXPECT_EQ(transport.transportModel().cabinLoad.Value(), GigaNumber());
    // Longer than a whole trip, so a second one that started by itself would show up in the fruit.
    runtime->Loop().Advance(30);
    EXPECT_EQ(fruit.Value(), GigaNumber(100)) << "nobody taps again";
}

// The real start-up with the first chain on screen.
class MainRoadTest : public testing::RunningGameTest {};

TEST_F(MainRoadTest, ANewGameWithItsFirstSupervisorsTurnsHarvestsIntoCashOnTheVirtualClock) {
    GenericWorld* world = root->worldsHandler->GetCurrentWorld();
    ASSERT_NE(world, nullptr);
    auto* chain = dynamic_cast<StandardProductionChain*>(world->GetCurrentPC());
    ASSERT_NE(chain, nullptr);
    // The start-up goes on over several frames, so the test waits for the chain to be shown, for
    // 10 virtual seconds at most.
    runtime->Loop().AdvanceUntil([&] { return chain->HasLifeTimeStateReached(State::IsShown); }, 10.0);
    ASSERT_EQ(chain->GetLifeTimeState(), State::IsShown);
    MoneyCounter& cash = *world->worldMetrics->moneyCounter;
    // Taken before the first moves, so the later comparison includes what they cost.
    const GigaNumber start = cash.Value();

    auto moves = ScriptedFirstMoves::Play(*chain);
    runtime->Loop().AdvanceUntil([&] { return moves.IsCompleted(); }, 5.0);
    ASSERT_TRUE(moves.IsCompleted());
    moves.Result();
    EXPECT_EQ(ScriptedFirstMoves::LastHires(), 3) << "floor 0, the transport and the factory";
    StandardFarmHandler& floor = *chain->farmHandler->GetFarm(0);
    EXPECT_EQ(floor.GetBuildMode(), Mode::BuildupBasic);
    EXPECT_EQ(chain->farmHandler->GetNumberOfFarms(), 2);

    runtime->Loop().Advance(60);
    const GigaNumber minute = cash.Value();
    EXPECT_GT(minute, start) << "harvested, carried, bottled and sold";
    runtime->Loop().Advance(600);
    // Ten minutes have to earn more than five times the first minute's gain, not ten times. That
    // leaves room for uneven trips and still fails when the income stalls.
    EXPECT_GT(cash.Value() - minute, (minute - start) * GigaNumber(5)) << "and it keeps going";
    // Compared by address: the transport unloads straight into the factory's own fruit counter,
    // with no second number to keep in step.
    EXPECT_EQ(chain->transportHandler->GetTransport().transportModel().loadCounter,
              &chain->factoryHandler->GetFactory().GetFruitCounter());
}

}  // namespace
}  // namespace game
