#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/ServiceSlot.h"

namespace game {

// The remote-configuration SDK as the game uses it: defaults, a fetch of the remote values, their
// activation, and the value of a key (activated remote value, else default, else empty). Answers
// arrive on the main thread.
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
    // Fetches the remote values (a cached answer only when younger than the cache age); the answer
    // tells whether it worked. Fetched values take effect only when activated.
    virtual void Fetch(int64_t cacheExpirationSeconds, std::function<void(bool fetched)> done) = 0;
    // Makes the last fetched values the current ones; the answer tells whether anything changed.
    virtual void Activate(std::function<void(bool activated)> done) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

// Offline remote configuration: the defaults; over them the live configuration the game ships
// ("remote_config.json" in the assets folder), as a remote server would serve it; and over both, key
// by key, the optional local override file (a JSON object of key to value) in the persistent data
// folder. Both files are read at each fetch. A fetch with neither file readable fails, as a fetch
// without network would; the values in effect stay.
class LocalRemoteConfigService : public RemoteConfigService,
                                 public std::enable_shared_from_this<LocalRemoteConfigService> {
public:
    // The shipped live configuration in the assets folder.
    static constexpr const char* SHIPPED_FILE = "remote_config.json";
    // Settings key of the override file's name; "remote_config.json" when not set.
    static constexpr const char* OVERRIDE_FILE_SETTING = "remoteConfig.overrideFile";
    static constexpr const char* DEFAULT_OVERRIDE_FILE = "remote_config.json";

    void SetDefaults(const Values& defaults, std::function<void()> done) override;
    void Fetch(int64_t cacheExpirationSeconds, std::function<void(bool fetched)> done) override;
    void Activate(std::function<void(bool activated)> done) override;
    ConfigValue GetValue(const std::string& key) const override;

    // Reads both files now into the fetched values; false when neither gave any. A file that cannot
    // be read or is not a JSON object is left out with one log line.
    bool ReadOverrides();

private:
    Values defaults;
    Values remote;
    std::optional<Values> fetched;
};

// For tests: fetches answer only when the test says so, with the values it set.
class FakeRemoteConfigService : public RemoteConfigService {
public:
    void SetDefaults(const Values& values, std::function<void()> done) override {
        ++setDefaultsCalls;
        defaults = values;
        if (done) done();
    }
    void Fetch(int64_t cacheExpirationSeconds, std::function<void(bool fetched)> done) override {
        ++fetchCalls;
        lastCacheExpiration = cacheExpirationSeconds;
        pendingFetch = std::move(done);
    }
    // Activation answers at once: the test's remote values are the activated ones.
    void Activate(std::function<void(bool activated)> done) override {
        ++activateCalls;
        if (done) done(true);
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
    int activateCalls = 0;
    int64_t lastCacheExpiration = -1;
    Values defaults;
    Values remote;
    std::function<void(bool)> pendingFetch;
};

using RemoteConfig = ServiceSlot<RemoteConfigService, LocalRemoteConfigService>;

}  // namespace game
