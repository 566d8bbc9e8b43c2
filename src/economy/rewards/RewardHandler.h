#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/values/ObservableType.h"
#include "economy/items/ItemCardTypes.h"
#include "economy/rewards/RewardSet.h"
#include "engine/Rx.h"
#include "engine/Task.h"

namespace game {

class BoolFromSavegame;
class IntNumberFromSavegame;

// The 28-day daily reward calendar, saved under key + ".DailyRewardManager." + number: one set of
// rewards per calendar day, claimable from the day after the idle income passed ONBOARDED_INCOME.
// The dialog (a view) opens on openRequested, shows currentRewardSet and closes on closeRequested;
// the collection pop-up shows milestoneRequested; the bar button follows buttonVisible.
class RewardHandler {
public:
    static constexpr const char* REWARD_TYPE = "reward_type";
    static constexpr const char* REWARD_VALUE = "reward_value";
    static constexpr const char* PACKAGE_SIZE = "package_size";
    static constexpr const char* AD_BOOSTABLE = "ad_boostable";
    static constexpr const char* BOTTLE_CAPS_ID = "bottle_caps";
    static constexpr const char* INSTANT_CASH_ID = "instant_cash";
    static constexpr const char* MANAGER_ID = "manager";
    static constexpr const char* CHIPS_ID = "chips";
    static constexpr const char* BOOST_ID = "boost";
    static constexpr const char* DAILY_REWARDS = "DAILY_REWARDS";
    static constexpr int32_t DAYS = 28;
    static constexpr int32_t WEEK = 7;
    static constexpr int64_t MANAGER_CAPS = 50;
    static constexpr int64_t ONBOARDED_INCOME = 350;
    static constexpr double MILESTONE_SECONDS = 4;

    // The collection pop-up of a claim: value texts with the type and size their pictures follow.
    struct Milestone {
        std::string headline;
        std::vector<std::string> valueTexts;
        std::vector<std::string> rewardTypes;
        std::vector<ItemCardTypes::PackageSize> packageSizes;
        double seconds = MILESTONE_SECONDS;
    };

    RewardHandler(const std::string& key, int32_t number);
    ~RewardHandler();

    // Binds the saved values, reads the calendar and, with one, follows the income and the new-day
    // flag. Complete when returned.
    engine::Task<void> OnLoaded();

    void openModal();
    void ClaimReward();
    void ClaimADReward(bool wasSuccessful);
    void onAdButtonClicked();
    void OnModalIsClosed();
    // A new calendar day: with isNewDay and onboarding done, the day at the counter waits again.
    void onNewReward(bool isNewDay);

    bool dailyRewardIsClaimed() const;
    int32_t DayCounter() const;
    bool RemoteConfigAvailable() const { return remoteConfigAvailable; }
    // The first reward of the waiting day; null when none waits.
    GenericItemControl* WaitingReward() const;
    const std::shared_ptr<RewardSet>& CurrentRewardSet() const { return currentRewardSet; }
    const std::string& GetBaseKey() const { return baseKey; }

    Bool isOnBoarded{false};
    Bool buttonVisible{false};
    engine::rx::Subject<engine::rx::Unit> openRequested;
    engine::rx::Subject<engine::rx::Unit> closeRequested;
    engine::rx::Subject<engine::rx::Unit> onModalClosed;
    engine::rx::Subject<Milestone> milestoneRequested;

private:
    // A calendar of the shape the week states and the dialog rely on, or null (logged).
    static std::shared_ptr<DailyRewardList> ParseCalendar(const std::string& text);
    // Replaces the calendar by a fresh read; a failed read keeps the previous one, or at start the
    // built-in one.
    void readRemoteRewardConfig();
    void setRewardStates();
    void ShowMilestone(bool adBoost);
    void Claim(bool adBoost);

    std::string baseKey;
    std::unique_ptr<IntNumberFromSavegame> dayCounter;
    std::unique_ptr<BoolFromSavegame> rewardClaimed;
    std::shared_ptr<DailyRewardList> dailyRewardList;
    std::shared_ptr<RewardSet> currentRewardSet;
    bool remoteConfigAvailable = false;
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
