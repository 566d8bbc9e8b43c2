/*
 * Holds one payout type's class odds and amounts, refreshes them from the remote configuration and
 * draws a class from them. Construction builds the distribution from the built-in values, then
 * follows the remote value if asked to. Each update parses the JSON text, overwrites the tables
 * and rebuilds the distribution, which is what the draws read. Amounts are written into a map
 * owned by the caller, so the owner sees updates without asking.
 */
#include "economy/slotmachine/SlotmachinePayoutModel.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FRCHandler.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;
using PayoutValue = SlotmachinePayoutModel::PayoutValue;

// The update loops over this list, not over the remote keys: unknown class names are ignored and
// absent classes are still set to 0. The draw order comes from the map's keys, not from here.
constexpr PayoutValue CLASS_ORDER[] = {PayoutValue::LowPayout, PayoutValue::HighPayout, PayoutValue::Jackpot,
                                       PayoutValue::NoPayout};

// Missing or not a number reads as 0; a negative or endless weight would break the running sums.
double ProbabilityOf(const Json& owner) {
    if (!owner.is_object()) return 0.0;
    auto it = owner.find(SlotmachinePayoutModel::PROBABILITY_KEY);
    if (it == owner.end() || !it->is_number()) return 0.0;
    const double value = it->get<double>();
    if (!std::isfinite(value) || value < 0.0) {
        engine::Log::Warning("[Slotmachine] Probability out of range read as 0");
        return 0.0;
    }
    return value;
}

// Missing or not a number reads as 0; fractions are cut off, negative amounts are no win.
int64_t AmountOf(const Json& owner) {
    if (!owner.is_object()) return 0;
    auto it = owner.find(SlotmachinePayoutModel::VALUE_KEY);
    if (it == owner.end() || !it->is_number()) return 0;
    int64_t value = 0;
    // Asked first because the JSON library counts unsigned numbers as integers too. Reading one
    // above the int64_t range through the branch below would not keep its value, so it is capped
    // here.
    if (it->is_number_unsigned()) {
        const uint64_t u = it->get<uint64_t>();
        value = u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                              : static_cast<int64_t>(u);
    } else if (it->is_number_integer()) {
        value = it->get<int64_t>();
    } else {
        const double d = it->get<double>();
        if (!std::isfinite(d) || d <= 0.0) return 0;
        // The limit lies below the largest int64_t, about 9.22e18, so the cast stays in range. The
        // cast drops fractions: 2.9 becomes 2 and 0.5 becomes 0.
        value = d >= 9.0e18 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(d);
    }
    if (value < 0) {
        engine::Log::Warning("[Slotmachine] Negative payout amount read as 0");
        return 0;
    }
    return value;
}

}  // namespace

SlotmachinePayoutModel::SlotmachinePayoutModel(PayoutType payoutType, double payoutTypeProbability, bool isActive,
                                               bool useRemoteConfig, Amounts& amounts, Probabilities probabilities,
                                               engine::Random& random)
    : payoutType(payoutType),
      payoutTypeProbability(payoutTypeProbability),
      isActive(isActive),
      payoutValues(amounts),
      payoutValueProbabilities(std::move(probabilities)),
      random(random) {
    // The only build for a model without remote configuration. It sits in the body, as does the
    // subscription, so all members are set before a notification can reach them.
    initializeDistributionFunction();
    if (!useRemoteConfig) return;
    if (FRCHandler* frc = FRCHandler::Instance()) {
        // The callback holds this model's address, so the model must not move; its copy operations
        // are deleted.
        remoteSubscription = frc->newConfigAvailable.ChangeAsObservable(true).Subscribe(
            [this](const bool&) { setRemoteConfigValues(); });
    } else {
        setRemoteConfigValues(std::string());
    }
}

// The keys of the types in the remote text, distinct from the names EnumToString writes to the
// log. Each enum value needs an entry, or the at() in setRemoteConfigValues throws.
const std::map<SlotmachinePayoutModel::PayoutType, std::string>& SlotmachinePayoutModel::payoutTypeLookup() {
    static const std::map<PayoutType, std::string> lookup = {
        {PayoutType::IdleCash, "idle_cash"},   {PayoutType::CasinoChips, "casino_chips"},
        {PayoutType::BottleCaps, "bottle_caps"}, {PayoutType::Supervisor, "supervisor"},
        {PayoutType::Blank, "blank"},
    };
    return lookup;
}

