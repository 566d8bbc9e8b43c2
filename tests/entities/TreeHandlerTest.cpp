/*
 * Tests how a farm floor plants, grows, sells and completes its trees, with the remote config,
 * ads, idle income and clock driven by the test. A floor is built under a fixed save key and
 * rendered, then time is advanced or a purchase, skip or ad callback is fired, and the tree count,
 * state, remaining seconds and harvest volume are read back. Remote "TREES" text has to be set
 * before the floor is built, because the tables in use are those found at that moment. The second
 * fixture adds the chain scene and the tree dialog, and checks animator parameters, button roles
 * and texts against the same handler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chain/EntityTestKind.h"
#include "chain/GenericFarm.h"
#include "core/savegame/PersistentSavegame.h"
#include "engine/ui/Text.h"
#include "entities/views/QuencholaFarmControl.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/views/TreeModal.h"
#include "entities/views/TreeModalHandler.h"
#include "liveops/remoteconfig/RemoteConfigService.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/views/ChainScene.h"
#include "world/views/StandardPcControl.h"
#include "world/startup/LoadedGameObject.h"

namespace game::testing {
namespace {

using State = PcLifetimeHook::LifeTimeState;
using Mode = BuildControl::BuildMode;
using Tree = TreeControl::TreeState;
using Tables = TreeHandler::TreeTables;

// Stands in for the game's idle income, VIP flags and ads. The getters hand out pointers to fields
// of this object, which keeps ownership, so it has to outlive the floor that reads them. Floor ids
// and the ad context are ignored: all floors see the same values.
class FakeTreeEnvironment : public BuildSlotEnvironment {
public:
    LargeNumber* WorldIdleIncome(const PcId&) override { return &idleIncome; }
    Bool* PermanentVip() override { return &vip; }
    Bool* PermanentNoWaitingTimes() override { return &noWaiting; }
    std::optional<engine::rx::Observable<AdInformation>> AdInfo(AdContext) override { return ads.AsObservable(); }
    // The callback is stored and not run, so a test decides when the ad ends and with what result.
    // A later request replaces the stored callback, while the contexts add up in order.
    void WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) override {
        pendingAd = std::move(callback);
        adContexts.push_back(context);
    }

    LargeNumber idleIncome{GigaNumber()};
    Bool vip{false};
    Bool noWaiting{false};
    engine::rx::BehaviorSubject<AdInformation> ads{AdInformation{}};
    std::vector<AdContext> adContexts;
    AdManager::AdIsFinishedEvent pendingAd;
};

// Floors 0 to 3 with depth factor 1 and no barrier; the farm table has levels 0 and 1. Without a
// "TREES" value the built-in tables hold.
class TreeTest : public EntityTest {
protected:
    // Set in the constructor because the test framework constructs the fixture before it calls
    // SetUp, so the table is there when the base class sets itself up.
    TreeTest() {
        farmDepths = "h\n0;1;0;1;0;0;0;0;;0;0;0;0;0\n1;1;0;1;0;0;0;0;;0;0;0;0;0\n2;1;0;1;0;0;0;0;;0;0;0;0;0\n"
                     "3;1;0;1;0;0;0;0;;0;0;0;0;0\n";
    }
    // Both fakes are registered before a test builds its first floor.
    void SetUp() override {
        EntityTest::SetUp();
        RemoteConfig::SetCurrent(remote);
        BuildSlotEnvironments::SetCurrent(slotEnv);
    }
    // The floor goes first, while the environment and remote config it may use are still
    // registered; the base fixture is taken down last.
    void TearDown() override {
        floor.reset();
        BuildSlotEnvironments::SetCurrent(nullptr);
        RemoteConfig::SetCurrent(nullptr);
        EntityTest::TearDown();
    }
    // The floor under its fixed key, so that a new one reads what an earlier one saved.
    StandardFarmHandler& Floor(int32_t number, Mode mode = Mode::BuildupBasic, WorldControl* scene = nullptr) {
        // The assignment constructs the new floor before it destroys the old one. A test that
        // needs the old floor gone beforehand calls Quit or resets the pointer itself.
        floor = std::make_unique<StandardFarmHandler>("test.trees", number, PcId(), nullptr, mode);
        Render(scene);
        return *floor;
    }
    // Rendering may take several frames, so up to five are run before it counts as failed. A null
    // scene renders the floor without views. The assertion returns from this helper and not from
    // the test, so a failed rendering is recorded while the test goes on.
    void Render(WorldControl* scene = nullptr) {
        auto rendering = floor->BringToLifeTimeState(State::IsRendered, scene);
        for (int i = 0; i < 5 && !rendering.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(rendering.IsCompleted());
    }
    // No frame is run here: going back to the started worker has to complete within the call.
    void StopRendering() { ASSERT_TRUE(floor->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted()); }
    // Saves, ends the floor and lets the given seconds pass with the game closed.
    void Quit(double closedSeconds) {
        PersistentSavegame::Instance()->Save();
        floor.reset();
        Advance(closedSeconds);
    }
    TreeHandler& Trees() { return floor->GetTreeHandler(); }
    int64_t Remaining() { return Trees().GetGrowingTimeTicker()->Value(); }
    double Volume() { return floor->farmModel().harvestVolume->currentValue.GetValue(); }

    std::shared_ptr<FakeRemoteConfigService> remote = std::make_shared<FakeRemoteConfigService>();
    std::shared_ptr<FakeTreeEnvironment> slotEnv = std::make_shared<FakeTreeEnvironment>();
    // Declared after the two fakes, so it would also be destroyed before them if TearDown had not
    // ended it already.
    std::unique_ptr<StandardFarmHandler> floor;
};

// Growth follows the clock, but completion needs a rendered floor. Here 100 + 250 = 350 seconds
// pass, more than the 300 needed, and the tree still counts as growing until Render is called.
TEST_F(TreeTest, TheFreeFirstTreeGrowsInRealTimeAndCompletesOnlyWhileTheFloorRenders) {
    Floor(1);
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::Growing) << "planted for free on a built floor";
    EXPECT_EQ(Remaining(), 300);
    EXPECT_EQ(Trees().GetTreeCount(), 0);
    EXPECT_TRUE(journal.empty()) << "nothing was paid";
    // The volume is 10 * (base + trees) / 3, where the base depends on the floor: 0.75 for floor
    // 1. With no tree that gives 2.5, and with one tree 10 * 1.75 / 3, about 5.83.
    EXPECT_NEAR(Volume(), 10 * 0.75 / 3, 1e-6);

    Advance(100);
    StopRendering();
    Advance(250);
    EXPECT_EQ(Trees().GetTreeCount(), 0) << "the end is only tested while the floor renders";
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::Growing);
    Render();
    EXPECT_EQ(Trees().GetTreeCount(), 1) << "completed at the start of rendering";
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::ReadyToBuy);
    EXPECT_NEAR(Volume(), 10 * 1.75 / 3, 1e-6);
    // Rendering a second time must not count the finished growth again, so completion has to clear
    // it.
    StopRendering();
    Render();
    EXPECT_EQ(Trees().GetTreeCount(), 1) << "no second tree from the same growth";
}

TEST_F(TreeTest, AGrowthRunsOnWhileTheGameIsClosedAndCompletesWhenTheFloorRendersAgain) {
    Floor(2);
    Advance(100);
    // 100 seconds played and 150 closed leave 300 - 250 = 50.
    Quit(150);
    Floor(2);
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::Growing);
    EXPECT_EQ(Remaining(), 50) << "the saved end second, not the growing time again";
    Advance(20);
    // After 20 more seconds 30 are left, so an absence of 3600 covers the rest; it still yields a
    // single tree, as no next one is planted unpaid.
    Quit(3600);
    Floor(2);
    EXPECT_EQ(Trees().GetTreeCount(), 1);
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::ReadyToBuy);
    // Floor 2 has a base of 0.25, so one tree gives 1.25 / 3.
    EXPECT_NEAR(Trees().GetTreeFactor(), (0.25 + 1) / 3, 1e-6);
    Quit(10);
    Floor(2);
    EXPECT_EQ(Trees().GetTreeCount(), 1) << "the grown tree is saved";
}

TEST_F(TreeTest, TheFirstFloorsFirstTreeGrowsAtOnceAndAFloorWithoutBaseHarvestsNothingBeforeIt) {
    Floor(0);
    EXPECT_EQ(Trees().GetTreeCount(), 1);
    // Floor 0 has a base of 1.5, which with its one tree makes 2.5 / 3. The tree is there without
    // any time having been advanced.
    EXPECT_NEAR(Volume(), 10 * 2.5 / 3, 1e-6);
    Floor(3, Mode::ReadyToBuild);
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::ReadyToBuy) << "nothing is planted before the floor stands";
    EXPECT_EQ(Volume(), 0);
    // Changing the build mode on the living floor is enough to plant the free tree; it needs no
    // new rendering.
    floor->SetBuildMode(Mode::BuildupBasic);
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::Growing);
    EXPECT_EQ(Remaining(), 300);
}

// Walks one floor through all three trees. The bottle caps go from 1000 to 850 (skip tree 1), 810
// (buy tree 2 is paid in cash, tree 3 costs 40) and 510 (skip tree 3).
TEST_F(TreeTest, TheNextTreeIsBoughtFromItsThresholdForCashOrBottleCapsAndOnlyWhenPaid) {
    remote->remote["TREES"] =
        R"({"tree1": {"growing_time": 300, "next_tree_threshold_level": 0, "instant_grow_bottle_caps": 150,
                      "tree_price_reference_level": 1},
            "tree2": {"growing_time": 600, "next_tree_threshold_level": 1, "instant_grow_bottle_caps": 200,
                      "tree_price_reference_level": 1},
            "tree3": {"growing_time": 900, "next_tree_threshold_level": 1, "instant_grow_bottle_caps": 300,
                      "tree_price_reference_level": 1}})";
    Floor(1);
    Trees().onSkipGrowingTimeByBottleCaps();
    EXPECT_EQ(Trees().GetTreeCount(), 0) << "short of bottle caps";
    capsCounter->SetValue(1000);
    Trees().onSkipGrowingTimeByBottleCaps();
    EXPECT_EQ(Trees().GetTreeCount(), 1);
    EXPECT_EQ(capsCounter->Value(), 850);

    // The cash price is an upgrade cost from the balancing, compared here at the reference level 1
    // given in the remote text.
    EXPECT_EQ(Trees().GetNextTreePrice().Value(), BalancingHandler::Instance()->GetUpgradeCosts(
                                                      ProductiveEntityModel::ProductiveType::StandardFarm, 1, 1, 1));
    // The fixture's two-level table makes every upgrade free; the tree gets a price of its own.
    const GigaNumber price(500);
    // Written straight into the handler's price so that a purchase can fail for lack of cash,
    // which a free tree could not show.
    Trees().nextTreePrice.SetValue(price);
    Trees().onBuyNewTreeWithCash();
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::ReadyToBuy) << "no cash";
    SetCash(price.GetValue());
    // Cleared after the cash is set, so that the single entry expected below can come from the
    // purchase alone.
    journal.clear();
    Trees().onBuyNewTreeWithCash();
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::Growing);
    EXPECT_EQ(Remaining(), 600);
    EXPECT_EQ(cashCounter->Value(), GigaNumber());
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0], "MoneySpendingNewTree " + price.ToString());
    // One second more than the 600 of tree 2, with the floor still rendered, so no new rendering
    // is needed to complete it.
    Advance(601);
    EXPECT_EQ(Trees().GetTreeCount(), 2) << "the countdown completes a rendered floor's tree";

    Trees().nextTreePriceBottleCaps.SetValue(40);
    Trees().onBuyNewTreeWithBottleCaps();
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::Growing);
    EXPECT_EQ(capsCounter->Value(), 810);
    Trees().onSkipGrowingTimeByBottleCaps();
    EXPECT_EQ(Trees().GetTreeCount(), 3);
    EXPECT_NEAR(Volume(), 10 * 3.75 / 3, 1e-6);
    // With all three trees grown both purchases must be refused without taking payment: the caps
    // stay at 810 - 300 = 510.
    Trees().onBuyNewTreeWithBottleCaps();
    Trees().onBuyNewTreeWithCash();
    EXPECT_EQ(Trees().GetTreeCount(), 3);
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::ReadyToBuy) << "nothing beyond the third tree";
    EXPECT_EQ(capsCounter->Value(), 510);
}

// An ad's success may come after the countdown has finished the tree, after the floor stopped
// rendering, or after the floor is gone: none of them grows another tree.
TEST_F(TreeTest, AnAdSuccessFinishesOnlyTheTreeItWasWatchedForWhileItStillGrowsOnAShownFloor) {
    using Context = AdManager::AdContext;
    // The levels and prices left out read 0, so no threshold above 0 stands in the way of the
    // later trees.
    remote->remote["TREES"] = R"({"tree1": {"growing_time": 300}, "tree2": {"growing_time": 600},
                                  "tree3": {"growing_time": 900}})";
    Floor(1);
    Trees().onSkipGrowingTimeByAd();
    ASSERT_TRUE(slotEnv->pendingAd);
    EXPECT_EQ(slotEnv->adContexts.back(), Context::AdBoostTreeGrow_1);
    slotEnv->pendingAd(false);
    EXPECT_EQ(Trees().GetTreeCount(), 0) << "a failed ad changes nothing";
    // The same callback is run again with success, which works because the failure left the tree
    // growing.
    slotEnv->pendingAd(true);
    EXPECT_EQ(Trees().GetTreeCount(), 1);

    capsCounter->SetValue(1000);
    Trees().nextTreePriceBottleCaps.SetValue(1);
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
    };
    // The first case completes tree 2 before the ad reports back. The second starts tree 3 and
    // stops the floor, which leaves that tree growing after the loop.
    const Case cases[] = {
        {"the countdown finished it", [this] { Advance(Remaining() + 1.0); }},
        {"the floor stopped rendering", [this] { StopRendering(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the floor back to a rendered one with a growing tree, whatever the case before
        // left behind.
        if (floor->GetLifeTimeState() != State::IsRendered) Render();
        if (Trees().GetStateOfNextTree() != Tree::Growing) Trees().onBuyNewTreeWithBottleCaps();
        ASSERT_EQ(Trees().GetStateOfNextTree(), Tree::Growing);
        const int32_t before = Trees().GetTreeCount();
        Trees().onSkipGrowingTimeByAd();
        // Copied because the next ad request overwrites the stored callback.
        AdManager::AdIsFinishedEvent late = slotEnv->pendingAd;
        c.meanwhile();
        // Taken after the interruption: the late success may not change this count. The bound
        // below adds that the whole round brings one tree at most.
        const int32_t after = Trees().GetTreeCount();
        late(true);
        EXPECT_EQ(Trees().GetTreeCount(), after);
        EXPECT_LE(Trees().GetTreeCount(), before + 1);
    }
    EXPECT_EQ(Trees().GetTreeCount(), 2);
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::Growing) << "the third tree grows on, unfinished by the ad";
    Trees().onSkipGrowingTimeByAd();
    AdManager::AdIsFinishedEvent late = slotEnv->pendingAd;
    EXPECT_EQ(slotEnv->adContexts.back(), Context::AdBoostTreeGrow_3);
    floor.reset();
    // The callback outlives the handler that created it, so it has to notice the loss and not
    // reach into the destroyed object. Reaching the end of the test without a crash is the check.
    late(true);  // the floor is gone: nothing to touch
}

// One bad field refuses the whole text, since a half-taken table would mix remote and built-in
// values.
TEST_F(TreeTest, TreesValuesAreTakenWholeOrRefusedWhole) {
    // All four lists are overwritten because a default-constructed Tables holds the built-in
    // values and not zeros.
    Tables onlySlot0;
    onlySlot0.growingTimes = {60, 0, 0};
    onlySlot0.nextTreeThresholdLevel = {0, 0, 0};
    onlySlot0.instantGrowBottleCaps = {0, 0, 0};
    onlySlot0.treePricesReferenceLevels = {0, 0, 0};
    Tables belowZeroThreshold = onlySlot0;
    // A threshold may be below zero, while a negative time, bottle-cap price or reference level is
    // refused.
    belowZeroThreshold.growingTimes = {0, 0, 0};
    belowZeroThreshold.nextTreeThresholdLevel = {0, -5, 0};
    struct Case {
        std::string text;
        std::optional<Tables> read;
    };
    // Unknown keys are ignored and 60.0 is taken as 60, but 1.5, text and null are refused.
    // 3000000000 is refused as well; it lies above 2147483647, the largest signed 32-bit number.
    const std::vector<Case> cases = {
        {R"({"tree1": {"growing_time": 60}})", onlySlot0},  // what is left out reads 0
        {R"({"tree1": {"growing_time": 60.0}, "tree4": 7, "other": "x"})", onlySlot0},
        {R"({"tree2": {"next_tree_threshold_level": -5}})", belowZeroThreshold},
        {R"({"tree1": {"growing_time": -1}})", std::nullopt},
        {R"({"tree2": {"instant_grow_bottle_caps": -150}})", std::nullopt},
        {R"({"tree3": {"tree_price_reference_level": -2}})", std::nullopt},
        {R"({"tree1": {"growing_time": "60"}})", std::nullopt},
        {R"({"tree1": {"growing_time": 1.5}})", std::nullopt},
        {R"({"tree1": {"growing_time": null}})", std::nullopt},
        {R"({"tree1": {"growing_time": 3000000000}})", std::nullopt},
        {R"({"tree1": {"growing_time": 1e300}})", std::nullopt},
        {R"({"tree1": {"growing_time": 60}, "tree2": [1]})", std::nullopt},
        {R"([{"growing_time": 60}])", std::nullopt},
        {"", std::nullopt},
        {"{\"tree1\": ", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string why;
        const std::optional<Tables> read = TreeHandler::ParseTreeTables(c.text, &why);
        EXPECT_EQ(read.has_value(), c.read.has_value()) << c.text;
        // Contents are compared when both sides have a value; the mismatch of one side missing has
        // been reported above.
        if (read && c.read) {
            EXPECT_TRUE(*read == *c.read) << c.text;
        }
        // A refusal has to come with a reason, whatever kind of bad input caused it.
        if (!read) {
            EXPECT_FALSE(why.empty()) << c.text;
        }
    }
}

TEST_F(TreeTest, AHostileTreesValueLeavesTheBuiltInTablesWithOneLogLineAndAShorterTimeCapsARunningGrowth) {
    remote->remote["TREES"] = R"({"tree1": {"growing_time": 10, "instant_grow_bottle_caps": 5},
                                  "tree2": {"growing_time": -600}})";
    // Emptied before the floor is built, because the tables are parsed and the error logged during
    // that step.
    log.Clear();
    Floor(1);
    EXPECT_TRUE(Trees().GetTables() == Tables{}) << "not even the first, valid entry is taken";
    EXPECT_EQ(log.Count("PARSING ERROR - TREE"), 1);
    EXPECT_TRUE(log.Contains("tree2.growing_time"));
    EXPECT_EQ(Remaining(), 300);
    EXPECT_EQ(Trees().instantGrowPriceBottleCaps.Value(), 150);

    // Leaves 300 - 100 = 200 seconds on the saved growth. The next floor reads a new growing time
    // of 120 and takes the smaller of the two.
    Quit(100);
    remote->remote["TREES"] = R"({"tree1": {"growing_time": 120}, "tree2": {}, "tree3": {}})";
    Floor(1);
    EXPECT_EQ(Remaining(), 120) << "200 seconds were left, capped at the new time";
    EXPECT_EQ(Trees().instantGrowPriceBottleCaps.Value(), 0);
}

// No remote value is the usual case: the built-in tables, no error line, and at most one info line
// however many floors load.
TEST_F(TreeTest, AMissingTreesValueIsNoErrorAndIsToldAtMostOnce) {
    log.Clear();
    for (int32_t i = 0; i < 3; ++i) Floor(1);
    EXPECT_TRUE(Trees().GetTables() == Tables{});
    int32_t told = 0;
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        if (line.text.find("No remote TREES value") != std::string::npos) ++told;
    }
    // An upper bound on purpose: no line at all passes too.
    EXPECT_LE(told, 1);
}

// Writes an out-of-range count into the save and builds a floor on it: 7 becomes 3, -2 becomes 0,
// and 2 stays as it is.
TEST_F(TreeTest, ASavedTreeCountIsClampedIntoTheTable) {
    struct Case {
        double saved;
        int32_t trees;
    } cases[] = {{7, 3}, {-2, 0}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Ended before the save is changed, so that no older floor is alive under the same key
        // when the new one reads the count.
        floor.reset();
        PersistentSavegame::Instance()->SetItem("test.trees.SingleFloor.3.treeHandler.treeNumber",
                                                SavegameNode::Json(c.saved));
        // Built directly and not through Floor, which would render at once; the count has to be in
        // range before rendering.
        floor = std::make_unique<StandardFarmHandler>("test.trees", 3, PcId(), nullptr, Mode::BuildupBasic);
        EXPECT_EQ(Trees().GetTreeCount(), c.trees);
        Render();
        // Floor 3 has no base, so the volume shows the trees alone: 10 for three, 0 for none and
        // about 6.67 for two.
        EXPECT_NEAR(Volume(), 10.0 * c.trees / 3, 1e-6);
    }
}

// A floor drawn by the chain scene, with the game's tree dialog.
class TreeViewTest : public TreeTest {
protected:
    // The order matters: the modal collection is put in place before the dialog handler is told
    // that loading is done, and the dialog is fetched from the handler after that.
    void SetUp() override {
        TreeTest::SetUp();
        scene = engine::GameObject::Instantiate(ChainScene::Template())->GetComponent<StandardPcControl>();
        ASSERT_NE(scene, nullptr);
        engine::GameObject* modals = engine::GameObject::Instantiate(ModalCollection::Template());
        LoadedGameObject::Instance()->modalCollection = modals->GetComponent<ModalCollection>();
        TreeModalHandler::Instance()->OnLoaded();
        modal = TreeModalHandler::Instance()->GetTreeModal();
        ASSERT_NE(modal, nullptr);
    }
    // Null if the floor has no view or one of another type. Ask again after a new rendering and do
    // not keep the old pointer.
    QuencholaFarmControl* View() { return dynamic_cast<QuencholaFarmControl*>(floor->GetFarmControl()); }
    engine::Animator& Animator(int32_t slot) { return *View()->GetTreeControl(slot)->treeAnimator.get(); }
    // Returns a marker in place of a null access when the control is of another type or has no
    // text element, so a comparison fails with a readable value.
    static std::string Shown(TextControl* control) {
        auto* text = dynamic_cast<GenericText*>(control);
        return text && text->TextElement() ? text->TextElement()->text : "<none>";
    }
    // Slots count from 0, so the number of grown trees is also the slot of the next one: with one
    // tree grown, slot 1 is clicked, which is tree 2. The second gives the dialog time to open.
    void OpenDialog() {
        View()->GetTreeControl(Trees().GetTreeCount())->GetTreeButton()->GetTemplateButton()->OnButtonClick();
        Advance(1);
    }

    StandardPcControl* scene = nullptr;
    TreeModal* modal = nullptr;
};

TEST_F(TreeViewTest, TheTreeViewsFollowTheGrowthWithTheirAnimatorParametersAndTheWorkersAppearWithTheFirstTree) {
    Floor(1, Mode::BuildupBasic, scene);
    QuencholaFarmControl* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetWorkerObject()->activeSelf()) << "no tree, no workers";
    EXPECT_EQ(Animator(0).GetInteger("mode"), 1);
    // The speed is inversely proportional to the growing time, so a tree that takes twice as long
    // plays its growth at half the speed.
    EXPECT_FLOAT_EQ(Animator(0).GetFloat("growingSpeed"), 3.0166f / 300);
    EXPECT_FLOAT_EQ(Animator(0).GetFloat("growingOffset"), 0);
    EXPECT_TRUE(view->GetTreeControl(0)->shapeObject->activeSelf());
    EXPECT_FALSE(view->GetTreeControl(1)->fullyGrownObject->activeSelf()) << "slots behind the next one";

    Advance(150);
    StopRendering();
    Render(scene);
    // Fetched anew, since the floor has been rendered a second time.
    view = View();
    // 150 of 300 seconds have passed. The progress bar below shows the same state in seconds and
    // not as a share.
    EXPECT_FLOAT_EQ(Animator(0).GetFloat("growingOffset"), 0.5f) << "the picture starts at the part grown";
    auto* bar = dynamic_cast<ProgressbarController*>(view->GetTreeControl(0)->GetProgressbarControl());
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->maxValue, 300);
    EXPECT_FLOAT_EQ(bar->currentValue, 150);

    // Makes 301 seconds in all, just past the end, so the tree completes in view and the workers
    // appear without a new rendering.
    Advance(151);
    EXPECT_EQ(Trees().GetTreeCount(), 1);
    EXPECT_TRUE(view->GetWorkerObject()->activeSelf());
    EXPECT_EQ(Animator(0).GetInteger("mode"), 2) << "grown and idle";
    EXPECT_FALSE(view->GetTreeControl(0)->shapeObject->activeSelf());
    floor->onWorkerClick();
    Advance(0.1);
    EXPECT_EQ(Animator(0).GetInteger("mode"), 4) << "harvested";
    // Checked as a range from 0 up to but not including 1, as no exact value is promised.
    const float offset = Animator(0).GetFloat("harvestOffset");
    EXPECT_GE(offset, 0.0f);
    EXPECT_LT(offset, 1.0f);
    Advance(2.0);
    EXPECT_EQ(Animator(0).GetInteger("mode"), 2) << "the workers walk back";
}

TEST_F(TreeViewTest, TheDialogOffersTheNextTreeThenItsGrowthAndClosesWhenTheTreeHasGrown) {
    remote->remote["TREES"] =
        R"({"tree1": {"growing_time": 300, "instant_grow_bottle_caps": 150, "tree_price_reference_level": 1},
            "tree2": {"growing_time": 600, "instant_grow_bottle_caps": 200, "tree_price_reference_level": 1},
            "tree3": {"growing_time": 900, "instant_grow_bottle_caps": 300, "tree_price_reference_level": 1}})";
    Floor(1, Mode::BuildupBasic, scene);
    // Reports a watched ad directly to the handler, without a request to the environment, to get
    // the first tree quickly.
    Trees().onSkipGrowingAdWatched(true, 0);
    ASSERT_EQ(Trees().GetTreeCount(), 1);

    OpenDialog();
    EXPECT_TRUE(ModalHandler::Instance()->IsRegistered(modal));
    EXPECT_EQ(Shown(modal->headlineText.get()), "Plant a new tree");
    EXPECT_EQ(Shown(modal->infoText.get()), "Plant tree 2/3");
    EXPECT_EQ(Shown(modal->additionalPerformanceValue.get()), "+ 100%");
    // The same button object serves both phases: it buys the tree for cash first and offers the ad
    // once the tree grows, so the pointer stays in use below.
    TemplateButton* right = modal->GetRightButton()->GetTemplateButton();
    EXPECT_EQ(right->buttonType, ButtonType::BuyWithCash);
    EXPECT_EQ(modal->GetRightButton()->text, Trees().GetNextTreePrice().Value().ToString());
    EXPECT_FALSE(modal->GetLeftButton()->gameObject().activeSelf()) << "no idle income, no bottle-cap offer";
    // The open dialog follows the idle income, so the bottle-cap offer appears without reopening
    // it.
    slotEnv->idleIncome.SetValue(GigaNumber(1));
    EXPECT_TRUE(modal->GetLeftButton()->gameObject().activeSelf());

    SetCash(Trees().GetNextTreePrice().Value().GetValue());
    right->OnButtonClick();
    EXPECT_EQ(Trees().GetStateOfNextTree(), Tree::Growing);
    EXPECT_EQ(Shown(modal->headlineText.get()), "Grow your tree");
    EXPECT_EQ(right->buttonType, ButtonType::TreeGrowthAd);
    EXPECT_EQ(modal->GetRightButton()->text, "Watch Ad");
    // 200 is the instant-growth price of tree 2 in the remote text, so the left button has changed
    // from buying to skipping.
    EXPECT_EQ(modal->GetLeftButton()->text, "200");
    EXPECT_TRUE(modal->wateringCan->activeSelf());

    // Runs the whole ad path through the dialog: the click stores a callback in the environment,
    // and its success completes tree 2, which closes the dialog.
    right->OnButtonClick();
    ASSERT_TRUE(slotEnv->pendingAd);
    slotEnv->pendingAd(true);
    EXPECT_EQ(Trees().GetTreeCount(), 2);
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(modal)) << "a grown tree closes the dialog";
    EXPECT_EQ(Shown(modal->additionalPerformanceValue.get()), "+ 100%") << "the closed dialog heard nothing more";
}

}  // namespace
}  // namespace game::testing
