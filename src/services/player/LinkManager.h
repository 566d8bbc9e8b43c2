#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "services/ServiceSlot.h"

namespace game {

// Opens addresses in the system browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

// Without a browser (headless): the address is logged.
class LocalUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override { engine::Log::Info("[LinkManager] Open " + url); }
};

class FakeUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

using UrlOpeners = ServiceSlot<UrlOpener, LocalUrlOpener>;

// The game's outside links; the addresses are settings. Each named link is reported before it opens.
// Still lacks: the legal and social pages and the feedback mail beside the privacy policy, which the
// settings dialog opens.
class LinkManager {
public:
    static constexpr const char* PRIVACY_POLICY_SETTING = "links.privacyPolicy";
    // The store-page links and the support address.
    static constexpr const char* PLAYSTORE_SETTING = "links.playStore";
    static constexpr const char* APP_STORE_SETTING = "links.appStore";
    static constexpr const char* SUPPORT_MAIL_SETTING = "links.supportMail";
    // "android" (the default) or "iphone"; any other platform has no store page.
    static constexpr const char* PLATFORM_SETTING = "app.platform";

    // The store page of the platform.
    static void OnOpenAppstore();
    // The review mail with the player id in its body.
    static void OnSendMailReview();
    // "mailto:" + the support address + the escaped subject "My Feedback".
    static std::string MailToReview();
    // Escapes what is no URI character; reserved characters stay.
    static std::string EscapeUriString(const std::string& text);

    static void OpenPrivacyPolicy() {
        std::string url = engine::Settings::Current().Get(PRIVACY_POLICY_SETTING);
        if (url.empty()) {
            engine::Log::Warning(std::string("[LinkManager] No ") + PRIVACY_POLICY_SETTING + " set");
            return;
        }
        UrlOpeners::Current().Open(url);
    }
};

}  // namespace game
