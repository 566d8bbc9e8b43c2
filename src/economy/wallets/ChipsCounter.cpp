/*
 * Holds the chip balance, takes chips for spending and credits chips that are won or bought. A
 * spend hands its check, its success event and its shortage reaction to wallet::CheckAndSpend,
 * while credits add to the balance directly. Events are raised after the balance has changed, so a
 * listener reading the wallet sees the new value.
 */
#include "economy/wallets/ChipsCounter.h"

#include <cmath>

#include "core/state/ServiceCalls.h"
#include "core/values/SaturatingCast.h"
#include "core/values/SaturatingMath.h"
#include "economy/wallets/BuyMorePrompt.h"
#include "economy/wallets/WalletEnvironment.h"
#include "economy/wallets/WalletSpend.h"
#include "engine/Log.h"
#include "services/events/ChipsEvent.h"

namespace game {

namespace {

// True means refused. Without this check a negative spend would add chips: 100 - (-30) = 130. Zero
// passes, and the crediting methods filter it out themselves.
bool RefusedNegative(const char* operation, int64_t amount) {
    if (amount >= 0) return false;
    engine::Log::Error(std::string("[ChipsCounter] ") + operation + " refused a negative amount: " +
                       std::to_string(amount));
    return true;
}

}  // namespace

// The start value is unsigned but the balance is signed, so the cast saturates: a start value
// above the int64_t maximum becomes that maximum and not a negative balance.
ChipsCounter::ChipsCounter(std::string key, uint64_t startValue)
    : LongNumberFromSavegame(std::move(key), SaturatingCast<int64_t>(startValue), false) {
    ServiceCalls::Record("new ChipsCounter");
}

bool ChipsCounter::SpendChips(EventType eventType, int64_t chipsSpending, const std::any& item,
                              std::optional<PcId> pcId) {
    // The environment is read only past the amount check, as before.
    auto env = []() -> WalletEnvironment& { return WalletEnvironments::Current(); };
    // With 50 chips, spending 30 leaves 20 and raises the caller's event with 30. Spending 80
    // leaves the 50 untouched and raises NotEnoughChips with 80, not with the missing 30.
    return wallet::CheckAndSpend(
        RefusedNegative("SpendChips", chipsSpending),
        [&] {
            if (!Covers(chipsSpending)) return false;
            SetValue(Value() - chipsSpending);
            return true;
        },
        [&] { env().RaiseEvent(ChipsEvent(eventType, chipsSpending, item, pcId)); },
        [&] {
            BuyMorePrompt& prompt = BuyMorePrompts::Current();
            // The prompt needs both conditions, but the NotEnoughChips event below is raised
            // whether or not it opens.
            if (prompt.BuyChipsPossible() && env().InternetAvailable()) prompt.ShowModalChips(chipsSpending);
            env().RaiseEvent(ChipsEvent(EventType::NotEnoughChips, chipsSpending, item, pcId));
        });
}

bool ChipsCounter::SpendChips(EventType eventType, const LongNumber& chipsSpending, const std::any& item,
                              std::optional<PcId> pcId) {
    return SpendChips(eventType, chipsSpending.Value(), item, std::move(pcId));
}

void ChipsCounter::ObtainChips(EventType eventType, int64_t chipsValue, std::optional<PcId> pcId) {
    // A negative amount is logged, a zero returns silently; neither raises an event.
    if (RefusedNegative("ObtainChips", chipsValue) || chipsValue == 0) return;
    // Saturating, so a credit near the int64_t maximum stops there instead of overflowing.
    SetValue(SaturatingAdd(Value(), chipsValue));
    WalletEnvironments::Current().RaiseEvent(ChipsEvent(eventType, chipsValue, {}, pcId));
}

void ChipsCounter::ObtainChips(EventType eventType, const LongNumber& chipsValue, std::optional<PcId> pcId) {
    ObtainChips(eventType, chipsValue.Value(), std::move(pcId));
}

void ChipsCounter::PurchaseChipsWithFiat(int64_t chipsValue, double fiatValue, const std::string& fiatCurrency,
                                         std::optional<PcId> pcId) {
    if (RefusedNegative("PurchaseChipsWithFiat", chipsValue) || chipsValue == 0) return;
    SetValue(SaturatingAdd(Value(), chipsValue));
    ChipsEvent e(EventType::ChipsPurchaseFiat, chipsValue, {}, pcId);
    // An infinite or NaN price is reported as 0. The chips are credited all the same, since the
    // balance was set before the event is built.
    e.fiatValue = std::isfinite(fiatValue) ? fiatValue : 0.0;
    e.fiatCurrency = fiatCurrency;
    WalletEnvironments::Current().RaiseEvent(e);
}

}  // namespace game
