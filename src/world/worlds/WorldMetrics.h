#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/values/LargeNumber.h"
#include "engine/Rx.h"

namespace game {

class GenericWorld;
class MoneyCounter;

// A world's cash wallet and its idle income, the sum of its chains' idle incomes. The sum follows
// the chains that exist at the last completed switch.
class WorldMetrics {
public:
    WorldMetrics(const std::string& worldKey, GenericWorld* world);
    ~WorldMetrics();

    std::unique_ptr<MoneyCounter> moneyCounter;
    LargeNumber idleIncome;
    GenericWorld* world;
    engine::rx::Subject<bool> onPcChangeSubject;

private:
    void OnPcChange();
    void Recalculate();

    uint64_t pcChangeListenerId = 0;
    engine::rx::Subscriptions incomeSubscriptions;
};

}  // namespace game
