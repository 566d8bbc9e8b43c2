#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "services/ServiceSlot.h"

namespace game {

// Opens addresses in the system browser or mail program. Open may throw when the platform refuses.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;

    // The only schemes the game hands to the platform: web pages over HTTPS and mails. Anything else
    // (intents, files, phone numbers, other apps) could be steered by a link from outside.
    static bool IsAllowedScheme(const std::string& url);
    // The scheme in lower case (empty when there is none).
    static std::string SchemeOf(const std::string& url);
    // The host of an address with "//" after its scheme, in lower case (empty when there is none).
    static std::string HostOf(const std::string& url);
};

// Without a browser (headless): the address is logged.
class LocalUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override { engine::Log::Info("[LinkManager] Open " + url); }
};

class FakeUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override {
        if (refuse) throw std::runtime_error("no application for " + url);
        opened.push_back(url);
    }
    std::vector<std::string> opened;
    // The platform refuses every address.
    bool refuse = false;
};

using UrlOpeners = ServiceSlot<UrlOpener, LocalUrlOpener>;

// The game's outside links; the addresses are settings. Each named link is reported before it opens.
// Every address goes through one open: a scheme other than https or mailto is not opened, and an
// address the platform refuses is a log line ("OPEN LINK NOT POSSIBLE"), never an error for the caller.
class LinkManager {
public:
    static constexpr const char* PRIVACY_POLICY_SETTING = "links.privacyPolicy";
    // The imprint page, which the terms button opens too: there is no page of terms of its own.
    static constexpr const char* IMPRINT_SETTING = "links.imprint";
    // The store-page links and the support address.
    static constexpr const char* PLAYSTORE_SETTING = "links.playStore";
    static constexpr const char* APP_STORE_SETTING = "links.appStore";
    static constexpr const char* SUPPORT_MAIL_SETTING = "links.supportMail";
    // The game's pages on the four social networks.
    static constexpr const char* FACEBOOK_SETTING = "links.facebook";
    static constexpr const char* INSTAGRAM_SETTING = "links.instagram";
    static constexpr const char* TWITTER_SETTING = "links.twitter";
    static constexpr const char* REDDIT_SETTING = "links.reddit";
    // The game's name in the feedback mail's subject, in lower case; "quenchola" when unset.
    static constexpr const char* GAME_NAME_SETTING = "links.gameName";
    // Further hosts that OpenLink may open, separated by commas or blanks; the hosts of the named
    // links above are always allowed.
    static constexpr const char* ALLOWED_HOSTS_SETTING = "links.allowedHosts";
    // "android" (the default) or "iphone"; any other platform has no store page.
    static constexpr const char* PLATFORM_SETTING = "app.platform";

    // The store page of the platform.
    static void OnOpenAppstore();
    // The review mail with the player id in its body.
    static void OnSendMailReview();
    // The feedback mail: subject "Awesome idea for " + the game's name, empty body.
    static void OnSendMail();
    static void OnOpenFacebook();
    static void OnOpenInstagram();
    static void OnOpenTwitter();
    static void OnOpenReddit();
    static void OnOpenImprint();
    static void OnOpenTerms();
    static void OnOpenPrivacyPolicy();
    // Unreported, for the loading scene's privacy page before consent.
    static void OpenPrivacyPolicy();
    // An address from outside (an in-game message): opened only over HTTPS to an allowed host, or as
    // a mail; anything else is logged and left.
    static void OpenLink(const std::string& link);

    // "mailto:" + the support address + the escaped subject "My Feedback".
    static std::string MailToReview();
    // "mailto:" + the support address + "?subject=" + the escaped subject + "&body=".
    static std::string MailTo();
    // Escapes what is no URI character; reserved characters stay.
    static std::string EscapeUriString(const std::string& text);
    // Whether OpenLink opens the address.
    static bool IsAllowedLink(const std::string& link);
};

}  // namespace game
