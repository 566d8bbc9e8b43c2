#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/slotmachine/SlotmachinePayoutModel.h"
#include "engine/Task.h"
#include "ui/IconTypes.h"

namespace game {

// The slot machine's outcome tables: the built-in amounts and odds, one model per payout type, and
// the type distribution, built once at construction (later remote changes reach the class odds
// and amounts, not the type odds). A spin draws a type, then a class of that type; the claim
// grants the stored draw times the bet. Every draw comes from the one generator handed in, so a
// seeded game repeats its spins.
class SlotmachinePayout {
public:
    using PayoutType = SlotmachinePayoutModel::PayoutType;
    using PayoutValue = SlotmachinePayoutModel::PayoutValue;
    using Amounts = SlotmachinePayoutModel::Amounts;

    explicit SlotmachinePayout(engine::Random& random);
    SlotmachinePayout(const SlotmachinePayout&) = delete;
    SlotmachinePayout& operator=(const SlotmachinePayout&) = delete;

    // Draws the type, then its class, and stores both. A draw that would pay nothing (any
    // NoPayout, a supervisor of a class that hires nobody, chips or caps of amount 0) is stored
    // as a blank, so the wheels never show a win the claim does not pay.
    void PickAndSetNextPayout();
    PayoutType pickNextPayoutType();
    // The type a uniform draw u in [0, 1) falls on; Blank when no entry matches.
    PayoutType PayoutTypeAt(double u) const;
    // Whether the claim of this draw grants something.
    bool IsPaying(PayoutType type, PayoutValue value) const;

    // What a paid claim shows in its pop-up.
    struct Prize {
        std::string text;
        IconTypes::IconId icon = IconTypes::IconId::Cash;
    };
    // Grants the stored draw times the bet; ends once every credit or hire is done, with the
    // pop-up's text and icon, or nothing for a blank (SlotmachineBlank raised) or a failed grant.
    engine::Task<std::optional<Prize>> ClaimPayout(int32_t factor);
    // "10x " for a bet of 2 or more, else empty.
    static std::string Prefix(int32_t factor);
    // The result line of the stored draw.
    std::string ResultLine(int32_t factor) const;

    SlotmachinePayoutModel& Model(PayoutType type) const;
    // The amount of the class in the type's model.
    int64_t Amount(PayoutType type, PayoutValue value) const { return Model(type).Amount(value); }
    const std::vector<RandomVariable<PayoutType>>& DistributionFunctionPayoutType() const {
        return distributionFunctionPayoutType;
    }

    // The diagnostic self-test: n draws with the normal generators, the shares logged against the
    // targets, "!!! deviation beyond confidence" where they differ by more than confidence.
    void TestPickPayoutType(int32_t n, double confidence);
    void TestPickPayoutValue(PayoutType type, int32_t n, double confidence);

    static int32_t GetValidPayoutType(int32_t n) { return n % 4; }

    PayoutType payoutType = PayoutType::Blank;
    PayoutValue payoutValue = PayoutValue::NoPayout;

private:
    engine::Random& random;
    Amounts payoutValueIdleTimes, payoutValueBottlecaps, payoutValueCasinoChips, payoutValueSupervisor,
        payoutValueBlank;
    std::map<PayoutType, double> payoutTypeProbabilities;
    // In the order IdleCash, BottleCaps, CasinoChips, Supervisor, Blank: the type odds follow it.
    std::vector<std::pair<PayoutType, std::unique_ptr<SlotmachinePayoutModel>>> payoutModels;
    std::vector<RandomVariable<PayoutType>> distributionFunctionPayoutType;
};

}  // namespace game
