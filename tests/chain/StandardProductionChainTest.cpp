/*
 * Drives production chains through their lifetime states and checks which steps their parts take,
 * in which order, and what a refused or failing step leaves behind. Recording parts wrap the real
 * ones and write into the fixture's journal, which the tests compare with lists built from the
 * expected part order. Further tests load a whole world to check balancing versions, the purchase
 * of a land and the savegame keys of the supervisors, and one runs the rebalancing rule on fakes
 * without a game. The fixture tests need a running runtime with its world config before a world,
 * and a world before a chain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "chain/BalancingHandler.h"
#include "chain/StandardProductionChain.h"
#include "chain/SupervisedChainPart.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/ServiceCalls.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "entities/beach/BeachManager.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/pump/CaveManager.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/events/EventHandler.h"
#include "services/views/DebugModalHandler.h"
#include "world/views/WorldModalHandler.h"
#include "supervisors/SupervisorCohortControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldConfigHandler.h"
#include "world/worlds/WorldDataLoader.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

using State = PcLifetimeHook::LifeTimeState;
using PcTheme = GenericProductionChain::PcTheme;
using BuildMode = GenericPCMetrics::PcBuildMode;
using Journal = std::vector<std::string>;

// A chain part that writes each of its steps and stage streams into a journal, and can throw at one step.
template <class Part>
class Recording : public Part {
public:
    // The journal is kept by reference and must outlive the part; the remaining arguments go
    // unchanged to the real part's constructor.
    template <class... Args>
    Recording(Journal& journal, std::string name, Args&&... args)
        : Part(std::forward<Args>(args)...), journal(journal), name(std::move(name)) {
        // The streams belong to the base class, which is already constructed here, so subscribing
        // in the constructor body catches emissions from the first step on.
        for (auto [stream, label] : {std::pair{&this->onHide, "onHide"},
                                     {&this->onStopRendering, "onStopRendering"},
                                     {&this->onStopWorker, "onStopWorker"},
                                     {&this->onUnloaded, "onUnloaded"}}) {
            subscriptions.Add(
                stream->AsObservable().Subscribe([this, label = std::string(label)](const bool&) {
                    // The state is read at the moment of emission, which lets a test prove that a
                    // stream fires before the part has reached its new state.
                    this->journal.push_back(this->name + ":" + label + "@" +
                                            EnumToString(this->GetLifeTimeState()));
                }));
        }
    }
    // Must match a step name as the overrides below write it, such as "startWorker"; any other
    // text makes no step fail.
    std::string throwAt;

protected:
    // Writes the step; true when it is the one to throw at.
    bool Fails(const std::string& step) {
        // The entry is written before the comparison, so a failing step still shows up in the
        // journal as its last entry.
        journal.push_back(name + ":" + step);
        return step == throwAt;
    }
    // The error travels inside a faulted task instead of being thrown from the override, so the
    // caller meets it when it awaits the task or takes its result.
    engine::Task<void> Broken() {
        return engine::Task<void>::FromException(
            std::make_exception_ptr(std::runtime_error(name + " broke")));
    }
    // All overrides follow this pattern: record first, then either return the faulted task without
    // calling the real step, or hand over to the real part.
    engine::Task<void> load() override { return Fails("load") ? Broken() : Part::load(); }
    engine::Task<void> unLoad() override { return Fails("unLoad") ? Broken() : Part::unLoad(); }
    engine::Task<void> startWorker() override {
        return Fails("startWorker") ? Broken() : Part::startWorker();
    }
    engine::Task<void> stopWorker() override { return Fails("stopWorker") ? Broken() : Part::stopWorker(); }
    engine::Task<void> startRendering(WorldControl* control) override {
        return Fails("startRendering") ? Broken() : Part::startRendering(control);
    }
    engine::Task<void> stopRendering() override {
        return Fails("stopRendering") ? Broken() : Part::stopRendering();
    }
    engine::Task<void> show() override { return Fails("show") ? Broken() : Part::show(); }
    engine::Task<void> hide() override { return Fails("hide") ? Broken() : Part::hide(); }

private:
    Journal& journal;
    std::string name;
    // Declared last and therefore destroyed first, while the name that the callbacks use still
    // exists.
    engine::rx::Subscriptions subscriptions;
};

// The order in which a chain is expected to step its parts, upwards and downwards alike. The names
// must equal those given to the parts in RecordingChain.
const std::vector<std::string> PARTS = {"metrics", "onboarding", "factory", "transport",
                                        "farms",   "pumps",      "beach"};

// A game with the shipped world table and a fresh savegame folder.
class StandardProductionChainTest : public ::testing::Test {
protected:
    StandardProductionChainTest() {
        // The random suffix keeps test processes that run at the same time out of each other's
        // savegames.
        dir = std::filesystem::temp_directory_path() /
              ("quenchola-chain-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        // The path has to be set before StartGame, so that the game starts on this folder.
        engine::Settings::Current().persistentDataPath = dir.string();
        StartGame();
    }
    ~StandardProductionChainTest() override {
        // The world is destroyed while the runtime still exists. The settings are reset afterwards
        // so that the folder path does not leak into the next test.
        world.reset();
        runtime.reset();
        engine::Settings::Reset();
        std::error_code ignored;
        // The overload with an error code is used because a failed deletion must not throw out of
        // a destructor.
        std::filesystem::remove_all(dir, ignored);
    }

    void StartGame() {
        runtime = std::make_unique<engine::Runtime>();
        WorldDataLoader* loader = WorldDataLoader::Instance();
        // The loader is requested first, so that this single frame can finish its load; the
        // assertion below relies on that.
        runtime->Loop().RunFrame();
        ASSERT_TRUE(loader->IsLoaded()) << loader->GetLoadError();
        // The config can be fetched only once Populate has finished; Result also rethrows an error
        // from it.
        WorldConfigHandler::Instance()->Populate().Result();
        config = WorldConfigHandler::Instance()->GetWorldConfig(GenericWorld::WorldTheme::Quenchola);
        // The presenters that answer the chains' requests, as the start-up makes them.
        DebugModalHandler::Instance();
        WorldModalHandler::Instance();
    }

    // The world with all its chains created and loaded, as at start.
    StandardWorld& LoadWorld() {
        world = std::make_unique<StandardWorld>("worlds", config);
        auto initialize = world->Initialize();
        // The whole initialization has to finish without a frame being run. Result then brings up
        // any error it ended with.
        EXPECT_TRUE(initialize.IsCompleted());
        initialize.Result();
        return *world;
    }

    void RestartGame() {
        // Saving comes first because only the folder survives the restart. References to the old
        // world, its chains or the old singletons are invalid afterwards.
        PersistentSavegame::Instance()->Save();
        world.reset();
        runtime.reset();
        StartGame();
    }

    // A chain of the shipped table whose parts all write into the journal.
    std::unique_ptr<StandardProductionChain> RecordingChain(PcTheme theme = PcTheme::CherryQuenchola) {
        // The world is created but not initialized here, and a second chain in the same test
        // shares it.
        if (!world) world = std::make_unique<StandardWorld>("worlds", config);
        auto chain = std::make_unique<StandardProductionChain>(
            world->baseKey, config.productionChainConfigs.At(theme), world.get());
        // A reference into the chain, valid as long as the chain lives. Metrics and onboarding use
        // this key itself, while the other parts add their own suffix.
        const std::string& key = chain->baseKey;
        chain->metrics = std::make_unique<Recording<GenericPCMetrics>>(
            journal, "metrics", key, chain->pcId, world.get(), *BalancingHandler::Instance());
        auto onboarding =
            std::make_unique<Recording<StandardPCOnboarding>>(journal, "onboarding", key, chain->pcId);
        // The chain holds the onboarding twice, as a typed raw pointer and as the owner below. The
        // pointer must be taken before the move, which leaves the local variable empty.
        chain->standardOnboarding = onboarding.get();
        chain->onboarding = std::move(onboarding);
        chain->factoryHandler = std::make_unique<Recording<StandardFactoryHandler>>(
            journal, "factory", key + ".factoryHandler", chain->pcId);
        chain->transportHandler = std::make_unique<Recording<StandardTransportHandler>>(
            journal, "transport", key + ".transportHandler", chain->pcId);
        chain->farmHandler =
            std::make_unique<Recording<FloorManager>>(journal, "farms", key + ".farmHandler", chain->pcId, 0);
        chain->pumpHandler =
            std::make_unique<Recording<CaveManager>>(journal, "pumps", key + ".pumpHandler", chain->pcId, 0);
        chain->beachHandler = std::make_unique<Recording<BeachManager>>(
            journal, "beach", key + ".beachHandler", chain->pcId, 0);
        for (auto [stream, label] : {std::pair{&chain->onHide, "onHide"},
                                     {&chain->onStopRendering, "onStopRendering"},
                                     {&chain->onStopWorker, "onStopWorker"},
                                     {&chain->onUnloaded, "onUnloaded"}}) {
            // The callback keeps the plain pointer because the local owner is moved out on return,
            // while the chain object itself stays at its address.
            StandardProductionChain* raw = chain.get();
            chainStreams.Add(
                stream->AsObservable().Subscribe([this, raw, label = std::string(label)](const bool&) {
                    journal.push_back("chain:" + label + "@" + EnumToString(raw->GetLifeTimeState()));
                }));
        }
        return chain;
    }

    // Builds one entry per part: Forward("load") runs from "metrics:load" to "beach:load", seven
    // entries in all.
    static Journal Forward(const std::string& step) {
        Journal steps;
        for (const std::string& part : PARTS) steps.push_back(part + ":" + step);
        return steps;
    }
    // Each part's step, then its stream, emitted while the part still reads InProgress; the chain's last.
    static Journal Backward(const std::string& step, const std::string& stream) {
        // Two entries for each of the seven parts and one for the chain make 15. For "hide" the
        // list starts with "metrics:hide" and "metrics:onHide@InProgress" and ends with
        // "chain:onHide@InProgress".
        Journal steps;
        for (const std::string& part : PARTS) {
            steps.push_back(part + ":" + step);
            steps.push_back(part + ":" + stream + "@InProgress");
        }
        steps.push_back("chain:" + stream + "@InProgress");
        return steps;
    }

    int64_t RawVersion(GenericProductionChain& chain) {
        // The cast to a reference throws std::bad_cast for a chain of another type, which fails
        // the test instead of reading a wrong object.
        return dynamic_cast<StandardProductionChain&>(chain).balancingVersion->Value();
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    WorldConfigHandler::WorldConfig config;
    std::unique_ptr<StandardWorld> world;
    Journal journal;
    engine::rx::Subscriptions chainStreams;
    WorldControl* scene = nullptr;  // the parts have no views yet
};

TEST_F(StandardProductionChainTest, AChainOfTheShippedTableWalksItsPartsInOneOrderBothWays) {
    auto chain = RecordingChain();
    // The key is built from the world's key and the chain's id. Savegame entries hang on it, so a
    // change here would cut players off from their stored values.
    EXPECT_EQ(chain->baseKey, "worlds.WORLD_Quenchola.PC_CherryQuenchola");
    EXPECT_EQ(chain->GetPcNumber(), 3);
    EXPECT_EQ(chain->metrics->buildCosts.Value(), GigaNumber(1, "aa"));
    EXPECT_FLOAT_EQ(chain->metrics->baseFactor.Value(), 150.0f);

    auto up = chain->BringToLifeTimeState(State::IsShown, scene);
    ASSERT_TRUE(up.IsCompleted());
    up.Result();
    Journal expected;
    // A step has to finish on all seven parts before the next one begins, so the walk up gives 4 *
    // 7 = 28 entries in exactly this order.
    for (const char* step : {"load", "startWorker", "startRendering", "show"}) {
        for (const std::string& entry : Forward(step)) expected.push_back(entry);
    }
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(chain->GetLifeTimeState(), State::IsShown);
    for (PcLifetimeHook* part : chain->LifeTimeEntities())
        EXPECT_EQ(part->GetLifeTimeState(), State::IsShown);

    // Cleared so that the way down is compared on its own.
    journal.clear();
    auto down = chain->BringToLifeTimeState(State::IsCreated, nullptr);
    ASSERT_TRUE(down.IsCompleted());
    down.Result();
    expected.clear();
    // The steps run in reverse, but within each step the parts keep their forward order. Four
    // steps of 15 entries make 60.
    for (auto [step, stream] : {std::pair{"hide", "onHide"},
                                {"stopRendering", "onStopRendering"},
                                {"stopWorker", "onStopWorker"},
                                {"unLoad", "onUnloaded"}}) {
        for (const std::string& entry : Backward(step, stream)) expected.push_back(entry);
    }
    EXPECT_EQ(journal, expected);
    for (PcLifetimeHook* part : chain->LifeTimeEntities())
        EXPECT_EQ(part->GetLifeTimeState(), State::IsCreated);
}

TEST_F(StandardProductionChainTest, RefusedStepsStepNoPartAndEmitNothing) {
    auto chain = RecordingChain();
    chain->Load().Result();
    journal.clear();
    // From IsLoaded neither showing, rendering nor any of the stop steps is the next move. Their
    // tasks still end normally, so Result does not throw for a refused step.
    chain->Show().Result();
    chain->StartRendering(scene).Result();
    chain->Hide().Result();
    chain->StopRendering().Result();
    chain->StopWorker().Result();
    // StartWorker and UnLoad would both be possible from IsLoaded; with the switches off they are
    // refused too.
    chain->EnableLifeTimeStateSwitches(false);
    chain->StartWorker().Result();
    chain->UnLoad().Result();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(chain->GetLifeTimeState(), State::IsLoaded);
    for (PcLifetimeHook* part : chain->LifeTimeEntities())
        EXPECT_EQ(part->GetLifeTimeState(), State::IsLoaded);
}

TEST_F(StandardProductionChainTest, APartWhoseStepThrowsFailsTheChainsStepAndNoWalkWaitsForIt) {
    auto chain = RecordingChain();
    // The cast reaches the recording wrapper behind the chain's handler pointer and throws if the
    // part is not a recording one.
    dynamic_cast<Recording<StandardTransportHandler>&>(*chain->transportHandler).throwAt = "startWorker";
    chain->Load().Result();
    journal.clear();

    auto start = chain->StartWorker();
    ASSERT_TRUE(start.IsFaulted());
    EXPECT_THROW(start.Result(), std::runtime_error);
    // The chain stops at the failing part: transport is the last entry, and farms, pumps and beach
    // are never asked.
    EXPECT_EQ(journal, (Journal{"metrics:startWorker", "onboarding:startWorker", "factory:startWorker",
                                "transport:startWorker"}));
    // Nothing is rolled back. The chain and the failing part stay InProgress, the parts before it
    // have their worker started and the parts after it are still loaded.
    EXPECT_EQ(chain->GetLifeTimeState(), State::InProgress);
    EXPECT_EQ(chain->transportHandler->GetLifeTimeState(), State::InProgress);
    EXPECT_EQ(chain->farmHandler->GetLifeTimeState(), State::IsLoaded);
    EXPECT_EQ(chain->metrics->GetLifeTimeState(), State::WorkerIsStarted);

    // Walks on the broken chain or part end at once with a warning instead of polling for ever.
    for (PcLifetimeHook* broken : {static_cast<PcLifetimeHook*>(chain.get()),
                                   static_cast<PcLifetimeHook*>(chain->transportHandler.get())}) {
        // A new capture for each walk, so the warning found below comes from this walk and not
        // from the one before.
        engine::LogCapture log;
        auto walk = broken->BringToLifeTimeState(State::IsCreated, nullptr);
        EXPECT_TRUE(walk.IsCompleted());
        // The walk ends without an error although it did not reach its target, so a caller has to
        // look at the state to learn that.
        walk.Result();
        EXPECT_TRUE(log.Contains("a step of this part failed and left it InProgress"));
        EXPECT_EQ(broken->GetLifeTimeState(), State::InProgress);
    }

    // A walk that runs the throwing step fails with it.
    journal.clear();
    // A second chain under another theme, and so under its own key, because the first one stays
    // broken.
    auto other = RecordingChain(PcTheme::OrangeQuenchola);
    // Beach is the last part and show the last step, so 27 recorded steps succeed before this one
    // fails.
    dynamic_cast<Recording<BeachManager>&>(*other->beachHandler).throwAt = "show";
    auto walk = other->BringToLifeTimeState(State::IsShown, scene);
    ASSERT_TRUE(walk.IsFaulted());
    EXPECT_EQ(journal.back(), "beach:show");
    EXPECT_EQ(other->GetLifeTimeState(), State::InProgress);
}

TEST_F(StandardProductionChainTest, ANewSavegameRebalancesOnlyTheFirstChainOnceAndSilently) {
    StandardWorld& loaded = LoadWorld();
    for (const auto& [theme, chain] : loaded.GetAllPcs()) {
        // With nothing stored, the first chain moves to version 1 while the others keep -1.
        EXPECT_EQ(RawVersion(*chain), theme == PcTheme::GlimberryQuenchola ? 1 : -1) << EnumToString(theme);
        EXPECT_EQ(chain->GetLifeTimeState(), State::IsLoaded);
    }
    EXPECT_TRUE(DebugModalHandler::Instance()->Announcements().empty());
}

TEST_F(StandardProductionChainTest, AnOldSavegameWithIdleIncomeIsToldOnceAboutTheNewBalancing) {
    PersistentSavegame* store = PersistentSavegame::Instance();
    // The old values are written before the world is loaded, because the chains decide about
    // rebalancing during that load.
    store->SetItem("worlds.WORLD_Quenchola.PC_GlimberryQuenchola.balancingVersion", 0.0);
    store->SetItem("worlds.WORLD_Quenchola.PC_GlimberryQuenchola.idleIncome", GigaNumber(5).ToJson());
    store->SetItem("worlds.WORLD_Quenchola.PC_CherryQuenchola.balancingVersion", 0.0);
    store->SetItem("worlds.WORLD_Quenchola.PC_CherryQuenchola.idleIncome", GigaNumber(5).ToJson());
    StandardWorld& loaded = LoadWorld();
    EXPECT_EQ(RawVersion(*loaded.GetPC(PcTheme::GlimberryQuenchola)), 1);
    // This chain has the same stored version and idle income as the first one and still stays at
    // 0, so those values alone do not start a rebalancing.
    EXPECT_EQ(RawVersion(*loaded.GetPC(PcTheme::CherryQuenchola)), 0);
    // The entities perform nothing yet, so no levels were given.
    const std::vector<DebugModalHandler::Announcement> once = {
        {"New Fruits!", "We are happy to announce new fruits with a new balancing and prestige system!",
         "You will keep everything!", "Check it out"}};
    // Compared as a whole list, so a second announcement would fail the test as well as a missing
    // one.
    EXPECT_EQ(DebugModalHandler::Instance()->Announcements(), once);

    // After the restart the first chain finds the saved version 1 instead of 0, and the message
    // must not come again.
    RestartGame();
    LoadWorld();
    EXPECT_TRUE(DebugModalHandler::Instance()->Announcements().empty());
}

// The four kinds' rates, costs to the target, and what the adaptation asked of them.
struct FakeKind : PerformanceRegulation {
    // Performance and cost stay fixed whatever is asked. SetPerformance only records its target,
    // so the test sees the request itself and not its effect.
    FakeKind(double performance, double cost) : performance(performance), cost(cost) {}
    GigaNumber GetPerformance() const override { return performance; }
    GigaNumber GetUpgradeCostsToTargetPerformance(const GigaNumber&) const override { return cost; }
    void SetPerformance(const GigaNumber& target, float, bool) override { asked.push_back(target); }
    GigaNumber performance, cost;
    std::vector<GigaNumber> asked;
};

TEST(StandardProductionChainRebalancing, OnlyKindsThatCouldNotCatchUpInAMillionDaysAreAdapted) {
    // The slowest rate is 100 per second: a million days earn 8.64e12.
    const double never = 1e13, soon = 1e12;
    struct Case {
        const char* name;
        std::array<double, 4> performances;  // farms, pumps, factory, transport
        std::array<double, 4> costs;
        double cash;
        bool changed;
        std::array<std::vector<double>, 4> asked;
    };
    // In the first case the cost of 1e13 is far out of reach, and still nothing changes at a
    // slowest rate of 10. In the cash case 9e12 of the 1e13 is already there, and the remaining
    // 1e12 is below the 8.64e12 that can be earned.
    const Case cases[] = {
        {"a slowest rate of 10 changes nothing",
         {10, 500, 500, 500},
         {never, never, never, never},
         0,
         false,
         {}},
        {"cheap enough everywhere", {100, 200, 300, 400}, {soon, soon, soon, soon}, 0, false, {}},
        {"the cash closes the gap", {100, 200, 300, 400}, {never, 0, 0, 0}, never - soon, false, {}},
        // The containers get the target, the single entities the gap reduced by the allowed quarter.
        {"every kind too far",
         {100, 200, 300, 400},
         {never, never, never, never},
         0,
         true,
         {std::vector<double>{250}, {250}, {-37.5}, {-112.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order farms, pumps, factory, transport has to match the arguments of the call below
        // and the arrays in Case.
        std::array<FakeKind, 4> kinds = {
            FakeKind(c.performances[0], c.costs[0]), FakeKind(c.performances[1], c.costs[1]),
            FakeKind(c.performances[2], c.costs[2]), FakeKind(c.performances[3], c.costs[3])};
        const bool changed = StandardProductionChain::CheckAndUpgradeEntities(
            {&kinds[0], &kinds[1], &kinds[2], &kinds[3]}, GigaNumber(250), 0.25f, true, 1000000,
            GigaNumber(c.cash));
        EXPECT_EQ(changed, c.changed);
        // With a target of 250 and an allowed share of 0.25, the factory at 300 has a gap of -50
        // and is asked for -50 * 0.75 = -37.5; the transport at 400 has -150 and gets -112.5.
        // Unchanged kinds must have an empty list, so a needless request fails too.
        for (size_t i = 0; i < kinds.size(); ++i) {
            std::vector<GigaNumber> expected;
            for (double v : c.asked[i]) expected.emplace_back(v);
            EXPECT_EQ(kinds[i].asked, expected) << "kind " << i;
        }
    }
}

TEST_F(StandardProductionChainTest, BuyingALandPaysItOrChangesNothing) {
    StandardWorld& loaded = LoadWorld();
    GenericProductionChain* raspberry = loaded.GetPC(PcTheme::RaspberryQuenchola);
    MoneyCounter& cash = *loaded.worldMetrics->moneyCounter;
    auto analytics = std::make_shared<FakeAnalyticsService>();
    Analytics::SetCurrent(analytics);
    // Tracking is switched on before the refused purchase, so that the empty event list after it
    // means something.
    StatisticsTracking::Instance()->SetFirebaseEnabled(true);
    int bought = 0, short_ = 0;
    // The subscriptions are kept in local variables for the length of the test, and their
    // callbacks count into the locals above.
    auto buys = EventHandler::Instance()
                    ->ObserveEvent(GameEvent::EventType::BuyLand)
                    .Subscribe([&](const GameEvent&) { ++bought; });
    auto shortages = EventHandler::Instance()
                         ->ObserveEvent(GameEvent::EventType::NotEnoughCash)
                         .Subscribe([&](const GameEvent&) { ++short_; });
    Journal calls;
    ServiceCalls::SetListener([&](const std::string& call) { calls.push_back(call); });

    // Just below the price: the successful purchase further down takes the cash from 3 m to 1 m,
    // so the land costs 2 m.
    cash.SetValue(GigaNumber(1.9, "m"));
    auto refused = raspberry->OnBuyPc();
    ASSERT_TRUE(refused.IsCompleted());
    refused.Result();
    // Comparing both counters as a pair shows that the refusal reported the shortage and did not
    // also report a purchase.
    EXPECT_EQ(std::make_pair(bought, short_), std::make_pair(0, 1));
    EXPECT_EQ(cash.Value(), GigaNumber(1.9, "m"));
    EXPECT_EQ(raspberry->GetPcBuildMode().Value(), BuildMode::OnlyLandscape);
    // A refused purchase must not open the following land either.
    EXPECT_EQ(loaded.GetPC(PcTheme::CherryQuenchola)->GetPcBuildMode().Value(), BuildMode::OnlyLandscape);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(calls.empty());

    cash.SetValue(GigaNumber(3, "m"));
    auto paid = raspberry->OnBuyPc();
    ASSERT_TRUE(paid.IsCompleted());
    paid.Result();
    EXPECT_EQ(std::make_pair(bought, short_), std::make_pair(1, 1));
    EXPECT_EQ(cash.Value(), GigaNumber(1, "m"));
    EXPECT_EQ(raspberry->GetPcBuildMode().Value(), BuildMode::Bought);
    // The next land by number is offered.
    EXPECT_EQ(loaded.GetPC(PcTheme::CherryQuenchola)->GetPcBuildMode().Value(), BuildMode::ReadyToBuy);
    const std::string land = "new_land__" + raspberry->pcId.GetShortId();
    // Stops the test if an event is missing, because the lines below index into the recorded
    // reports and events.
    ASSERT_EQ(analytics->events.size(), 2u);
    const auto& achievement = analytics->reports[0].parameters;
    // The first report carries the land as a parameter, while the second event has the land as its
    // own name.
    EXPECT_NE(std::find(achievement.begin(), achievement.end(), ReportParameter("event", land)), achievement.end());
    EXPECT_EQ(analytics->events[1], land);
    EXPECT_EQ(calls, Journal{"WorldModalHandler.CloseWorldModal"});
    // The listener refers to the local calls vector, so it is removed before that vector goes out
    // of scope.
    ServiceCalls::SetListener(nullptr);

    // A bought land stays bought.
    raspberry->OnReadyToBuy();
    EXPECT_EQ(raspberry->GetPcBuildMode().Value(), BuildMode::Bought);
}

TEST_F(StandardProductionChainTest, EachAreaLoadsItsSupervisorCohortUnderTheAreasKey) {
    StandardWorld& loaded = LoadWorld();
    auto& chain = dynamic_cast<StandardProductionChain&>(*loaded.GetPC(PcTheme::GlimberryQuenchola));
    const std::string k = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola";
    // The farm and pump keys contain the manager's number 0, while the factory and transport keys
    // have none. Savegame entries are found by these exact texts.
    const std::pair<SupervisedChainPart*, std::string> parts[] = {
        {chain.farmHandler.get(), k + ".farmHandler.FloorManager.0.SupervisorCohortControl"},
        {chain.pumpHandler.get(), k + ".pumpHandler.CaveManager.0.SupervisorCohortControl"},
        {chain.factoryHandler.get(), k + ".factoryHandler.StandardFactoryHandler.SupervisorCohortControl"},
        {chain.transportHandler.get(),
         k + ".transportHandler.StandardTransportHandler.SupervisorCohortControl"},
    };
    for (const auto& [part, key] : parts) {
        SupervisorCohortControl* cohort = part->GetSupervisorCohortControl();
        ASSERT_NE(cohort, nullptr);
        EXPECT_EQ(cohort->baseKey, key);
        // The cohort is expected to be in the same state as its part, so it must follow the part's
        // steps.
        EXPECT_EQ(cohort->GetLifeTimeState(), part->GetLifeTimeState());
        // Guards the dereference after the loop, where the counter of the farm cohort is set.
        ASSERT_TRUE(cohort->totalHiredSupervisorsWithCash);
    }
    chain.farmHandler->GetSupervisorCohortControl()->totalHiredSupervisorsWithCash->SetValue(3);
    PersistentSavegame::Instance()->Save();
    // The stored name is totalHiredSupervisors and differs from the member's name. The default
    // differs from 3, so a value that was not saved fails the comparison.
    EXPECT_EQ(PersistentSavegame::Instance()->GetValueOrDefault(parts[0].second + ".totalHiredSupervisors",
                                                                SavegameNode::Json()),
              SavegameNode::Json(3.0));
}

}  // namespace
}  // namespace game
