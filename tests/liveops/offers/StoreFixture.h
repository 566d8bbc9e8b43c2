/*
 * Sets up a test game in which the catalogue manager talks to fakes instead of the platform's
 * store, network and ads. The StoreTest constructor installs the fakes as the current
 * environments, wires wallets and entitlements to them and fills in the default config. A test
 * then adds products and config, calls Start to build the manager, and drives purchases with Buy;
 * Advance moves the virtual clock so that pending work runs. The recorded events, clicks and
 * pop-ups are read straight from the fakes.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/savegame/TestGame.h"
#include "economy/items/ItemCardFixture.h"
#include "economy/shop/VIPManager.h"
#include "economy/wallets/BuyMorePrompt.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "economy/wallets/WalletEnvironment.h"
#include "liveops/offers/IAPManager.h"
#include "liveops/offers/IapEnvironment.h"
#include "liveops/remoteconfig/RemoteConfigDefaults.h"
#include "liveops/store/InAppStore.h"
#include "services/events/GameEvent.h"
#include "services/events/SupercashEvent.h"
#include "ui/dialogs/MilestonePopups.h"

namespace game::testing {

// The store's view of the game: a connection the test switches, remote values it sets, and the
// analytics, clicks, shop openings and ads the store asked for.
class FakeIapEnvironment : public IapEnvironment {
public:
    bool InternetAvailable() const override { return internet.Value(); }
    engine::rx::Observable<bool> InternetAvailableChanges() const override { return internet.ChangeAsObservable(true); }
    // A key that is not set reads as empty text, not as an error.
    std::string ConfigText(const std::string& key) const override {
        auto it = config.find(key);
        return it == config.end() ? "" : it->second;
    }
    engine::Task<void> FetchConfig() override {
        ++fetches;
        // Insert leaves existing keys alone: if config already holds a key, the fetched value for
        // it is dropped and just the new keys arrive. A test that wants a fetch to bring a key
        // must leave it out of config first.
        config.insert(fetched.begin(), fetched.end());
        return engine::Task<void>::CompletedTask();
    }
    engine::Task<void> HideLoadingModal() override { return engine::Task<void>::CompletedTask(); }
    void LogPurchaseEvent(const GameEvent& e) override { purchases.push_back(e); }
    void LogClickOnObject(const std::string& name) override { clicks.push_back(name); }
    void OpenShop(int32_t section) override { shopsOpened.push_back(section); }
    engine::rx::Observable<FreeAdState> FreeChipsAdStates() const override { return adState.ChangeAsObservable(true); }
    // The ad stays open until the test calls the stored callback with the result, so both a
    // watched and an aborted ad can be played.
    void WatchFreeChipsAd(std::function<void(bool)> done) override { adRequests.push_back(std::move(done)); }
    bool TestModeOn() const override { return testMode; }
    Bool* ShopButtonShown() override { return &shopButton; }

    bool testMode = false;
    Bool shopButton{true};

    Bool internet{true};
    ObservableType<FreeAdState> adState{FreeAdState::CanShow};
    std::map<std::string, std::string> config;
    // What a fetch brings.
    std::map<std::string, std::string> fetched;
    int fetches = 0;
    std::vector<GameEvent> purchases;
    std::vector<std::string> clicks;
    std::vector<int32_t> shopsOpened;
    std::vector<std::function<void(bool)>> adRequests;
};

// The wallets' events.
class RecordingWalletEnvironment : public WalletEnvironment {
public:
    // Counts as offline until a connection has been wired in.
    bool InternetAvailable() const override { return internet ? internet->Value() : false; }
    std::optional<PcId> ChainOnScreen() const override { return std::nullopt; }
    void RaiseEvent(const GameEvent& e) override { events.push_back(e.eventType); }
    // Not owned; StoreTest points it at the connection in FakeIapEnvironment, so one switch takes
    // both fakes offline.
    const Bool* internet = nullptr;
    std::vector<GameEvent::EventType> events;
};

// The store knows products by the application identifier, a dot and the short name; tests use the
// short names.
inline std::string ProductId(const std::string& name) {
    return std::string(RemoteConfigDefaults::APPLICATION_IDENTIFIER) + "." + name;
}

// A game with the catalogue manager on fakes: real wallets and entitlements on the test savegame,
// a fake store that sells what the test adds, and the pop-ups recorded.
class StoreTest : public TestGame {
protected:
    // The fakes are installed before the VIPManager is created. The item environment gets plain
    // pointers to the fixture's own wallets and VIPManager, so they are valid only as long as the
    // fixture.
    StoreTest() {
        IapEnvironments::SetCurrent(env);
        InAppStores::SetCurrent(store);
        ItemEnvironments::SetCurrent(items);
        WalletEnvironments::SetCurrent(wallet);
        BuyMorePrompts::SetCurrent(nullptr);
        wallet->internet = &env->internet;
        vip = std::make_unique<VIPManager>();
        engine::Forget(vip->OnLoaded());
        items->supercash = &caps;
        items->chips = &chips;
        items->vip = vip.get();
        // The callback captures this, which is why the destructor has to end the subscription.
        popupWatch = MilestonePopups::Requests().Subscribe(
            [this](const MilestonePopups::Request& r) { popups.push_back(r); });
        env->config[IAPManager::PRODUCTS_KEY] = RemoteConfigDefaults::IapProducts();
        // Both offer lists start as valid empty arrays, so a test sees no offers but those it
        // adds.
        env->config[IAPManager::OFFERS_KEY] = "[]";
        env->config[IAPManager::OFFERS_AB_KEY] = "[]";
    }
    // The subscription ends first, since its callback writes into a member. The manager is
    // destroyed while the fakes are still installed, and the globals are cleared last so that the
    // next test does not inherit them.
    ~StoreTest() override {
        popupWatch.Dispose();
        manager.reset();
        IapEnvironments::SetCurrent(nullptr);
        InAppStores::SetCurrent(nullptr);
        ItemEnvironments::SetCurrent(nullptr);
        WalletEnvironments::SetCurrent(nullptr);
    }

    // The store sells the named products of the default catalogue.
    void Sell(std::initializer_list<const char*> names) {
        for (const char* name : names) store->AddProduct(ProductId(name), "1,99 €", true, 1.99, "EUR", name);
    }
    // Whatever the manager should find at loading, such as config and products, must be set before
    // this call.
    void Start() {
        manager = std::make_unique<IAPManager>();
        manager->OnLoaded();
        Advance(0.5);
    }
    // Buys through the store and lets the grant run to its end.
    void Buy(const std::string& name, InAppStore::PurchaseOutcome outcome = InAppStore::PurchaseOutcome::Purchased) {
        auto product = store->GetProduct(ProductId(name));
        // A failed ASSERT leaves just this helper, not the calling test, so the checks after Buy
        // still run.
        ASSERT_TRUE(product) << name;
        manager->PurchaseProduct(*product);
        // The fake store holds the purchase until it is told the outcome; the result also proves
        // that the manager really asked for one.
        ASSERT_TRUE(store->CompleteNext(outcome));
        Advance(2.0);
    }

    // Shared ownership, because the same objects are also handed to the global environment
    // holders.
    std::shared_ptr<FakeIapEnvironment> env = std::make_shared<FakeIapEnvironment>();
    std::shared_ptr<FakeInAppStore> store = std::make_shared<FakeInAppStore>();
    std::shared_ptr<FakeItemEnvironment> items = std::make_shared<FakeItemEnvironment>();
    std::shared_ptr<RecordingWalletEnvironment> wallet = std::make_shared<RecordingWalletEnvironment>();
    SupercashCounter caps{"general.supercash", 0};
    ChipsCounter chips{"general.chips", 0};
    std::unique_ptr<VIPManager> vip;
    // Empty until Start, so a test can prepare the fakes first.
    std::unique_ptr<IAPManager> manager;
    std::vector<MilestonePopups::Request> popups;
    engine::rx::Subscription popupWatch;
};

}  // namespace game::testing
