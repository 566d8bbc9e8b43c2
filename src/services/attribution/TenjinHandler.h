#pragma once

#include <string>

#include "core/state/Singleton.h"

namespace game {

// Install attribution. Nothing is sent before consent: a connection asked for earlier waits for it.
class TenjinHandler : public Singleton<TenjinHandler> {
public:
    static constexpr const char* API_KEY_SETTING = "attribution.apiKey";

    // Records consent once; a connection asked for before is made now, with the latest deep link.
    void OnPrivacyAccepted();
    // Connects now when consent is given, else when it comes.
    void Connect(const std::string& deepLink = "");

    bool IsPrivacyAccepted() const { return privacyAccepted; }

private:
    void ConnectNow();

    bool privacyAccepted = false;
    bool connectRequested = false;
    std::string latestDeepLink;
};

}  // namespace game
