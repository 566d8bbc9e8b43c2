/*
 * Takes bottle caps out of and adds them to one saved balance, and reports accepted changes as
 * SupercashEvents. The spend overloads reduce a Price or a LongNumber to an int64_t and end in the
 * integer one, which passes its check, subtraction and reporting to wallet::CheckAndSpend as
 * lambdas. The reward overloads end in the same way in the one that takes an int64_t and an
 * entity. The balance changes before the event goes out, so a listener that reads the wallet sees
 * the new value.
 */
#include "economy/wallets/SupercashCounter.h"

#include <cmath>

#include "core/state/ServiceCalls.h"
#include "core/values/Price.h"
#include "core/values/SaturatingCast.h"
#include "core/values/SaturatingMath.h"
#include "economy/wallets/BuyMorePrompt.h"
#include "economy/wallets/WalletEnvironment.h"
#include "economy/wallets/WalletSpend.h"
#include "engine/Log.h"
#include "services/events/SupercashEvent.h"

namespace game {

namespace {

// True tells the caller to stop. Zero passes, so its meaning is left to each caller: a spend or a
// purchase of 0 goes through and raises its event, while a reward of 0 is dropped without one.
bool RefusedNegative(const char* operation, int64_t amount) {
    if (amount >= 0) return false;
    engine::Log::Error(std::string("[SupercashCounter] ") + operation + " refused a negative amount: " +
                       std::to_string(amount));
    return true;
}

}  // namespace

// The start value is unsigned and the balance signed, so a start above the int64_t maximum is
// capped there; a plain cast would turn it into a negative balance.
SupercashCounter::SupercashCounter(std::string key, uint64_t startValue)
    : LongNumberFromSavegame(std::move(key), SaturatingCast<int64_t>(startValue), false) {
    ServiceCalls::Record("new SupercashCounter");
}

bool SupercashCounter::SpendSupercash(EventType eventType, int64_t n, const std::any& item) {
    // The trace lines come before any check, so a refused or short spend leaves them in the log
    // too.
    engine::Log::Info("2 EVENT " + EnumToString(eventType));
    engine::Log::Info("2 SPEND " + std::to_string(n));
    engine::Log::Info("2 ITEM " + wallet::ItemText(item));
    engine::Log::Info("2 VAL " + std::to_string(Value()));
    // The environment is read only past the amount check, as before.
    auto env = []() -> WalletEnvironment& { return WalletEnvironments::Current(); };
    // The refusal is worked out as an argument, before any of the lambdas can run. Without it, n =
    // -5 would count as covered and the subtraction would add 5 to the balance.
    const bool spent = wallet::CheckAndSpend(
        RefusedNegative("SpendSupercash", n),
        [&] {
            // A spend of exactly the balance is covered: with 10 held, 10 leaves 0 and 11 is
            // short. As n is not negative here, the subtraction cannot take a covered balance
            // below 0.
            if (!Covers(n)) return false;
            SetValue(Value() - n);
            return true;
        },
        [&] { env().RaiseEvent(SupercashEvent(eventType, n, item, nullptr, env().ChainOnScreen())); },
        [&] {
            BuyMorePrompt& prompt = BuyMorePrompts::Current();
            // The prompt is given the full price, not the missing part: with 30 held and a price
            // of 50 it gets 50. When it cannot open, the log line and the event below still
            // follow.
            if (prompt.BuyBottleCapsPossible() && env().InternetAvailable()) {
                engine::Log::Info("2 BUY MORE _");
                engine::Log::Info("2 BUY ITEM HANDLER " + prompt.ToString());
                prompt.ShowModalBottleCaps(n);
                engine::Log::Info("2 BUY MORE " + prompt.ToString());
            }
            engine::Log::Info("Not enough super cash! Necessary super cash: " + std::to_string(n));
            env().RaiseEvent(SupercashEvent(EventType::NotEnoughSupercash, n, item, nullptr, env().ChainOnScreen()));
        });
    // A refused amount returns before this line, as it always did.
    if (n >= 0) engine::Log::Info("2 RETURN");
    return spent;
}

bool SupercashCounter::SpendSupercash(EventType eventType, const LongNumber& supercashSpending, const std::any& item) {
    return SpendSupercash(eventType, supercashSpending.Value(), item);
}

bool SupercashCounter::SpendSupercash(EventType eventType, const Price& price, const std::any& item) {
    // 4.9 is spent as 4. A price that is not finite becomes 0 for the trace line only, since the
    // check further down returns before it could be spent.
    const double amount = price.value.GetValue();
    // Truncated toward zero; a price beyond the 64-bit range saturates instead of wrapping.
    const int64_t truncated = std::isfinite(amount) ? SaturatingCast<int64_t>(std::trunc(amount)) : 0;
    engine::Log::Info("1 EVENT " + EnumToString(eventType));
    engine::Log::Info("1 SPEND " + std::to_string(truncated));
    engine::Log::Info("1 ITEM " + wallet::ItemText(item));
    // The currency is checked before finiteness, so a price in another currency gets no error line
    // even when its value is not a number.
    if (price.currencyType != Price::CurrencyType::BottleCaps) return false;
    if (!std::isfinite(amount)) {
        engine::Log::Error("[SupercashCounter] SpendSupercash refused a price that is not a finite number");
        return false;
    }
    return SpendSupercash(eventType, truncated, item);
}

void SupercashCounter::ObtainSupercashReward(EventType eventType, int64_t supercashValue) {
    // The nullptr selects the overload with an entity; without it this method would call itself
    // without end.
    ObtainSupercashReward(eventType, supercashValue, nullptr);
}

void SupercashCounter::ObtainSupercashReward(EventType eventType, const LongNumber& supercashValue) {
    ObtainSupercashReward(eventType, supercashValue.Value(), nullptr);
}

void SupercashCounter::ObtainSupercashReward(EventType eventType, int64_t supercashValue,
                                             ProductiveEntityControl* producingEntity,
                                             const std::optional<GameEvent::Params>&) {
    if (RefusedNegative("ObtainSupercashReward", supercashValue) || supercashValue == 0) return;
    // Near the top of the range the balance may rise by less than the reward, while the event
    // still carries the full amount.
    SetValue(SaturatingAdd(Value(), supercashValue));
    WalletEnvironment& env = WalletEnvironments::Current();
    env.RaiseEvent(SupercashEvent(eventType, supercashValue, {}, producingEntity, env.ChainOnScreen()));
}

void SupercashCounter::ObtainSupercashReward(EventType eventType, const LongNumber& supercashValue,
                                             ProductiveEntityControl* producingEntity,
                                             const std::optional<GameEvent::Params>& kwargs) {
    ObtainSupercashReward(eventType, supercashValue.Value(), producingEntity, kwargs);
}

bool SupercashCounter::PurchaseSupercash(int64_t supercashValue, double fiatValue, const std::string& fiatCurrency) {
    if (RefusedNegative("PurchaseSupercash", supercashValue)) return false;
    SetValue(SaturatingAdd(Value(), supercashValue));
    // The price only travels to analytics; a price that is not a number is reported as 0.
    const double price = std::isfinite(fiatValue) ? fiatValue : 0.0;
    engine::Log::Info("Bought " + std::to_string(supercashValue) + " for: " + std::to_string(price) + " " + fiatCurrency);
    WalletEnvironment& env = WalletEnvironments::Current();
    // The event is built first and its fiat fields are filled in before RaiseEvent, because
    // listeners would otherwise get it without the price and currency.
    SupercashEvent e(EventType::SupercashPurchase, supercashValue, {}, nullptr, env.ChainOnScreen());
    e.fiatValue = price;
    e.fiatCurrency = fiatCurrency;
    env.RaiseEvent(e);
    return true;
}

}  // namespace game
