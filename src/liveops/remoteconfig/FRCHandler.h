#pragma once

#include <string>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "liveops/remoteconfig/RemoteConfigService.h"

namespace game {

// Remote configuration: the built-in defaults (RemoteConfigDefaults), then the fetched values.
class FRCHandler : public Singleton<FRCHandler> {
public:
    using ConfigValue = RemoteConfigService::ConfigValue;

    // The service's record of the key; a key the service does not know yet (before the defaults
    // were set) reads as its built-in default, so an early reader never sees an empty text.
    ConfigValue GetConfigValue(const std::string& key) const;

    // Sets the built-in defaults and, once that has finished, fetches and activates the remote values.
    void StartOnPrivacyAccepted();
    bool IsStarted() const { return started; }
    bool IsFetched() const { return fetched; }

    // Publishes whenever the values may have changed: after the defaults and after each fetch.
    engine::rx::Observable<engine::rx::Unit> OnConfigChanged() const { return configChanged.AsObservable(); }

private:
    bool started = false;
    bool fetched = false;
    engine::rx::Subject<engine::rx::Unit> configChanged;
};

}  // namespace game
