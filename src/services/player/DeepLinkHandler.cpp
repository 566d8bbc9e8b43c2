/*
 * Brings links from the launch setting, the platform's subject and the Facebook callback together
 * in handleDeepLink, which refuses or accepts them. An accepted link goes two ways: through
 * validDeeplink to a running race, which hands it to the Tenjin connect, and through
 * parseLinkParams and firebaseParamBundle to analytics. A race ends with its first value, so a
 * link that arrives when none is running reaches analytics alone. Creation and each resume start a
 * new race.
 */
#include "services/player/DeepLinkHandler.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "engine/Log.h"
#include "engine/RxTime.h"
#include "engine/Settings.h"
#include "engine/StaticState.h"
#include "services/analytics/AnalyticsService.h"
#include "services/attribution/TenjinHandler.h"

namespace game {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// The subject is built on first use, and the reset hook deletes it and clears the pointer, so the
// next call builds a fresh one. A reference kept across a reset dangles; fetch it anew instead.
engine::rx::Subject<std::string>& DeepLinkHandler::DeepLinkActivated() {
    static engine::rx::Subject<std::string>* subject = nullptr;
    if (!subject) {
        subject = new engine::rx::Subject<std::string>();
        engine::StaticState::RegisterReset([] {
            delete subject;
            subject = nullptr;
        });
    }
    return *subject;
}

void DeepLinkHandler::Awake() {
    StartRace(&DeepLinkHandler::initWithDeeplink);
    platformLinks = DeepLinkActivated().Subscribe([this](const std::string& url) { handleEngineDeepLink(url); });
    // The race already listens, so a launch address wins it at once.
    const std::string launchUrl = engine::Settings::Current().Get(LAUNCH_URL_SETTING);
    if (!launchUrl.empty()) handleDeepLink(launchUrl);
}

void DeepLinkHandler::OnApplicationPause(bool paused) {
    if (!paused) StartRace(&DeepLinkHandler::unpauseAppWithDeeplink);
}

// Amb follows whichever source speaks first and drops the other, so the receiver runs at most once
// per race. If no link comes within the 5 seconds, the timer wins with an empty text, and the
// attribution connect still takes place.
void DeepLinkHandler::StartRace(void (DeepLinkHandler::*receiver)(const std::string&)) {
    using engine::rx::Observable;
    Observable<std::string> timeout =
        engine::rx::Timer(deeplinkTimeout).Take(1).Select([](const int64_t&) { return std::string(); });
    Observable<std::string>::Amb(validDeeplink.AsObservable(), timeout)
        .Take(1)
        .Subscribe([this, receiver](const std::string& url) { (this->*receiver)(url); })
        .AddTo(races);
}

void DeepLinkHandler::HandleFacebookDeepLink(const SocialSdk::AppLinkResult& result) {
    // Being static, this can be called before the handler exists; the link is then dropped, not
    // kept for later.
    if (result.targetUrl.empty()) return;
    if (DeepLinkHandler* handler = Instance()) handler->handleDeepLink(result.targetUrl);
}

void DeepLinkHandler::handleEngineDeepLink(const std::string& url) { handleDeepLink(url); }

bool DeepLinkHandler::IsAcceptedLink(const std::string& url) {
    if (url.size() > MAX_LINK_LENGTH) return false;
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; })) return false;
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::string scheme = Lower(url.substr(0, colon));
    std::string schemes = engine::Settings::Current().Get(SCHEMES_SETTING, "quenchola");
    // With commas turned into blanks, the stream skips empty entries: "a, b,,c" yields a, b and c.
    std::replace(schemes.begin(), schemes.end(), ',', ' ');
    std::istringstream words(schemes);
    for (std::string allowed; words >> allowed;) {
        if (Lower(allowed) == scheme) return true;
    }
    return false;
}

void DeepLinkHandler::handleDeepLink(const std::string& url) {
    if (url.empty()) return;
    if (!IsAcceptedLink(url)) {
        engine::Log::Warning("[DeepLinkHandler] Link refused: not of the game's scheme, too long or with control "
                             "characters (" + std::to_string(url.size()) + " characters)");
        return;
    }
    validDeeplink.OnNext(url);
    firebaseProgressDeeplink(parseLinkParams(url));
}

DeepLinkHandler::QueryParams DeepLinkHandler::parseLinkParams(const std::string& url) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : url) {
        if (c == '?' || c == '&') {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The last piece has no separator after it and is added here, so there is at least one piece
    // and the loop below can start at 1.
    pieces.push_back(piece);
    QueryParams params;
    for (size_t i = 1; i < pieces.size(); ++i) {
        const std::string& p = pieces[i];
        const size_t eq = p.find('=');
        if (eq == std::string::npos || p.find('=', eq + 1) != std::string::npos) continue;
        params[p.substr(0, eq)] = p.substr(eq + 1);
    }
    return params;
}

ReportParameters DeepLinkHandler::firebaseParamBundle(const QueryParams& queryParams) {
    static const std::pair<const char*, const char*> MAPPING[] = {
        {"utm_source", AnalyticsService::ParameterSource},
        {"utm_medium", AnalyticsService::ParameterMedium},
        {"utm_campaign", AnalyticsService::ParameterCampaign},
    };
    ReportParameters bundle;
    for (const auto& [key, parameter] : MAPPING) {
        const auto found = queryParams.find(key);
        // The key is absent from the bundle when the link lacks it, but "utm_source=" still adds
        // an empty value.
        if (found != queryParams.end()) bundle.emplace_back(parameter, found->second.substr(0, MAX_VALUE_LENGTH));
    }
    return bundle;
}

void DeepLinkHandler::firebaseProgressDeeplink(const QueryParams& queryParams) {
    const ReportParameters bundle = firebaseParamBundle(queryParams);
    // A link without any of the three campaign keys logs neither event.
    if (bundle.empty()) return;
    AnalyticsService& analytics = Analytics::Current();
    analytics.LogEvent(AnalyticsService::EventCampaignDetails, bundle);
    analytics.LogEvent(AnalyticsService::EventAppOpen, bundle);
}

void DeepLinkHandler::initWithDeeplink(const std::string& url) {
    if (TenjinHandler* tenjin = TenjinHandler::Instance()) tenjin->Connect(url);
}

void DeepLinkHandler::unpauseAppWithDeeplink(const std::string& url) {
    if (TenjinHandler* tenjin = TenjinHandler::Instance()) tenjin->Connect(url);
}

}  // namespace game
