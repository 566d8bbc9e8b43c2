#pragma once

#include <string>

#include "core/state/Singleton.h"
#include "core/values/ObservableType.h"
#include "engine/Task.h"
#include "liveops/remoteconfig/RemoteConfigService.h"

namespace game {

// The game's one access point to remote configuration: the built-in defaults, the fetch-and-activate
// sequence, the value of a key as text, and newConfigAvailable, set true after every activation.
// It parses nothing: each reader parses its own key.
class FRCHandler : public Singleton<FRCHandler> {
public:
    using ConfigValue = RemoteConfigService::ConfigValue;

    FRCHandler();

    // True after every completed activation; every set publishes, also when already true, so
    // subscribers react to each publication, not to a change of value.
    Bool newConfigAvailable{false};
    // Key to default value (booleans as "true" or "false"), handed to the service at start.
    RemoteConfigService::Values defaults;

    // The service's value of the key; empty for a key with neither a remote value nor a default. A key
    // read before the defaults reached the service reads as its built-in default.
    ConfigValue GetConfigValue(const std::string& key) const;

    // Once: hands the defaults to the service, then fetches. Later calls do nothing.
    void StartOnPrivacyAccepted();
    bool IsStarted() const { return started; }

    // Fetches afresh (cache age 0); whether or not that works, activates and then publishes
    // newConfigAvailable. Completes once the activation has been started.
    engine::Task<void> FetchDataAsync();

private:
    void onNewConfigDataAvailable();

    bool started = false;
};

}  // namespace game
