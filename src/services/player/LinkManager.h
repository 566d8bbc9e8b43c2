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

// The game's outside links; the addresses are settings.
class LinkManager {
public:
    static constexpr const char* PRIVACY_POLICY_SETTING = "links.privacyPolicy";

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
