/*
 * Tests single caves on small tables written in the fixture, then the container that adds them one
 * by one. CaveEnvironment supplies the onboarding flags and the scene, so a test steers the caves
 * by setting a flag. A cave gets its water counter from a callback, pumps only while it is
 * rendered, and takes its performance from the table unless a boost is active. The container
 * rebuilds its caves from the saved count, opens further ones as flags and builds allow, and stops
 * at the table's end. Containers in these tests share one save key, so the stored count has to be
 * set before each fresh start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chain/EntityTestKind.h"
#include "core/savegame/PersistentSavegame.h"
#include "engine/ui/Text.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/views/QuencholaPumpControl.h"
#include "entities/pump/StandardPumpHandler.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "world/views/ChainScene.h"
#include "world/views/StandardPcControl.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorControl.h"

namespace game::testing {
namespace {

using State = PcLifetimeHook::LifeTimeState;
using Mode = BuildControl::BuildMode;
using Flag = EntityEnvironment::RevealFlag;
using F = SupervisorModel::BoostFunction;
using S = SupervisorModel::ManagerState;

// The onboarding's cave flags and the chain scene, as the caves and their container read them.
class CaveEnvironment : public FakeEntityEnvironment {
public:
    // Hands out the flag itself, not its value, so a part can listen for changes: the tests set a
    // flag and expect the cave to react. For a flag not held here the answer is null, which a
    // caller has to check.
    Bool* RevealFlagOf(const PcId&, RevealFlag flag) override {
        switch (flag) {
            case Flag::withCaves: return &withCaves;
            case Flag::withSecondCave: return &withSecondCave;
            case Flag::withStatusButtons: return &withStatusButtons;
            default: return nullptr;
        }
    }
    // The three flags held here win. Any other one, for which the lookup gives null, is answered
    // by the base class.
    bool IsRevealed(const PcId& pcId, RevealFlag flag) override {
        const Bool* b = RevealFlagOf(pcId, flag);
        return b ? b->Value() : FakeEntityEnvironment::IsRevealed(pcId, flag);
    }
    WorldControl* SceneOf(const PcId&) override { return scene; }

    Bool withCaves{false};
    Bool withSecondCave{false};
    Bool withStatusButtons{false};
    // Not owned: the fixture creates the scene in MakeScene and destroys it in TearDown. Until
    // then SceneOf answers null.
    WorldControl* scene = nullptr;
};

// Level 1 of the caves' table: 4 s cycles of 20 water, table performance 5; level 2 pumps 24
// every 3 s at performance 8 for 100 more, level 3 is the last. Five caves fit the table; caves 2 and 4 lie behind a barrier.
class CaveTest : public EntityTest {
protected:
    CaveTest() {
        // In the rows for levels 1 and 2 the performance equals volume over cycle, 20 / 4 = 5 and
        // 24 / 3 = 8. Tests that compare the two values rely on this, so change them together.
        pumpLevels = "h\n0;5;0;0;0;0;0;0;0;2;4;20;0\n1;5;0;100;0;0;0;0;0;2;4;20;0\n2;8;0;200;0;100;0;0;0;2;3;24;0\n"
                     "3;11;0;0;0;300;0;0;0;2;2;30;0\n";
        caveDepths = "h\n0;1;0;1;0;0;0;0;;0;0;0;0;0\n1;1;0;1;0;0;0;0;;0;0;0;0;0\n2;1;0;1;0;0;0;0;;30;0;0;0;0\n"
                     "3;1;0;1;0;0;0;0;;0;0;0;0;0\n4;1;0;1;0;0;0;0;;30;0;0;0;0\n";
        // Both pointers share one object: the entities read it through env, and the tests change
        // it through flags.
        env = flags;
    }
    void TearDown() override {
        // Tests that never called MakeScene have no scene to destroy.
        if (scene) engine::GameObject::Destroy(&scene->gameObject());
        EntityTest::TearDown();
    }
    void MakeScene() {
        scene = engine::GameObject::Instantiate(ChainScene::Template())->GetComponent<StandardPcControl>();
        ASSERT_NE(scene, nullptr);
        // Without this line SceneOf would go on answering null although the scene exists.
        flags->scene = scene;
    }
    // Walks the part and lets the scene's frames run until it is there.
    void Bring(PcLifetimeHook& part, State state, WorldControl* control) {
        // A walk still pending after five frames fails the test instead of hanging it. The extra
        // frame at the end lets work run that the walk has set off.
        auto walk = part.BringToLifeTimeState(state, control);
        for (int i = 0; i < 5 && !walk.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(walk.IsCompleted());
        ASSERT_FALSE(walk.IsFaulted());
        Frame();
    }
    double Water() const { return water.Value().GetValue(); }

    std::shared_ptr<CaveEnvironment> flags = std::make_shared<CaveEnvironment>();
    StandardPcControl* scene = nullptr;
    LargeNumber water{GigaNumber()};
};

class PumpCaveTest : public CaveTest {
protected:
    StandardPumpHandler& Cave(Mode mode = Mode::BuildupBasic, WorldControl* control = nullptr) {
        // Each call takes a new base key, test.caves0, then test.caves1, so a cave does not load
        // what an earlier one saved. The previous cave is destroyed here, which ends the life of
        // references to it.
        cave = std::make_unique<StandardPumpHandler>("test.caves" + std::to_string(caves++), 0, PcId(), nullptr, mode);
        // Has to be in place before the walk, because a cave is bound to its counter only while it
        // is rendered.
        cave->waterCounterOf = [this] { return &water; };
        Bring(*cave, State::IsRendered, control);
        return *cave;
    }
    std::unique_ptr<StandardPumpHandler> cave;
    int caves = 0;
};

TEST_F(PumpCaveTest, ACavePumpsItsVolumeIntoTheWaterEveryCycleAndReportsTheTablePerformance) {
    StandardPumpHandler& c = Cave();
    StandardPumpModel& m = c.pumpModel();
    EXPECT_EQ(c.baseKey, "test.caves0.Pump.0");
    EXPECT_EQ(m.baseKey, "test.caves0.Pump.0.model");
    EXPECT_FLOAT_EQ(m.pumpCycleTime->currentValue, 4.0f);
    EXPECT_NEAR(m.performance->currentValue.GetValue(), 5.0, 1e-6);
    EXPECT_FALSE(m.performance->isBoosted.Value());
    EXPECT_NEAR(m.pumpRotationsSpeed->currentValue.GetValue(), 5.0, 1e-6) << "20 every 4 s";
    // The upgrade value is the gain and not the next value: level 2 pumps 24 every 3 s, 8 per
    // second, which is 3 above the present 5.
    EXPECT_NEAR(m.pumpRotationsSpeed->upgradeValue.GetValue(), 24.0 / 3.0 - 5.0, 1e-4);
    ASSERT_EQ(m.modalParameters.size(), 3u);
    EXPECT_EQ(m.modalParameters[1], m.pumpRotationsSpeed.get());

    Advance(10);
    EXPECT_EQ(Water(), 0) << "nobody taps";
    c.onWorkerClick();
    // A tenth of a second past the 4 s cycle, so the check does not fall on the very end of it.
    Advance(4.1);
    EXPECT_EQ(Water(), 20);
    Advance(10);
    EXPECT_EQ(Water(), 20) << "a tap runs one cycle";

    c.SetAutomation(true);
    Advance(4.1);
    EXPECT_EQ(Water(), 40);
    Advance(8.3);
    // Automated for 12.4 s by now: cycles end after 4, 8 and 12 s and add 60 to the 20 that came
    // from the tap.
    EXPECT_EQ(Water(), 80);
    // Walks backwards out of IsRendered with the automation still on, so only the lost state can
    // stop the pumping.
    ASSERT_TRUE(c.BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
    Advance(20);
    EXPECT_EQ(Water(), 80) << "a cave works only while it is rendered";
}

TEST_F(PumpCaveTest, ActiveSupervisorBoostsReachTheCycleTheVolumeAndTheCosts) {
    // The row fields belong to the displayed pumpRotationsSpeed, the performance fields to the
    // cave as a whole. They are kept apart because a volume boost raises only the second.
    struct Case {
        F function;
        float cycle;
        double volume, performance, rowSpeed, costMultiplier;
        bool rowBoosted, performanceBoosted;
    };
    // Traced from level 1: doubled rotation halves the cycle to 2 s, and 20 / 2 gives 10 for both
    // the row and the performance. Doubled volume gives 40 / 4 = 10 as performance, while the row
    // stays at 20 / 4 = 5. The discount changes only the cost multiplier.
    const Case cases[] = {
        {F::PumpRotationsSpeed, 2.0f, 20, 10, 10, 1.0, true, true},
        {F::PumpVolume, 4.0f, 40, 10, 5, 1.0, false, true},   // the row leaves out the volume boost
        {F::MoneyDiscount, 4.0f, 20, 5, 5, 0.5, false, false},  // a discount boosts no performance
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(EnumToString(k.function));
        water.SetValue(GigaNumber());
        StandardPumpHandler& c = Cave();
        StandardPumpModel& m = c.pumpModel();
        SupervisorControl supervisor(std::make_unique<SupervisorModel>("test.supervisor", PcId()));
        supervisor.supervisorModel->functionSet.SortedSet()->insert(k.function);
        // The boost value of a discount is the factor left on the costs, so 0.5 halves them. The
        // other two functions use 2 as a speed-up or an enlargement.
        supervisor.supervisorModel->boostValue.SetValue(k.function == F::MoneyDiscount ? 0.5f : 2.0f);
        supervisor.supervisorModel->managerState.SetValue(S::ReadyToBoost);
        ASSERT_NE(c.GetSupervisorBoostControl(), nullptr);
        c.GetSupervisorBoostControl()->AssignSupervisor(&supervisor);
        supervisor.supervisorModel->managerState.SetValue(S::BoostIsActive);
        EXPECT_FLOAT_EQ(m.pumpCycleTime->currentValue, k.cycle);
        EXPECT_NEAR(m.pumpVolume->currentValue.GetValue(), k.volume, 1e-6);
        EXPECT_NEAR(m.performance->currentValue.GetValue(), k.performance, 1e-4);
        EXPECT_EQ(m.performance->isBoosted.Value(), k.performanceBoosted);
        EXPECT_NEAR(m.pumpRotationsSpeed->currentValue.GetValue(), k.rowSpeed, 1e-4);
        EXPECT_EQ(m.pumpRotationsSpeed->isBoosted.Value(), k.rowBoosted);
        EXPECT_FLOAT_EQ(m.upgradeCosts->boostValue, static_cast<float>(k.costMultiplier));
        if (k.performanceBoosted) {
            EXPECT_GT(m.performance->upgradeValue.GetValue(), 0) << "the next level's shorter cycle counts";
        }
        // Automated by the assignment: one cycle at the boosted values.
        Advance(k.cycle + 0.1);
        EXPECT_NEAR(Water(), k.volume, 1e-6);
        water.SetValue(GigaNumber());

        supervisor.supervisorModel->managerState.SetValue(S::Cooldown);
        EXPECT_FLOAT_EQ(m.pumpCycleTime->currentValue, 4.0f);
        EXPECT_NEAR(m.performance->currentValue.GetValue(), 5.0, 1e-6) << "the table value again";
        EXPECT_FALSE(m.performance->isBoosted.Value());
        EXPECT_FALSE(m.pumpRotationsSpeed->isBoosted.Value());
        // The supervisor is a local of this loop pass, so it is taken off before it goes out of
        // scope.
        c.GetSupervisorBoostControl()->UnassignSupervisor();
        // Longer than an unboosted cycle, so one still under way ends within this case. The next
        // pass empties the water again.
        Advance(5);
    }
}

TEST_F(PumpCaveTest, TheCavesFillTheFactorysWaterWhichTheFactoryMixesAway) {
    StandardFactoryEntity factory("test.pc.factoryHandler.StandardFactoryHandler", PcId(), nullptr);
    factory.boostFactorOf = [] { return 0.0f; };
    Bring(factory, State::IsRendered, nullptr);
    EXPECT_EQ(factory.GetWaterCounter().Value(), GigaNumber(10000)) << "the stock a new factory starts with";
    // With the starting stock gone, the caves are the factory's only source of water.
    factory.GetWaterCounter().SetValue(GigaNumber());
    factory.GetFruitCounter().SetValue(GigaNumber(1000));
    factory.SetAutomation(true);

    // Both caves are declared after the factory their callbacks refer to, so they are destroyed
    // before it. They share a base key, and their numbers keep their save keys apart.
    StandardPumpHandler first("test.caves", 0, PcId(), nullptr, Mode::BuildupBasic);
    StandardPumpHandler second("test.caves", 1, PcId(), nullptr, Mode::BuildupBasic);
    for (StandardPumpHandler* c : {&first, &second}) {
        c->waterCounterOf = [&factory] { return &factory.GetWaterCounter(); };
        Bring(*c, State::IsRendered, nullptr);
        EXPECT_EQ(c->GetWaterCounter(), &factory.GetWaterCounter());
        c->SetAutomation(true);
    }
    Advance(4.3);
    EXPECT_EQ(factory.GetWaterCounter().Value(), GigaNumber()) << "the factory's batch took it";
    // Two caves bring 20 each, and the factory mixes the 40 water with 40 fruit, one to one: 1000
    // - 40 = 960.
    EXPECT_EQ(factory.GetFruitCounter().Value(), GigaNumber(960)) << "two caves, one cycle each";
    Advance(60);
    // In 64.3 s the caves can finish 16 cycles, enough water for 640 fruit. The check asks only
    // for more than 200 used, so the factory's own pace is not pinned down here.
    EXPECT_LT(factory.GetFruitCounter().Value(), GigaNumber(800)) << "the caves' water keeps the factory going";
    for (StandardPumpHandler* c : {&first, &second}) Bring(*c, State::WorkerIsStarted, nullptr);
    EXPECT_EQ(first.GetWaterCounter(), nullptr) << "unbound when rendering stops";
}

TEST_F(PumpCaveTest, TheCaveViewShowsItsLookLevelAndStatusButtonOnceRevealed) {
    MakeScene();
    StandardPumpHandler& c = Cave(Mode::ReadyToBuildForFree, scene);
    auto* view = dynamic_cast<QuencholaPumpControl*>(c.GetPumpControl());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(c.buildControl, view->GetBuildControl());
    ASSERT_NE(view->GetSupervisorPerson(), nullptr);
    EXPECT_EQ(c.GetSupervisorPerson(), view->GetSupervisorPerson()) << "the boost control wears the view's figure";
    EXPECT_EQ(view->caveMode, Mode::ReadyToBuildForFree);
    EXPECT_TRUE(view->addPumpObject->activeSelf());
    EXPECT_FALSE(view->basicPumpObject->activeSelf());
    EXPECT_TRUE(view->buildControl->gameObject().activeSelf());
    EXPECT_EQ(view->levelCounterText->TextElement()->text, "1");
    EXPECT_FALSE(view->statusButton->gameObject().activeSelf()) << "hidden until the onboarding shows it";
    // The button appears without a frame in between, so the view has to listen to the flag and not
    // poll it.
    flags->withStatusButtons.SetValue(true);
    EXPECT_TRUE(view->statusButton->gameObject().activeSelf());

    c.AddFreeEntity();
    EXPECT_EQ(view->caveMode, Mode::BuildupBasic);
    EXPECT_TRUE(view->basicPumpObject->activeSelf());
    EXPECT_FALSE(view->addPumpObject->activeSelf());
    // The tap goes through the view's own button, which checks the wiring from the view to the
    // cave as well.
    view->workerButton->OnButtonClick();
    Advance(4.1);
    EXPECT_EQ(Water(), 20);

    // The order of the rows counts: OnlyBarrier changes nothing and passes only because it follows
    // BarrierInRemovement. Placed after NotExisting it would show all four parts hidden.
    const struct {
        Mode mode;
        bool add, basic, barrier, panel;
    } looks[] = {
        {Mode::NotExisting, false, false, false, false},
        {Mode::OnlyLandscape, true, false, false, false},
        {Mode::Barrier, false, false, false, true},  // unlike a floor, no barrier object yet
        {Mode::BarrierInRemovement, false, false, true, true},
        {Mode::OnlyBarrier, false, false, true, true},  // keeps the last look
    };
    for (const auto& l : looks) {
        // Set on the view directly, so these looks are tested without taking the cave through the
        // modes.
        view->SetCaveMode(l.mode);
        EXPECT_EQ(view->addPumpObject->activeSelf(), l.add) << EnumToString(l.mode);
        EXPECT_EQ(view->basicPumpObject->activeSelf(), l.basic) << EnumToString(l.mode);
        EXPECT_EQ(view->barrierPumpObject->activeSelf(), l.barrier) << EnumToString(l.mode);
        EXPECT_EQ(view->buildControl->gameObject().activeSelf(), l.panel) << EnumToString(l.mode);
    }
    Bring(c, State::WorkerIsStarted, nullptr);
    flags->withStatusButtons.SetValue(false);
    EXPECT_TRUE(view->statusButton->gameObject().activeSelf()) << "a view no longer rendered hears nothing";
}

// --- the container ---

class CaveManagerTest : public CaveTest {
protected:
    void SetUp() override {
        CaveTest::SetUp();
        MakeScene();
    }
    // Replaces the former container, so references to that one end here. The subscription comes
    // before the walk in order to count a report sent during loading too. The container stops
    // short of rendering, which leaves a test room to look at the loaded caves first.
    CaveManager& Container() {
        manager = std::make_unique<CaveManager>("test.pc.pumpHandler", PcId(), 0);
        emitted = 0;
        emissions = manager->onWithCaves.AsObservable().Subscribe([this](const bool&) { ++emitted; });
        Bring(*manager, State::WorkerIsStarted, nullptr);
        return *manager;
    }
    void Render() { Bring(*manager, State::IsRendered, scene); }
    // Called before another container takes this one's place, so that its caves are not destroyed
    // while they are rendered.
    void StopRendering() { Bring(*manager, State::WorkerIsStarted, nullptr); }
    std::vector<Mode> Modes() const {
        std::vector<Mode> modes;
        for (const auto& c : manager->GetAllPumps()) modes.push_back(c->GetBuildMode());
        return modes;
    }
    // The count kept for the savegame. It can exceed the caves present: 9 stored with a table of
    // five stays 9.
    int32_t Saved() const { return manager->GetNumberOfPumps()->Value(); }
    // Builds the cave the way its build panel does.
    void Build(int32_t number) {
        StandardPumpHandler* c = manager->GetCave(number);
        ASSERT_NE(c, nullptr);
        if (c->GetBuildMode() == Mode::ReadyToBuildForFree) {
            c->AddFreeEntity();
        } else {
            ASSERT_EQ(c->GetBuildMode(), Mode::ReadyToBuild);
            c->onBuildButton();
        }
        Frame();
    }

    // Lets the task's frames run; true when it ended well.
    bool Fire(engine::Task<void> task) {
        // The outcome is returned and not asserted, because one caller demands success while
        // another keeps adding to a full table on purpose.
        for (int i = 0; i < 5 && !task.IsCompleted(); ++i) Frame();
        return task.IsCompleted() && !task.IsFaulted();
    }

    std::unique_ptr<CaveManager> manager;
    engine::rx::Subscription emissions;
    int emitted = 0;
};

TEST_F(CaveManagerTest, CavesAppearOneAtATimeByTheOnboardingFlagsAndTheBuilds) {
    struct Case {
        const char* name;
        bool withCaves, withSecondCave;
        int32_t built;
        std::vector<Mode> modes;
    };
    const Case cases[] = {
        {"a placeholder until the caves are brought in", false, false, 0, {Mode::NotExisting}},
        {"cave 0 free once they are", true, false, 0, {Mode::ReadyToBuildForFree}},
        {"cave 1 waits for its own flag", true, false, 1, {Mode::BuildupBasic, Mode::OnlyLandscape}},
        {"cave 1 to build with it", true, true, 1, {Mode::BuildupBasic, Mode::ReadyToBuild}},
        {"cave 2 behind its barrier", true, true, 2, {Mode::BuildupBasic, Mode::BuildupBasic, Mode::Barrier}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flags->withCaves.SetValue(c.withCaves);
        flags->withSecondCave.SetValue(c.withSecondCave);
        // The cases share one save key. Without the reset a case would rebuild the caves of the
        // one before it instead of starting with none.
        PersistentSavegame::Instance()->SetItem("test.pc.pumpHandler.CaveManager.0.numberOfCaves", 0.0);
        CaveManager& m = Container();
        EXPECT_EQ(m.GetNumberOfCaves(), 0) << "a chain never rendered has no caves";
        Render();
        for (int32_t n = 0; n < c.built; ++n) Build(n);
        EXPECT_EQ(Modes(), c.modes);
        // The saved count includes the open cave that is not built yet: one built cave gives two.
        EXPECT_EQ(Saved(), static_cast<int32_t>(c.modes.size()));
        // The report tells that the caves were brought in, so later builds add none to it.
        EXPECT_EQ(emitted, c.withCaves ? 1 : 0);
        const auto& reversed = m.GetAllCavesReversed();
        ASSERT_EQ(reversed.size(), c.modes.size());
        EXPECT_EQ(reversed.front(), m.GetCave(m.GetNumberOfCaves() - 1)) << "deepest cave first";
        EXPECT_EQ(m.ToString(), "CaveCount: " + std::to_string(c.modes.size()));
        StopRendering();
    }
}

TEST_F(CaveManagerTest, TheFlagTurnsThePlaceholderIntoAFreeCaveOnceAndTheNextLoadRebuildsIt) {
    PersistentSavegame::Instance()->SetItem("test.pc.pumpHandler.CaveManager.0.numberOfCaves", 0.0);
    CaveManager& m = Container();
    Render();
    ASSERT_EQ(Modes(), std::vector<Mode>{Mode::NotExisting});
    flags->withCaves.SetValue(true);
    EXPECT_EQ(Modes(), std::vector<Mode>{Mode::ReadyToBuildForFree});
    EXPECT_EQ(emitted, 1);
    EXPECT_TRUE(m.onWithCaves.IsCompleted());
    // Put back by hand, so that a second conversion by the flag would be visible as
    // ReadyToBuildForFree.
    m.GetCave(0)->SetBuildMode(Mode::NotExisting);
    // The flag goes off and on again to make a real change; setting true over true would prove
    // nothing.
    flags->withCaves.SetValue(false);
    flags->withCaves.SetValue(true);
    EXPECT_EQ(Modes(), std::vector<Mode>{Mode::NotExisting}) << "later reports in this rendering are not heard";
    EXPECT_EQ(m.GetNumberOfCaves(), 1);

    StopRendering();
    PersistentSavegame::Instance()->Save();
    // The old container is walked down to IsCreated before a new one loads from the same key.
    Bring(m, State::IsCreated, nullptr);
    flags->withCaves.SetValue(false);
    CaveManager& again = Container();
    EXPECT_EQ(again.GetNumberOfCaves(), 1) << "rebuilt from the saved count";
    EXPECT_EQ(Modes(), std::vector<Mode>{Mode::NotExisting}) << "its saved build mode wins";
}

TEST_F(CaveManagerTest, AThirdBuiltCaveWithoutAFourthGetsItWhenTheFlagIsReported) {
    struct Case {
        const char* name;
        int32_t caves;
        bool thirdBuilt;
        int32_t after;
    };
    const Case cases[] = {
        {"three caves, the third built", 3, true, 4},
        {"three caves, the third not built", 3, false, 3},
        {"four caves", 4, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flags->withCaves.SetValue(true);
        flags->withSecondCave.SetValue(true);
        PersistentSavegame::Instance()->SetItem("test.pc.pumpHandler.CaveManager.0.numberOfCaves", 0.0);
        CaveManager& m = Container();
        Render();
        Build(0);
        // Building caves 0 and 1 opens cave 2, so each case has three caves here. A fourth is
        // added by hand where the case wants one.
        Build(1);
        if (c.caves == 4) {
            ASSERT_TRUE(Fire(m.AddCave(Mode::ReadyToBuild)));
        }
        ASSERT_EQ(m.GetNumberOfCaves(), c.caves);
        // As an older game left it: the third cave built, no cave offered after it.
        if (c.thirdBuilt) m.GetCave(2)->SetBuildMode(Mode::BuildupBasic);
        StopRendering();
        // The missing cave is added on entering rendering, where the flag is reported anew. That
        // is why the container has to leave that state and come back.
        Render();
        EXPECT_EQ(m.GetNumberOfCaves(), c.after);
        if (c.after == 4 && c.caves == 3) {
            EXPECT_EQ(m.GetCave(3)->GetBuildMode(), Mode::ReadyToBuild);
        }
        StopRendering();
    }
}

TEST_F(CaveManagerTest, NoCaveBeyondTheTableAndASavedCountAboveItLoadsOnlyTheTablesCaves) {
    flags->withCaves.SetValue(true);
    flags->withSecondCave.SetValue(true);
    PersistentSavegame::Instance()->SetItem("test.pc.pumpHandler.CaveManager.0.numberOfCaves", 0.0);
    CaveManager& m = Container();
    Render();
    // One cave is there already, four calls fill the table, and the other four must change
    // nothing. Their results are therefore left unchecked.
    for (int i = 0; i < 8; ++i) Fire(m.AddCave(Mode::ReadyToBuild));
    EXPECT_EQ(m.GetNumberOfCaves(), 5);
    EXPECT_EQ(Saved(), 5);
    StopRendering();

    PersistentSavegame::Instance()->SetItem("test.pc.pumpHandler.CaveManager.0.numberOfCaves", 9.0);
    CaveManager& again = Container();
    EXPECT_EQ(again.GetNumberOfCaves(), 5);
    EXPECT_EQ(Saved(), 9) << "the saved count itself is kept";
    EXPECT_TRUE(log.Contains("the savegame counts 9 caves, the table allows 5"));
    // Rendering must not add a cave either, although the saved count still asks for nine.
    Render();
    EXPECT_EQ(again.GetNumberOfCaves(), 5);
}

// A scene whose new cave view asks for another cave while the first one is being added.
class ReenteringScene : public StandardPcControl {
public:
    PumpControl* AddPump() override {
        // The nested call starts before the base class has made the view, so the first addition is
        // certainly still running. The counter limits it to one: if the container let it through,
        // this method would be entered again and again.
        if (manager && calls++ == 0) second = manager->AddCave(BuildControl::BuildMode::ReadyToBuild);
        return StandardPcControl::AddPump();
    }
    // Set once the container exists and before it is rendered. While it is null, this class acts
    // like its base.
    CaveManager* manager = nullptr;
    int calls = 0;
    // Kept so that the test can look at the outcome of the nested call.
    engine::Task<void> second;
};

TEST_F(CaveManagerTest, ASecondAddCaveWhileOneRunsIsDroppedSoNoNumberIsTakenTwice) {
    flags->withCaves.SetValue(true);
    PersistentSavegame::Instance()->SetItem("test.pc.pumpHandler.CaveManager.0.numberOfCaves", 0.0);
    engine::GameObject* holder = engine::GameObject::Create("ReenteringScene");
    auto* reentering = holder->AddComponent<ReenteringScene>();
    CaveManager& m = Container();
    reentering->manager = &m;
    Bring(m, State::IsRendered, reentering);
    // The dropped call has to end as a completed task; left pending, it would block whoever waits
    // for it.
    ASSERT_TRUE(reentering->second.IsCompleted());
    EXPECT_EQ(m.GetNumberOfCaves(), 1);
    EXPECT_EQ(Saved(), 1);
    EXPECT_EQ(Modes(), std::vector<Mode>{Mode::ReadyToBuildForFree});
    EXPECT_TRUE(log.Contains("is being added already"));
    StopRendering();
    // The fixture does not know this scene, so the test destroys it itself, and only after the
    // container has stopped rendering into it.
    engine::GameObject::Destroy(holder);
}

TEST_F(CaveManagerTest, TheRebalancingUsesTheHighestBuiltCaveWithoutLookingAtTrees) {
    flags->withCaves.SetValue(true);
    flags->withSecondCave.SetValue(true);
    PersistentSavegame::Instance()->SetItem("test.pc.pumpHandler.CaveManager.0.numberOfCaves", 0.0);
    CaveManager& m = Container();
    Render();
    EXPECT_EQ(m.AdaptPerformance(GigaNumber(100), 0.0f, false), "No upgrade possible") << "cave 0 not built";
    EXPECT_EQ(m.GetPerformance(), GigaNumber());
    Build(0);
    // Opens cave 2 behind its barrier. Not being built, it neither adds to the performance nor
    // counts as the top cave.
    Build(1);
    EXPECT_NEAR(m.GetPerformance().GetValue(), 10.0, 1e-6) << "two built caves at the table's 5";
    // The two caves yield 10 and 13 is wanted, so cave 1 has to go from 5 to 8. Level 2 gives
    // exactly that for 100.
    EXPECT_EQ(m.GetUpgradeCostsToTargetPerformance(GigaNumber(13)), GigaNumber(100))
        << "the top cave makes up the gap of 3 on top of its own 5: one level";
    EXPECT_EQ(m.GetUpgradeCostsToTargetPerformance(GigaNumber(10)), GigaNumber()) << "no gap";
    const std::string text = m.AdaptPerformance(GigaNumber(13), 0.0f, false);
    EXPECT_NE(text.find("StandardPump 1 adapted from 1 to 2"), std::string::npos) << text;
    EXPECT_EQ(m.GetCave(0)->GetEntityLevel().Value(), 1);
    // Cave 0 stays at 5 and cave 1 now yields 8, so the target is met without a remainder.
    EXPECT_NEAR(m.GetPerformance().GetValue(), 13.0, 1e-6);
    StopRendering();
}

}  // namespace
}  // namespace game::testing
