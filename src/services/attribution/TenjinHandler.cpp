#include "services/attribution/TenjinHandler.h"

#include "engine/Settings.h"
#include "services/attribution/AttributionService.h"

namespace game {

void TenjinHandler::OnPrivacyAccepted() {
    if (privacyAccepted) return;
    privacyAccepted = true;
    if (connectRequested) ConnectNow();
}

void TenjinHandler::Connect(const std::string& deepLink) {
    // The link of the latest request, also an empty one: consent replays that request, not an older link.
    latestDeepLink = deepLink;
    connectRequested = true;
    if (privacyAccepted) ConnectNow();
}

void TenjinHandler::ConnectNow() {
    connectRequested = false;
    Attribution::Current().Connect(engine::Settings::Current().Get(API_KEY_SETTING), latestDeepLink);
}

}  // namespace game
