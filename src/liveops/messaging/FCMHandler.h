#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/state/Singleton.h"
#include "engine/Task.h"
#include "liveops/messaging/PushMessagingService.h"

namespace game {

// Push messaging: after consent, the token (also stored on the game-state root), the received
// messages (handed to the messaging handler) and the topics.
class FCMHandler : public Singleton<FCMHandler> {
public:
    // Complete when returned. With consent given: listens for the token and messages and subscribes
    // to "general", "general-" + locale and, with test mode on at that moment, "test_mode".
    engine::Task<void> OnLoaded();
    // Only records that consent was given.
    void StartOnPrivacyAccepted() { privacyAccepted = true; }
    bool IsPrivacyAccepted() const { return privacyAccepted; }

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessagingService::PushMessage& message);
    // None before the service delivered a token.
    const std::optional<std::string>& GetFCMToken() const { return FCMtoken; }
    void SubscribeOnTopic(const std::string& topicName);

    // The saved push token cut at half its length, the odd character going to the second half; "-"
    // and "-" without a token. Never fails.
    static std::pair<std::string, std::string> GetSplittedFCMToken();

private:
    bool privacyAccepted = false;
    bool subscribed = false;
    std::optional<std::string> FCMtoken;
};

}  // namespace game
