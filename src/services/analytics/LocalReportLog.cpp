/*
 * Writes offline reports as JSON lines to a local file when a setting asks for it. The shorter
 * Append forwards to the longer one, which builds a line, rotates the file if the line would push
 * it over the limit, then appends. Settings are read again on each call, so a change takes effect
 * with the next report. Rotation and writing share one flag, so only the first failure of either
 * kind is logged.
 */
#include "services/analytics/LocalReportLog.h"

#include <charconv>
#include <span>
#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/StaticState.h"

namespace game {
namespace {

bool& WriteFailureLogged() {
    // The flag lasts for the run, but a static-state reset clears it. The reset also clears
    // registered, so the next use registers the callback again.
    static bool logged = false;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::StaticState::RegisterReset([] {
            logged = false;
            registered = false;
        });
    }
    return logged;
}

}  // namespace

// Only the exact text "true" enables the log; "True", "1" or an unset value leaves it off.
bool LocalReportLog::IsEnabled() { return engine::Settings::Current().Get(SETTING) == "true"; }

std::string LocalReportLog::FilePath() {
    const std::string& folder = engine::Settings::Current().persistentDataPath;
    return folder.empty() ? std::string(FILE_NAME) : folder + "/" + FILE_NAME;
}

void LocalReportLog::Append(const std::string& service, const std::string& name,
                            const ReportParameters& parameters) {
    Append(service, name, parameters, nlohmann::ordered_json::object());
}

void LocalReportLog::Append(const std::string& service, const std::string& name,
                            const ReportParameters& parameters, const nlohmann::ordered_json& extra) {
    // Checked before anything is built, so a disabled log costs one settings lookup.
    if (!IsEnabled()) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["service"] = service;
    line["event"] = name;
    // A member of extra named "service" or "event" replaces the value set above but keeps its
    // place in the line.
    for (const auto& [key, value] : extra.items()) line[key] = value;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const ReportParameter& p : parameters) {
        // The visit stores each value with its own JSON type, so numbers stay unquoted. A repeated
        // name keeps its first place and takes the last value.
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    // Set after extra, so a member of that name in extra cannot displace the report's parameters.
    line["parameters"] = std::move(params);
    // Event names may hold any text; the dump escapes it, and invalid UTF-8 is replaced, not thrown.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // The newline is part of the record, so it counts towards the limit and goes out in the same
    // append.
    const std::string record = text + '\n';
    const std::string path = FilePath();
    engine::FileSystem& files = engine::FileSystem::Current();
    // An empty file is never rotated, so a record larger than the limit is still written. With the
    // default of 262144 bytes, a file of 262000 takes a record of 144 and stays, while one of 145
    // rotates it first.
    if (const auto info = files.Stat(path); info && !info->isDirectory && info->size > 0 &&
                                            info->size + record.size() > MaxBytes()) {
        // If the rename fails, the record is still appended to the current file, which then grows
        // past the limit.
        if (engine::FileResult moved = files.Rename(path, path + OLDER_SUFFIX); !moved.Ok() && !WriteFailureLogged()) {
            WriteFailureLogged() = true;
            engine::Log::Warning("[Analytics] Could not rotate the local report log: " + moved.message);
        }
    }
    const engine::FileResult written =
        files.AppendAllBytes(path, std::span(reinterpret_cast<const uint8_t*>(record.data()), record.size()));
    if (!written.Ok() && !WriteFailureLogged()) {
        WriteFailureLogged() = true;
        engine::Log::Warning("[Analytics] Could not write the local report log: " + written.message);
    }
}

uint64_t LocalReportLog::MaxBytes() {
    const std::string text = engine::Settings::Current().Get(MAX_BYTES_SETTING);
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12k" stops at the k, "0" and an overflowing value are
    // refused too, and each gives the default.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0) return DEFAULT_MAX_BYTES;
    return value;
}

}  // namespace game
