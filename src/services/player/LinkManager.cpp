/*
 * Opens the game's outside addresses and decides which of them may go out. The named links report
 * their event first and then read their address from the settings, while OpenLink takes an address
 * from a caller and compares its host with the configured ones. Both ways end in OpenAddress,
 * which checks the scheme and catches what the opener throws. The mail links build a mailto
 * address from the support setting, with subject and body in percent codes.
 */
#include "services/player/LinkManager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "core/state/GameState.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/events/GameEvent.h"

namespace game {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Without a tracking instance nothing is reported, and the link opens all the same.
void Report(GameEvent::EventType type) {
    if (StatisticsTracking* tracking = StatisticsTracking::Instance())
        tracking->LogOpenLink(GameEvent(type, GameEvent::EventClass::GameEvent));
}

// The one way out to the platform.
void OpenAddress(const std::string& url) {
    // Checked here as well as in IsAllowedLink, because addresses from the settings do not pass
    // through IsAllowedLink.
    if (!UrlOpener::IsAllowedScheme(url)) {
        engine::Log::Warning("[LinkManager] Not opened: the scheme \"" + UrlOpener::SchemeOf(url) + "\" is not allowed");
        return;
    }
    try {
        UrlOpeners::Current().Open(url);
    } catch (const std::exception& e) {
        // The second handler catches what does not derive from std::exception, so the caller
        // carries on in either case.
        engine::Log::Warning(std::string("OPEN LINK NOT POSSIBLE: ") + e.what());
    } catch (...) {
        engine::Log::Warning("OPEN LINK NOT POSSIBLE");
    }
}

// Opens the setting's address; a missing one is said in the log.
void OpenSetting(const char* setting) {
    const std::string url = engine::Settings::Current().Get(setting);
    if (url.empty()) {
        engine::Log::Warning(std::string("[LinkManager] No ") + setting + " set");
        return;
    }
    OpenAddress(url);
}

// This check is what stops a mail without a recipient: "mailto:?subject=..." would pass the scheme
// check, which does not look at the mail address.
bool HasSupportMail() {
    if (!engine::Settings::Current().Get(LinkManager::SUPPORT_MAIL_SETTING).empty()) return true;
    engine::Log::Warning(std::string("[LinkManager] No ") + LinkManager::SUPPORT_MAIL_SETTING + " set");
    return false;
}

}  // namespace

std::string UrlOpener::SchemeOf(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    const std::string scheme = url.substr(0, colon);
    const bool valid = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                       std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                           return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                       });
    return valid ? Lower(scheme) : "";
}

std::string UrlOpener::HostOf(const std::string& url) {
    const size_t start = url.find("://");
    if (start == std::string::npos) return "";
    std::string rest = url.substr(start + 3);
    // The path, query and fragment go first, so an '@' or ':' in them is not taken for a user part
    // or a port.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // No user part: "https://allowed.host@elsewhere" goes to elsewhere.
    if (const size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    if (const size_t port = rest.find(':'); port != std::string::npos) rest = rest.substr(0, port);
    return Lower(rest);
}

bool UrlOpener::IsAllowedScheme(const std::string& url) {
    // Control characters and blanks have no place in an address handed to the platform.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    const std::string scheme = SchemeOf(url);
    // Mail is settled before the host check, since a mail address has no "//" and HostOf would
    // return an empty text for it.
    if (scheme == "mailto") return true;
    return scheme == "https" && !HostOf(url).empty();
}

// Works byte by byte on the text's encoding: a blank becomes "%20", and a two-byte UTF-8 letter
// becomes two codes. The percent sign is escaped too, so text that already holds codes must not
// pass through again: "%20" would become "%2520".
std::string LinkManager::EscapeUriString(const std::string& text) {
    static constexpr const char* KEPT = "-_.~:/?#[]@!$&'()*+,;=";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The test for zero is needed because strchr also finds the terminator of KEPT and would
        // count a null byte as kept.
        const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                          (byte != 0 && std::strchr(KEPT, c) != nullptr);
        if (kept) {
            escaped += c;
        } else {
            // Room for the percent sign, two hex digits and the terminator. The unsigned byte
            // keeps values above 127 at two digits.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            escaped += code;
        }
    }
    return escaped;
}

// The subject opens the query with '?', so whatever a caller appends has to start with '&', as
// OnSendMailReview does.
std::string LinkManager::MailToReview() {
    return "mailto:" + engine::Settings::Current().Get(SUPPORT_MAIL_SETTING) + "?subject=My%20Feedback";
}

