/*
 * Runs the tree and beach actions against real handlers and checks that the answer, the wallet and
 * the handler agree. A case in the table fills the wallets, then its lambda makes a fresh floor or
 * beach through Plant, Grow or Raise, and Run asks Query, then Execute, then whether the thing
 * moved on. The Outcome is compared with the expected ActionResult, the journal of wallet events
 * and the money left. The quiet environments and the fake config are installed before a handler is
 * made and stay until the handlers are gone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "entities/views/TreeControl.h"
#include "chain/EntityTestKind.h"
#include "chain/GenericFarm.h"
#include "core/savegame/PersistentSavegame.h"
#include "economy/actions/Action.h"
#include "economy/actions/ActionResultPrinting.h"
#include "entities/actions/GrowTreeAction.h"
#include "entities/actions/PlantTreeAction.h"
#include "entities/actions/RaiseBeachAction.h"
#include "entities/beach/BeachEnvironment.h"
#include "entities/beach/BeachManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "liveops/remoteconfig/RemoteConfigService.h"

namespace game::testing {
namespace {

using State = PcLifetimeHook::LifeTimeState;
using Mode = BuildControl::BuildMode;
using Tree = TreeControl::TreeState;
using Refusal = ActionResult::Refusal;

// The highest level a beach keeps; a larger saved one loads as it.
constexpr int32_t TOP = std::numeric_limits<int32_t>::max() - 1;

// Both switches hand out the address of the same off flag, so setting it would turn on VIP and no
// waiting times together. The pointers lead into this object, so it has to outlive whatever still
// uses them.
class QuietSlotEnvironment : public BuildSlotEnvironment {
public:
    LargeNumber* WorldIdleIncome(const PcId&) override { return &idleIncome; }
    Bool* PermanentVip() override { return &off; }
    Bool* PermanentNoWaitingTimes() override { return &off; }
    std::optional<engine::rx::Observable<AdInformation>> AdInfo(AdContext) override { return std::nullopt; }
    void WatchAd(AdManager::AdIsFinishedEvent, AdContext) override {}

    LargeNumber idleIncome{GigaNumber()};
    Bool off{false};
};

// One off flag stands behind the reveal flags, VIP, ad availability, chips and the slot machine,
// so a test that flips it flips all five at once.
class QuietBeachEnvironment : public BeachEnvironment {
public:
    LargeNumber* IdleIncome(const PcId&) override { return &idleIncome; }
    Bool* RevealFlag(const PcId&, BeachFlag) override { return &off; }
    Bool* PermanentVip() override { return &off; }
    engine::rx::Observable<bool> AdAvailable() override { return off.ChangeAsObservable(true); }
    void WatchAd(AdManager::AdIsFinishedEvent, AdContext) override {}
    Bool& ChipsEnabled() override { return off; }
    Bool& SlotmachineEnabled() override { return off; }
    void OpenSlotmachine() override {}
    void ShowInfoBanner(const std::string&, float) override {}
    void LogClickOnObject(const std::string&) override {}

    LargeNumber idleIncome{GigaNumber(10)};
    Bool off{false};
};

// What one case saw: the answer before, the answer of the run, and whether the thing moved on.
struct Outcome {
    ActionResult query;
    ActionResult executed;
    bool movedOn = false;
};

// Floors 0 to 3 without barriers; a floor's next tree is priced here, 500 cash or 40 caps, growing
// at once for 150 caps (the built-in table's first tree). The beach starts at level 1, 50 caps.
class EntityActionsTest : public EntityTest {
public:
    // The table is filled in the constructor because GoogleTest runs that before SetUp, so the
    // base SetUp already finds it.
    EntityActionsTest() {
        farmDepths = "h\n0;1;0;1;0;0;0;0;;0;0;0;0;0\n1;1;0;1;0;0;0;0;;0;0;0;0;0\n2;1;0;1;0;0;0;0;;0;0;0;0;0\n"
                     "3;1;0;1;0;0;0;0;;0;0;0;0;0\n";
    }
    void SetUp() override {
        EntityTest::SetUp();
        RemoteConfig::SetCurrent(remote);
        BuildSlotEnvironments::SetCurrent(slotEnv);
        BeachEnvironments::SetCurrent(beachEnv);
    }
    void TearDown() override {
        // The handlers are destroyed while their environments are still current; with the
        // environments cleared first, a destructor that asks for one would find null. The rest is
        // undone in the reverse order of SetUp.
        floors.clear();
        beaches.clear();
        BeachEnvironments::SetCurrent(nullptr);
        BuildSlotEnvironments::SetCurrent(nullptr);
        RemoteConfig::SetCurrent(nullptr);
        EntityTest::TearDown();
    }

    // A rendered floor with its trees priced; a built floor 1 grows its free first tree, one still to
    // be built has none planted.
    TreeHandler& Trees(Mode mode, int32_t grown = 0) {
        // The running count keeps the names apart: "test.floor0", then "test.floor1". The handlers
        // stay in the vector until TearDown, and the unique_ptr keeps them in place when the
        // vector grows, so the returned reference stays valid for the whole test.
        floors.push_back(std::make_unique<StandardFarmHandler>("test.floor" + std::to_string(floors.size()), 1,
                                                               PcId(), nullptr, mode));
        auto rendering = floors.back()->BringToLifeTimeState(State::IsRendered, nullptr);
        // Rendering may need several frames; up to five are run, and the loop stops early once it
        // has completed.
        for (int i = 0; i < 5 && !rendering.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(rendering.IsCompleted());
        TreeHandler& trees = floors.back()->GetTreeHandler();
        // Written after rendering, so these values replace whatever the handler arrived at on its
        // way there.
        trees.treeNumber.SetValue(grown);
        trees.nextTreePrice.SetValue(GigaNumber(500));
        trees.nextTreePriceBottleCaps.SetValue(40);
        return trees;
    }
    Outcome Plant(Currency currency, int32_t grown = 0) {
        // ReadyToBuild has no tree planted, so Growing afterwards can only come from the purchase.
        // With grown at 3 the purchase is refused and the state must not become Growing.
        TreeHandler& trees = Trees(Mode::ReadyToBuild, grown);
        return Run(PlantTreeAction(trees, currency), [&trees] { return trees.GetStateOfNextTree() == Tree::Growing; });
    }
    Outcome Grow() {
        // BuildupBasic starts with its first tree already growing, which is checked before the
        // action runs. Paying for the growth must take the tree count from 0 to 1.
        TreeHandler& trees = Trees(Mode::BuildupBasic);
        EXPECT_EQ(trees.GetStateOfNextTree(), Tree::Growing);
        return Run(GrowTreeAction(trees), [&trees] { return trees.GetTreeCount() == 1; });
    }
    // The beach at the saved level (none: a new one), loaded or not.
    Outcome Raise(std::optional<int32_t> saved, bool loaded = true) {
        const std::string key = "test.beach" + std::to_string(beaches.size());
        // The level has to be in the savegame before the beach is loaded. For the third beach,
        // saved at 10, the key is "test.beach2.BeachManager.0.level". A double holds any int32
        // exactly, so the highest level is stored without loss.
        if (saved) PersistentSavegame::Instance()->SetItem(key + ".BeachManager.0.level", double(*saved));
        beaches.push_back(std::make_unique<BeachManager>(key, PcId(), 0));
        BeachManager& beach = *beaches.back();
        if (loaded) {
            EXPECT_TRUE(beach.BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
        }
        // Read after loading, where a saved level above TOP has become TOP. So before + 1 is at
        // most the int32 maximum and does not overflow.
        const int32_t before = beach.GetBeachLevel();
        return Run(RaiseBeachAction(beach), [&beach, before] { return beach.GetBeachLevel() == before + 1; });
    }
    // Query comes before Execute on the same action, so a Query that spent or changed something
    // would show as an extra event or a different second answer. The movedOn check comes last, on
    // the handler its lambda holds by reference.
    template <class Action>
    static Outcome Run(Action action, const std::function<bool()>& movedOn) {
        Outcome o;
        o.query = action.Query();
        o.executed = action.Execute();
        o.movedOn = movedOn();
        return o;
    }

    std::shared_ptr<FakeRemoteConfigService> remote = std::make_shared<FakeRemoteConfigService>();
    std::shared_ptr<QuietSlotEnvironment> slotEnv = std::make_shared<QuietSlotEnvironment>();
    std::shared_ptr<QuietBeachEnvironment> beachEnv = std::make_shared<QuietBeachEnvironment>();
    std::vector<std::unique_ptr<StandardFarmHandler>> floors;
    std::vector<std::unique_ptr<BeachManager>> beaches;
};

// The expected answer in cash. Refusal::None leaves it a yes; a refusal keeps the amount, so price
// and reason are compared together.
ActionResult Cash(double amount, Refusal refusal = Refusal::None) {
    return ActionResult::Cash(GigaNumber(amount)).Refused(refusal);
}
ActionResult Caps(int64_t amount, Refusal refusal = Refusal::None) {
    return ActionResult::Whole(Currency::Supercash, amount).Refused(refusal);
}

// Each tree and beach action answers its exact price and currency, also when refused; the run gives
// the same answer, pays only on a yes (the wallet's event names the spend or the shortage) and moves
// on only when paid.
TEST_F(EntityActionsTest, TreeAndBeachActionsPriceRefuseAndPayAsTheirQuerySaid) {
    // The wallet of the top case holds exactly this price, so its refusal comes from the level and
    // not from a lack of caps.
    const int64_t topPrice = BeachManager::getUpgradeCosts(TOP);
    struct Case {
        const char* name;
        double cash;
        int64_t caps;
        bool withWallets;
        std::function<Outcome(EntityActionsTest&)> run;
        ActionResult expected;
        std::vector<std::string> events;
        double cashAfter;
        int64_t capsAfter;
    };
    // A shortage is tested one unit below the price, 499 against 500 or 39 against 40, and leaves
    // a shortage event. AtTop and NotAvailable expect no event at all, since there the wallet is
    // not even asked. Those cases hold enough money, so the refusal cannot be mistaken for
    // TooPoor.
    const std::vector<Case> cases = {
        {"tree for cash", 600, 0, true, [](EntityActionsTest& t) { return t.Plant(Currency::Cash); }, Cash(500),
         {"MoneySpendingNewTree 500"}, 100, 0},
        {"tree for cash, one short", 499, 0, true, [](EntityActionsTest& t) { return t.Plant(Currency::Cash); },
         Cash(500, Refusal::TooPoor), {"NotEnoughCash 500"}, 499, 0},
        {"tree for caps", 0, 40, true, [](EntityActionsTest& t) { return t.Plant(Currency::Supercash); }, Caps(40),
         {"SupercashSpendingNewTree 40"}, 0, 0},
        {"tree for caps, one short", 0, 39, true, [](EntityActionsTest& t) { return t.Plant(Currency::Supercash); },
         Caps(40, Refusal::TooPoor), {"NotEnoughSupercash 40"}, 0, 39},
        {"fourth tree", 1e6, 1000, true, [](EntityActionsTest& t) { return t.Plant(Currency::Cash, 3); },
         Cash(500, Refusal::AtTop), {}, 1e6, 1000},
        {"fourth tree for caps", 1e6, 1000, true, [](EntityActionsTest& t) { return t.Plant(Currency::Supercash, 3); },
         Caps(40, Refusal::AtTop), {}, 1e6, 1000},
        {"tree without a wallet", 1e6, 1000, false, [](EntityActionsTest& t) { return t.Plant(Currency::Cash); },
         Cash(500, Refusal::NotAvailable), {}, 1e6, 1000},
        {"tree grown for caps", 0, 200, true, [](EntityActionsTest& t) { return t.Grow(); }, Caps(150),
         {"SupercashSpendingTreeGrowth 150"}, 0, 50},
        {"tree grown, one short", 0, 149, true, [](EntityActionsTest& t) { return t.Grow(); },
         Caps(150, Refusal::TooPoor), {"NotEnoughSupercash 150"}, 0, 149},
        {"tree grown without a wallet", 0, 1000, false, [](EntityActionsTest& t) { return t.Grow(); },
         Caps(150, Refusal::NotAvailable), {}, 0, 1000},
        {"beach level 2", 0, 60, true, [](EntityActionsTest& t) { return t.Raise(std::nullopt); }, Caps(50),
         {"SupercashSpendingBeachUpgrade 50"}, 0, 10},
        {"beach level 2, one short", 0, 49, true, [](EntityActionsTest& t) { return t.Raise(std::nullopt); },
         Caps(50, Refusal::TooPoor), {"NotEnoughSupercash 50"}, 0, 49},
        {"beach level 11", 0, 1000, true, [](EntityActionsTest& t) { return t.Raise(10); }, Caps(800),
         {"SupercashSpendingBeachUpgrade 800"}, 0, 200},
        {"beach at the top", 0, topPrice, true, [](EntityActionsTest& t) { return t.Raise(TOP + 1); },
         Caps(topPrice, Refusal::AtTop), {}, 0, topPrice},
        {"beach not loaded", 0, 1000, true, [](EntityActionsTest& t) { return t.Raise(std::nullopt, false); },
         Caps(50, Refusal::NotAvailable), {}, 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCash(c.cash);
        capsCounter->SetValue(c.caps);
        // Null pointers stand for the missing wallets. The counters behind them keep their
        // amounts, so the checks at the end still show that nothing was taken.
        env->cash = c.withWallets ? cashCounter.get() : nullptr;
        env->caps = c.withWallets ? capsCounter.get() : nullptr;
        // Cleared after the wallets are filled, so that filling them leaves nothing in the
        // comparison.
        journal.clear();
        const Outcome o = c.run(*this);
        EXPECT_EQ(journal, c.events);
        EXPECT_EQ(o.query, c.expected);
        EXPECT_EQ(o.executed, c.expected);
        EXPECT_EQ(o.movedOn, c.expected.Ok());
        EXPECT_EQ(cashCounter->Value(), GigaNumber(c.cashAfter));
        EXPECT_EQ(capsCounter->Value(), c.capsAfter);
    }
}

}  // namespace
}  // namespace game::testing
