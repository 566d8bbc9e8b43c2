/*
 * Drives remote configuration as a chain in which each step starts from the answer to the one
 * before: defaults, fetch, activation, then the signal to subscribers. The callbacks hold the
 * handler weakly and check that it is not destroyed, so a late answer does nothing to it.
 */
#include "liveops/remoteconfig/FRCHandler.h"

#include "engine/Log.h"
#include "liveops/remoteconfig/RemoteConfigDefaults.h"

namespace game {

FRCHandler::FRCHandler() : defaults(RemoteConfigDefaults::Build()) {}

FRCHandler::ConfigValue FRCHandler::GetConfigValue(const std::string& key) const {
    ConfigValue value = RemoteConfig::Current().GetValue(key);
    if (value.source == RemoteConfigService::ValueSource::Static) {
        if (auto it = defaults.find(key); it != defaults.end()) {
            return {it->second, RemoteConfigService::ValueSource::Default};
        }
    }
    return value;
}

void FRCHandler::StartOnPrivacyAccepted() {
    if (started) return;
    // Set before the service is called, so a second call arriving while the defaults are still
    // being handed over cannot start another chain.
    started = true;
    auto self = WeakSelf<FRCHandler>();
    // The service answers on the main thread.
    RemoteConfig::Current().SetDefaults(defaults, [self] {
        auto handler = self.lock();
        if (!handler || handler->IsDestroyed()) return;
        engine::Forget(handler->FetchDataAsync(), "FRCHandler.FetchDataAsync");
    });
}

engine::Task<void> FRCHandler::FetchDataAsync() {
    engine::TaskCompletionSource<void> continued;
    auto self = WeakSelf<FRCHandler>();
    RemoteConfig::Current().Fetch(0, [self, continued](bool) mutable {
        // A failed fetch still activates: the service then keeps what it had.
        if (auto handler = self.lock(); handler && !handler->IsDestroyed()) handler->onNewConfigDataAvailable();
        // Stands outside the handler check: the waiting coroutine must resume even when the
        // handler is gone.
        continued.TrySetResult();
    });
    co_await continued.GetTask();
}

void FRCHandler::onNewConfigDataAvailable() {
    engine::Log::Info("New remote config data available");
    auto self = WeakSelf<FRCHandler>();
    RemoteConfig::Current().Activate([self](bool) {
        auto handler = self.lock();
        if (!handler || handler->IsDestroyed()) return;
        handler->newConfigAvailable.SetValue(true);
    });
}

}  // namespace game
