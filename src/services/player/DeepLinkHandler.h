#pragma once

#include <string>

#include "services/social/SocialSdk.h"

namespace game {

// Deep links the app was opened with.
// Still lacks: what a deep link does in the game; for now it is logged and remembered.
class DeepLinkHandler {
public:
    // Handles the result's target address when it is not empty.
    static void HandleFacebookDeepLink(const SocialSdk::AppLinkResult& result);
    static void HandleDeepLink(const std::string& url);
    // The last deep link handled; empty when none.
    static const std::string& LastDeepLink();
};

}  // namespace game
