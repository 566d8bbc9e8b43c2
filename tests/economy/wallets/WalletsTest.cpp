/*
 * Runs the caps, chips and cash wallets against a recording environment and prompt and checks
 * balances, raised events, buy-more prompts, log order and saved values. The fixture installs both
 * recorders as the current ones, so the wallets reach them without being handed them, while the
 * tests keep their own pointers to change what is online or buyable. Events are flattened into one
 * comparable record. Both recorders also write to the engine log, which puts prompts and events in
 * one sequence with the wallets' own trace lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/savegame/TestGame.h"
#include "core/values/Price.h"
#include "economy/wallets/BuyMorePrompt.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "economy/wallets/WalletEnvironment.h"
#include "economy/wallets/Wallets.h"
#include "engine/Log.h"
#include "services/events/ChipsEvent.h"
#include "services/events/MoneyEvent.h"
#include "services/events/SupercashEvent.h"

namespace game {
namespace {

using Type = GameEvent::EventType;
using PcTheme = GenericProductionChainTypes::PcTheme;
using WorldTheme = GenericWorldTypes::WorldTheme;

// Two chains that differ only in theme: an event showing ON_SCREEN took the chain from the
// environment, one showing OTHER took the caller's.
const PcId ON_SCREEN(WorldTheme::Quenchola, PcTheme::CherryQuenchola);
const PcId OTHER(WorldTheme::Quenchola, PcTheme::OrangeQuenchola);

// What a raised event carried, whatever its record.
struct Raised {
    Type type;
    // Text, because caps and chips count in whole numbers and cash in GigaNumber; one record then
    // fits all three.
    std::string amount;
    std::optional<PcId> pcId;
    // For a store purchase the paid sum is appended behind a bar, as in '|2.500000 EUR'.
    std::string item;
    bool operator==(const Raised&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Raised& r) {
    return out << EnumToString(r.type) << " " << r.amount << " " << (r.pcId ? r.pcId->GetShortId() : "-") << " '"
               << r.item << "'";
}

class RecordingEnvironment : public WalletEnvironment {
public:
    bool InternetAvailable() const override { return online; }
    std::optional<PcId> ChainOnScreen() const override { return ON_SCREEN; }
    void RaiseEvent(const GameEvent& e) override {
        // An event that is none of the three records below is still recorded, with its type and
        // empty fields.
        Raised r{e.eventType, "", std::nullopt, ""};
        if (const auto* s = dynamic_cast<const SupercashEvent*>(&e)) {
            r = {e.eventType, std::to_string(s->supercashValue), s->pcId, wallet::ItemText(s->item)};
            // std::to_string prints six decimals, so 2.5 becomes 2.500000. A zero sum adds
            // nothing, which keeps events without a payment free of this suffix.
            if (s->fiatValue != 0.0) r.item += "|" + std::to_string(s->fiatValue) + " " + s->fiatCurrency;
        } else if (const auto* c = dynamic_cast<const ChipsEvent*>(&e)) {
            r = {e.eventType, std::to_string(c->chipsValue), c->pcId, wallet::ItemText(c->item)};
            if (c->fiatValue != 0.0) r.item += "|" + std::to_string(c->fiatValue) + " " + c->fiatCurrency;
        } else if (const auto* m = dynamic_cast<const MoneyEvent*>(&e)) {
            r = {e.eventType, m->moneyValue.ToString(), m->pcId, wallet::ItemText(m->item)};
        }
        engine::Log::Info("RAISED " + EnumToString(e.eventType));
        raised.push_back(r);
    }

    bool online = true;
    std::vector<Raised> raised;
};

// Keeps no list of its own: a prompt is seen only as a log line, which fixes both its amount and
// its place in the sequence.
class RecordingPrompt : public BuyMorePrompt {
public:
    bool BuyBottleCapsPossible() const override { return capsBuyable; }
    bool BuyChipsPossible() const override { return chipsBuyable; }
    void ShowModalBottleCaps(int64_t n) override { engine::Log::Info("PROMPT CAPS " + std::to_string(n)); }
    void ShowModalChips(int64_t n) override { engine::Log::Info("PROMPT CHIPS " + std::to_string(n)); }
    // This name turns up in the wallet's trace, as in 'BUY MORE prompt', so changing it breaks the
    // expected sequence.
    std::string ToString() const override { return "prompt"; }

    bool capsBuyable = true;
    bool chipsBuyable = true;
};

class WalletsTest : public testing::TestGame {
protected:
    WalletsTest() {
        // env and prompt are set by their member initialisers before this body runs, so neither is
        // null. Wallets used in a test find them through these two calls.
        WalletEnvironments::SetCurrent(env);
        BuyMorePrompts::SetCurrent(prompt);
    }

    // The log lines that tell the order of a shortage: trace, prompt, event.
    std::vector<std::string> Sequence(const engine::LogCapture& log) const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) lines.push_back(line.text);
        return lines;
    }

    std::shared_ptr<RecordingEnvironment> env = std::make_shared<RecordingEnvironment>();
    std::shared_ptr<RecordingPrompt> prompt = std::make_shared<RecordingPrompt>();
};

// Every operation of the three wallets with its event: the amount of the operation, never the balance;
// bottle-cap events carry the chain on screen, the others the chain the caller gives.
TEST_F(WalletsTest, OperationsChangeTheBalanceAndRaiseTheirEvent) {
    struct Case {
        const char* name;
        // All three wallets start from this value, so an operation that touched the wrong wallet
        // would show as a change from 100.
        int64_t start;
        std::function<bool(SupercashCounter&, ChipsCounter&, MoneyCounter&)> act;
        // For operations that return nothing the lambda returns true itself, so a refused reward
        // still has true here and is judged by balance and events.
        bool result;
        int64_t caps, chips;
        double cash;
        std::vector<Raised> events;
    };
    const LongNumber observed(40);
    // Edge cases pinned by the table: a caps price of 25.9 takes 25 and leaves 75, so the fraction
    // is dropped. A caps spend of 0 succeeds and raises an event with amount 0, while a reward of
    // 0 raises none. A price in cash is turned down by the caps wallet without an event. A cash
    // price of 101 against 100 turns the spending type into NotEnoughCash and carries the full
    // price, not the missing 1. The untracked obtain raises the balance without an event.
    const std::vector<Case> cases = {
        {"caps spend", 100, [](auto& s, auto&, auto&) { return s.SpendSupercash(Type::SupercashSpendingBoostItem, 30, std::string("Boost3")); },
         true, 70, 100, 100, {{Type::SupercashSpendingBoostItem, "30", ON_SCREEN, "Boost3"}}},
        {"caps spend of the whole balance", 100, [](auto& s, auto&, auto&) { return s.SpendSupercash(Type::SupercashSpendingIncomeBoost, 100); },
         true, 0, 100, 100, {{Type::SupercashSpendingIncomeBoost, "100", ON_SCREEN, ""}}},
        {"caps spend of 0", 100, [](auto& s, auto&, auto&) { return s.SpendSupercash(Type::SupercashSpendingNewTree, 0); },
         true, 100, 100, 100, {{Type::SupercashSpendingNewTree, "0", ON_SCREEN, ""}}},
        {"caps spend of an observed amount", 100, [&](auto& s, auto&, auto&) { return s.SpendSupercash(Type::SupercashSpendingChipItem, observed); },
         true, 60, 100, 100, {{Type::SupercashSpendingChipItem, "40", ON_SCREEN, ""}}},
        {"caps spend of a price", 100, [](auto& s, auto&, auto&) { return s.SpendSupercash(Type::SupercashSpendingBoostItem, Price(Price::CurrencyType::BottleCaps, GigaNumber(25.9))); },
         true, 75, 100, 100, {{Type::SupercashSpendingBoostItem, "25", ON_SCREEN, ""}}},
        {"caps spend of a cash price", 100, [](auto& s, auto&, auto&) { return s.SpendSupercash(Type::SupercashSpendingBoostItem, Price(Price::CurrencyType::Cash, int64_t{5})); },
         false, 100, 100, 100, {}},
        {"caps reward", 100, [](auto& s, auto&, auto&) { s.ObtainSupercashReward(Type::ObtainSupercashRewardRating, 200); return true; },
         true, 300, 100, 100, {{Type::ObtainSupercashRewardRating, "200", ON_SCREEN, ""}}},
        {"caps reward of 0", 100, [](auto& s, auto&, auto&) { s.ObtainSupercashReward(Type::ObtainSupercashVoucher, 0); return true; },
         true, 100, 100, 100, {}},
        {"caps store credit", 100, [](auto& s, auto&, auto&) { return s.PurchaseSupercash(250, 2.5, "EUR"); },
         true, 350, 100, 100, {{Type::SupercashPurchase, "250", ON_SCREEN, "|2.500000 EUR"}}},
        {"chips spend", 100, [](auto&, auto& c, auto&) { return c.SpendChips(Type::ChipsSpendingOneArmedBandit, 10, std::string("Spin"), OTHER); },
         true, 100, 90, 100, {{Type::ChipsSpendingOneArmedBandit, "10", OTHER, "Spin"}}},
        {"chips spend of the whole balance", 100, [](auto&, auto& c, auto&) { return c.SpendChips(Type::ChipsSpendingOneArmedBandit, 100, {}, OTHER); },
         true, 100, 0, 100, {{Type::ChipsSpendingOneArmedBandit, "100", OTHER, ""}}},
        {"chips obtain", 100, [](auto&, auto& c, auto&) { c.ObtainChips(Type::ObtainChipsSlotmachine, 8, OTHER); return true; },
         true, 100, 108, 100, {{Type::ObtainChipsSlotmachine, "8", OTHER, ""}}},
        {"chips obtain of 0", 100, [](auto&, auto& c, auto&) { c.ObtainChips(Type::ObtainChipsVoucher, 0, OTHER); return true; },
         true, 100, 100, 100, {}},
        {"chips store credit", 100, [](auto&, auto& c, auto&) { c.PurchaseChipsWithFiat(50, 1.5, "USD", std::nullopt); return true; },
         true, 100, 150, 100, {{Type::ChipsPurchaseFiat, "50", std::nullopt, "|1.500000 USD"}}},
        {"cash spend", 100, [](auto&, auto&, auto& m) { return m.SpendMoney(Type::BuyLand, GigaNumber(60), std::string("CherryQuenchola"), OTHER); },
         true, 100, 100, 40, {{Type::BuyLand, "60", OTHER, "CherryQuenchola"}}},
        {"cash spend of the whole balance", 100, [](auto&, auto&, auto& m) { return m.SpendMoneyForProducingEntity(Type::MoneySpendingUpgradeProducingEntity, GigaNumber(100), OTHER, nullptr); },
         true, 100, 100, 0, {{Type::MoneySpendingUpgradeProducingEntity, "100", OTHER, ""}}},
        {"cash shortage", 100, [](auto&, auto&, auto& m) { return m.SpendMoney(Type::MoneySpendingHireManager, GigaNumber(101), std::string("HireManager"), OTHER); },
         false, 100, 100, 100, {{Type::NotEnoughCash, "101", OTHER, "HireManager"}}},
        {"cash obtain", 100, [](auto&, auto&, auto& m) { m.ObtainMoney(Type::ObtainMoneyIdleCash, GigaNumber(5), OTHER); return true; },
         true, 100, 100, 105, {{Type::ObtainMoneyIdleCash, "5", OTHER, ""}}},
        {"cash obtain without chain", 100, [](auto&, auto&, auto& m) { m.ObtainMoney(Type::ObtainMoney, GigaNumber(5)); return true; },
         true, 100, 100, 105, {{Type::ObtainMoney, "5", std::nullopt, ""}}},
        {"cash obtain untracked", 100, [](auto&, auto&, auto& m) { m.ObtainMoney(Type::ObtainMoney, GigaNumber(5), OTHER, false); return true; },
         true, 100, 100, 105, {}},
        {"cash obtain of 0", 100, [](auto&, auto&, auto& m) { m.ObtainMoney(Type::ObtainMoney, GigaNumber(0), OTHER, true); return true; },
         true, 100, 100, 100, {}},
        // Negative and non-finite amounts are refused: they never mint currency.
        {"negative caps spend", 100, [](auto& s, auto&, auto&) { return s.SpendSupercash(Type::SupercashSpendingBoostItem, -50); },
         false, 100, 100, 100, {}},
        {"negative caps price", 100, [](auto& s, auto&, auto&) { return s.SpendSupercash(Type::SupercashSpendingBoostItem, Price(Price::CurrencyType::BottleCaps, int64_t{-50})); },
         false, 100, 100, 100, {}},
        {"infinite caps price", 100, [](auto& s, auto&, auto&) { return s.SpendSupercash(Type::SupercashSpendingBoostItem, Price(Price::CurrencyType::BottleCaps, GigaNumber(std::numeric_limits<double>::infinity(), 0))); },
         false, 100, 100, 100, {}},
        {"negative caps reward", 100, [](auto& s, auto&, auto&) { s.ObtainSupercashReward(Type::ObtainSupercashVoucher, -5); return true; },
         true, 100, 100, 100, {}},
        {"negative caps store credit", 100, [](auto& s, auto&, auto&) { return s.PurchaseSupercash(-250, 2.5, "EUR"); },
         false, 100, 100, 100, {}},
        {"negative chips spend", 100, [](auto&, auto& c, auto&) { return c.SpendChips(Type::ChipsSpendingOneArmedBandit, -10, {}, OTHER); },
         false, 100, 100, 100, {}},
        {"negative chips store credit", 100, [](auto&, auto& c, auto&) { c.PurchaseChipsWithFiat(-50, 1.5, "USD", OTHER); return true; },
         true, 100, 100, 100, {}},
        {"negative cash spend", 100, [](auto&, auto&, auto& m) { return m.SpendMoney(Type::BuyLand, GigaNumber(-60), {}, OTHER); },
         false, 100, 100, 100, {}},
        {"negative cash obtain", 100, [](auto&, auto&, auto& m) { m.ObtainMoney(Type::ObtainMoney, GigaNumber(-5), OTHER); return true; },
         true, 100, 100, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env->raised.clear();
        SupercashCounter caps("general.supercash", 0);
        ChipsCounter chips("general.chips", 0);
        MoneyCounter cash("worlds.WORLD_Quenchola.cashCounter", GigaNumber(0));
        // Sets the starting balance explicitly instead of relying on the constructor's argument,
        // since the same keys are used again in every case.
        caps.SetValue(c.start);
        chips.SetValue(c.start);
        cash.SetValue(GigaNumber(static_cast<double>(c.start)));
        // Opened after the balances are set, so that the count below covers the operation alone.
        engine::LogCapture log;
        EXPECT_EQ(c.act(caps, chips, cash), c.result);
        EXPECT_EQ(caps.Value(), c.caps);
        EXPECT_EQ(chips.Value(), c.chips);
        EXPECT_EQ(cash.Value(), GigaNumber(c.cash));
        EXPECT_EQ(env->raised, c.events);
        // The expectation hangs on the case name: 'negative' or 'infinite' in it demands exactly
        // one 'refused' line, any other name demands none. A new case must be named accordingly.
        // The cash price given to the caps wallet fails without such a line.
        const bool refused = std::string(c.name).find("negative") != std::string::npos ||
                             std::string(c.name).find("infinite") != std::string::npos;
        EXPECT_EQ(log.Count("refused"), refused ? 1 : 0);
    }
}

TEST_F(WalletsTest, BottleCapShortageTracesPromptsLogsAndRaisesInThatOrder) {
    struct Case {
        bool online, buyable;
        // True only if the player is online and caps can be bought; each of the other two cases
        // lacks one of them.
        bool prompted;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.online) + std::to_string(c.buyable));
        env->online = c.online;
        prompt->capsBuyable = c.buyable;
        env->raised.clear();
        SupercashCounter caps("general.supercash", 0);
        // One cap short of the price, the smallest shortage there can be.
        caps.SetValue(249);
        engine::LogCapture log;
        EXPECT_FALSE(caps.SpendSupercash(Type::SupercashSpendingChipItem, 250, std::string("Chips50")));
        EXPECT_EQ(caps.Value(), 249);
        std::vector<std::string> expected = {"2 EVENT SupercashSpendingChipItem", "2 SPEND 250", "2 ITEM Chips50",
                                             "2 VAL 249"};
        if (c.prompted) {
            // The prompt's lines go between the trace and the shortage message, so the dialog is
            // asked for before the event is raised.
            expected.insert(expected.end(),
                            {"2 BUY MORE _", "2 BUY ITEM HANDLER prompt", "PROMPT CAPS 250", "2 BUY MORE prompt"});
        }
        expected.insert(expected.end(), {"Not enough super cash! Necessary super cash: 250", "RAISED NotEnoughSupercash",
                                         "2 RETURN"});
        // The whole log is compared, so an extra line from the spend fails the test as much as a
        // missing one or a changed order.
        EXPECT_EQ(Sequence(log), expected);
        // The full amount, not the difference; the chain on screen and the caller's item.
        EXPECT_EQ(env->raised, (std::vector<Raised>{{Type::NotEnoughSupercash, "250", ON_SCREEN, "Chips50"}}));
    }
}

TEST_F(WalletsTest, ChipShortageReplacesTheTypeAndPromptsOnlyWhenChipsCanBeBoughtOnline) {
    // The prompt's chipsBuyable stays true, so being online alone decides whether the prompt
    // appears.
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        env->online = online;
        env->raised.clear();
        ChipsCounter chips("general.chips", 0);
        chips.SetValue(9);
        engine::LogCapture log;
        EXPECT_FALSE(chips.SpendChips(Type::ChipsSpendingOneArmedBandit, 10, std::string("Spin"), OTHER));
        EXPECT_EQ(chips.Value(), 9);
        EXPECT_EQ(log.Count("PROMPT CHIPS 10"), online ? 1 : 0);
        // The event is raised with or without the prompt, with the caller's chain and not the one
        // on screen.
        EXPECT_EQ(env->raised, (std::vector<Raised>{{Type::NotEnoughChips, "10", OTHER, "Spin"}}));
    }
}

TEST_F(WalletsTest, AFailedCashSpendRepublishesTheUnchangedBalance) {
    MoneyCounter cash("worlds.WORLD_Quenchola.cashCounter", 50.0);
    std::vector<GigaNumber> published;
    // With false the current balance is not sent on subscribing; the single 50 found below
    // therefore comes from the failed spend.
    auto sub = cash.ChangeAsObservable(false).Subscribe([&](const GigaNumber& v) { published.push_back(v); });
    EXPECT_FALSE(cash.SpendMoney(Type::MoneySpendingNewTree, GigaNumber(60), {}, OTHER));
    EXPECT_EQ(published, std::vector<GigaNumber>{GigaNumber(50)});
}

// The top of the number range stands for every larger value: a price too small to lower it is
// refused (no event, no prompt), a larger one is taken; below the top any covered price is taken.
TEST_F(WalletsTest, ACashSpendThatCannotLowerABalanceAtTheTopIsRefused) {
    const GigaNumber top(999.0, GigaNumber::MAX_NORMAL_UNIT_INDEX);
    struct Case {
        const char* name;
        GigaNumber balance, price;
        bool spent;
        GigaNumber after;
    };
    // At the top the question is whether the balance would really fall: 500 of the top unit leaves
    // 499 and is taken, while 1 vanishes beside 999 of that unit and is refused. Zero is let
    // through and raises its event. Below the top a price may vanish in rounding and still count
    // as paid, so 1 taken from GigaNumber(1.0, 10) leaves an equal balance.
    const std::vector<Case> cases = {
        {"small price at the top", top, GigaNumber(1), false, top},
        {"price seven units below the top", top, GigaNumber(5.0, GigaNumber::MAX_NORMAL_UNIT_INDEX - 7), false, top},
        {"price at the top", top, GigaNumber(500.0, GigaNumber::MAX_NORMAL_UNIT_INDEX), true,
         GigaNumber(499.0, GigaNumber::MAX_NORMAL_UNIT_INDEX)},
        {"zero price at the top", top, GigaNumber(), true, top},
        {"small price below the top", GigaNumber(1.0, 10), GigaNumber(1), true, GigaNumber(1.0, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoneyCounter cash("worlds.WORLD_Quenchola.cashCounter", c.balance);
        cash.SetValue(c.balance);
        env->raised.clear();
        // Only the cash wallet is attached. It is declared first, so the raw pointer stays valid
        // for as long as wallets exists.
        Wallets wallets;
        wallets.cash = &cash;
        ActionResult result = wallets.Ask(ActionResult::Cash(c.price));
        EXPECT_EQ(result.Ok(), c.spent);
        if (!c.spent) {
            EXPECT_EQ(result.refusal, ActionResult::Refusal::CannotSubtract);
        }
        // Pay gets the very result Ask returned: after a refusal it must return false, leave the
        // balance and raise no event.
        EXPECT_EQ(wallets.Pay(result, {Type::MoneySpendingNewTree}), c.spent);
        EXPECT_EQ(cash.Value(), c.after);
        EXPECT_EQ(env->raised.size(), c.spent ? 1u : 0u);
        // The wallet itself refuses it too, whoever calls it.
        if (!c.spent) {
            EXPECT_FALSE(cash.SpendMoney(Type::MoneySpendingNewTree, c.price, {}, OTHER));
            EXPECT_EQ(cash.Value(), top);
        }
    }
}

TEST_F(WalletsTest, BalancesAreSavedUnderTheirKeys) {
    {
        // The counters live only in this block, so the checks after it read the store and not a
        // live wallet.
        SupercashCounter caps("general.supercash", 0);
        ChipsCounter chips("general.chips", 0);
        MoneyCounter cash("worlds.WORLD_Quenchola.cashCounter", 0.0);
        caps.ObtainSupercashReward(Type::ObtainSupercashRewardRating, 200);
        chips.ObtainChips(Type::ObtainChipsVoucher, 20, std::nullopt);
        cash.ObtainMoney(Type::ObtainMoney, GigaNumber(1500));
        Store().Save();
    }
    // Whole-number balances come back as doubles. The default of 0.0 differs from the expected
    // 200, so a wrong key fails instead of passing by accident.
    EXPECT_EQ(Store().GetValueOrDefault("general.supercash", 0.0), 200.0);
    EXPECT_EQ(Store().GetValueOrDefault("general.chips", 0.0), 20.0);
    EXPECT_EQ(GigaNumber::FromJson(Store().GetValueOrDefault("worlds.WORLD_Quenchola.cashCounter", nullptr)),
              GigaNumber(1500));
}

}  // namespace
}  // namespace game
