/*
 * Connects the push service to the game once consent is given. OnLoaded registers two listeners
 * and the topics; the token listener feeds OnTokenReceived, which stores the token on the root and
 * in the handler, and the message listener passes the data on to the messaging handler.
 * GetSplittedFCMToken reads the root's copy, not the handler's.
 */
#include "liveops/messaging/FCMHandler.h"

#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "engine/Log.h"
#include "liveops/messaging/MessagingHandler.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ui/localisation/Translator.h"

namespace game {

std::pair<std::string, std::string> FCMHandler::GetSplittedFCMToken() {
    GameState* root = GameState::InstanceIfExists();
    const std::string token = root ? root->GetFCMToken() : std::string();
    if (token.empty() || token == GameState::FCM_TOKEN_DEFAULT) return {"-", "-"};
    // Integer division: a token of 7 characters splits into 3 and 4.
    const size_t half = token.size() / 2;
    return {token.substr(0, half), token.substr(half)};
}

void FCMHandler::OnTokenReceived(const std::string& token) {
    // Without a root only the handler's own copy is set.
    if (GameState* root = GameState::InstanceIfExists()) root->SetFCMToken(token);
    FCMtoken = token;
}

void FCMHandler::OnMessageReceived(const PushMessagingService::PushMessage& message) {
    engine::Log::Info("Received a new message from: " + message.from);
    GameState* root = GameState::InstanceIfExists();
    if (root && root->messagingHandler) root->messagingHandler->RegisterNewMessage(message.data);
}

void FCMHandler::SubscribeOnTopic(const std::string& topicName) { PushMessaging::Current().SubscribeTopic(topicName); }

engine::Task<void> FCMHandler::OnLoaded() {
    ServiceCalls::Record("FCMHandler.OnLoaded");
    // A call before consent registers nothing and leaves subscribed false, so a later call can
    // still do it; once registered, repeated calls change nothing.
    if (privacyAccepted && !subscribed) {
        subscribed = true;
        // The service's listeners hold only a weak reference, so they don't keep the handler
        // alive, and they also ignore one that is still referenced but already destroyed.
        auto self = WeakSelf<FCMHandler>();
        PushMessagingService& push = PushMessaging::Current();
        push.SetTokenListener([self](const std::string& token) {
            auto handler = self.lock();
            if (handler && !handler->IsDestroyed()) handler->OnTokenReceived(token);
        });
        push.SetMessageListener([self](const PushMessagingService::PushMessage& message) {
            auto handler = self.lock();
            if (handler && !handler->IsDestroyed()) handler->OnMessageReceived(message);
        });
        SubscribeOnTopic("general");
        SubscribeOnTopic("general-" + Translator::GetI18NLocale());
        if (FeatureToggles::Instance().ENABLE_TEST_MODE) SubscribeOnTopic("test_mode");
    }
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
