#pragma once

#include <string>
#include <vector>

#include "core/state/Singleton.h"

namespace game {

// The analytics facade. Sending is off until consent switches it on; while off every logging
// operation does nothing, and no logging operation ever lets an error of its own escape. For now it
// keeps what it would have sent.
// Still lacks: the analytics service, the events' parameters and every operation but the play-time ones.
class StatisticsTracking : public Singleton<StatisticsTracking> {
public:
    struct LoggedEvent {
        std::string operation;  // the logging operation that sent it
        std::string eventName;  // the analytics event's name
        bool operator==(const LoggedEvent&) const = default;
    };

    void SetAnalyticsEnabled(bool enabled) { analyticsEnabled = enabled; }
    bool IsAnalyticsEnabled() const { return analyticsEnabled; }

    // "OnQuitGame", at every before-save event.
    void LogOnSave();
    // "OnResumeGame", at every resume.
    void LogOnResumeGame();
    // "GameIsLoaded", at the end of the start-up sequence.
    void LogGameIsLoaded();

    const std::vector<LoggedEvent>& LoggedEvents() const { return loggedEvents; }

private:
    void Send(const char* operation, const char* eventName);

    bool analyticsEnabled = false;
    std::vector<LoggedEvent> loggedEvents;
};

}  // namespace game
