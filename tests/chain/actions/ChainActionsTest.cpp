/*
 * Runs the chain-wide purchases (land, prestige, income boost, idle cash) in a running game and
 * compares answers, wallet events, balances and effects. Each helper wraps one action in Run,
 * which asks, executes and then checks whether the game moved on. The table's rows share one game,
 * so land bought, boosts entered and flags set by one row are still there for the next, and the
 * order of the rows matters. A successful prestige replaces the chain object and has a test of its
 * own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chain/GenericPCMetrics.h"
#include "chain/GenericProductionChain.h"
#include "chain/IdleCashTypes.h"
#include "chain/actions/BoostIncomeAction.h"
#include "chain/actions/BuyLandAction.h"
#include "chain/actions/CollectIdleCashAction.h"
#include "chain/actions/PrestigeAction.h"
#include "economy/actions/Action.h"
#include "economy/actions/ActionResultPrinting.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/RunningGameFixture.h"
#include "services/events/EventHandler.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game::testing {
namespace {

using PcTheme = GenericProductionChain::PcTheme;
using BuildMode = GenericPCMetrics::PcBuildMode;
using CollectMode = IdleCashTypes::CollectMode;
using Refusal = ActionResult::Refusal;
using T = GameEvent::EventType;

// Both chains lie in the same world, so the one cash wallet reached by Wallet() pays for Cherry's
// land and for Glimberry's prestige.
const PcId GLIMBERRY(GenericWorld::WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);
const PcId CHERRY(GenericWorld::WorldTheme::Quenchola, PcTheme::CherryQuenchola);

struct Outcome {
    ActionResult query;
    ActionResult executed;
    bool movedOn = false;
};

// A running game: Glimberry bought (prestige 1m), Cherry for sale (10k); the events of the wallets
// written down by type.
class ChainActionsTest : public RunningGameTest {
public:
    ChainActionsTest() {
        // The toggles are a singleton that outlives the fixture. The destructor switches this one
        // off again, so the setting does not leak into tests that run later.
        FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.SetValue(true);
        // Only these types are written down; other events of the running game stay out of the
        // comparison.
        for (T type : {T::BuyLand, T::NotEnoughCash, T::NotEnoughSupercash, T::MoneySpendingPrestigeUpgrade,
                       T::SupercashSpendingIncomeBoost, T::SupercashSpendingCollectIdleCash}) {
            subscriptions.Add(EventHandler::Instance()->ObserveEvent(type).Subscribe(
                [this](const GameEvent& e) { events.push_back(EnumToString(e.eventType)); }));
        }
    }
    ~ChainActionsTest() override { FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.SetValue(false); }

    // Looks the chain up on each call. After a prestige the same id leads to another object, so a
    // reference taken before it must not be used any more.
    GenericProductionChain& Chain(const PcId& id) { return *root->worldsHandler->GetPc(id); }
    MoneyCounter& Wallet() { return *root->worldsHandler->GetWorld(GLIMBERRY).worldMetrics->moneyCounter; }

    template <class Action>
    static Outcome Run(Action action, const std::function<bool()>& movedOn) {
        Outcome o;
        o.query = action.Query();
        // Executed after the query, so the query sees the balance before payment. The check that
        // follows may itself run the game loop, as Prestige's does.
        o.executed = action.Execute();
        o.movedOn = movedOn();
        return o;
    }
    Outcome BuyLand() {
        // A reference is enough here: buying land changes the build mode of the same chain object.
        GenericProductionChain& cherry = Chain(CHERRY);
        return Run(BuyLandAction(cherry), [&cherry] { return cherry.GetPcBuildMode().Value() == BuildMode::Bought; });
    }
    Outcome Prestige() {
        // Kept for comparing addresses only and never dereferenced, since the old chain may be
        // gone by then.
        const GenericProductionChain* before = &Chain(GLIMBERRY);
        return Run(PrestigeAction(Chain(GLIMBERRY)), [this, before] {
            // Gives the loop up to 10.0 for a new chain to appear under the id. After a refusal
            // none appears, so the limit runs out and the answer is false.
            runtime->Loop().AdvanceUntil([&] { return &Chain(GLIMBERRY) != before; }, 10.0);
            // The address test comes first, so the prestige level is read from the new chain only;
            // 2 is one above the start.
            return &Chain(GLIMBERRY) != before && Chain(GLIMBERRY).metrics->prestigeLevel->Value() == 2;
        });
    }
    Outcome BoostIncome() {
        BoostItemGroup& ledger = *Chain(GLIMBERRY).metrics->boosts;
        // Any entry counts, so one left by an earlier purchase would make a later refusal look as
        // if it had moved on.
        return Run(BoostIncomeAction(Chain(GLIMBERRY)), [&ledger] { return !ledger.Entries().empty(); });
    }
    Outcome CollectIdleCash(CollectMode mode, bool withWallet = true) {
        std::vector<CollectMode> collected;
        // The handle lives until the helper returns, and Run evaluates the check before that. As
        // it is declared after collected, it also goes before the vector its callback writes to.
        auto s = trigger.AsObservable().Subscribe([&collected](const CollectMode& m) { collected.push_back(m); });
        // Without a wallet the action gets null, while the game's counter keeps its caps and can
        // still be compared.
        SupercashCounter* caps = withWallet ? root->SuperCashCounter.get() : nullptr;
        return Run(CollectIdleCashAction(caps, trigger, mode),
                   [&collected, mode] { return collected == std::vector<CollectMode>{mode}; });
    }

    engine::rx::Subject<CollectMode> trigger;
    std::vector<std::string> events;
    // Declared after events and so destroyed before it: the callbacks write into that vector.
    engine::rx::Subscriptions subscriptions;
};

ActionResult Cash(double amount, Refusal refusal = Refusal::None) {
    return ActionResult::Cash(GigaNumber(amount)).Refused(refusal);
}
// Caps are counted in whole numbers, unlike cash, which goes through GigaNumber.
ActionResult Caps(int64_t amount, Refusal refusal = Refusal::None) {
    return ActionResult::Whole(Currency::Supercash, amount).Refused(refusal);
}

// The chain's actions answer their exact price and currency, also when refused; the run gives the same
// answer, pays only on a yes and moves on only when paid (a refusal comes before its yes: both act on
// the one land and the one ledger). Prestige tells a player too poor first, then the switch, then the
// top.
TEST_F(ChainActionsTest, ChainActionsPriceRefuseAndPayAsTheirQuerySaid) {
    struct Case {
        const char* name;
        double cash;
        int64_t caps;
        // Runs after the toggle is switched on and before the balances are set, so a row can
        // switch prestige off for itself.
        std::function<void(ChainActionsTest&)> setUp;
        std::function<Outcome(ChainActionsTest&)> run;
        ActionResult expected;
        std::vector<std::string> events;
        double cashAfter;
        int64_t capsAfter;
    };
    const auto none = [](ChainActionsTest&) {};
    const auto switchedOff = [](ChainActionsTest&) { FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.SetValue(false); };
    // The loop does not take this flag back, so the row that uses it stands last among the
    // prestige rows. The toggle, in contrast, is renewed for each row.
    const auto atTop = [](ChainActionsTest& t) { t.Chain(GLIMBERRY).metrics->isMaxPrestige.SetValue(true); };
    // Two rows fix the order of prestige's refusals: with 2e6 the switched-off feature answers
    // NotAvailable, with 999999 against 1e6 TooPoor wins although the switch is off too. Land for
    // 10000 out of 15000 leaves 5000. The idle cash modes WithAd and Default cost 0 and still have
    // to send their signal.
    const std::vector<Case> cases = {
        {"land, one short", 9999, 0, none, [](ChainActionsTest& t) { return t.BuyLand(); },
         Cash(10000, Refusal::TooPoor), {"NotEnoughCash"}, 9999, 0},
        {"land", 15000, 0, none, [](ChainActionsTest& t) { return t.BuyLand(); }, Cash(10000), {"BuyLand"}, 5000, 0},
        {"prestige switched off", 2e6, 0, switchedOff, [](ChainActionsTest& t) { return t.Prestige(); },
         Cash(1e6, Refusal::NotAvailable), {}, 2e6, 0},
        {"prestige switched off, one short", 999999, 0, switchedOff, [](ChainActionsTest& t) { return t.Prestige(); },
         Cash(1e6, Refusal::TooPoor), {"NotEnoughCash"}, 999999, 0},
        {"prestige at the top", 2e6, 0, atTop, [](ChainActionsTest& t) { return t.Prestige(); },
         Cash(1e6, Refusal::AtTop), {}, 2e6, 0},
        {"income boost, one short", 0, 299, none, [](ChainActionsTest& t) { return t.BoostIncome(); },
         Caps(300, Refusal::TooPoor), {"NotEnoughSupercash"}, 0, 299},
        {"income boost", 0, 350, none, [](ChainActionsTest& t) { return t.BoostIncome(); }, Caps(300),
         {"SupercashSpendingIncomeBoost"}, 0, 50},
        {"idle cash tripled", 0, 300, none,
         [](ChainActionsTest& t) { return t.CollectIdleCash(CollectMode::WithBottlecaps); }, Caps(300),
         {"SupercashSpendingCollectIdleCash"}, 0, 0},
        {"idle cash tripled, one short", 0, 299, none,
         [](ChainActionsTest& t) { return t.CollectIdleCash(CollectMode::WithBottlecaps); },
         Caps(300, Refusal::TooPoor), {"NotEnoughSupercash"}, 0, 299},
        {"idle cash tripled without a wallet", 0, 1000, none,
         [](ChainActionsTest& t) { return t.CollectIdleCash(CollectMode::WithBottlecaps, false); },
         Caps(300, Refusal::NotAvailable), {}, 0, 1000},
        {"idle cash doubled after an ad", 0, 0, none,
         [](ChainActionsTest& t) { return t.CollectIdleCash(CollectMode::WithAd); }, Cash(0), {}, 0, 0},
        {"idle cash as it is", 0, 0, none, [](ChainActionsTest& t) { return t.CollectIdleCash(CollectMode::Default); },
         Cash(0), {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.SetValue(true);
        c.setUp(*this);
        Wallet().SetValue(GigaNumber(c.cash));
        root->SuperCashCounter->SetValue(c.caps);
        // Emptied after the wallets are filled, so only events of the run are compared.
        events.clear();
        const Outcome o = c.run(*this);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(o.query, c.expected);
        EXPECT_EQ(o.executed, c.expected);
        EXPECT_EQ(o.movedOn, c.expected.Ok());
        EXPECT_EQ(Wallet().Value(), GigaNumber(c.cashAfter));
        EXPECT_EQ(root->SuperCashCounter->Value(), c.capsAfter);
    }
}

// A paid prestige takes the exact price and starts the chain again one level up.
TEST_F(ChainActionsTest, APaidPrestigeTakesItsPriceAndStartsTheChainAgain) {
    // Half a million more than the price, so the check at the end tells the exact price from an
    // emptied wallet: 1.5e6 - 1e6 leaves 0.5e6.
    Wallet().SetValue(GigaNumber(1.5e6));
    const Outcome o = Prestige();
    EXPECT_EQ(o.query, Cash(1e6));
    EXPECT_EQ(o.executed, Cash(1e6));
    EXPECT_TRUE(o.movedOn);
    // One event for query and run together: asking raises none, and the price is paid once.
    EXPECT_EQ(events, std::vector<std::string>{"MoneySpendingPrestigeUpgrade"});
    // The wallet belongs to the world and not to the chain, so the rest of the cash outlives the
    // restart.
    EXPECT_EQ(Wallet().Value(), GigaNumber(0.5e6));
}

}  // namespace
}  // namespace game::testing
