#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/values/ObservableType.h"
#include "economy/slotmachine/SlotmachinePayout.h"
#include "engine/Random.h"
#include "engine/Rx.h"

namespace game {

// The slot machine: opens its dialog, takes the bet for a spin, draws the outcome, chooses the
// wheels' symbols, writes the result line and, when the wheels are done, claims the win. The
// dialog's views bind to it (open requests, the result line, the spin state) and hand in the
// wheels; without wheels the claim comes after the same 3.5 s.
class SlotmachineHandler {
public:
    using PayoutType = SlotmachinePayout::PayoutType;
    using Symbols = std::array<PayoutType, 3>;
    // Sets the wheels going; publishes true once when their animation is over.
    using WheelStarter = std::function<engine::rx::Observable<bool>(const Symbols&)>;

    static constexpr double SPIN_SECONDS = 3.5;
    static constexpr double CHIP_PROMPT_DELAY_SECONDS = 0.5;

    // Every draw (types, classes, the blank's symbols) comes from one generator: by default the
    // game's, so a seeded run spins the same.
    SlotmachineHandler();
    explicit SlotmachineHandler(std::unique_ptr<engine::Random> random);
    SlotmachineHandler(const SlotmachineHandler&) = delete;
    SlotmachineHandler& operator=(const SlotmachineHandler&) = delete;

    // The beach's button: the dialog opens; short of chips for the bet (packs buyable, online) the
    // chip prompt follows 500 ms later.
    void OpenSlotmachineModal();
    // The dialog's views report its opening and closing.
    void OnModalShown();
    void onSlotmachineModalClosed();
    bool IsModalOpen() const { return modalOpen; }
    void onSpinButtonClick();
    void openShop();
    void resetResultBar();
    void testPayoutProbabilities();

    // The symbols for a draw: a blank shows three different ones from a random first, a low payout
    // two of its type and the next, any other win three of its type.
    static Symbols SymbolsFor(PayoutType type, SlotmachinePayout::PayoutValue value, int32_t firstBlankSymbol);

    void SetWheelStarter(WheelStarter starter) { wheelStarter = std::move(starter); }

    SlotmachinePayout& Payout() { return *slotmachinePayout; }
    // Requests to show the dialog, for the views.
    engine::rx::Observable<engine::rx::Unit> OpenRequests() const { return openRequested.AsObservable(); }
    // The last symbols the wheels were set to.
    const std::optional<Symbols>& LastSymbols() const { return lastSymbols; }

    // The bet of the dialog's slider: 1, 10, 25 or 50.
    IntNumber spinFactor{1};
    StringType resultBarText{""};
    // True from an accepted spin until its claim has started.
    Bool spinActive{false};

private:
    void Claim(int32_t factor);

    std::unique_ptr<engine::Random> random;
    std::unique_ptr<SlotmachinePayout> slotmachinePayout;
    WheelStarter wheelStarter;
    bool modalOpen = false;
    std::optional<Symbols> lastSymbols;
    engine::rx::Subject<engine::rx::Unit> openRequested;
    engine::rx::Subscriptions spinSubscriptions;
    engine::rx::Subscriptions openSubscriptions;
};

}  // namespace game
