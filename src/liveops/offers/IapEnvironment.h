#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "services/ServiceSlot.h"

namespace game {

class GameEvent;

// What the store catalogue, the granting and the buy-more prompt read and call of the running game
// beyond the wallets (which they take from the item environment): the connection, remote
// configuration, the loading overlay, analytics, the shop and the free-chips ad. Tests install a fake.
class IapEnvironment {
public:
    // What the free-chips ad allows at the moment.
    enum class FreeAdState : int32_t { CanShow = 0, NoAdAvailable = 1, LimitReached = 2 };

    virtual ~IapEnvironment() = default;
    virtual bool InternetAvailable() const = 0;
    // The current value first, then every change.
    virtual engine::rx::Observable<bool> InternetAvailableChanges() const = 0;
    // The text of the remote key; empty when it has none.
    virtual std::string ConfigText(const std::string& key) const = 0;
    virtual engine::Task<void> FetchConfig() = 0;
    virtual engine::Task<void> HideLoadingModal() = 0;
    virtual void LogPurchaseEvent(const GameEvent& e) = 0;
    virtual void LogClickOnObject(const std::string& name) = 0;
    // ShopManager.OpenShop at the section (ShopManager::ShopSection).
    virtual void OpenShop(int32_t section) = 0;
    // The current state first, then every change.
    virtual engine::rx::Observable<FreeAdState> FreeChipsAdStates() const = 0;
    // A rewarded ad in the free-chips context; the answer tells whether it was watched to the end.
    virtual void WatchFreeChipsAd(std::function<void(bool watched)> done) = 0;
    // Whether the test tools are on: test-mode offers start only then.
    virtual bool TestModeOn() const { return false; }
    // The game-wide flag that the shop button is revealed; offers are shown only with it. None:
    // always shown.
    virtual Bool* ShopButtonShown() { return nullptr; }
};

class GameIapEnvironment : public IapEnvironment {
public:
    bool InternetAvailable() const override;
    engine::rx::Observable<bool> InternetAvailableChanges() const override;
    std::string ConfigText(const std::string& key) const override;
    engine::Task<void> FetchConfig() override;
    // The store shows no overlay of ours, so there is nothing to hide.
    engine::Task<void> HideLoadingModal() override { return engine::Task<void>::CompletedTask(); }
    void LogPurchaseEvent(const GameEvent& e) override;
    void LogClickOnObject(const std::string& name) override;
    void OpenShop(int32_t section) override;
    engine::rx::Observable<FreeAdState> FreeChipsAdStates() const override;
    void WatchFreeChipsAd(std::function<void(bool watched)> done) override;
    bool TestModeOn() const override;
    Bool* ShopButtonShown() override;
};

using IapEnvironments = ServiceSlot<IapEnvironment, GameIapEnvironment>;

}  // namespace game
