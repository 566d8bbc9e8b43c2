#pragma once

#include <cstdint>
#include <string>

#include "engine/Task.h"

namespace game {

// The 28-day daily reward calendar, saved under key + ".DailyRewardManager." + number.
// Still lacks: the reward dialog, the day counter and claimed flag, the remote reward table, the
// idle-income and new-day subscriptions and its notification-bar button.
class RewardHandler {
public:
    RewardHandler(const std::string& key, int32_t number);

    // Complete when returned.
    engine::Task<void> OnLoaded();

    const std::string& GetBaseKey() const { return baseKey; }

private:
    std::string baseKey;
};

}  // namespace game
