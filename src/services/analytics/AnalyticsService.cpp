#include "services/analytics/AnalyticsService.h"

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "services/analytics/LocalReportLog.h"

namespace game {
namespace {

std::string ValueText(const ReportParameter::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
    return std::to_string(std::get<double>(value));
}

}  // namespace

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
    // The push token identifies the device: the game's log, which may be shared, keeps it out.
    for (const ReportParameter& p : parameters)
        line += " " + p.name + "=" + (p.name.starts_with("FCM_token") ? std::string("***") : ValueText(p.value));
    // Every event, for chasing a fault; analytics.localLog keeps them in a file.
    engine::Log::Trace("[Analytics] " + line);
    LocalReportLog::Append("analytics", name, parameters);
}

}  // namespace game
