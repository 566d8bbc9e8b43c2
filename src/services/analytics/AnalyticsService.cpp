#include "services/analytics/AnalyticsService.h"

#include "engine/Log.h"
#include "engine/MainLoop.h"

namespace game {

const char* AnalyticsService::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

void LocalAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    // Like the SDK: the answer comes back on a later pass of the main thread, never inline.
    engine::MainLoop::Current().Post([answer = std::move(answer)] { answer(DependencyStatus::Available); });
}

void LocalAnalyticsService::LogEvent(const std::string& name, const Parameters& parameters) {
    if (!collectionEnabled) return;
    std::string line = name;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    engine::Log::Info("[Analytics] " + line);
    events.push_back(name);
}

}  // namespace game
