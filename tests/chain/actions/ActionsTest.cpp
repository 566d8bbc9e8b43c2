/*
 * Runs the purchase actions for floors, barriers and upgrades against the fixture's cash and caps
 * counters, and compares answer, raised events, balances and the resulting state. A table row sets
 * the balances and calls a helper, which makes a fresh slot or entity, asks the action, executes
 * it and returns an Outcome. The counters, the env pointers to them and the journal are shared by
 * the rows, so each row sets the ones it depends on before it runs. The second test repeats the
 * cash purchases with a balance so large that the prices vanish in rounding.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chain/EntityTestKind.h"
#include "chain/GenericFarm.h"
#include "chain/actions/BuildEntityAction.h"
#include "chain/actions/RemoveBarrierAction.h"
#include "chain/actions/SpeedUpBarrierAction.h"
#include "chain/actions/UpgradeEntityAction.h"
#include "economy/actions/Action.h"
#include "economy/actions/ActionResultPrinting.h"
#include "economy/wallets/Wallets.h"

namespace game {
namespace testing {
namespace {

using Mode = BuildControl::BuildMode;
using State = PcLifetimeHook::LifeTimeState;
using Refusal = ActionResult::Refusal;

class SlotModel : public GenericFarmModel {
public:
    SlotModel(const std::string& key, Mode mode, int32_t number) : GenericFarmModel(key, mode, number) {
        // Set in the constructor, so the type is in place before Load runs the base
        // initialisation.
        productiveType = Type::StandardFarm;
    }
    void Load() override { initializeSuper(); }
};

// A floor slot without a view: the actions need only its model and its build mode.
class Slot : public GenericFarm {
public:
    // In the initialiser list the outer name is the member and the inner one the parameter. The
    // key is moved into the base, so load() builds the model's key from baseKey; mode and number
    // are kept here because the model is made only later.
    Slot(std::string key, int32_t number, Mode initial)
        : GenericFarm(Type::StandardFarm, number, PcId(), std::move(key)), initial(initial), number(number) {}
    // Counts the call and adds no floor, so a slot stays alone whatever an action triggers.
    void TriggerAddNextEntity() override { ++nextEntities; }
    int nextEntities = 0;

protected:
    // Finishes without waiting, which lets NewSlot expect a completed task right after the
    // lifetime call.
    engine::Task<void> load() override {
        entityModel = std::make_unique<SlotModel>(baseKey + ".model", initial, number);
        entityModel->Load();
        return engine::Task<void>::CompletedTask();
    }

private:
    Mode initial;
    int32_t number;
};

// What one case saw: the answer before, the answer of the run, and whether the thing moved on.
struct Outcome {
    ActionResult query;
    ActionResult executed;
    bool movedOn = false;
};

// Floor 0 builds free; floor 1 costs 36000 cash or 10 caps; floor 2 stands behind a barrier of 100
// cash or 30 caps, 40 caps to finish. Factory levels cost 10 each, up to level 25.
class ActionsTest : public EntityTest {
public:
    ActionsTest() {
        // One row per floor under a header line. The expected prices stand here: 36000 and 10 in
        // floor 1's row, and 30, 100 and 40 near the end of floor 2's.
        farmDepths =
            "h\n0;1;0;1;0;0;0;5;;0;0;0;0;0\n1;1;0;1;0;36000;0;10;;0;0;0;0;0\n2;1;0;1;0;500;0;20;;120;30;100;0;40\n";
    }

    Slot& NewSlot(int32_t number, Mode mode) {
        // The key takes the current count, so slots of one test get test.slot0, test.slot1 and so
        // on and never share a key. The unique_ptr keeps the returned reference valid when the
        // vector grows.
        slots.push_back(std::make_unique<Slot>("test.slot" + std::to_string(slots.size()), number, mode));
        Slot& s = *slots.back();
        EXPECT_TRUE(s.BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
        return s;
    }
    TestKind& NewEntity(int32_t level) {
        kinds.push_back(std::make_unique<TestKind>("test.kind" + std::to_string(kinds.size())));
        TestKind& e = *kinds.back();
        EXPECT_TRUE(e.Bring(State::WorkerIsStarted));
        // The level goes straight into the model without a purchase, so the parameters are updated
        // after it. The top flag is written last and therefore holds whatever UpdateParameters
        // did.
        e.Model().entityLevel.SetValue(level);
        e.UpdateParameters(true);
        e.Model().maxLevelReached.SetValue(level >= MAX_LEVEL);
        return e;
    }
    template <class Action>
    static Outcome Run(Action action, const std::function<bool()>& movedOn) {
        // The order matters: the query has to see the balance before payment. With 36000 cash and
        // a price of 36000, a query after the run would already find 0. movedOn comes last because
        // it reads the entity the action has changed.
        Outcome o;
        o.query = action.Query();
        o.executed = action.Execute();
        o.movedOn = movedOn();
        return o;
    }
    Outcome Build(int32_t number, Currency currency) {
        // Floor 0 starts in ReadyToBuild as well; its price of 0 comes from the depth table, not
        // from the mode.
        Slot& s = NewSlot(number, Mode::ReadyToBuild);
        return Run(BuildEntityAction(s, currency), [&s] { return s.GetBuildMode() == Mode::BuildupBasic; });
    }
    Outcome RemoveBarrier(Currency currency) {
        // Floor 2 is the one whose row carries barrier prices.
        Slot& s = NewSlot(2, Mode::Barrier);
        return Run(RemoveBarrierAction(s, currency), [&s] { return s.GetBuildMode() == Mode::BarrierInRemovement; });
    }
    Outcome SpeedUp() {
        // The slot starts with its barrier already in removal, so no removal is paid for and the
        // journal holds the speed-up's event alone.
        Slot& s = NewSlot(2, Mode::BarrierInRemovement);
        return Run(SpeedUpBarrierAction(s), [&s] { return s.GetBuildMode() == Mode::BarrierCompleted; });
    }
    Outcome Upgrade(int32_t level) {
        TestKind& e = NewEntity(level);
        // The level is captured by value, since the entity's own level changes in the run: from 3,
        // a paid upgrade gives 4 > 3.
        return Run(UpgradeEntityAction(e), [&e, level] { return e.GetEntityLevel().Value() > level; });
    }
    // The event types the wallets raised, without their amounts.
    std::vector<std::string> EventTypes() const {
        std::vector<std::string> types;
        // Cuts at the first space. A line without one is kept whole, because find then gives npos.
        for (const std::string& line : journal) types.push_back(line.substr(0, line.find(' ')));
        return types;
    }

    // Slots and kinds pile up over the rows of a test and are freed with the fixture, so the
    // references captured by the helpers stay valid.
    std::vector<std::unique_ptr<Slot>> slots;
    std::vector<std::unique_ptr<TestKind>> kinds;
};

// Refused(None) stands for a yes, so Cash(36000) is the accepting answer and Cash(36000, TooPoor)
// the same price refused.
ActionResult Cash(double amount, Refusal refusal = Refusal::None) {
    return ActionResult::Cash(GigaNumber(amount)).Refused(refusal);
}
ActionResult Caps(int64_t amount, Refusal refusal = Refusal::None) {
    return ActionResult::Whole(Currency::Supercash, amount).Refused(refusal);
}

// Each action answers its exact price and currency, also when refused; the run gives the same answer,
// pays only on a yes and moves on only when paid; a player too poor still hears the wallet's shortage.
TEST_F(ActionsTest, EachActionPricesRefusesAndPaysAsItsQuerySaid) {
    struct Case {
        const char* name;
        double cash;
        int64_t caps;
        // False puts null in env while the counters themselves live on, so the balances can still
        // be compared afterwards.
        bool withWallets;
        std::function<Outcome(ActionsTest&)> run;
        ActionResult expected;
        std::vector<std::string> events;
        double cashAfter;
        int64_t capsAfter;
    };
    // The rows pair a balance equal to the price with one unit less: 36000 pays and leaves 0,
    // 35999 is refused and stays. In the upgrade row 25 - 10 leaves 15 cash, and the boost-level
    // reward lifts caps from 0 to 4. Without wallets a price above 0 gives NotAvailable, however
    // full the counters are, while a price of 0 still goes through.
    const std::vector<Case> cases = {
        {"floor for cash", 36000, 0, true, [](ActionsTest& t) { return t.Build(1, Currency::Cash); }, Cash(36000),
         {"MoneySpendingCreateNewProducingEntity"}, 0, 0},
        {"floor for cash, one short", 35999, 0, true, [](ActionsTest& t) { return t.Build(1, Currency::Cash); },
         Cash(36000, Refusal::TooPoor), {"NotEnoughCash"}, 35999, 0},
        {"first floor is free", 0, 0, true, [](ActionsTest& t) { return t.Build(0, Currency::Cash); }, Cash(0), {}, 0,
         0},
        {"first floor is free without a wallet", 0, 0, false,
         [](ActionsTest& t) { return t.Build(0, Currency::Cash); }, Cash(0), {}, 0, 0},
        {"floor for caps", 0, 10, true, [](ActionsTest& t) { return t.Build(1, Currency::Supercash); }, Caps(10),
         {"SupercashSpendingNextEntity"}, 0, 0},
        {"floor for caps, one short", 0, 9, true, [](ActionsTest& t) { return t.Build(1, Currency::Supercash); },
         Caps(10, Refusal::TooPoor), {"NotEnoughSupercash"}, 0, 9},
        {"floor without a wallet", 1e6, 100, false, [](ActionsTest& t) { return t.Build(1, Currency::Cash); },
         Cash(36000, Refusal::NotAvailable), {}, 1e6, 100},
        {"barrier for cash", 150, 0, true, [](ActionsTest& t) { return t.RemoveBarrier(Currency::Cash); }, Cash(100),
         {"MoneySpendingRemoveBarrier"}, 50, 0},
        {"barrier for caps, one short", 0, 29, true,
         [](ActionsTest& t) { return t.RemoveBarrier(Currency::Supercash); }, Caps(30, Refusal::TooPoor),
         {"NotEnoughSupercash"}, 0, 29},
        {"barrier finished for caps", 0, 45, true, [](ActionsTest& t) { return t.SpeedUp(); }, Caps(40),
         {"SupercashSpendingReduceBarrierTime"}, 0, 5},
        {"upgrade by one level", 25, 0, true, [](ActionsTest& t) { return t.Upgrade(3); }, Cash(10),
         {"MoneySpendingUpgradeProducingEntity", "ObtainSupercashRewardBoostLevel"}, 15, 4},
        {"upgrade, one short", 9, 0, true, [](ActionsTest& t) { return t.Upgrade(3); }, Cash(10, Refusal::TooPoor),
         {"NotEnoughCash"}, 9, 0},
        {"upgrade without a wallet", 1e6, 0, false, [](ActionsTest& t) { return t.Upgrade(3); },
         Cash(10, Refusal::NotAvailable), {}, 1e6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCash(c.cash);
        capsCounter->SetValue(c.caps);
        env->cash = c.withWallets ? cashCounter.get() : nullptr;
        env->caps = c.withWallets ? capsCounter.get() : nullptr;
        // Cleared after the balances are set, so that an event raised by setting them cannot count
        // as the run's.
        journal.clear();
        const Outcome o = c.run(*this);
        EXPECT_EQ(EventTypes(), c.events);
        EXPECT_EQ(o.query, c.expected);
        EXPECT_EQ(o.executed, c.expected);
        EXPECT_EQ(o.movedOn, c.expected.Ok());
        // Read from the counters and not through env, whose pointers are null in the rows without
        // wallets.
        EXPECT_EQ(cashCounter->Value(), GigaNumber(c.cashAfter));
        EXPECT_EQ(capsCounter->Value(), c.capsAfter);
    }
}

// A balance held at the top of the number range would not go down by these prices: every purchase
// would be free. The actions refuse it in their answer, which is how a caller learns the outcome.
TEST_F(ActionsTest, AtTheTopOfTheCashRangeASpendThatCannotBeSubtractedIsRefused) {
    const GigaNumber top(999.0, GigaNumber::MAX_NORMAL_UNIT_INDEX);
    struct Case {
        const char* name;
        std::function<Outcome(ActionsTest&)> run;
        ActionResult expected;
    };
    // The free floor is the counterexample: a price of 0 needs no subtraction, so it is accepted
    // even at this balance.
    const std::vector<Case> cases = {
        {"upgrade", [](ActionsTest& t) { return t.Upgrade(3); }, Cash(10, Refusal::CannotSubtract)},
        {"floor", [](ActionsTest& t) { return t.Build(1, Currency::Cash); }, Cash(36000, Refusal::CannotSubtract)},
        {"barrier", [](ActionsTest& t) { return t.RemoveBarrier(Currency::Cash); }, Cash(100, Refusal::CannotSubtract)},
        {"free floor", [](ActionsTest& t) { return t.Build(0, Currency::Cash); }, Cash(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cashCounter->SetValue(top);
        env->cash = cashCounter.get();
        journal.clear();
        const Outcome o = c.run(*this);
        EXPECT_EQ(o.query, c.expected);
        EXPECT_EQ(o.executed, c.expected);
        EXPECT_EQ(o.movedOn, c.expected.Ok());
        EXPECT_EQ(cashCounter->Value(), top);
        // These refusals raise no event, not even NotEnoughCash, as the player is not short of
        // cash. The free floor's events are left to the test above.
        if (!c.expected.Ok()) {
            EXPECT_EQ(EventTypes(), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace testing
}  // namespace game
