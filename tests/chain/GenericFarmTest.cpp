/*
 * Drives a farm or pump slot through its build modes, mostly by clicking the buttons of a real
 * BuildControl panel. The way leads from Barrier over BarrierInRemovement, BarrierCompleted and
 * ReadyToBuild to BuildupBasic, paid with cash, bottle caps, waiting time or an ad. Prices come
 * from the depth rows set in the BuildSlotTest constructor, money from the wallets of EntityTest,
 * and idle income, entitlements and ads from FakeSlotEnvironment. Slots of one test share the
 * panel, so the slot wired last sets its look, and earlier ones must end their wiring where their
 * clicks would interfere.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EntityTestKind.h"
#include "chain/GenericFarm.h"
#include "chain/views/BuildControl.h"
#include "chain/views/BuildPanelPresenter.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/values/Calculations.h"
#include "engine/ui/Button.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/startup/LoadedGameObject.h"

namespace game::testing {
namespace {

using Mode = BuildControl::BuildMode;
using State = PcLifetimeHook::LifeTimeState;
using AdState = AdLimitHandler::AdState;

// Loads only what initializeSuper sets up, with the type given from outside, so one class serves
// as farm floor and as pump.
class TestSlotModel : public GenericFarmModel {
public:
    TestSlotModel(const std::string& key, Mode mode, int32_t number, Type type)
        : GenericFarmModel(key, mode, number) {
        productiveType = type;
    }
    void Load() override { initializeSuper(); }
};

class TestSlot : public GenericFarm {
public:
    TestSlot(std::string key, int32_t number, Mode initial, Type type = Type::StandardFarm)
        : GenericFarm(type, number, PcId(), std::move(key)), initial(initial), number(number), kind(type) {}
    bool Bring(LifeTimeState state) { return BringToLifeTimeState(state, nullptr).IsCompleted(); }
    // Only counts the request, so a test can tell that a finished build asks for the next entity
    // exactly once.
    void TriggerAddNextEntity() override { ++nextEntities; }
    int nextEntities = 0;

protected:
    engine::Task<void> load() override {
        // The model's key derives from the slot's key, so a second slot with the same key finds
        // the saved values of the first.
        entityModel = std::make_unique<TestSlotModel>(baseKey + ".model", initial, number, kind);
        entityModel->Load();
        return engine::Task<void>::CompletedTask();
    }

private:
    Mode initial;
    int32_t number;
    Type kind;
};

class FakeSlotEnvironment : public BuildSlotEnvironment {
public:
    LargeNumber* WorldIdleIncome(const PcId&) override { return &idleIncome; }
    Bool* PermanentVip() override { return &vip; }
    Bool* PermanentNoWaitingTimes() override { return &noWaiting; }
    // Notes who asked and gives all callers the same stream. Being a BehaviorSubject, it hands a
    // new subscriber its latest value at once.
    std::optional<engine::rx::Observable<AdInformation>> AdInfo(AdContext context) override {
        adContexts.push_back(context);
        return ads.AsObservable();
    }
    // Shows no ad but keeps the callback. The test ends the ad itself by calling it with true or
    // false, and may do so more than once, since the callback stays until it is replaced or
    // cleared.
    void WatchAd(AdManager::AdIsFinishedEvent callback, AdContext) override { pendingAd = std::move(callback); }

    LargeNumber idleIncome{GigaNumber()};
    Bool vip{false};
    Bool noWaiting{false};
    engine::rx::BehaviorSubject<AdInformation> ads{AdInformation{}};
    std::vector<AdContext> adContexts;
    AdManager::AdIsFinishedEvent pendingAd;
};

// Depth rows: floor 0 free and without barrier; floor 1 costs 36000 cash or 10 caps; floor 2 stands
// behind a two-hour barrier (100 cash or 30 caps, 40 caps to finish) and costs 500 or 20 caps.
class BuildSlotTest : public EntityTest {
protected:
    // Set in the constructor because EntityTest::SetUp writes these rows to the tables; later
    // changes would come too late. The barrier time is in minutes: 120 for floor 2 gives 7200 s,
    // and cave 1 has 60.
    BuildSlotTest() {
        farmDepths =
            "h\n0;1;0;1;0;0;0;5;;0;0;0;0;0\n1;1;0;1;0;36000;0;10;;0;0;0;0;0\n2;1;0;1;0;500;0;20;;120;30;100;0;40\n";
        caveDepths = "h\n0;1;0;1;0;0;0;0;;0;0;0;0;0\n1;1;0;1;0;0;0;0;;60;0;0;0;0\n";
    }
    void SetUp() override {
        EntityTest::SetUp();
        BuildSlotEnvironments::SetCurrent(slotEnv);
        panel = engine::GameObject::Create("BuildControl")->AddComponent<BuildControl>();
        panel->wrapperCanvas = engine::GameObject::Create("wrapper");
        // Pointers to the members, so the loop can store each new button in left, middle and
        // right.
        IconTextButton** slots[] = {&left, &middle, &right};
        for (IconTextButton** slot : slots) {
            auto* button =
                engine::GameObject::Instantiate(widgets::TemplateButtonTemplate(widgets::TemplateContent::IconText));
            *slot = button->GetComponent<IconTextButton>();
        }
        panel->leftButton = left;
        panel->middleButton = middle;
        panel->rightButton = right;
        // One frame passes with the finished panel before a test binds a slot to it.
        Frame();
    }
    void TearDown() override {
        BuildSlotEnvironments::SetCurrent(nullptr);
        EntityTest::TearDown();
    }

    TestSlot& Slot(int32_t number, Mode mode, Type type = Type::StandardFarm) {
        // The running number gives each slot a key of its own, so it starts in the given mode and
        // not in one saved by an earlier slot. The vector holds unique_ptrs, so returned
        // references stay valid as it grows.
        slots.push_back(std::make_unique<TestSlot>("test.slot" + std::to_string(slots.size()), number, mode, type));
        TestSlot& s = *slots.back();
        EXPECT_TRUE(s.Bring(State::WorkerIsStarted));
        BuildPanelPresenter::Bind(s, panel);
        // Sets the mode the slot already has: this wires the panel's buttons for it. The panel has
        // to be bound before. Wiring can change the mode at once, as for a barrier without time.
        s.SetBuildMode(s.GetBuildMode());
        return s;
    }
    void Click(IconTextButton* button) { button->GetTemplateButton()->OnButtonClick(); }
    bool Interactable(IconTextButton* button) { return button->GetTemplateButton()->button.get()->interactable; }
    bool Shown(IconTextButton* button) { return button->gameObject().activeSelf(); }

    std::shared_ptr<FakeSlotEnvironment> slotEnv = std::make_shared<FakeSlotEnvironment>();
    BuildControl* panel = nullptr;
    IconTextButton* left = nullptr;
    IconTextButton* middle = nullptr;
    IconTextButton* right = nullptr;
    std::vector<std::unique_ptr<TestSlot>> slots;
};

TEST_F(BuildSlotTest, EveryTransitionAndPaymentPath) {
    struct Case {
        const char* name;
        int32_t number;
        Mode from;
        double cash;
        int64_t caps;
        // An empty act means that the wiring alone must cause the change.
        std::function<void(TestSlot&)> act;
        Mode to;
        double cashAfter;
        int64_t capsAfter;
        int nextEntities;
    };
    auto clickRight = [this](TestSlot&) { Click(this->right); };
    auto clickLeft = [this](TestSlot&) { Click(this->left); };
    auto clickMiddle = [this](TestSlot&) { Click(this->middle); };
    // Payments are tried on both sides of the price: 150 cash leave 50 after a barrier of 100,
    // while 99 change nothing; 31 caps leave 1 after 30, while 29 stay. The next entity is
    // requested only in the cases that reach BuildupBasic.
    const Case cases[] = {
        {"barrier paid with cash", 2, Mode::Barrier, 150, 0, clickRight, Mode::BarrierInRemovement, 50, 0, 0},
        {"barrier cash short", 2, Mode::Barrier, 99, 0, clickRight, Mode::Barrier, 99, 0, 0},
        {"barrier paid with caps", 2, Mode::Barrier, 0, 31, clickLeft, Mode::BarrierInRemovement, 0, 1, 0},
        {"barrier caps short", 2, Mode::Barrier, 0, 29, clickLeft, Mode::Barrier, 0, 29, 0},
        {"no barrier time completes at wiring", 1, Mode::Barrier, 0, 0, nullptr, Mode::BarrierCompleted, 0, 0, 0},
        {"time cut with caps", 2, Mode::BarrierInRemovement, 0, 40, clickLeft, Mode::BarrierCompleted, 0, 0, 0},
        {"time cut caps short", 2, Mode::BarrierInRemovement, 0, 39, clickLeft, Mode::BarrierInRemovement, 0, 39, 0},
        {"countdown runs out", 2, Mode::BarrierInRemovement, 0, 0,
         [this](TestSlot&) { Advance(7201); }, Mode::BarrierCompleted, 0, 0, 0},
        {"unlock", 2, Mode::BarrierCompleted, 0, 0, clickMiddle, Mode::ReadyToBuild, 0, 0, 0},
        {"build with cash", 2, Mode::ReadyToBuild, 600, 0, clickRight, Mode::BuildupBasic, 100, 0, 1},
        {"build cash short", 2, Mode::ReadyToBuild, 499, 0, clickRight, Mode::ReadyToBuild, 499, 0, 0},
        {"entity 0 builds free", 0, Mode::ReadyToBuild, 0, 0,
         [](TestSlot& s) { s.onBuildButton(); }, Mode::BuildupBasic, 0, 0, 1},
        {"second floor: middle cash", 1, Mode::ReadyToBuild, 40000, 0, clickMiddle, Mode::BuildupBasic, 4000, 0, 1},
        {"build with caps", 2, Mode::ReadyToBuild, 0, 25,
         [this](TestSlot& s) {
             // Some income is needed, or the left button stays hidden. With this much, the
             // surcharge 500 / (1e9 × 36000) × 70 is cut to nothing, so the price is the row's 20
             // caps and 25 leave 5.
             slotEnv->idleIncome.SetValue(GigaNumber(1e9));
             (void)s;
             Click(this->left);
         },
         Mode::BuildupBasic, 0, 5, 1},
        {"free build", 3, Mode::ReadyToBuildForFree, 0, 0, clickMiddle, Mode::BuildupBasic, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the income of the cap build, which would otherwise carry over into the next case.
        slotEnv->idleIncome.SetValue(GigaNumber());
        // The wallets are filled before the slot is wired, so its buttons see this case's money
        // from the start.
        SetCash(c.cash);
        capsCounter->SetValue(c.caps);
        TestSlot& s = Slot(c.number, c.from);
        if (c.act) c.act(s);
        EXPECT_EQ(s.GetBuildMode(), c.to);
        EXPECT_EQ(cashCounter->Value(), GigaNumber(c.cashAfter));
        EXPECT_EQ(capsCounter->Value(), c.capsAfter);
        EXPECT_EQ(s.nextEntities, c.nextEntities);
        // The slot lives on in the vector and shares the panel, so its wiring must end before the
        // next case clicks the same buttons.
        s.endWiring();
    }
}

TEST_F(BuildSlotTest, APaidRemovalLastsTheFullTimeFromPaymentAndShowsItsCountdown) {
    SetCash(1000);
    TestSlot& s = Slot(2, Mode::Barrier);
    // Time spent in front of the unpaid barrier must not count towards the removal.
    Advance(3000);
    Click(right);
    ASSERT_EQ(s.GetBuildMode(), Mode::BarrierInRemovement);
    EXPECT_EQ(s.genericFarmModel().barrierTimeTicker->Value(), 7200);
    Advance(3600);
    EXPECT_EQ(panel->GetRightButton(), right->GetTemplateButton());
    // 3600 of 7200 s have passed; the tolerance leaves room for the tick.
    EXPECT_NEAR(s.genericFarmModel().barrierProgress.Value(), 0.5f, 0.01f);
    EXPECT_EQ(s.GetBuildMode(), Mode::BarrierInRemovement);
    // 3600 + 3601 = 7201 s, one second more than the removal takes.
    Advance(3601);
    EXPECT_EQ(s.GetBuildMode(), Mode::BarrierCompleted);
    EXPECT_EQ(middle->text, "Unlock");
}

TEST_F(BuildSlotTest, TheAdTakesHalfAnHourOffAndAFailedAdNothing) {
    TestSlot& s = Slot(2, Mode::BarrierInRemovement);
    EXPECT_EQ(slotEnv->adContexts.back(), AdManager::AdContext::AdBoostBarrierRemovementFarm);
    EXPECT_EQ(right->text, "Watch Ad");
    Click(right);
    ASSERT_TRUE(slotEnv->pendingAd);
    // The ad ended without success: the countdown stays at 7200. The successful one below takes
    // off 1800 and leaves 5400.
    slotEnv->pendingAd(false);
    EXPECT_EQ(s.genericFarmModel().barrierTimeTicker->Value(), 7200);
    slotEnv->pendingAd(true);
    EXPECT_EQ(s.genericFarmModel().barrierTimeTicker->Value(), 5400);
    // 5400 - 5000 leaves about 400 s, less than the 1800 the next ad takes off.
    Advance(5000);
    slotEnv->pendingAd(true);
    Advance(1.1);
    EXPECT_EQ(s.GetBuildMode(), Mode::BarrierCompleted) << "less than half an hour left: done at the next tick";

    // The pump takes over the shared panel; its barrier time comes from the cave rows, and its ad
    // context must differ from the farm's.
    TestSlot& pump = Slot(1, Mode::BarrierInRemovement, Type::StandardPump);
    EXPECT_EQ(slotEnv->adContexts.back(), AdManager::AdContext::AdBoostBarrierRemovementPump);
    slotEnv->ads.OnNext({0, AdState::NoAdAvailable, nullptr, nullptr});
    EXPECT_FALSE(Interactable(right));
    slotEnv->ads.OnNext({125, AdState::AdLimitReached, nullptr, nullptr});
    EXPECT_EQ(right->text, "Next ad in: " + Calculations::ToTimeString(125));
    // Clears the callback left from the first slot, so a new one could only come from this click.
    slotEnv->pendingAd = nullptr;
    Click(right);
    EXPECT_FALSE(slotEnv->pendingAd) << "no ad from the waiting button";
    EXPECT_EQ(pump.GetBuildMode(), Mode::BarrierInRemovement);
}

TEST_F(BuildSlotTest, AnEntitlementGainedWhileRenderedRewiresToUnlock) {
    TestSlot& s = Slot(2, Mode::BarrierInRemovement);
    // Passes the change on to the slot by hand; the test slot has no other source for it here.
    auto vipChanges = slotEnv->noWaiting.ChangeAsObservable(false).Subscribe([&](const bool& v) { s.onVipChange(v); });
    slotEnv->noWaiting.SetValue(true);
    EXPECT_EQ(right->text, "Unlock");
    // A late ad message would change the button's text if the old subscription were still alive.
    slotEnv->ads.OnNext({0, AdState::NoAdAvailable, nullptr, nullptr});
    EXPECT_EQ(right->text, "Unlock") << "the ad button's subscription ended with the rewiring";
    Click(right);
    EXPECT_EQ(s.GetBuildMode(), Mode::BarrierInRemovement) << "completes at the next tick";
    // Slightly more than a second, so that one tick of the countdown is sure to pass.
    Advance(1.1);
    EXPECT_EQ(s.GetBuildMode(), Mode::BarrierCompleted);
}

TEST_F(BuildSlotTest, TheUnlockButtonWearsTheEntitlementsIconAndNoWaitingTimesWinsOverVip) {
    panel->playIcon = engine::Sprites::Load("Icons/tv_icon");
    auto* icons = engine::GameObject::Instantiate(Icons::Template())->GetComponent<Icons>();
    struct Case {
        bool vip, noWaiting, catalogue;
        engine::SpritePtr icon;
    } cases[] = {
        {true, false, true, icons->vipIcon},
        {false, true, true, icons->wateringCan},
        {true, true, true, icons->wateringCan},
        {false, false, true, panel->playIcon},
        {true, true, false, panel->playIcon},  // without the catalogue the button keeps its look
    };
    // With equal icons the row holding both entitlements could not show which one wins.
    ASSERT_NE(icons->vipIcon, icons->wateringCan);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.vip << c.noWaiting << c.catalogue);
        // Catalogue and entitlements are set before the slot is made, because the button gets its
        // icon during the wiring.
        LoadedGameObject::Instance()->icons = c.catalogue ? icons : nullptr;
        slotEnv->vip.SetValue(c.vip);
        slotEnv->noWaiting.SetValue(c.noWaiting);
        TestSlot& s = Slot(2, Mode::BarrierInRemovement);
        EXPECT_EQ(right->image, c.icon);
        // The text depends on the entitlements alone: it says Unlock even without the catalogue.
        EXPECT_EQ(right->text == "Unlock", c.vip || c.noWaiting);
        s.endWiring();
    }
    LoadedGameObject::Instance()->icons = nullptr;
}

TEST_F(BuildSlotTest, ABarrierThatRanOutWhileClosedCompletesAtWiringAndThatModeStays) {
    {
        // The inner block destroys the first slot after the save, so only the savegame links it to
        // the second one.
        TestSlot first("test.closed", 2, Mode::BarrierInRemovement);
        ASSERT_TRUE(first.Bring(State::WorkerIsStarted));
        ASSERT_EQ(first.GetBuildMode(), Mode::BarrierInRemovement);
        PersistentSavegame::Instance()->Save();
    }
    // Longer than the 7200 s of the barrier, so it runs out while no slot exists.
    Advance(8000);
    // Asks for Barrier on purpose: the saved mode must win over the initial one.
    TestSlot again("test.closed", 2, Mode::Barrier);
    ASSERT_TRUE(again.Bring(State::WorkerIsStarted));
    EXPECT_EQ(again.GetBuildMode(), Mode::BarrierInRemovement) << "the saved mode";
    BuildPanelPresenter::Bind(again, panel);
    // This call sets BarrierInRemovement, and its wiring sets BarrierCompleted from within. The
    // outer call must not put its own mode back afterwards.
    again.SetBuildMode(again.GetBuildMode());
    EXPECT_EQ(again.GetBuildMode(), Mode::BarrierCompleted) << "not overwritten by the outer wiring";
    EXPECT_EQ(middle->text, "Unlock");
    Click(middle);
    EXPECT_EQ(again.GetBuildMode(), Mode::ReadyToBuild);
    // Enough for the 500 of floor 2, so a middle button still connected to a build or unlock
    // action could not hide behind missing cash.
    SetCash(1000);
    Click(middle);
    EXPECT_EQ(again.GetBuildMode(), Mode::ReadyToBuild) << "the unlock click ended with its wiring";
}

TEST_F(BuildSlotTest, TheBottleCapPriceFollowsTheIdleIncome) {
    TestSlot& s = Slot(1, Mode::Barrier);  // no barrier time: goes on to BarrierCompleted
    auto& m = s.genericFarmModel();
    // Before any income is known, the price is the plain 10 caps of the row.
    EXPECT_EQ(m.nextEntityCostsSuperCash.Value(), 10);
    struct Case {
        double income;
        int64_t price;
        bool enabled;
    };
    // The price is 10 + 36000 / (income × 36000) × 70, cut: income 1 gives 80, 7 gives 20, 3 gives
    // 33. The order of the rows matters: without income the price keeps the 80 of the row before,
    // and only the cap build is disabled.
    const Case cases[] = {{1, 80, true}, {0, 80, false}, {7, 20, true}, {3, 33, true}};
    for (const Case& c : cases) {
        s.updateNextEntityCostsSuperCash(GigaNumber(c.income));
        EXPECT_EQ(m.nextEntityCostsSuperCash.Value(), c.price) << c.income;
        EXPECT_EQ(m.enableSuperCashBuild.Value(), c.enabled) << c.income;
    }
    // At income 1 these costs would give about 1.9 million caps, so the upper limit applies.
    m.nextEntityCosts.SetValue(GigaNumber(1e9));
    s.updateNextEntityCostsSuperCash(GigaNumber(1));
    EXPECT_EQ(m.nextEntityCostsSuperCash.Value(), GenericFarm::MAX_SUPERCASH_COSTS);
}

TEST_F(BuildSlotTest, ReadyToBuildButtonsFollowCashAndIncomeWithoutLeavingTheMode) {
    SetCash(100);
    TestSlot& s = Slot(2, Mode::ReadyToBuild);
    EXPECT_FALSE(Interactable(right));
    EXPECT_FALSE(Shown(left)) << "no idle income: no bottle-cap build";
    // Exactly the price is enough. The wired button must follow the wallet without a new
    // SetBuildMode.
    SetCash(500);
    EXPECT_TRUE(Interactable(right));
    slotEnv->idleIncome.SetValue(GigaNumber(1));
    EXPECT_TRUE(Shown(left));
    EXPECT_EQ(left->text, "20");  // 20 + 500 / 36000 × 70, cut
    EXPECT_EQ(s.GetBuildMode(), Mode::ReadyToBuild);

    // Floor 1 offers a single blue cash button in the middle, even though there is idle income
    // now, which showed the cap button on floor 2.
    TestSlot& second = Slot(1, Mode::ReadyToBuild);
    EXPECT_FALSE(Shown(left));
    EXPECT_FALSE(Shown(right));
    EXPECT_TRUE(Shown(middle));
    EXPECT_EQ(middle->GetTemplateButton()->color, TemplateButton::ButtonColor::COLOR_BLUE);
    EXPECT_FALSE(Interactable(middle));
    // The button turns on at exactly 36000, but having the money must not start the build by
    // itself.
    SetCash(36000);
    EXPECT_TRUE(Interactable(middle));
    EXPECT_EQ(second.GetBuildMode(), Mode::ReadyToBuild);
}

}  // namespace
}  // namespace game::testing
