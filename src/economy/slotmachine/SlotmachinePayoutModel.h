#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/values/EnumNames.h"
#include "core/values/RandomVariable.h"
#include "engine/Random.h"
#include "engine/Rx.h"

namespace game {

// The odds and amounts of one payout type of the slot machine: an amount and a probability per
// class, the cumulative class distribution built from them, and the remote "SLOTMACHINE" entry of
// the type, read again at every remote-configuration notification.
class SlotmachinePayoutModel {
public:
    // The wheels use the values 0 to 3 as symbol indexes.
    enum class PayoutType : int32_t { IdleCash = 0, CasinoChips = 1, BottleCaps = 2, Supervisor = 3, Blank = 4 };
    enum class PayoutValue : int32_t { LowPayout = 0, HighPayout = 1, Jackpot = 2, NoPayout = 3 };

    using Amounts = std::map<PayoutValue, int64_t>;
    using Probabilities = std::map<PayoutValue, double>;

    static constexpr const char* SLOTMACHINE_PAYOUTS_KEY = "SLOTMACHINE";
    static constexpr const char* PAYOUTS_CONFIG_KEY = "payouts_config";
    static constexpr const char* PROBABILITY_KEY = "probability";
    static constexpr const char* PAYOUT_VALUES_KEY = "payout_values";
    static constexpr const char* VALUE_KEY = "value";
    static constexpr const char* ACTIVE_KEY = "is_Active";

    // amounts is the payout's map, kept and updated in place; it must outlive the model. With
    // useRemoteConfig the model reads the remote value at once and at every later notification.
    SlotmachinePayoutModel(PayoutType payoutType, double payoutTypeProbability, bool isActive, bool useRemoteConfig,
                           Amounts& amounts, Probabilities probabilities, engine::Random& random);
    SlotmachinePayoutModel(const SlotmachinePayoutModel&) = delete;
    SlotmachinePayoutModel& operator=(const SlotmachinePayoutModel&) = delete;

    // Reads "SLOTMACHINE" of the remote configuration, then rebuilds the class distribution.
    void setRemoteConfigValues();
    // The same for a given text (the remote value).
    void setRemoteConfigValues(const std::string& configText);
    void initializeDistributionFunction();

    PayoutValue PickNextPayoutValue();
    // The class a uniform draw u in [0, 1) falls on; LowPayout when no entry matches.
    PayoutValue PayoutValueAt(double u) const;

    const Probabilities& GetPayoutValueProbabilities() const { return payoutValueProbabilities; }
    int64_t Amount(PayoutValue value) const;
    const std::vector<RandomVariable<PayoutValue>>& DistributionFunction() const { return distributionFunction; }

    static const std::map<PayoutType, std::string>& payoutTypeLookup();
    static const std::map<PayoutValue, std::string>& payoutValueLookup();

    PayoutType payoutType;
    double payoutTypeProbability;
    bool isActive;
    Amounts& payoutValues;
    Probabilities payoutValueProbabilities;

private:
    std::vector<RandomVariable<PayoutValue>> distributionFunction;
    engine::Random& random;
    engine::rx::Subscription remoteSubscription;
};

// A cumulative distribution over the weights in the given order: each entry the running share of
// the total. With a total of 0 (or less) the entries hold NaN and never match a draw.
template <class K, class Weights>
std::vector<RandomVariable<K>> BuildCumulativeDistribution(const Weights& weights) {
    double sum = 0.0;
    for (const auto& [key, weight] : weights) sum += weight;
    std::vector<RandomVariable<K>> entries;
    double running = 0.0;
    for (const auto& [key, weight] : weights) {
        RandomVariable<K> entry;
        entry.SetVariable(key);
        if (sum > 0.0) {
            running += weight / sum;
            entry.SetProbability(running);
        } else {
            entry.SetProbability(std::numeric_limits<double>::quiet_NaN());
        }
        entries.push_back(entry);
    }
    return entries;
}

template <>
struct EnumNames<SlotmachinePayoutModel::PayoutType> {
    using E = SlotmachinePayoutModel::PayoutType;
    static constexpr EnumEntry<E> entries[] = {
        {E::IdleCash, "IdleCash"},     {E::CasinoChips, "CasinoChips"}, {E::BottleCaps, "BottleCaps"},
        {E::Supervisor, "Supervisor"}, {E::Blank, "Blank"},
    };
};

template <>
struct EnumNames<SlotmachinePayoutModel::PayoutValue> {
    using E = SlotmachinePayoutModel::PayoutValue;
    static constexpr EnumEntry<E> entries[] = {
        {E::LowPayout, "LowPayout"},
        {E::HighPayout, "HighPayout"},
        {E::Jackpot, "Jackpot"},
        {E::NoPayout, "NoPayout"},
    };
};

}  // namespace game
