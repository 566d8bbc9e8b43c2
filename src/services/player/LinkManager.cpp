#include "services/player/LinkManager.h"

#include <cstdio>
#include <cstring>

#include "core/state/GameState.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/events/GameEvent.h"

namespace game {

namespace {

void Report(GameEvent::EventType type) {
    if (StatisticsTracking* tracking = StatisticsTracking::Instance())
        tracking->LogOpenLink(GameEvent(type, GameEvent::EventClass::GameEvent));
}

// Opens the setting's address; a missing one is said in the log.
void OpenSetting(const char* setting) {
    const std::string url = engine::Settings::Current().Get(setting);
    if (url.empty()) {
        engine::Log::Warning(std::string("[LinkManager] No ") + setting + " set");
        return;
    }
    UrlOpeners::Current().Open(url);
}

}  // namespace

std::string LinkManager::EscapeUriString(const std::string& text) {
    static constexpr const char* KEPT = "-_.~:/?#[]@!$&'()*+,;=";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                          (byte != 0 && std::strchr(KEPT, c) != nullptr);
        if (kept) {
            escaped += c;
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            escaped += code;
        }
    }
    return escaped;
}

std::string LinkManager::MailToReview() {
    return "mailto:" + engine::Settings::Current().Get(SUPPORT_MAIL_SETTING) + "?subject=My%20Feedback";
}

void LinkManager::OnOpenAppstore() {
    const std::string platform = engine::Settings::Current().Get(PLATFORM_SETTING, "android");
    if (platform == "android") {
        Report(GameEvent::EventType::OpenPlaystore);
        OpenSetting(PLAYSTORE_SETTING);
    } else if (platform == "iphone") {
        Report(GameEvent::EventType::OpenAppStore);
        OpenSetting(APP_STORE_SETTING);
    }
}

void LinkManager::OnSendMailReview() {
    Report(GameEvent::EventType::SendMailReview);
    if (engine::Settings::Current().Get(SUPPORT_MAIL_SETTING).empty()) {
        engine::Log::Warning(std::string("[LinkManager] No ") + SUPPORT_MAIL_SETTING + " set");
        return;
    }
    GameState* root = GameState::InstanceIfExists();
    const std::string playerId = root ? root->GetFCMToken() : "";
    UrlOpeners::Current().Open(MailToReview() + "&body=%0D%0A%0D%0A%0D%0APlayer%20ID:%20" + EscapeUriString(playerId));
}

}  // namespace game
