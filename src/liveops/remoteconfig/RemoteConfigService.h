#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/ServiceSlot.h"

namespace game {

// The remote-configuration SDK as the game uses it: defaults, then fetched values over them.
// Answers arrive on the main thread.
class RemoteConfigService {
public:
    enum class ValueSource { Static, Default, Remote };
    // The value record of one key; a key nobody set reads as an empty static value.
    struct ConfigValue {
        std::string StringValue;
        ValueSource source = ValueSource::Static;
    };
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(const Values& defaults, std::function<void()> done) = 0;
    // Fetches and activates the remote values; the answer tells whether it worked.
    virtual void FetchAndActivate(std::function<void(bool fetched)> done) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

// Offline remote configuration: the defaults, and over them the optional local override file (a JSON
// object of key to value) in the persistent data folder, read at each fetch.
class LocalRemoteConfigService : public RemoteConfigService,
                                 public std::enable_shared_from_this<LocalRemoteConfigService> {
public:
    // Settings key of the override file's name; "remote_config.json" when not set.
    static constexpr const char* OVERRIDE_FILE_SETTING = "remoteConfig.overrideFile";
    static constexpr const char* DEFAULT_OVERRIDE_FILE = "remote_config.json";

    void SetDefaults(const Values& defaults, std::function<void()> done) override;
    void FetchAndActivate(std::function<void(bool fetched)> done) override;
    ConfigValue GetValue(const std::string& key) const override;

    // Reads the override file now; false (with a log line) when it exists but is not a JSON object.
    bool ReadOverrides();

private:
    Values defaults;
    Values remote;
};

// For tests: fetches answer only when the test says so, with the values it set.
class FakeRemoteConfigService : public RemoteConfigService {
public:
    void SetDefaults(const Values& values, std::function<void()> done) override {
        ++setDefaultsCalls;
        defaults = values;
        if (done) done();
    }
    void FetchAndActivate(std::function<void(bool fetched)> done) override {
        ++fetchCalls;
        pendingFetch = std::move(done);
    }
    ConfigValue GetValue(const std::string& key) const override {
        if (auto it = remote.find(key); it != remote.end()) return {it->second, ValueSource::Remote};
        if (auto it = defaults.find(key); it != defaults.end()) return {it->second, ValueSource::Default};
        return {};
    }
    bool CompleteFetch(bool fetched = true) {
        if (!pendingFetch) return false;
        auto done = std::move(pendingFetch);
        pendingFetch = nullptr;
        done(fetched);
        return true;
    }

    int setDefaultsCalls = 0;
    int fetchCalls = 0;
    Values defaults;
    Values remote;
    std::function<void(bool)> pendingFetch;
};

using RemoteConfig = ServiceSlot<RemoteConfigService, LocalRemoteConfigService>;

}  // namespace game
