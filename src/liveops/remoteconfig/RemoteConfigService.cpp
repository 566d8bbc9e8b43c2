/*
 * Plays the remote-configuration service from local files, with a fetch and an activation as
 * separate steps. A fetch merges two JSON files into a pending set, an activation makes that set
 * the live one, and lookups try the live values before the defaults. Both steps run from the main
 * loop with a weak reference; if the service is gone by then, neither the work nor the callback
 * happens.
 */
#include "liveops/remoteconfig/RemoteConfigService.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Settings.h"

namespace game {

void LocalRemoteConfigService::SetDefaults(const Values& values, std::function<void()> done) {
    defaults = values;
    // Unlike the other two operations this one answers at once, so the callback runs before
    // SetDefaults returns.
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
            // Replaces the live set as a whole: a key missing from the new set falls back to its
            // default, even if it had a remote value before.
            service->remote = std::move(*service->fetched);
            // Moving out of an optional's value does not empty the optional. Without the reset the
            // next activation would put the moved-from map in place of the live values.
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

namespace {

// One file's values; nothing when it is missing or (with one log line naming it) unusable.
std::optional<RemoteConfigService::Values> ReadValues(const std::string& path, const std::string& what,
                                                      const std::string& fallback) {
    const engine::ReadBytesResult file =
        engine::FileSystem::Current().ReadAllBytes(path, engine::Settings::Current().maxRemoteOverrideBytes);
    // A missing file is a normal state and is not logged.
    if (file.status == engine::FileStatus::NotFound) return std::nullopt;
    if (!file.Ok()) {
        engine::Log::Error("[RemoteConfig] " + what + " " + path + " could not be read (" + file.message + "); " +
                           fallback);
        return std::nullopt;
    }
    // Used in the log when the text parses but its root is, for example, an array.
    std::string error = "its root is no object";
    const auto doc = engine::JsonText::Parse(file.Text(), &error);
    if (!doc || !doc->is_object()) {
        engine::Log::Error("[RemoteConfig] " + what + " " + path + " is not a JSON object (" + error + "); " + fallback);
        return std::nullopt;
    }
    RemoteConfigService::Values read;
    // A string is taken without its quotes, which dump would add. So false becomes "false" and
    // [1,2] becomes "[1,2]".
    for (const auto& [key, value] : doc->items()) {
        // A remote value is always text; structured values are their JSON text.
        read[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return read;
}

}  // namespace

bool LocalRemoteConfigService::ReadOverrides() {
    const auto& settings = engine::Settings::Current();
    const std::string shippedPath = (std::filesystem::path(settings.assetsPath) / SHIPPED_FILE).string();
    const std::string overridePath = (std::filesystem::path(settings.persistentDataPath) /
                                      settings.Get(OVERRIDE_FILE_SETTING, DEFAULT_OVERRIDE_FILE))
                                         .string();
    std::optional<Values> shipped = ReadValues(shippedPath, "Live configuration", "the built-in values stay");
    if (shipped) engine::Log::Info("[RemoteConfig] Live configuration read from " + shippedPath);
    const std::optional<Values> overrides =
        ReadValues(overridePath, "Override file", shipped ? "the live configuration is used without it" : "keeping the previous values");
    // Returns before the pending set is touched, so an earlier fetch still waiting for activation
    // survives.
    if (!shipped && !overrides) return false;  // nothing fetched
    Values read = shipped ? std::move(*shipped) : Values{};
    // Key by key: an override replaces the whole value of its key.
    if (overrides) {
        // Shipped {A: 1, B: 2} with an override {B: 3} gives A = 1 and B = 3. Structured values
        // are not merged inside: overriding "DAILY_REWARDS" with one day drops the other days.
        for (const auto& [key, value] : *overrides) read[key] = value;
    }
    // Only the pending set changes here; lookups see it after Activate.
    fetched = std::move(read);
    return true;
}

}  // namespace game
