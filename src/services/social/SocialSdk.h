#pragma once

#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "services/ServiceSlot.h"
#include "services/analytics/ReportParameters.h"

namespace game {

// The social network's SDK as the game uses it. Callbacks arrive on the main thread.
class SocialSdk {
public:
    // The answer to the deferred app-link request; targetUrl is empty when there is no link.
    struct AppLinkResult {
        std::string targetUrl;
    };
    // The switches the game sets before it starts the SDK.
    enum class Setting { Cookie, Logging, Status, FrictionlessRequests, AutoLogAppEvents, AdvertiserIdCollection };

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void FetchDeferredAppLinkData(std::function<void(const AppLinkResult&)> answer) = 0;
    virtual void SetSetting(Setting setting, bool enabled) = 0;
    // An app event with a value to sum and its parameters; returns at once.
    virtual void LogAppEvent(const std::string& name, float valueToSum, const ReportParameters& parameters) = 0;
    // A purchase of amount in currency; returns at once.
    virtual void LogPurchase(double amount, const std::string& currency, const ReportParameters& parameters) = 0;
};

// Offline SDK: initialises on the next frame, never has a deferred link; its reports go to the local
// report log when that is switched on ("analytics.localLog").
class LocalSocialSdk : public SocialSdk, public std::enable_shared_from_this<LocalSocialSdk> {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override { ++activations; }
    void FetchDeferredAppLinkData(std::function<void(const AppLinkResult&)> answer) override;
    void SetSetting(Setting setting, bool enabled) override { settings[setting] = enabled; }
    void LogAppEvent(const std::string& name, float valueToSum, const ReportParameters& parameters) override;
    void LogPurchase(double amount, const std::string& currency, const ReportParameters& parameters) override;

    bool initialized = false;
    int activations = 0;
    std::map<Setting, bool> settings;
};

// For tests: initialisation and the app link answer only when the test says so; reports are recorded.
class FakeSocialSdk : public SocialSdk {
public:
    struct AppEvent {
        std::string name;
        float valueToSum;
        ReportParameters parameters;
        bool operator==(const AppEvent&) const = default;
    };
    struct Purchase {
        double amount;
        std::string currency;
        ReportParameters parameters;
        bool operator==(const Purchase&) const = default;
    };

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitialized) override {
        ++initCalls;
        pendingInit.push_back(std::move(onInitialized));
    }
    void ActivateApp() override { ++activations; }
    void FetchDeferredAppLinkData(std::function<void(const AppLinkResult&)> answer) override {
        ++appLinkRequests;
        if (answer) answer({deferredLink});
    }
    void SetSetting(Setting setting, bool enabled) override { settings[setting] = enabled; }
    void LogAppEvent(const std::string& name, float valueToSum, const ReportParameters& parameters) override {
        appEvents.push_back({name, valueToSum, parameters});
    }
    void LogPurchase(double amount, const std::string& currency, const ReportParameters& parameters) override {
        purchases.push_back({amount, currency, parameters});
    }

    // Finishes every pending initialisation (false when none was asked).
    bool CompleteInit() {
        if (pendingInit.empty()) return false;
        initialized = true;
        auto callbacks = std::move(pendingInit);
        pendingInit.clear();
        for (auto& cb : callbacks) {
            if (cb) cb();
        }
        return true;
    }

    bool initialized = false;
    int initCalls = 0;
    int activations = 0;
    int appLinkRequests = 0;
    std::string deferredLink;
    std::map<Setting, bool> settings;
    std::vector<std::function<void()>> pendingInit;
    std::vector<AppEvent> appEvents;
    std::vector<Purchase> purchases;
};

using Social = ServiceSlot<SocialSdk, LocalSocialSdk>;

}  // namespace game
