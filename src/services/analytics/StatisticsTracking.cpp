#include "services/analytics/StatisticsTracking.h"

#include <exception>

#include "core/state/ServiceCalls.h"
#include "services/analytics/AnalyticsService.h"
#include "engine/Log.h"

namespace game {

void StatisticsTracking::LogOnSave() { Send("LogOnSave", "OnQuitGame"); }

void StatisticsTracking::LogOnResumeGame() { Send("LogOnResumeGame", "OnResumeGame"); }

void StatisticsTracking::LogGameIsLoaded() {
    ServiceCalls::Record("StatisticsTracking.LogGameIsLoaded");
    Send("LogGameIsLoaded", "GameIsLoaded");
}

void StatisticsTracking::LogGameStarted() { Send("LogGameStarted", "app_open"); }

void StatisticsTracking::LogText(const std::string& text) { Send("LogText", text); }

void StatisticsTracking::SetFacebookEnabled(bool enabled) {
    facebookEnabled = enabled;
    engine::Log::Info(std::string("SetFacebookEnabled ") + (enabled ? "True" : "False"));
}

void StatisticsTracking::Send(const char* operation, const std::string& eventName) {
    if (!analyticsEnabled) return;
    // Analytics must never break the game: whatever fails here stays here.
    try {
        loggedEvents.push_back({operation, eventName});
        Analytics::Current().LogEvent(eventName, {});
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[StatisticsTracking] ") + operation + " failed: " + e.what());
    }
}

}  // namespace game
