/*
 * Draws the seller's reward in two steps, first the kind and then its value, from the given random
 * source or the current one. A later update refreshes the wait and income but keeps the kind.
 */
#include "entities/beach/BeachReward.h"

#include "core/values/ObservableType.h"
#include "engine/Random.h"

namespace game {

engine::Random& BeachReward::Source() const { return random ? *random : engine::Random::Current(); }

// With chips on, a draw of 0.85 gives Chips; with chips off it gives Cash. A draw of 0.95 gives
// Supercash either way.
BeachReward::RewardType BeachReward::TypeOf(double u, bool chipsOn) {
    if (u <= CASH_UP_TO) return RewardType::Cash;
    if (u <= CHIPS_UP_TO) return chipsOn ? RewardType::Chips : RewardType::Cash;
    return RewardType::Supercash;
}

void BeachReward::GenerateNextBeachReward(int32_t waitSeconds, const GigaNumber& income) {
    seconds = waitSeconds;
    totalIncome = income;
    // The kind is drawn before the amount, so swapping the draws would change what a seeded source
    // yields.
    rewardType = TypeOf(Source().NextDouble(), chipsEnabled->Value());
    switch (rewardType) {
        case RewardType::Cash: value = income * GigaNumber(waitSeconds); break;
        case RewardType::Supercash: value = GigaNumber(Source().Range(MIN_SUPERCASH, MAX_SUPERCASH + 1)); break;
        case RewardType::Chips: value = GigaNumber(Source().Range(MIN_CHIPS, MAX_CHIPS + 1)); break;
    }
}

void BeachReward::UpdateNextBeachReward(int32_t waitSeconds, const GigaNumber& income) {
    seconds = waitSeconds;
    totalIncome = income;
    // Caps and chips keep the amount first drawn.
    if (rewardType == RewardType::Cash) value = income * GigaNumber(waitSeconds);
}

}  // namespace game
