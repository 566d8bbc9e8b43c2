#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "services/analytics/ReportParameters.h"

namespace game {

// The offline services' view of what would be sent: with the setting "analytics.localLog" at "true"
// each report is appended as one JSON line to "analytics.jsonl" in the data folder. Off by default.
class LocalReportLog {
public:
    static constexpr const char* SETTING = "analytics.localLog";
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    static bool IsEnabled();
    static std::string FilePath();
    // {"service": service, "event": name, the members of extra, "parameters": {name: value, ...}} in
    // parameter order. A file that cannot be written is logged once per run and otherwise ignored.
    static void Append(const std::string& service, const std::string& name, const ReportParameters& parameters);
    static void Append(const std::string& service, const std::string& name, const ReportParameters& parameters,
                       const nlohmann::ordered_json& extra);
};

}  // namespace game
