/*
 * Runs the slot machine from the opening of its dialog to the claimed prize. A spin click passes
 * the spinActive gate, executes the spin action, picks the payout, derives the symbols from it and
 * then waits for the wheels, so the symbols only display a result already fixed. When the wheels
 * are done the claim is started and the gate reopens. Delayed work sits in two groups:
 * openSubscriptions for the chip prompt, which ends with the dialog, and spinSubscriptions for the
 * spin, which outlives it.
 */
#include "economy/slotmachine/SlotmachineHandler.h"


#include "core/state/ServiceCalls.h"
#include "economy/actions/SlotmachineActions.h"
#include "economy/slotmachine/SlotmachineEnvironment.h"
#include "economy/wallets/ChipsCounter.h"
#include "engine/RxTime.h"
#include "engine/Task.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ui/dialogs/MilestonePopups.h"
#include "ui/localisation/Translator.h"

namespace game {

namespace {

using PayoutValue = SlotmachinePayout::PayoutValue;

// The game's generator of the moment, asked at each draw: a seeded game spins the same, and
// nothing is drawn before the first spin.
class GameRandom : public engine::Random {
public:
    GameRandom() : engine::Random(0) {}
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
        return engine::Random::Current().Range(minInclusive, maxExclusive);
    }
    double NextDouble() override { return engine::Random::Current().NextDouble(); }
};

// The task keeps a reference to the handler across the await, so the handler has to live until the
// claim ends. An empty prize ends it without a pop-up or event.
engine::Task<void> ClaimAndShow(SlotmachineHandler& handler, int32_t factor) {
    std::optional<SlotmachinePayout::Prize> prize = co_await handler.Payout().ClaimPayout(factor);
    // Credits happen either way; the pop-up and its event only with the dialog still up.
    if (!prize || !handler.IsModalOpen()) co_return;
    MilestonePopups::Show(Translator::Instance().T("Congrats"), prize->text, prize->icon, 2);
    SlotmachineEnvironments::Current().RaiseEvent(
        GameEvent(GameEvent::EventType::SlotmachinePayout, GameEvent::EventClass::SlotmachineEvent));
}

}  // namespace

SlotmachineHandler::SlotmachineHandler() : SlotmachineHandler(std::make_unique<GameRandom>()) {}

SlotmachineHandler::SlotmachineHandler(std::unique_ptr<engine::Random> generator) : random(std::move(generator)) {
    ServiceCalls::Record("new SlotmachineHandler");
    slotmachinePayout = std::make_unique<SlotmachinePayout>(*random);
    resetResultBar();
}

void SlotmachineHandler::OpenSlotmachineModal() {
    SlotmachineEnvironment& env = SlotmachineEnvironments::Current();
    env.LogClickOnObject("OpenSlotmachine");
    openRequested.OnNext(engine::rx::Unit{});
    resetResultBar();
    const int64_t needed = spinFactor.Value();
    ChipsCounter* chips = env.Chips();
    if (chips && !chips->Covers(needed) && env.CanBuyChips()) {
        // Reopening within the delay drops the earlier timer, which leaves one pending prompt
        // instead of two.
        openSubscriptions.Clear();
        engine::rx::Timer(CHIP_PROMPT_DELAY_SECONDS)
            .First()
            .Subscribe([needed](const int64_t&) { SlotmachineEnvironments::Current().ShowChipsPrompt(needed); })
            .AddTo(openSubscriptions);
    }
}

void SlotmachineHandler::OnModalShown() { modalOpen = true; }

// Only the chip prompt is cancelled. A spin in progress keeps its subscriptions and still claims
// its prize, while ClaimAndShow leaves out the pop-up.
void SlotmachineHandler::onSlotmachineModalClosed() {
    modalOpen = false;
    openSubscriptions.Clear();
}

void SlotmachineHandler::openShop() { SlotmachineEnvironments::Current().OpenChipsShop(); }

void SlotmachineHandler::resetResultBar() { resultBarText.SetValue(Translator::Instance().T("Try your luck!")); }

void SlotmachineHandler::testPayoutProbabilities() {
    slotmachinePayout->TestPickPayoutType(1000, 0.05);
    for (PayoutType type : {PayoutType::Supervisor, PayoutType::IdleCash, PayoutType::BottleCaps, PayoutType::CasinoChips})
        slotmachinePayout->TestPickPayoutValue(type, 1000, 0.05);
}

// Relies on the four paying symbols having the numeric values 0 to 3. A blank shows three
// different ones: starting at 2 it gives 2, 3, 0. A low payout shows a pair and the next symbol,
// so type 3 gives 3, 3, 0; other payouts show three of a kind.
SlotmachineHandler::Symbols SlotmachineHandler::SymbolsFor(PayoutType type, PayoutValue value,
                                                           int32_t firstBlankSymbol) {
    if (type == PayoutType::Blank) {
        const auto first = static_cast<int32_t>(firstBlankSymbol);
        return {static_cast<PayoutType>(first % 4), static_cast<PayoutType>((first + 1) % 4),
                static_cast<PayoutType>((first + 2) % 4)};
    }
    const auto t = static_cast<int32_t>(type);
    const PayoutType third = value == PayoutValue::LowPayout ? static_cast<PayoutType>((t + 1) % 4) : type;
    return {type, type, third};
}

void SlotmachineHandler::onSpinButtonClick() {
    if (spinActive.Value()) return;
    spinActive.SetValue(true);
    resetResultBar();
    if constexpr (FeatureToggles::IS_EDITOR_RUN) testPayoutProbabilities();
    SlotmachineEnvironment& env = SlotmachineEnvironments::Current();
    const int32_t bet = spinFactor.Value();
    // A refused action reopens the gate and leaves before the spin is counted, logged or given a
    // payout.
    if (!SpinSlotmachineAction(env.Chips(), bet, env.ChainOnScreen()).Execute().Ok()) {
        spinActive.SetValue(false);
        return;
    }
    env.CountSpin();
    env.LogSpin(bet);
    slotmachinePayout->PickAndSetNextPayout();
    const PayoutType type = slotmachinePayout->payoutType;
    // This draw happens only for a blank, so a paying spin takes nothing from the generator here.
    const int32_t firstBlank = type == PayoutType::Blank ? random->Range(0, 3) : 0;
    const Symbols symbols = SymbolsFor(type, slotmachinePayout->payoutValue, firstBlank);
    lastSymbols = symbols;

    // The previous result line may still be waiting on its timer if the wheels ended early;
    // clearing keeps it from appearing during this spin.
    spinSubscriptions.Clear();
    engine::rx::Observable<bool> done =
        wheelStarter ? wheelStarter(symbols)
                     : engine::rx::Timer(SPIN_SECONDS).Select([](const int64_t&) { return true; });
    // First stops after one signal, so wheels that report more than once still claim once.
    done.First()
        .Subscribe([this](const bool&) {
            engine::Forget(ClaimAndShow(*this, spinFactor.Value()), "slot machine claim");
            spinActive.SetValue(false);
        })
        .AddTo(spinSubscriptions);
    // The result line has its own timer, so it appears after SPIN_SECONDS even if the wheels end
    // at another time.
    engine::rx::Timer(SPIN_SECONDS)
        .First()
        .Subscribe([this, bet](const int64_t&) { resultBarText.SetValue(slotmachinePayout->ResultLine(bet)); })
        .AddTo(spinSubscriptions);
}

}  // namespace game
