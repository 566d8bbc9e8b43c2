#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/values/EnumNames.h"
#include "ui/IconTypes.h"

namespace game {

// The forced-ad spinner's colours and rewards, "FORCED_AD" as read, and the grant of one reward.
struct SpinnerRewards {
    enum class SpinnerAnimation : int32_t { IDLE = -999, BLUE = 0, GREEN = 1, RED = 2, PINK = 3, PURPLE = 4 };
    enum class SpinnerRewardType : int32_t { Cash = 1, BottleCaps = 2, Chips = 3 };
    struct SpinnerReward {
        SpinnerRewardType rewardType = SpinnerRewardType::Cash;
        int32_t rewardAmount = 0;
        bool operator==(const SpinnerReward&) const = default;
    };
    using RewardTable = std::map<SpinnerAnimation, SpinnerReward>;

    static constexpr const char* configKey = "FORCED_AD";
    static constexpr const char* conditionKey = "trigger_condition";
    static constexpr const char* rewardsArrayKey = "spin_rewards";
    static constexpr const char* rewardAnimationKey = "reward_animation";
    static constexpr const char* rewardTypeKey = "reward_type";
    static constexpr const char* rewardAmountKey = "reward_amount";
    static constexpr int32_t COLOUR_COUNT = 5;

    struct Config {
        std::string triggerCondition;
        RewardTable rewards;
    };

    // The wheel's table until "FORCED_AD" replaces it.
    static RewardTable BuiltInRewards();
    // Nothing (with the reason) for a text that is not a JSON object, a field of the wrong kind, a
    // number that is not whole or beyond 32 bits, a negative amount or a colour given twice.
    static std::optional<Config> Parse(const std::string& text, std::string& error);

    // "You have won 9999 Cash" (the first words translated), or the translated "You won nothing".
    static std::string RewardText(const RewardTable& table, SpinnerAnimation colour);
    static IconTypes::IconId RewardIcon(const RewardTable& table, SpinnerAnimation colour);
    // Cash to the Quenchola world's wallet as instant cash; bottle caps and chips straight onto
    // their balances, without a wallet event. A colour without an entry grants nothing.
    static void Grant(const RewardTable& table, SpinnerAnimation colour);
};

template <>
struct EnumNames<SpinnerRewards::SpinnerAnimation> {
    using E = SpinnerRewards::SpinnerAnimation;
    static constexpr EnumEntry<E> entries[] = {
        {E::IDLE, "IDLE"}, {E::BLUE, "BLUE"}, {E::GREEN, "GREEN"}, {E::RED, "RED"}, {E::PINK, "PINK"}, {E::PURPLE, "PURPLE"},
    };
};

template <>
struct EnumNames<SpinnerRewards::SpinnerRewardType> {
    using E = SpinnerRewards::SpinnerRewardType;
    static constexpr EnumEntry<E> entries[] = {{E::Cash, "Cash"}, {E::BottleCaps, "BottleCaps"}, {E::Chips, "Chips"}};
};

}  // namespace game
