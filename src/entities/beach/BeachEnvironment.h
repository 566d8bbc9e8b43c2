#pragma once

#include <cstdint>
#include <string>

#include "ads/AdManager.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "services/ServiceSlot.h"
#include "core/values/PcIdCore.h"

namespace game {

// What the beach and its seller read of the running game besides the wallets (those come through
// EntityEnvironment): the chain's idle income and reveal flags, the permanent entitlement, the
// rewarded ads, the feature switches, the slot machine, the info banner and analytics. The game's
// reads the game-state root and the world handler; tests install a fake.
class BeachEnvironment {
public:
    using AdContext = AdManager::AdContext;
    // The chain onboarding's flags that the beach reads.
    enum class BeachFlag : int32_t {
        withBeachSeller = 0,
        withStreetLamps = 1,
        withSunshades = 2,
        withBall = 3,
        withBeachSign = 4,
        withBeachPeople = 5,
        withSlotMachine = 6,
    };

    virtual ~BeachEnvironment() = default;
    // The chain's idle income per second; null when the chain does not exist.
    virtual LargeNumber* IdleIncome(const PcId& pcId) = 0;
    // Null when the chain or its onboarding does not exist.
    virtual Bool* RevealFlag(const PcId& pcId, BeachFlag flag) = 0;
    // Null without a shop.
    virtual Bool* PermanentVip() = 0;
    // Whether any network has an ad, with the current value first; a stream of false without ads.
    virtual engine::rx::Observable<bool> AdAvailable() = 0;
    // The callback is never called when no ad can be shown.
    virtual void WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) = 0;
    virtual Bool& ChipsEnabled() = 0;
    virtual Bool& SlotmachineEnabled() = 0;
    virtual void OpenSlotmachine() = 0;
    virtual void ShowInfoBanner(const std::string& message, float seconds) = 0;
    virtual void LogClickOnObject(const std::string& name) = 0;
};

class GameBeachEnvironment : public BeachEnvironment {
public:
    LargeNumber* IdleIncome(const PcId& pcId) override;
    Bool* RevealFlag(const PcId& pcId, BeachFlag flag) override;
    Bool* PermanentVip() override;
    engine::rx::Observable<bool> AdAvailable() override;
    void WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) override;
    Bool& ChipsEnabled() override;
    Bool& SlotmachineEnabled() override;
    void OpenSlotmachine() override;
    void ShowInfoBanner(const std::string& message, float seconds) override;
    void LogClickOnObject(const std::string& name) override;
};

using BeachEnvironments = ServiceSlot<BeachEnvironment, GameBeachEnvironment>;

}  // namespace game
