#pragma once

#include <string>
#include <utility>

#include "core/state/Singleton.h"
#include "engine/Task.h"

namespace game {

// Push messaging: after consent, the token (stored on the game-state root), messages and topics.
class FCMHandler : public Singleton<FCMHandler> {
public:
    // Settings key that switches test mode on ("true"); test mode adds the topic "test_mode".
    static constexpr const char* TEST_MODE_SETTING = "game.testMode";

    // Complete when returned. With consent given: subscribes to the token and messages and to the
    // topics "general", "general-" + locale and, in test mode, "test_mode".
    engine::Task<void> OnLoaded();
    // Only records that consent was given.
    void StartOnPrivacyAccepted() { privacyAccepted = true; }
    bool IsPrivacyAccepted() const { return privacyAccepted; }

    // The push token cut at half its length, the odd character going to the second half; "-" and "-"
    // without a token. Never fails.
    static std::pair<std::string, std::string> GetSplittedFCMToken();

private:
    bool privacyAccepted = false;
    bool subscribed = false;
};

}  // namespace game
