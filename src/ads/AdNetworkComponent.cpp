/*
 * Turns a settings key and a load flag into one start request for the current ad SDK, and keeps
 * the component's object across scene loads.
 */
#include "ads/AdNetworkComponent.h"

#include "ads/AdNetworkSdk.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace game {

void AdNetworkComponent::Awake() { engine::GameObject::DontDestroyOnLoad(&gameObject()); }

void AdNetworkComponent::StartNetwork(const char* network, const char* appIdSetting, bool loadAds,
                                      std::function<void()> onInitialized) {
    loadAdsAllowed = loadAds;
    const auto& settings = engine::Settings::Current();
    AdNetworkSdk::InitRequest request;
    request.network = network;
    request.appId = settings.Get(appIdSetting);
    request.testMode = settings.Get(TEST_MODE_SETTING) == "true";
    request.loadAds = loadAds;
    // An empty app id is only logged; the request still goes out.
    if (request.appId.empty()) {
        engine::Log::Info(std::string("[Ads] No ") + appIdSetting + " set; " + network + " starts without it");
    }
    // Set before Initialize because the completion may run inside that call, as it does with
    // LocalAdNetworkSdk.
    started = true;
    AdNetworks::Current().Initialize(request, std::move(onInitialized));
}

}  // namespace game
