#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/ServiceSlot.h"
#include "services/analytics/ReportParameters.h"

namespace game {

// The analytics SDK as the game uses it. Answers arrive on the main thread; logging returns at once.
class AnalyticsService {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
    using Parameters = ReportParameters;

    // The service's standard event and parameter names.
    static constexpr const char* EventAppOpen = "app_open";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* EventUnlockAchievement = "unlock_achievement";
    static constexpr const char* EventTutorialBegin = "tutorial_begin";
    static constexpr const char* EventTutorialComplete = "tutorial_complete";
    static constexpr const char* ParameterItemName = "item_name";
    static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterAchievementId = "achievement_id";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterItems = "items";
    static constexpr const char* EventCampaignDetails = "campaign_details";
    static constexpr const char* ParameterSource = "source";
    static constexpr const char* ParameterMedium = "medium";
    static constexpr const char* ParameterCampaign = "campaign";

    virtual ~AnalyticsService() = default;

    // Checks (and where it can, fixes) what the SDK needs; the answer comes later, on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
    // Creates the SDK's default app object (the first touch starts the SDK).
    virtual void TouchDefaultApp() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;

    static const char* StatusName(DependencyStatus status);
};

// Offline analytics: the check answers "available" on the next frame; while collection is on, events
// go to the game's log and, with "analytics.localLog" set to "true", to "analytics.jsonl".
class LocalAnalyticsService : public AnalyticsService {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
    void TouchDefaultApp() override { appCreated = true; }
    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;

    bool appCreated = false;
    bool collectionEnabled = false;
};

// For tests: records every event with its parameters; the check answers only when the test says so.
class FakeAnalyticsService : public AnalyticsService {
public:
    struct Report {
        std::string name;
        Parameters parameters;
        bool operator==(const Report&) const = default;
    };

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override {
        ++checks;
        pendingAnswer = std::move(answer);
    }
    void TouchDefaultApp() override { appCreated = true; }
    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        if (!failOn.empty() && name == failOn) throw std::runtime_error("analytics refused " + name);
        events.push_back(name);
        reports.push_back({name, parameters});
    }

    // Delivers the pending answer (false when the check was not asked or already answered).
    bool Answer(DependencyStatus status) {
        if (!pendingAnswer) return false;
        auto answer = std::move(pendingAnswer);
        pendingAnswer = nullptr;
        answer(status);
        return true;
    }

    int checks = 0;
    bool appCreated = false;
    bool collectionEnabled = false;
    std::vector<std::string> events;
    std::vector<Report> reports;
    // An event of this name throws instead of being recorded.
    std::string failOn;
    std::function<void(DependencyStatus)> pendingAnswer;
};

using Analytics = ServiceSlot<AnalyticsService, LocalAnalyticsService>;

}  // namespace game
