/*
 * Takes and credits money held as a GigaNumber and raises a MoneyEvent for the outcome. Both
 * public spending methods lead into Spend, which turns down unusable amounts first and then lets
 * wallet::CheckAndSpend choose between the success and the shortage event. Credits skip that
 * helper and add to the balance directly.
 */
#include "economy/wallets/MoneyCounter.h"

#include <cmath>
#include <sstream>

#include "core/values/LargeNumber.h"
#include "economy/wallets/WalletEnvironment.h"
#include "economy/wallets/WalletSpend.h"
#include "engine/Log.h"
#include "services/events/MoneyEvent.h"

namespace game {

namespace {

// True means refused. The sign test alone would let positive infinity through, hence isfinite;
// zero is accepted.
bool Refused(const char* operation, const GigaNumber& amount) {
    const double mantissa = amount.GetMantissa();
    if (std::isfinite(mantissa) && mantissa >= 0) return false;
    std::ostringstream text;
    text << "[MoneyCounter] " << operation << " refused an amount that is negative or not a number: " << amount;
    engine::Log::Error(text.str());
    return true;
}

}  // namespace

bool MoneyCounter::SpendMoney(EventType eventType, const GigaNumber& moneySpending, const std::any& item,
                              std::optional<PcId> pcId) {
    return Spend(eventType, moneySpending, item, std::move(pcId), nullptr);
}

// Same path as SpendMoney, but the event carries the producing entity and an empty item.
bool MoneyCounter::SpendMoneyForProducingEntity(EventType eventType, const GigaNumber& moneySpending,
                                                std::optional<PcId> pcId, ProductiveEntityControl* producingEntity) {
    return Spend(eventType, moneySpending, {}, std::move(pcId), producingEntity);
}

bool MoneyCounter::CanSubtract(const GigaNumber& amount) const { return !LargeNumber::TakesNothingAtTop(Value(), amount); }

bool MoneyCounter::Spend(EventType eventType, const GigaNumber& moneySpending, const std::any& item,
                         std::optional<PcId> pcId, ProductiveEntityControl* producingEntity) {
    // Both public spending methods share this check, so the log line says SpendMoney for either of
    // them.
    if (Refused("SpendMoney", moneySpending)) return false;
    // Covers is asked first: a balance that is merely too small must go on to the NotEnoughCash
    // branch, and only a covered amount that cannot be subtracted is refused here, without an
    // event.
    if (Covers(moneySpending) && !CanSubtract(moneySpending)) {
        std::ostringstream text;
        text << "[MoneyCounter] SpendMoney refused: the balance " << Value() << " cannot go down by " << moneySpending;
        engine::Log::Error(text.str());
        return false;
    }
    // The environment is read only past the amount check, as before.
    auto env = []() -> WalletEnvironment& { return WalletEnvironments::Current(); };
    // The refusal flag is false because unusable amounts have already returned above.
    // CheckAndDecrement does the test and the subtraction in one step.
    return wallet::CheckAndSpend(
        false, [&] { return CheckAndDecrement(moneySpending); },
        [&] { env().RaiseEvent(MoneyEvent(eventType, moneySpending, item, pcId, producingEntity)); },
        [&] {
            // Unlike the chip wallet, a shortage opens no prompt here; it is logged and reported
            // with the full requested amount.
            engine::Log::Info("Not enough cash! Necessary cash: " + moneySpending.ToString());
            env().RaiseEvent(MoneyEvent(EventType::NotEnoughCash, moneySpending, item, pcId, producingEntity));
        });
}

void MoneyCounter::ObtainMoney(EventType eventType, const GigaNumber& moneyValue, std::optional<PcId> pcId,
                               bool trackEvent) {
    // An amount that is not above a default GigaNumber returns without a log line or an event,
    // even when trackEvent is true.
    if (Refused("ObtainMoney", moneyValue) || !(moneyValue > GigaNumber())) return;
    SetValue(Value() + moneyValue);
    // With trackEvent false the balance still grows, but no MoneyEvent is raised, so listeners to
    // these events do not learn of the credit.
    if (trackEvent) WalletEnvironments::Current().RaiseEvent(MoneyEvent(eventType, moneyValue, {}, pcId));
}

void MoneyCounter::ObtainMoney(EventType eventType, const GigaNumber& moneyValue, bool trackEvent) {
    ObtainMoney(eventType, moneyValue, std::nullopt, trackEvent);
}

}  // namespace game
