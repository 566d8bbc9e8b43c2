#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "services/analytics/ReportParameters.h"

namespace game {

// The offline services' view of what would be sent: with the setting "analytics.localLog" at "true"
// each report is appended as one JSON line to "analytics.jsonl" in the data folder. Off by default.
// A line is appended whole or not at all; once the file would grow past its size limit it becomes
// "analytics.jsonl.1" (replacing the older one) and a new file is begun.
class LocalReportLog {
public:
    static constexpr const char* SETTING = "analytics.localLog";
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // engine::Settings values key: the size in bytes past which the file is rotated.
    static constexpr const char* MAX_BYTES_SETTING = "analytics.localLogMaxBytes";
    static constexpr uint64_t DEFAULT_MAX_BYTES = uint64_t{256} << 10;
    static constexpr const char* OLDER_SUFFIX = ".1";

    static bool IsEnabled();
    static std::string FilePath();
    // The size limit of the setting; the default when it is unset or not a positive number.
    static uint64_t MaxBytes();
    // {"service": service, "event": name, the members of extra, "parameters": {name: value, ...}} in
    // parameter order. A file that cannot be written is logged once per run and otherwise ignored.
    static void Append(const std::string& service, const std::string& name, const ReportParameters& parameters);
    static void Append(const std::string& service, const std::string& name, const ReportParameters& parameters,
                       const nlohmann::ordered_json& extra);
};

}  // namespace game