const std::map<SlotmachinePayoutModel::PayoutValue, std::string>& SlotmachinePayoutModel::payoutValueLookup() {
    static const std::map<PayoutValue, std::string> lookup = {
        {PayoutValue::LowPayout, "low_payout"},
        {PayoutValue::HighPayout, "high_payout"},
        {PayoutValue::Jackpot, "jackpot"},
        {PayoutValue::NoPayout, "no_payout"},
    };
    return lookup;
}

void SlotmachinePayoutModel::setRemoteConfigValues() {
    FRCHandler* frc = FRCHandler::Instance();
    setRemoteConfigValues(frc ? frc->GetConfigValue(SLOTMACHINE_PAYOUTS_KEY).StringValue : std::string());
}

// An entry for this type replaces its tables rather than merging with them. If it lists only
// low_payout with value 600 and probability 3, and jackpot with value 7200 and probability 1, the
// other two classes drop to 0 and the running shares are 0.75, 0.75, 1 and 1: a draw of 0.74 is
// low, 0.75 is the jackpot.
void SlotmachinePayoutModel::setRemoteConfigValues(const std::string& configText) {
    std::optional<Json> config = configText.empty() ? std::nullopt : engine::JsonText::Parse(configText);
    if (!config || !config->is_object()) {
        // No value is normal (before the remote configuration comes, or when it leaves the key
        // out): the built-in tables, quietly.
        if (!configText.empty()) engine::Log::Warning("PARSING ERROR FOR SLOTMACHINE CONFIG");
        // Odds and amounts stay as they last were, whether built in or from an earlier remote
        // text.
        isActive = false;
        initializeDistributionFunction();
        return;
    }
    auto payouts = config->find(PAYOUTS_CONFIG_KEY);
    // Without a payouts object, or without an entry for this type, everything stays unchanged,
    // isActive included.
    if (payouts != config->end() && payouts->is_object()) {
        auto entry = payouts->find(payoutTypeLookup().at(payoutType));
        if (entry != payouts->end() && !entry->is_object()) {
            engine::Log::Warning("PARSING ERROR FOR SLOTMACHINE CONFIG");
            isActive = false;
        } else if (entry != payouts->end()) {
            // A missing probability sets the type's weight to 0; it does not fall back to the
            // built-in one.
            payoutTypeProbability = ProbabilityOf(*entry);
            auto active = entry->find(ACTIVE_KEY);
            // Only a JSON true counts; 1, "true" or a missing key give false.
            isActive = active != entry->end() && active->is_boolean() && active->get<bool>();
            auto values = entry->find(PAYOUT_VALUES_KEY);
            for (PayoutValue value : CLASS_ORDER) {
                const Json* classEntry = nullptr;
                if (values != entry->end() && values->is_object()) {
                    auto it = values->find(payoutValueLookup().at(value));
                    // Points into config, which lives until the end of this method.
                    if (it != values->end()) classEntry = &*it;
                }
                payoutValues[value] = classEntry ? AmountOf(*classEntry) : 0;
                payoutValueProbabilities[value] = classEntry ? ProbabilityOf(*classEntry) : 0.0;
            }
        }
    }
    // Needed after each change, because PayoutValueAt reads the finished distribution and not the
    // probabilities.
    initializeDistributionFunction();
}

// The map sorts by enum value, so the order is low, high, jackpot, none. The built-in idle cash
// odds 0.8, 0, 0.2, 0 become 0.8, 0.8, 1 and 1.
void SlotmachinePayoutModel::initializeDistributionFunction() {
    distributionFunction = BuildCumulativeDistribution<PayoutValue>(payoutValueProbabilities);
}

SlotmachinePayoutModel::PayoutValue SlotmachinePayoutModel::PickNextPayoutValue() {
    return PayoutValueAt(random.NextDouble());
}

// The comparison is strict, so a class of weight 0 is never picked by the loop. If all weights are
// 0, the NaN entries match nothing and the result is LowPayout, as for the built-in Blank.
SlotmachinePayoutModel::PayoutValue SlotmachinePayoutModel::PayoutValueAt(double u) const {
    for (const RandomVariable<PayoutValue>& entry : distributionFunction) {
        if (entry.Probability() > u) return entry.Variable();
    }
    return PayoutValue::LowPayout;
}

// Uses find because operator[] would insert a missing class and is not available in a const
// method's spirit of reading only; a missing class counts as 0.
int64_t SlotmachinePayoutModel::Amount(PayoutValue value) const {
    auto it = payoutValues.find(value);
    return it == payoutValues.end() ? 0 : it->second;
}

}  // namespace game
