/*
 * Plays the slot machine with scripted random draws and follows chips, winnings and events through
 * a spin. One Recorder serves as both the wallet and the slot machine environment, so what either
 * side raises lands in one list whose order can be compared. A spin takes its bet at once and pays
 * only after the wheels have run, so the tests advance the time by 3.75 s before they look at the
 * win. The last test needs no machine and checks the choice of symbols directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/savegame/TestGame.h"
#include "economy/slotmachine/SlotmachineEnvironment.h"
#include "economy/slotmachine/SlotmachineFixture.h"
#include "economy/slotmachine/SlotmachineHandler.h"
#include "economy/wallets/BuyMorePrompt.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "economy/wallets/WalletEnvironment.h"
#include "liveops/remoteconfig/RemoteConfigService.h"
#include "services/events/ChipsEvent.h"
#include "services/events/MoneyEvent.h"
#include "services/events/SupercashEvent.h"
#include "ui/dialogs/MilestonePopups.h"

namespace game {
namespace {

using PayoutType = SlotmachinePayout::PayoutType;
using PayoutValue = SlotmachinePayout::PayoutValue;
using Type = GameEvent::EventType;
using PcTheme = GenericProductionChainTypes::PcTheme;
using WorldTheme = GenericWorldTypes::WorldTheme;

const PcId ON_SCREEN(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);

// Events as "Type amount", in the order raised, from the wallets and the machine alike.
class Recorder : public WalletEnvironment, public SlotmachineEnvironment {
public:
    bool InternetAvailable() const override { return online; }
    std::optional<PcId> ChainOnScreen() const override { return ON_SCREEN; }
    void RaiseEvent(const GameEvent& e) override {
        std::string amount;
        // The wallet events carry their amounts in types of their own. An event that is none of
        // these three is recorded by its name alone, as SlotmachinePayout is below.
        if (const auto* c = dynamic_cast<const ChipsEvent*>(&e)) amount = " " + std::to_string(c->chipsValue);
        if (const auto* s = dynamic_cast<const SupercashEvent*>(&e)) amount = " " + std::to_string(s->supercashValue);
        if (const auto* m = dynamic_cast<const MoneyEvent*>(&e)) amount = " " + m->moneyValue.ToString();
        events.push_back(EnumToString(e.eventType) + amount);
    }
    ChipsCounter* Chips() override { return chips; }
    SupercashCounter* Supercash() override { return caps; }
    MoneyCounter* CashOnScreen() override { return cash; }
    GigaNumber IdleIncomeOnScreen() const override { return idleIncome; }
    // There is no farm cohort here, so the spins below stay clear of supervisor prizes.
    SupervisorCohortControl* FarmCohortOnScreen() override { return nullptr; }
    void LogClickOnObject(const std::string& name) override { events.push_back("Click " + name); }
    void LogSpin(int32_t bet) override { events.push_back("slotmachine_spin_" + std::to_string(bet)); }
    void CountSpin() override { ++spins; }
    // One switch stands for both the connection and the chance to buy chips.
    bool CanBuyChips() const override { return online; }
    void ShowChipsPrompt(int64_t needed) override { events.push_back("ChipsPrompt " + std::to_string(needed)); }
    void OpenChipsShop() override { events.push_back("Shop Chips"); }

    bool online = true;
    ChipsCounter* chips = nullptr;
    SupercashCounter* caps = nullptr;
    MoneyCounter* cash = nullptr;
    GigaNumber idleIncome;
    int spins = 0;
    std::vector<std::string> events;
};

// Offers nothing to buy, so a bet that cannot be paid leaves just its NotEnoughChips event.
class NoPrompt : public BuyMorePrompt {
public:
    bool BuyBottleCapsPossible() const override { return false; }
    bool BuyChipsPossible() const override { return false; }
    void ShowModalBottleCaps(int64_t) override {}
    void ShowModalChips(int64_t) override {}
    std::string ToString() const override { return "none"; }
};

class SlotmachineHandlerTest : public testing::TestGame {
protected:
    SlotmachineHandlerTest() {
        // The services are in place before the handler is built, and the destructor takes the
        // handler down before it removes them.
        RemoteConfig::SetCurrent(remote);
        // This pointer and the next one address different bases of the same recorder and share its
        // ownership with the fixture.
        WalletEnvironments::SetCurrent(std::shared_ptr<WalletEnvironment>(recorder, recorder.get()));
        SlotmachineEnvironments::SetCurrent(std::shared_ptr<SlotmachineEnvironment>(recorder, recorder.get()));
        BuyMorePrompts::SetCurrent(std::make_shared<NoPrompt>());
        recorder->chips = &chips;
        recorder->caps = &caps;
        recorder->cash = &cash;
        auto scripted = std::make_unique<testing::ScriptedRandom>();
        // Taken before the handler becomes the owner, so that tests can go on filling the draws.
        // The pointer is valid only as long as the handler lives.
        random = scripted.get();
        handler = std::make_unique<SlotmachineHandler>(std::move(scripted));
        popupSubscription = MilestonePopups::Requests().Subscribe(
            [this](const MilestonePopups::Request& r) { popups.push_back(r.headline + ": " + r.valueTexts.at(0)); });
    }
    ~SlotmachineHandlerTest() override {
        handler.reset();
        SlotmachineEnvironments::SetCurrent(nullptr);
        WalletEnvironments::SetCurrent(nullptr);
        BuyMorePrompts::SetCurrent(nullptr);
        RemoteConfig::SetCurrent(nullptr);
    }

    // One spin whose draws land on the type and class.
    void SpinOn(double typeDraw, double classDraw, int32_t bet) {
        // The first draw picks the prize type and the second its class. Assigning the whole list
        // drops anything left over from an earlier spin.
        random->draws = {typeDraw, classDraw};
        handler->spinFactor.SetValue(bet);
        handler->onSpinButtonClick();
    }

    std::shared_ptr<FakeRemoteConfigService> remote = std::make_shared<FakeRemoteConfigService>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    ChipsCounter chips{"general.chips", 0};
    SupercashCounter caps{"general.supercash", 0};
    MoneyCounter cash{"worlds.WORLD_Quenchola.cashCounter", 0.0};
    testing::ScriptedRandom* random = nullptr;
    std::unique_ptr<SlotmachineHandler> handler;
    std::vector<std::string> popups;
    // The last member, so the subscription ends before the popups vector that its callback writes
    // to.
    engine::rx::Subscription popupSubscription;
};

TEST_F(SlotmachineHandlerTest, ChipsLowPayoutWithBetTenPaysTwentyAfterTheWheels) {
    chips.SetValue(100);
    handler->OpenSlotmachineModal();
    handler->OnModalShown();
    // Opening logs a click, which is cleared so that the list compared at the end holds the spin
    // alone.
    recorder->events.clear();
    SpinOn(0.45, 0.5, 10);  // chips, low payout
    // The bet leaves at once: 100 - 10 = 90.
    EXPECT_EQ(chips.Value(), 90);
    EXPECT_EQ(recorder->spins, 1);
    EXPECT_TRUE(handler->spinActive.Value());
    EXPECT_EQ(handler->resultBarText.Value(), "Try your luck!");
    ASSERT_TRUE(handler->LastSymbols());
    // A low payout shows the prize symbol twice and a different one in third place.
    EXPECT_EQ(*handler->LastSymbols(), (SlotmachineHandler::Symbols{PayoutType::CasinoChips, PayoutType::CasinoChips,
                                                                     PayoutType::BottleCaps}));
    // A second tap while spinning is ignored.
    handler->onSpinButtonClick();
    EXPECT_EQ(chips.Value(), 90);

    Advance(3.0);
    // After 3 s the win is still held back. By 3.75 s it has been paid: 90 + 10 x 2 = 110.
    EXPECT_EQ(chips.Value(), 90);
    Advance(0.75);
    EXPECT_EQ(chips.Value(), 110);
    EXPECT_FALSE(handler->spinActive.Value());
    EXPECT_EQ(handler->resultBarText.Value(), "10x 2 chips");
    EXPECT_EQ(popups, std::vector<std::string>{"Congrats: 10x 2 chips"});
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"ChipsSpendingOneArmedBandit 10", "slotmachine_spin_10",
                                                          "ObtainChipsSlotmachine 20", "SlotmachinePayout"}));
}

// The minimum applies to the single prize before the bet multiplies it: with no income, a bet of
// 10 gives 10 x 1k = 10k and not 1k. The pop-up shows the factor with the single amount and leaves
// the factor out for a bet of 1.
TEST_F(SlotmachineHandlerTest, IdleCashPaysIncomeTimesSecondsWithAThousandAtLeast) {
    struct Case {
        double income;
        int32_t bet;
        double classDraw;
        std::string credited;
        std::string popup;
    };
    const std::vector<Case> cases = {
        {2, 25, 0.9, "360k", "25x 14.4k"},  // jackpot: 2 x 7200 s, times 25
        {0, 10, 0.5, "10k", "10x 1k"},
        {0, 1, 0.5, "1k", "1k"},
    };
    // Covers the three bets, 25 + 10 + 1 = 36, so no case fails for want of chips.
    chips.SetValue(1000);
    handler->OnModalShown();
    for (const Case& c : cases) {
        // Emptied for each case, so the balance afterwards is that win alone.
        cash.SetValue(GigaNumber());
        popups.clear();
        recorder->idleIncome = GigaNumber(c.income);
        SpinOn(0.1, c.classDraw, c.bet);
        Advance(3.75);
        EXPECT_EQ(cash.Value().ToString(), c.credited) << c.income << " " << c.bet;
        EXPECT_EQ(popups, std::vector<std::string>{"Congrats: " + c.popup}) << c.income << " " << c.bet;
    }
    // The bar names the length of time won, not the amount. This is the text left by the last
    // case, a low payout.
    EXPECT_EQ(handler->resultBarText.Value(), "15m idle cash");
}

TEST_F(SlotmachineHandlerTest, BlankAndTooFewChips) {
    chips.SetValue(5);
    handler->OnModalShown();
    recorder->events.clear();
    // The blank's first symbol comes from the same generator: 0.7 of three gives 2.
    random->draws = {0.9, 0.0, 0.7};
    handler->spinFactor.SetValue(1);
    handler->onSpinButtonClick();
    EXPECT_EQ(*handler->LastSymbols(),
              (SlotmachineHandler::Symbols{PayoutType::BottleCaps, PayoutType::Supervisor, PayoutType::IdleCash}));
    Advance(3.75);
    // 5 - 1 = 4, which is too little for the bet of 10 that follows.
    EXPECT_EQ(chips.Value(), 4);
    EXPECT_EQ(handler->resultBarText.Value(), "No luck");
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"ChipsSpendingOneArmedBandit 1", "slotmachine_spin_1", "SlotmachineBlank"}));

    recorder->events.clear();
    handler->spinFactor.SetValue(10);
    handler->onSpinButtonClick();
    EXPECT_FALSE(handler->spinActive.Value());
    EXPECT_EQ(recorder->spins, 1);
    // The event carries the price asked, 10, and not the missing 6. The refused spin does not
    // count either, so spins stays at 1.
    EXPECT_EQ(recorder->events, std::vector<std::string>{"NotEnoughChips 10"});
}

TEST_F(SlotmachineHandlerTest, WinsAfterTheDialogClosedAreCreditedWithoutPopUp) {
    chips.SetValue(10);
    handler->OnModalShown();
    SpinOn(0.35, 0.95, 1);  // bottle caps jackpot
    // The dialog closes while the wheels still turn. The bet is already paid, so the prize must
    // reach the wallet all the same.
    handler->onSlotmachineModalClosed();
    Advance(3.75);
    EXPECT_EQ(caps.Value(), 140);
    EXPECT_TRUE(popups.empty());
}

TEST_F(SlotmachineHandlerTest, OpeningShortOfChipsPromptsHalfASecondLater) {
    // Set before the opening, because the prompt is decided by comparing the chips with the
    // current bet.
    handler->spinFactor.SetValue(25);
    chips.SetValue(3);
    handler->OpenSlotmachineModal();
    EXPECT_EQ(recorder->events, std::vector<std::string>{"Click OpenSlotmachine"});
    Advance(0.5);
    // The prompt names the whole bet of 25 and not the 22 chips that are missing.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"Click OpenSlotmachine", "ChipsPrompt 25"}));
    // Offline, CanBuyChips is false and no prompt may come. The wait of 1 s is twice the prompt's
    // delay, so its absence is not a matter of timing.
    recorder->online = false;
    recorder->events.clear();
    handler->OpenSlotmachineModal();
    Advance(1.0);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"Click OpenSlotmachine"});
}

TEST(SlotmachineSymbolsTest, StopSymbolsFollowTheDraw) {
    using S = SlotmachineHandler::Symbols;
    EXPECT_EQ(SlotmachineHandler::SymbolsFor(PayoutType::CasinoChips, PayoutValue::LowPayout, 0),
              (S{PayoutType::CasinoChips, PayoutType::CasinoChips, PayoutType::BottleCaps}));
    // For a blank the last argument is the draw for the first symbol. With 2 the row holds three
    // different symbols, so it does not look like a win.
    EXPECT_EQ(SlotmachineHandler::SymbolsFor(PayoutType::Blank, PayoutValue::LowPayout, 2),
              (S{PayoutType::BottleCaps, PayoutType::Supervisor, PayoutType::IdleCash}));
    EXPECT_EQ(SlotmachineHandler::SymbolsFor(PayoutType::Supervisor, PayoutValue::LowPayout, 0),
              (S{PayoutType::Supervisor, PayoutType::Supervisor, PayoutType::IdleCash}));
    // A jackpot shows its symbol three times, where the low payouts above repeat it only twice.
    EXPECT_EQ(SlotmachineHandler::SymbolsFor(PayoutType::IdleCash, PayoutValue::Jackpot, 0),
              (S{PayoutType::IdleCash, PayoutType::IdleCash, PayoutType::IdleCash}));
}

}  // namespace
}  // namespace game
