#pragma once

#include <string>
#include <vector>

#include "core/state/Singleton.h"

namespace game {

// The analytics facade. Sending is off until consent switches it on; while off every logging
// operation does nothing, and no logging operation ever lets an error of its own escape. For now it
// keeps what it sent and hands every event to the analytics service.
// Still lacks: the events' parameters, LogNewLand and the operations of the later subsystems.
class StatisticsTracking : public Singleton<StatisticsTracking> {
public:
    struct LoggedEvent {
        std::string operation;  // the logging operation that sent it
        std::string eventName;  // the analytics event's name
        bool operator==(const LoggedEvent&) const = default;
    };

    void SetAnalyticsEnabled(bool enabled) { analyticsEnabled = enabled; }
    bool IsAnalyticsEnabled() const { return analyticsEnabled; }

    // Always true: the facade needs no data of its own. Remembers that it was asked.
    bool IsLoaded() {
        isLoadedAsked = true;
        return true;
    }
    bool WasAskedIfLoaded() const { return isLoadedAsked; }

    // The analytics service's standard app-open event.
    void LogGameStarted();
    // An event named by the text.
    void LogText(const std::string& text);
    // Switches the social network's app events; logs "SetFacebookEnabled " and the value.
    void SetFacebookEnabled(bool enabled);
    bool IsFacebookEnabled() const { return facebookEnabled; }

    // "OnQuitGame", at every before-save event.
    void LogOnSave();
    // "OnResumeGame", at every resume.
    void LogOnResumeGame();
    // "GameIsLoaded", at the end of the start-up sequence.
    void LogGameIsLoaded();

    const std::vector<LoggedEvent>& LoggedEvents() const { return loggedEvents; }

private:
    void Send(const char* operation, const std::string& eventName);

    bool analyticsEnabled = false;
    bool facebookEnabled = false;
    bool isLoadedAsked = false;
    std::vector<LoggedEvent> loggedEvents;
};

}  // namespace game
