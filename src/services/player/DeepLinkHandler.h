#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "services/analytics/ReportParameters.h"
#include "services/social/SocialSdk.h"

namespace game {

// The links that open the game: the launch address, the platform's deep-link event and the social
// network's deferred app link. Each accepted link's campaign parameters go to analytics; a race
// against a 5 s timer, at creation and at every resume, hands the first link (or the empty text) to
// the attribution connect. Created by the loading scene once the social network is initialised.
class DeepLinkHandler : public Singleton<DeepLinkHandler> {
public:
    using QueryParams = std::map<std::string, std::string>;

    static constexpr int32_t deeplinkTimeout = 5;
    // engine::Settings values key: the address the app was opened with (quenchola --open-url).
    static constexpr const char* LAUNCH_URL_SETTING = "app.launchUrl";
    // The schemes a link may have, separated by commas or blanks; "quenchola" when unset. A link of
    // any other scheme is refused: any app or page can open the game with a link.
    static constexpr const char* SCHEMES_SETTING = "deeplink.schemes";
    // Longer links are refused, longer campaign values cut, before they reach outside services.
    static constexpr size_t MAX_LINK_LENGTH = 2048;
    static constexpr size_t MAX_VALUE_LENGTH = 100;

    // The platform's deep-link-activated event: a front end pushes a link that reaches the running game.
    static engine::rx::Subject<std::string>& DeepLinkActivated();

    // Handles the result's target address when it is not empty.
    static void HandleFacebookDeepLink(const SocialSdk::AppLinkResult& result);

    void handleEngineDeepLink(const std::string& url);
    // Intake of one link: an empty one is ignored, a refused one logged.
    void handleDeepLink(const std::string& url);
    // Split at every '?' and '&', the first piece dropped, each further piece that is exactly
    // key=value kept (a later one wins); taken as they stand.
    static QueryParams parseLinkParams(const std::string& url);
    // Source, medium and campaign, in this order, for the keys present.
    static ReportParameters firebaseParamBundle(const QueryParams& queryParams);
    void firebaseProgressDeeplink(const QueryParams& queryParams);
    void initWithDeeplink(const std::string& url);
    void unpauseAppWithDeeplink(const std::string& url);
    // Whether the link may come in (scheme and length).
    static bool IsAcceptedLink(const std::string& url);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void StartRace(void (DeepLinkHandler::*receiver)(const std::string&));

    engine::rx::Subject<std::string> validDeeplink;
    engine::rx::Subscriptions races;
    engine::rx::Subscription platformLinks;
};

}  // namespace game
