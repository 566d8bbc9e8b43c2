#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/values/GigaNumber.h"
#include "engine/Rx.h"
#include "services/ServiceSlot.h"

namespace game {

// What the daily reward calendar reads and calls of the running game. The game's reads the
// game-state root and the services; tests install a fake.
class RewardEnvironment {
public:
    virtual ~RewardEnvironment() = default;
    // The calendar JSON of "DAILY_REWARDS".
    virtual std::string CalendarText() const = 0;
    // The idle income of the world on screen now, current value first; never publishes without one.
    virtual engine::rx::Observable<GigaNumber> IdleIncomeOnScreen() const = 0;
    // The play-time bookkeeping's new-day flag, current value first.
    virtual engine::rx::Observable<bool> NewDay() const = 0;
    virtual void LogDailyReward(int32_t day) = 0;
    virtual void LogClickOnObject(const std::string& name) = 0;
    // A rewarded ad for the daily reward; the callback says whether it was watched to the end.
    virtual void WatchAd(std::function<void(bool)> onFinished) = 0;
};

class GameRewardEnvironment : public RewardEnvironment {
public:
    std::string CalendarText() const override;
    engine::rx::Observable<GigaNumber> IdleIncomeOnScreen() const override;
    engine::rx::Observable<bool> NewDay() const override;
    void LogDailyReward(int32_t day) override;
    void LogClickOnObject(const std::string& name) override;
    void WatchAd(std::function<void(bool)> onFinished) override;
};

using RewardEnvironments = ServiceSlot<RewardEnvironment, GameRewardEnvironment>;

}  // namespace game
