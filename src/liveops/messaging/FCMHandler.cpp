#include "liveops/messaging/FCMHandler.h"

#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "liveops/messaging/PushMessagingService.h"
#include "ui/localisation/Translator.h"

namespace game {

std::pair<std::string, std::string> FCMHandler::GetSplittedFCMToken() {
    GameState* root = GameState::InstanceIfExists();
    const std::string token = root ? root->GetFCMToken() : std::string();
    if (token.empty() || token == GameState::FCM_TOKEN_DEFAULT) return {"-", "-"};
    const size_t half = token.size() / 2;
    return {token.substr(0, half), token.substr(half)};
}

engine::Task<void> FCMHandler::OnLoaded() {
    ServiceCalls::Record("FCMHandler.OnLoaded");
    if (privacyAccepted && !subscribed) {
        subscribed = true;
        auto self = WeakSelf<FCMHandler>();
        PushMessagingService& push = PushMessaging::Current();
        push.SetTokenListener([self](const std::string& token) {
            auto handler = self.lock();
            if (!handler || handler->IsDestroyed()) return;
            if (GameState* root = GameState::Instance()) root->SetFCMToken(token);
        });
        push.SetMessageListener([](const std::string& messageId) {
            engine::Log::Info("[FCMHandler] Message received: " + messageId);
        });
        push.SubscribeTopic("general");
        push.SubscribeTopic("general-" + Translator::GetI18NLocale());
        if (engine::Settings::Current().Get(TEST_MODE_SETTING) == "true") push.SubscribeTopic("test_mode");
    }
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
