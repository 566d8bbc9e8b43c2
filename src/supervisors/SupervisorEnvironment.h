#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ads/AdManager.h"
#include "core/values/GigaNumber.h"
#include "engine/Rx.h"
#include "services/ServiceSlot.h"

namespace game {

// What the supervisor sale reads and calls of the running game besides the wallets (those come
// through EntityEnvironment): the permanent entitlement, the sale confirmation, the rewarded ad and
// the info banner. The game's reads the game-state root; tests install a fake.
class SupervisorEnvironment {
public:
    // True for the ad button, false for the plain sale; never called when the dialog is closed
    // otherwise.
    using SaleAnswer = std::function<void(bool withRewardedAd)>;
    struct SaleQuestion {
        GigaNumber salesPrice;
        int32_t multiplicator = 1;
        SaleAnswer answer;
    };

    virtual ~SupervisorEnvironment() = default;
    virtual bool HasPermanentVip() = 0;
    virtual void ConfirmSale(const GigaNumber& salesPrice, int32_t multiplicator, SaleAnswer answer) = 0;
    // The callback is never called when no ad can be shown.
    virtual void WatchAd(AdManager::AdIsFinishedEvent callback) = 0;
    virtual void ShowInfoBanner(const std::string& message, float seconds) = 0;
};

// Publishes the sale's question for the confirmation dialog, which the views answer.
class GameSupervisorEnvironment : public SupervisorEnvironment {
public:
    bool HasPermanentVip() override;
    void ConfirmSale(const GigaNumber& salesPrice, int32_t multiplicator, SaleAnswer answer) override;
    void WatchAd(AdManager::AdIsFinishedEvent callback) override;
    void ShowInfoBanner(const std::string& message, float seconds) override;

    // Every sale question, as it is asked; the confirmation dialog's binding subscribes.
    static engine::rx::Observable<SaleQuestion> SaleQuestions();
};

using SupervisorEnvironments = ServiceSlot<SupervisorEnvironment, GameSupervisorEnvironment>;

}  // namespace game
