#include "ads/AdNetworkSdk.h"

#include "engine/Log.h"

namespace game {

void LocalAdNetworkSdk::Initialize(const InitRequest& request) {
    engine::Log::Info("[Ads] " + request.network + " started offline (load ads: " +
                      (request.loadAds ? "true" : "false") + (request.testMode ? ", test mode" : "") + ")");
}

}  // namespace game
