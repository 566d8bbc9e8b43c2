#include "services/player/DeepLinkHandler.h"

#include "engine/Log.h"
#include "engine/StaticState.h"

namespace game {
namespace {
std::string& Last() {
    static std::string last;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::StaticState::RegisterReset([] {
            last.clear();
            registered = false;
        });
    }
    return last;
}
}  // namespace

void DeepLinkHandler::HandleFacebookDeepLink(const SocialSdk::AppLinkResult& result) {
    if (!result.targetUrl.empty()) HandleDeepLink(result.targetUrl);
}

void DeepLinkHandler::HandleDeepLink(const std::string& url) {
    engine::Log::Info("[DeepLinkHandler] " + url);
    Last() = url;
}

const std::string& DeepLinkHandler::LastDeepLink() { return Last(); }

}  // namespace game
