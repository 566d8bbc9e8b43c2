#include "liveops/remoteconfig/FRCHandler.h"

#include "engine/Log.h"
#include "liveops/remoteconfig/RemoteConfigDefaults.h"

namespace game {

FRCHandler::ConfigValue FRCHandler::GetConfigValue(const std::string& key) const {
    ConfigValue value = RemoteConfig::Current().GetValue(key);
    if (value.source == RemoteConfigService::ValueSource::Static) {
        const auto& defaults = RemoteConfigDefaults::Table();
        if (auto it = defaults.find(key); it != defaults.end()) {
            return {it->second, RemoteConfigService::ValueSource::Default};
        }
    }
    return value;
}

void FRCHandler::StartOnPrivacyAccepted() {
    if (started) return;
    started = true;
    auto self = WeakSelf<FRCHandler>();
    RemoteConfig::Current().SetDefaults(RemoteConfigDefaults::Table(), [self] {
        auto handler = self.lock();
        if (!handler || handler->IsDestroyed()) return;
        handler->configChanged.OnNext({});
        RemoteConfig::Current().FetchAndActivate([self](bool ok) {
            auto h = self.lock();
            if (!h || h->IsDestroyed()) return;
            if (!ok) {
                engine::Log::Warning("[FRCHandler] Fetch failed; the built-in values stay in place");
                return;
            }
            h->fetched = true;
            h->configChanged.OnNext({});
        });
    });
}

}  // namespace game
