#include "liveops/remoteconfig/RemoteConfigService.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Settings.h"

namespace game {

void LocalRemoteConfigService::SetDefaults(const Values& values, std::function<void()> done) {
    defaults = values;
    if (done) done();
}

void LocalRemoteConfigService::FetchAndActivate(std::function<void(bool fetched)> done) {
    // Answered on a later pass of the main thread, as a network fetch would be.
    engine::MainLoop::Current().Post([self = weak_from_this(), done = std::move(done)] {
        auto service = self.lock();
        if (!service) return;
        bool fetched = service->ReadOverrides();
        if (done) done(fetched);
    });
}

RemoteConfigService::ConfigValue LocalRemoteConfigService::GetValue(const std::string& key) const {
    if (auto it = remote.find(key); it != remote.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults.find(key); it != defaults.end()) return {it->second, ValueSource::Default};
    return {};
}

bool LocalRemoteConfigService::ReadOverrides() {
    const auto& settings = engine::Settings::Current();
    const std::filesystem::path path = std::filesystem::path(settings.persistentDataPath) /
                                       settings.Get(OVERRIDE_FILE_SETTING, DEFAULT_OVERRIDE_FILE);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return true;  // nothing to override
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("[RemoteConfig] Override file " + path.string() +
                           " is not a JSON object; keeping the previous values");
        return false;
    }
    Values read;
    for (const auto& [key, value] : doc.items()) {
        // A remote value is always text; structured values are their JSON text.
        read[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    remote = std::move(read);
    return true;
}

}  // namespace game
