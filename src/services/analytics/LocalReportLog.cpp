#include "services/analytics/LocalReportLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/StaticState.h"

namespace game {
namespace {

bool& WriteFailureLogged() {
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
    if (!IsEnabled()) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["service"] = service;
    line["event"] = name;
    for (const auto& [key, value] : extra.items()) line[key] = value;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const ReportParameter& p : parameters) {
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    line["parameters"] = std::move(params);
    // Event names may hold any text; the dump escapes it, and invalid UTF-8 is replaced, not thrown.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::ofstream out(FilePath(), std::ios::app | std::ios::binary);
    if (out) out << text << '\n';
    if (!out && !WriteFailureLogged()) {
        WriteFailureLogged() = true;
        engine::Log::Warning("[Analytics] Could not write the local report log " + FilePath());
    }
}

}  // namespace game