std::string LinkManager::MailTo() {
    const std::string name = Lower(engine::Settings::Current().Get(GAME_NAME_SETTING, "quenchola"));
    return "mailto:" + engine::Settings::Current().Get(SUPPORT_MAIL_SETTING) +
           "?subject=" + EscapeUriString("Awesome idea for " + name) + "&body=";
}

bool LinkManager::IsAllowedLink(const std::string& link) {
    if (!UrlOpener::IsAllowedScheme(link)) return false;
    if (UrlOpener::SchemeOf(link) == "mailto") return true;
    const std::string host = UrlOpener::HostOf(link);
    const engine::Settings& settings = engine::Settings::Current();
    for (const char* setting : {PRIVACY_POLICY_SETTING, IMPRINT_SETTING, PLAYSTORE_SETTING, APP_STORE_SETTING,
                                FACEBOOK_SETTING, INSTAGRAM_SETTING, TWITTER_SETTING, REDDIT_SETTING}) {
        const std::string configured = settings.Get(setting);
        if (!configured.empty() && UrlOpener::HostOf(configured) == host) return true;
    }
    std::string hosts = settings.Get(ALLOWED_HOSTS_SETTING);
    std::replace(hosts.begin(), hosts.end(), ',', ' ');
    std::istringstream words(hosts);
    for (std::string allowed; words >> allowed;) {
        if (Lower(allowed) == host) return true;
    }
    return false;
}

void LinkManager::OpenLink(const std::string& link) {
    if (!IsAllowedLink(link)) {
        engine::Log::Warning("[LinkManager] Not opened: a link outside the allowed hosts and schemes");
        return;
    }
    OpenAddress(link);
}

void LinkManager::OpenPrivacyPolicy() { OpenSetting(PRIVACY_POLICY_SETTING); }

void LinkManager::OnOpenPrivacyPolicy() {
    Report(GameEvent::EventType::OpenPrivacyPolicy);
    OpenPrivacyPolicy();
}

void LinkManager::OnOpenAppstore() {
    const std::string platform = engine::Settings::Current().Get(PLATFORM_SETTING, "android");
    // The comparison is case-sensitive, and a platform that matches neither name is not reported
    // either.
    if (platform == "android") {
        Report(GameEvent::EventType::OpenPlaystore);
        OpenSetting(PLAYSTORE_SETTING);
    } else if (platform == "iphone") {
        Report(GameEvent::EventType::OpenAppStore);
        OpenSetting(APP_STORE_SETTING);
    }
}

void LinkManager::OnSendMail() {
    // Reported before the address is checked, so the event counts the tap even when no mail can be
    // opened.
    Report(GameEvent::EventType::SendMail);
    if (HasSupportMail()) OpenAddress(MailTo());
}

void LinkManager::OnSendMailReview() {
    Report(GameEvent::EventType::SendMailReview);
    if (!HasSupportMail()) return;
    GameState* root = GameState::InstanceIfExists();
    const std::string playerId = root ? root->GetFCMToken() : "";
    // The body is written in percent codes by hand, three line breaks and then the label; only the
    // id still needs escaping. Without a game state the id stays empty.
    OpenAddress(MailToReview() + "&body=%0D%0A%0D%0A%0D%0APlayer%20ID:%20" + EscapeUriString(playerId));
}

void LinkManager::OnOpenFacebook() {
    Report(GameEvent::EventType::OpenFacebook);
    OpenSetting(FACEBOOK_SETTING);
}

void LinkManager::OnOpenInstagram() {
    Report(GameEvent::EventType::OpenInstagram);
    OpenSetting(INSTAGRAM_SETTING);
}

void LinkManager::OnOpenTwitter() {
    Report(GameEvent::EventType::OpenTwitter);
    OpenSetting(TWITTER_SETTING);
}

void LinkManager::OnOpenReddit() {
    Report(GameEvent::EventType::OpenReddit);
    OpenSetting(REDDIT_SETTING);
}

void LinkManager::OnOpenImprint() {
    Report(GameEvent::EventType::OpenImprint);
    OpenSetting(IMPRINT_SETTING);
}

void LinkManager::OnOpenTerms() {
    // Terms and imprint share a page but have their own event types, which keeps them apart in the
    // statistics.
    Report(GameEvent::EventType::OpenTerms);
    OpenSetting(IMPRINT_SETTING);
}

}  // namespace game
