#include "liveops/remoteconfig/RemoteConfigService.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Settings.h"

namespace game {

void LocalRemoteConfigService::SetDefaults(const Values& values, std::function<void()> done) {
    defaults = values;
    if (done) done();
}

void LocalRemoteConfigService::Fetch(int64_t, std::function<void(bool fetched)> done) {
    // Answered on a later pass of the main thread, as a network fetch would be. There is no cache:
    // every fetch reads the file afresh.
    engine::MainLoop::Current().Post([self = weak_from_this(), done = std::move(done)] {
        auto service = self.lock();
        if (!service) return;
        bool ok = service->ReadOverrides();
        if (done) done(ok);
    });
}

void LocalRemoteConfigService::Activate(std::function<void(bool activated)> done) {
    engine::MainLoop::Current().Post([self = weak_from_this(), done = std::move(done)] {
        auto service = self.lock();
        if (!service) return;
        const bool activated = service->fetched.has_value();
        if (activated) {
            service->remote = std::move(*service->fetched);
            service->fetched.reset();
        }
        if (done) done(activated);
    });
}

RemoteConfigService::ConfigValue LocalRemoteConfigService::GetValue(const std::string& key) const {
    if (auto it = remote.find(key); it != remote.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults.find(key); it != defaults.end()) return {it->second, ValueSource::Default};
    return {};
}

bool LocalRemoteConfigService::ReadOverrides() {
    const auto& settings = engine::Settings::Current();
    const std::string path = (std::filesystem::path(settings.persistentDataPath) /
                              settings.Get(OVERRIDE_FILE_SETTING, DEFAULT_OVERRIDE_FILE))
                                 .string();
    const engine::ReadBytesResult file = engine::FileSystem::Current().ReadAllBytes(path, settings.maxRemoteOverrideBytes);
    if (file.status == engine::FileStatus::NotFound) return false;  // nothing fetched
    if (!file.Ok()) {
        engine::Log::Error("[RemoteConfig] Override file " + path + " could not be read (" + file.message +
                           "); keeping the previous values");
        return false;
    }
    std::string error = "its root is no object";
    const auto doc = engine::JsonText::Parse(file.Text(), &error);
    if (!doc || !doc->is_object()) {
        engine::Log::Error("[RemoteConfig] Override file " + path + " is not a JSON object (" + error +
                           "); keeping the previous values");
        return false;
    }
    Values read;
    for (const auto& [key, value] : doc->items()) {
        // A remote value is always text; structured values are their JSON text.
        read[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    fetched = std::move(read);
    return true;
}

}  // namespace game
