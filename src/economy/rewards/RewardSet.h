#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/items/GenericItemControl.h"
#include "economy/items/GenericItemModel.h"
#include "economy/items/ItemCardTypes.h"

namespace game {

// One reward of the calendar: its model, the control over it, and what its picture is chosen by
// (the view maps the type word and package size to a sprite).
struct DailyReward {
    std::string rewardType;
    ItemCardTypes::PackageSize packageSize = ItemCardTypes::PackageSize::M;
    std::unique_ptr<GenericItemModel> model;
    std::unique_ptr<GenericItemControl> control;
};

using DailyRewardDay = std::vector<DailyReward>;
using DailyRewardList = std::vector<DailyRewardDay>;

// The calendar as the dialog sees it: the very list the handler owns, not a copy.
class RewardSet {
public:
    explicit RewardSet(std::shared_ptr<DailyRewardList> list) : dailyRewardList(std::move(list)) {}

    // Out of range: std::out_of_range.
    DailyRewardDay& GetRewardsAtDay(int32_t day) const;
    GenericItemControl& GetReward(int32_t day, int32_t index) const;
    DailyRewardList& GetRewards() const { return *dailyRewardList; }
    void AddDailyReward(DailyRewardDay day) { dailyRewardList->push_back(std::move(day)); }
    // Collects every reward of the waiting day, doubled with the ad boost, and marks the day collected.
    void ClaimReward(bool adBoost);

private:
    std::shared_ptr<DailyRewardList> dailyRewardList;
};

}  // namespace game
