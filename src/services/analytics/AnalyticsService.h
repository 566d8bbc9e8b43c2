#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/ServiceSlot.h"

namespace game {

// The analytics SDK as the game uses it. Answers arrive on the main thread.
class AnalyticsService {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
    using Parameters = std::map<std::string, std::string>;

    virtual ~AnalyticsService() = default;

    // Checks (and where it can, fixes) what the SDK needs; the answer comes later, on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
    // Creates the SDK's default app object (the first touch starts the SDK).
    virtual void TouchDefaultApp() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;

    static const char* StatusName(DependencyStatus status);
};

// Offline analytics: the check answers "available" on the next frame; events go to the game's log
// (and are kept, for the debug tools) while collection is on.
class LocalAnalyticsService : public AnalyticsService {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
    void TouchDefaultApp() override { appCreated = true; }
    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;

    bool appCreated = false;
    bool collectionEnabled = false;
    std::vector<std::string> events;
};

// For tests: the check answers only when the test says so.
class FakeAnalyticsService : public AnalyticsService {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override {
        ++checks;
        pendingAnswer = std::move(answer);
    }
    void TouchDefaultApp() override { appCreated = true; }
    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(const std::string& name, const Parameters&) override { events.push_back(name); }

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
    std::function<void(DependencyStatus)> pendingAnswer;
};

using Analytics = ServiceSlot<AnalyticsService, LocalAnalyticsService>;

}  // namespace game
