/*
 * Sets up the slot machine's built-in tables, draws an outcome from them, words it and pays it
 * out. The constructor builds a model per payout type, then a cumulative distribution from the
 * odds those models hold. A spin runs PickAndSetNextPayout, which leaves type and class in two
 * members; ResultLine and ClaimPayout read that pair, so they belong after the draw and before the
 * next one. Amounts are looked up in the models at the time of use, so a remote update between
 * draw and claim counts. The two test methods use the same generator but leave the stored pair
 * alone.
 */
#include "economy/slotmachine/SlotmachinePayout.h"

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "core/values/Calculations.h"
#include "economy/actions/SlotmachineActions.h"
#include "economy/slotmachine/SlotmachineEnvironment.h"
#include "engine/Log.h"
#include "supervisors/HireSupervisorControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"
#include "supervisors/actions/HireCandidateAction.h"
#include "ui/localisation/Translator.h"

namespace game {

namespace {

using PayoutType = SlotmachinePayout::PayoutType;
using PayoutValue = SlotmachinePayout::PayoutValue;
using EventType = GameEvent::EventType;

// Arguments go by class, not by size: the casino chips' (2, 20, 8, 0) means 2 for LowPayout, 20
// for HighPayout and 8 for Jackpot.
SlotmachinePayoutModel::Amounts AmountsOf(int64_t low, int64_t high, int64_t jackpot, int64_t none) {
    return {{PayoutValue::LowPayout, low}, {PayoutValue::HighPayout, high}, {PayoutValue::Jackpot, jackpot},
            {PayoutValue::NoPayout, none}};
}

// Same argument order as AmountsOf. Every class gets a key, even at weight 0, so the at() lookup
// in TestPickPayoutValue finds whichever class was drawn.
SlotmachinePayoutModel::Probabilities ProbabilitiesOf(double low, double high, double jackpot, double none) {
    return {{PayoutValue::LowPayout, low}, {PayoutValue::HighPayout, high}, {PayoutValue::Jackpot, jackpot},
            {PayoutValue::NoPayout, none}};
}

std::string T(const std::string& key) { return Translator::Instance().T(key); }

// A remote amount times the bet, kept inside the range.
int64_t Times(int64_t amount, int32_t factor) {
    // Besides giving 0 for a missing bet or amount, this keeps a factor of 0 out of the division
    // below.
    if (factor <= 0 || amount <= 0) return 0;
    // Tested by division, because the product itself could overflow, which is undefined for signed
    // integers. With a bet of 50 the limit is 184467440737095516: that amount still multiplies to
    // 9223372036854775800, one more returns the largest int64_t.
    if (amount > std::numeric_limits<int64_t>::max() / factor) return std::numeric_limits<int64_t>::max();
    return amount * factor;
}

std::string Share(double value) { return Calculations::ToGeneralString(value); }

}  // namespace

SlotmachinePayout::SlotmachinePayout(engine::Random& random)
    : random(random),
      payoutValueIdleTimes(AmountsOf(900, 3600, 7200, 0)),
      payoutValueBottlecaps(AmountsOf(35, 20, 140, 0)),
      payoutValueCasinoChips(AmountsOf(2, 20, 8, 0)),
      payoutValueSupervisor(AmountsOf(1, 1, 1, 0)),
      payoutValueBlank(AmountsOf(0, 0, 0, 0)),
      payoutTypeProbabilities({{PayoutType::IdleCash, 0.29},
                               {PayoutType::CasinoChips, 0.12},
                               {PayoutType::BottleCaps, 0.11},
                               {PayoutType::Supervisor, 0.01},
                               {PayoutType::Blank, 0.47}}) {
    // The model keeps a reference to the amounts map, so a remote update writes straight into this
    // object's member. The unique_ptr keeps each model at a fixed address while the vector grows;
    // its remote subscription holds that address.
    auto add = [&](PayoutType type, Amounts& amounts, SlotmachinePayoutModel::Probabilities odds) {
        payoutModels.emplace_back(type, std::make_unique<SlotmachinePayoutModel>(
                                            type, payoutTypeProbabilities.at(type), true, true, amounts,
                                            std::move(odds), random));
    };
    add(PayoutType::IdleCash, payoutValueIdleTimes, ProbabilitiesOf(0.8, 0, 0.2, 0));
    add(PayoutType::BottleCaps, payoutValueBottlecaps, ProbabilitiesOf(0.9, 0, 0.1, 0));
    add(PayoutType::CasinoChips, payoutValueCasinoChips, ProbabilitiesOf(0.9, 0, 0.1, 0));
    add(PayoutType::Supervisor, payoutValueSupervisor, ProbabilitiesOf(0, 0, 1, 0));
    add(PayoutType::Blank, payoutValueBlank, ProbabilitiesOf(0, 0, 0, 0));
    // Built once: later remote values change the classes, the type odds only at the next start.
    std::vector<std::pair<PayoutType, double>> weights;
    // Read from the models, not from payoutTypeProbabilities: a model may already have replaced
    // its odds with the remote ones in its constructor. The weights need not add up to 1, as the
    // distribution divides by their total.
    for (const auto& [type, model] : payoutModels) weights.emplace_back(type, model->payoutTypeProbability);
    distributionFunctionPayoutType = BuildCumulativeDistribution<PayoutType>(weights);
}

// Searches a short vector, since the models are kept in distribution order rather than by key. The
// constructor adds all five types, so the throw is reached only by a value outside the enum.
SlotmachinePayoutModel& SlotmachinePayout::Model(PayoutType type) const {
    for (const auto& [key, model] : payoutModels) {
        if (key == type) return *model;
    }
    throw std::out_of_range("no slot machine payout model");
}

// Uses two numbers of the generator per spin, even for a blank, whose class has no effect. Adding
// or skipping a draw here would shift all later outcomes of a seeded run.
void SlotmachinePayout::PickAndSetNextPayout() {
    payoutType = pickNextPayoutType();
    payoutValue = Model(payoutType).PickNextPayoutValue();
    // Only the type is changed to Blank; payoutValue keeps the drawn class. ResultLine and
    // ClaimPayout therefore have to decide on the type first.
    if (payoutType != PayoutType::Blank && !IsPaying(payoutType, payoutValue)) {
        engine::Log::Info("[Slotmachine] " + EnumToString(payoutType) + " " + EnumToString(payoutValue) +
                          " pays nothing: shown as a blank");
        payoutType = PayoutType::Blank;
    }
}

SlotmachinePayout::PayoutType SlotmachinePayout::pickNextPayoutType() { return PayoutTypeAt(random.NextDouble()); }

SlotmachinePayout::PayoutType SlotmachinePayout::PayoutTypeAt(double u) const {
    // The first running share above u wins. A type of weight 0 repeats the share before it and is
    // passed over. Blank is the fallback when the weights total 0 and the entries are NaN, or when
    // rounding leaves the last share just below u.
    for (const RandomVariable<PayoutType>& entry : distributionFunctionPayoutType) {
        if (entry.Probability() > u) return entry.Variable();
    }
    return PayoutType::Blank;
}

bool SlotmachinePayout::IsPaying(PayoutType type, PayoutValue value) const {
    if (value == PayoutValue::NoPayout) return false;
    switch (type) {
        // Pays even at amount 0, because ClaimPayout raises the cash to a minimum. Chips and caps
        // have no such minimum and need an amount above 0.
        case PayoutType::IdleCash:
            return true;
        case PayoutType::CasinoChips:
        case PayoutType::BottleCaps:
            return Amount(type, value) > 0;
        case PayoutType::Supervisor:
            return value == PayoutValue::LowPayout || value == PayoutValue::Jackpot;
        case PayoutType::Blank:
            return false;
    }
    return false;
}

std::string SlotmachinePayout::Prefix(int32_t factor) {
    return factor >= 2 ? std::to_string(factor) + "x " : std::string();
}

// Shows the amount for a single bet behind the prefix, not the product: 35 bottle caps at a bet of
// 10 read as "10x 35", while the claim credits 350.
std::string SlotmachinePayout::ResultLine(int32_t factor) const {
    const std::string prefix = Prefix(factor);
    const int64_t amount = Amount(payoutType, payoutValue);
    switch (payoutType) {
        case PayoutType::IdleCash:
            return prefix + Calculations::ToTimeString(amount) + " " + T("idle cash");
        case PayoutType::CasinoChips:
            return prefix + std::to_string(amount) + " " + T("chips");
        case PayoutType::BottleCaps:
            return prefix + std::to_string(amount) + " " + T("bottle caps");
        case PayoutType::Supervisor:
            return prefix + T(payoutValue == PayoutValue::LowPayout ? "ordinary manager" : "rare manager");
        case PayoutType::Blank:
            break;
    }
    return T("No luck");
}

engine::Task<std::optional<SlotmachinePayout::Prize>> SlotmachinePayout::ClaimPayout(int32_t factor) {
    SlotmachineEnvironment& env = SlotmachineEnvironments::Current();
    // Copied before the first co_await, so a new draw during the hires cannot change what this
    // claim pays.
    const PayoutType type = payoutType;
    const PayoutValue value = payoutValue;
    const std::string prefix = Prefix(factor);
    const int64_t amount = Amount(type, value);
    const std::optional<PcId> pc = env.ChainOnScreen();
    // The draw was checked already, but a remote update may since have set its amount to 0. Such a
    // win ends like a blank, with the same event.
    if (type == PayoutType::Blank || !IsPaying(type, value)) {
        env.RaiseEvent(GameEvent(EventType::SlotmachineBlank, GameEvent::EventClass::SlotmachineEvent));
        co_return std::nullopt;
    }
    switch (type) {
        case PayoutType::IdleCash: {
            // The minimum applies before the bet. An income of 1 with amount 900 gives 900, raised
            // to 1000, and a bet of 10 then credits 10000; an income of 5 gives 4500 and stays as
            // it is.
            GigaNumber base = env.IdleIncomeOnScreen() * GigaNumber(amount);
            if (base < GigaNumber(int64_t{1000})) base = GigaNumber(int64_t{1000});
            ActionResult paid =
                GrantSlotmachineWinAction::Cash(env.CashOnScreen(), base * GigaNumber(factor), pc).Execute();
            // Leaving the switch leads to the shared error log at the end and returns no prize;
            // the chips and caps cases do the same.
            if (!paid.Ok()) break;
            co_return Prize{prefix + base.ToString(), IconTypes::IconId::Cash};
        }
        case PayoutType::CasinoChips: {
            Wallets wallets;
            wallets.chips = env.Chips();
            ActionResult paid =
                GrantSlotmachineWinAction::Whole(wallets, Currency::Chips, Times(amount, factor), pc).Execute();
            if (!paid.Ok()) break;
            co_return Prize{prefix + std::to_string(amount) + " " + T("chips"), IconTypes::IconId::Chips};
        }
        case PayoutType::BottleCaps: {
            Wallets wallets;
            wallets.supercash = env.Supercash();
            ActionResult paid =
                GrantSlotmachineWinAction::Whole(wallets, Currency::Supercash, Times(amount, factor), pc).Execute();
            if (!paid.Ok()) break;
            co_return Prize{prefix + std::to_string(amount) + " " + T("bottle caps"), IconTypes::IconId::BottleCaps};
        }
        case PayoutType::Supervisor: {
            // The class picks the kind of hire and the bet the number of hires. The model's amount
            // plays no part here.
            const bool rare = value == PayoutValue::Jackpot;
            const HireSupervisorControl::HireMode mode =
                rare ? HireSupervisorControl::HireMode::WithSupercash : HireSupervisorControl::HireMode::WithCash;
            const EventType event = rare ? EventType::HireManagerWithSupercash : EventType::HireManagerWithCash;
            // One after another: each hire rolls the card's next candidate.
            for (int32_t i = 0; i < factor; ++i) {
                // Looked up anew for each hire, since the coroutine suspends in between and the
                // farm on screen or its candidate may have changed.
                SupervisorCohortControl* cohort = env.FarmCohortOnScreen();
                HireSupervisorControl* cards = cohort ? cohort->GetHireSupervisorControl() : nullptr;
                SupervisorControl* candidate =
                    cards ? (rare ? cards->GetBottleCapsCandidate() : cards->GetCashCandidate()) : nullptr;
                // The first missing candidate or refused hire ends the whole claim, so a prize is
                // returned only when all hires of the bet went through.
                if (!candidate || !candidate->GetSupervisorModel()) {
                    engine::Log::Error("[Slotmachine] No farm hire card for the supervisor win");
                    co_return std::nullopt;
                }
                HireCandidateAction hire = HireCandidateAction::Free(cohort, candidate->GetSupervisorModel(), mode, event);
                const ActionResult hired = co_await hire.Execute();
                if (!hired.Ok()) {
                    engine::Log::Error("[Slotmachine] A supervisor hire was refused");
                    co_return std::nullopt;
                }
                if (rare) co_await engine::Delay(0.001);
            }
            if (rare) co_return Prize{prefix + T("rare manager"), IconTypes::IconId::ManagerSupercash};
            co_return Prize{T("ordinary manager x ") + std::to_string(factor), IconTypes::IconId::ManagerCash};
        }
        case PayoutType::Blank:
            break;
    }
    engine::Log::Error("[Slotmachine] The win could not be credited");
    co_return std::nullopt;
}

// Each draw advances the shared generator, so running this changes the later spins of a seeded
// game. Types that were never drawn have no entry in counts and get no log line.
void SlotmachinePayout::TestPickPayoutType(int32_t n, double confidence) {
    engine::Log::Info(">>> Probability test for PayoutTypes");
    std::map<PayoutType, int32_t> counts;
    for (int32_t i = 0; i < n; ++i) ++counts[pickNextPayoutType()];
    for (const auto& [type, count] : counts) {
        // The target is the raw weight, not its share of the total, so the two figures are
        // comparable only while the weights add up to 1.
        const double target = Model(type).payoutTypeProbability;
        const double actual = n > 0 ? static_cast<double>(count) / n : 0.0;
        const bool ok = std::abs(target - actual) <= confidence;
        engine::Log::Info(EnumToString(type) + " target : actual " + Share(target) + " : " + Share(actual) + " " +
                          (ok ? "   -> ok" : "!!! deviation beyond confidence"));
    }
}

// As with the types, the target is the raw weight and classes never drawn are not logged. The
// amount in the line is the current one, remote updates included.
void SlotmachinePayout::TestPickPayoutValue(PayoutType type, int32_t n, double confidence) {
    engine::Log::Info("> Payout value test for " + EnumToString(type));
    SlotmachinePayoutModel& model = Model(type);
    std::map<PayoutValue, int32_t> counts;
    for (int32_t i = 0; i < n; ++i) ++counts[model.PickNextPayoutValue()];
    for (const auto& [value, count] : counts) {
        const double target = model.GetPayoutValueProbabilities().at(value);
        const double actual = n > 0 ? static_cast<double>(count) / n : 0.0;
        const bool ok = std::abs(target - actual) <= confidence;
        engine::Log::Info(EnumToString(value) + " " + std::to_string(model.Amount(value)) + "   target : actual " +
                          Share(target) + " : " + Share(actual) + " " +
                          (ok ? "   -> ok" : "!!! deviation beyond confidence"));
    }
}

}  // namespace game
