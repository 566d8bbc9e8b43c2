/*
 * Gives checked access to the calendar and collects the waiting day. The list is shared with
 * RewardHandler, so the references handed out and the state set by a claim act on the handler's
 * own rewards.
 */
#include "economy/rewards/RewardSet.h"

#include <stdexcept>

namespace game {

DailyRewardDay& RewardSet::GetRewardsAtDay(int32_t day) const {
    if (day < 0 || static_cast<size_t>(day) >= dailyRewardList->size())
        throw std::out_of_range("no calendar day " + std::to_string(day));
    return (*dailyRewardList)[static_cast<size_t>(day)];
}

GenericItemControl& RewardSet::GetReward(int32_t day, int32_t index) const {
    DailyRewardDay& rewards = GetRewardsAtDay(day);
    if (index < 0 || static_cast<size_t>(index) >= rewards.size())
        throw std::out_of_range("no reward " + std::to_string(index) + " on day " + std::to_string(day));
    return *rewards[static_cast<size_t>(index)].control;
}

void RewardSet::ClaimReward(bool adBoost) {
    for (DailyRewardDay& day : *dailyRewardList) {
        // Only the first control's state is asked, as it stands for all rewards of its day.
        if (day.empty() || day.front().control->GetDailyRewardState() != GenericItemControl::DailyRewardState::CurrentReward)
            continue;
        for (DailyReward& reward : day) reward.control->CollectAsDailyReward(adBoost);
        // With the day marked collected, a second call finds nothing waiting and grants nothing.
        day.front().control->SetDailyRewardState(GenericItemControl::DailyRewardState::Collected);
    }
}

}  // namespace game
