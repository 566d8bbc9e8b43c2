/*
 * Answers the game's social calls locally: initialisation completes through the main loop, the
 * app-link request is answered at once, and events and purchases are handed to the local report
 * log.
 */
#include "services/social/SocialSdk.h"

#include <nlohmann/json.hpp>

#include "engine/MainLoop.h"
#include "services/analytics/LocalReportLog.h"

namespace game {

void LocalSocialSdk::Init(std::function<void()> onInitialized) {
    // The weak reference keeps a queued post from prolonging the SDK's life. The object must be
    // owned by a shared_ptr, otherwise lock() yields null and onInitialized is never called.
    engine::MainLoop::Current().Post([self = weak_from_this(), onInitialized = std::move(onInitialized)] {
        auto sdk = self.lock();
        if (!sdk) return;  // replaced meanwhile (a new game)
        sdk->initialized = true;
        if (onInitialized) onInitialized();
    });
}

void LocalSocialSdk::FetchDeferredAppLinkData(std::function<void(const AppLinkResult&)> answer) {
    // Runs before this call returns, unlike Init's callback.
    if (answer) answer({});
}

void LocalSocialSdk::LogAppEvent(const std::string& name, float valueToSum, const ReportParameters& parameters) {
    LocalReportLog::Append("social", name, parameters, {{"valueToSum", valueToSum}});
}

void LocalSocialSdk::LogPurchase(double amount, const std::string& currency, const ReportParameters& parameters) {
    LocalReportLog::Append("social", "purchase", parameters, {{"amount", amount}, {"currency", currency}});
}

}  // namespace game
