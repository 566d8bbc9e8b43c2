#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"
#include "core/values/GigaNumber.h"

namespace engine {
class Random;
}

namespace game {

class Bool;

// One reward of the beach seller: its kind, drawn once, and its value. A cash reward is worth the
// total income over its wait; bottle caps and chips are small fixed draws.
class BeachReward {
public:
    enum class RewardType : int32_t { Cash = 0, Supercash = 1, Chips = 2 };
    // The kind thresholds are single-precision values compared as doubles.
    static constexpr double CASH_UP_TO = static_cast<double>(0.83f);
    static constexpr double CHIPS_UP_TO = static_cast<double>(0.9f);
    static constexpr int32_t MIN_SUPERCASH = 3;
    static constexpr int32_t MAX_SUPERCASH = 15;
    static constexpr int32_t MIN_CHIPS = 1;
    static constexpr int32_t MAX_CHIPS = 4;

    // A null source is the game's current one; a given one and the switch must outlive the reward.
    // A chip draw turns into cash while chipsEnabled is false.
    BeachReward(engine::Random* random, const Bool& chipsEnabled) : random(random), chipsEnabled(&chipsEnabled) {}

    // Stores both, draws the kind and computes the value.
    void GenerateNextBeachReward(int32_t seconds, const GigaNumber& totalIncome);
    // Stores both; only a cash reward changes its value.
    void UpdateNextBeachReward(int32_t seconds, const GigaNumber& totalIncome);

    // The kind of a uniform draw u in [0, 1).
    static RewardType TypeOf(double u, bool chipsEnabled);

    RewardType rewardType = RewardType::Cash;
    GigaNumber value;
    GigaNumber totalIncome;
    int32_t seconds = 0;

private:
    engine::Random& Source() const;

    engine::Random* random;
    const Bool* chipsEnabled;
};

template <>
struct EnumNames<BeachReward::RewardType> {
    static constexpr EnumEntry<BeachReward::RewardType> entries[] = {
        {BeachReward::RewardType::Cash, "Cash"},
        {BeachReward::RewardType::Supercash, "Supercash"},
        {BeachReward::RewardType::Chips, "Chips"},
    };
};

}  // namespace game
