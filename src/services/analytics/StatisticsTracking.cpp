#include "services/analytics/StatisticsTracking.h"

#include <exception>

#include "core/state/ServiceCalls.h"
#include "engine/Log.h"

namespace game {

void StatisticsTracking::LogOnSave() { Send("LogOnSave", "OnQuitGame"); }

void StatisticsTracking::LogOnResumeGame() { Send("LogOnResumeGame", "OnResumeGame"); }

void StatisticsTracking::LogGameIsLoaded() {
    ServiceCalls::Record("StatisticsTracking.LogGameIsLoaded");
    Send("LogGameIsLoaded", "GameIsLoaded");
}

void StatisticsTracking::Send(const char* operation, const char* eventName) {
    if (!analyticsEnabled) return;
    // Analytics must never break the game: whatever fails here stays here.
    try {
        loggedEvents.push_back({operation, eventName});
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[StatisticsTracking] ") + operation + " failed: " + e.what());
    }
}

}  // namespace game
