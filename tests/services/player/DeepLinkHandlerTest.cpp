/*
 * Checks how links that open the game turn into campaign reports and into connections of the
 * attribution service. Each test installs fake services, feeds links through handleDeepLink, the
 * launch setting or the platform's subject, and moves the runtime's clock by hand. After the start
 * and after each resume a link races a five second limit, and the limit connects with an empty
 * text. A connection also needs privacy consent; until then TenjinHandler holds back the latest
 * request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "services/analytics/AnalyticsService.h"
#include "services/attribution/AttributionService.h"
#include "services/attribution/TenjinHandler.h"
#include "services/player/DeepLinkHandler.h"

namespace game {
namespace {

using Report = FakeAnalyticsService::Report;
using A = AnalyticsService;

class DeepLinkHandlerTest : public ::testing::Test {
protected:
    DeepLinkHandlerTest() {
        // Both fakes are in place before a test first calls Instance(), so what the handlers send
        // ends up in these two recorders.
        Analytics::SetCurrent(analytics);
        Attribution::SetCurrent(attribution);
    }
    // Drops the launch address a test may have written, which would otherwise win the first race
    // of the next test.
    ~DeepLinkHandlerTest() override { engine::Settings::Reset(); }

    void Consent() { TenjinHandler::Instance()->OnPrivacyAccepted(); }
    void Advance(double seconds) { runtime.Loop().Advance(seconds); }

    // Declared first, so it exists before the fakes are installed and is destroyed after them.
    engine::Runtime runtime;
    std::shared_ptr<FakeAnalyticsService> analytics = std::make_shared<FakeAnalyticsService>();
    std::shared_ptr<FakeAttributionService> attribution = std::make_shared<FakeAttributionService>();
};

TEST_F(DeepLinkHandlerTest, EachLinkSendsTheCampaignOfItsQueryAsItStands) {
    struct Case {
        const char* url;
        ReportParameters expected;  // empty: no event at all
    };
    // The expected parameters come in the order source, medium, campaign, whatever the order in
    // the link. A pair with a second equals sign or with none gives nothing, a repeated key keeps
    // its last value, keys are case sensitive, and %20 is not decoded. The fourth row shows that a
    // link without a question mark still has its pairs read.
    const std::vector<Case> cases = {
        {"quenchola://open?utm_source=a&utm_campaign=c", {{A::ParameterSource, "a"}, {A::ParameterCampaign, "c"}}},
        {"quenchola://x?utm_source=a=b", {}},
        {"quenchola://x?utm_source=a&utm_source=b", {{A::ParameterSource, "b"}}},
        {"quenchola://x&utm_medium=m", {{A::ParameterMedium, "m"}}},
        {"quenchola://x?utm_campaign=c&utm_medium=m&utm_source=s",
         {{A::ParameterSource, "s"}, {A::ParameterMedium, "m"}, {A::ParameterCampaign, "c"}}},
        {"quenchola://x?UTM_SOURCE=a&utm_source", {}},
        {"quenchola://x?utm_source=%20a", {{A::ParameterSource, "%20a"}}},
        // Only the game's own scheme opens it.
        {"https://elsewhere.example/?utm_source=a", {}},
        {"intent://x?utm_source=a", {}},
    };
    DeepLinkHandler* handler = DeepLinkHandler::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The handler is shared by the rows, so the reports of the previous link have to go first.
        analytics->reports.clear();
        handler->handleDeepLink(c.url);
        if (c.expected.empty()) {
            EXPECT_TRUE(analytics->reports.empty());
        } else {
            EXPECT_EQ(analytics->reports,
                      (std::vector<Report>{{A::EventCampaignDetails, c.expected}, {A::EventAppOpen, c.expected}}));
        }
    }
}

TEST_F(DeepLinkHandlerTest, NoLinkWithinFiveSecondsConnectsOnceWithTheEmptyText) {
    Consent();
    DeepLinkHandler::Instance();
    // 4.9 seconds are just short of the limit, and the next 0.2 bring the total to 5.1, just past
    // it.
    Advance(4.9);
    EXPECT_TRUE(attribution->connections.empty());
    Advance(0.2);
    EXPECT_EQ(attribution->connections, (std::vector<std::string>{""}));
    // Too late for the race: its campaign is still reported, but nothing connects again.
    DeepLinkHandler::Instance()->handleDeepLink("quenchola://late?utm_source=a");
    Advance(10);
    EXPECT_EQ(attribution->connections, (std::vector<std::string>{""}));
    // One link makes two reports, the campaign details and the app open.
    EXPECT_EQ(analytics->reports.size(), 2u);
}

TEST_F(DeepLinkHandlerTest, TheLaunchAddressWinsTheFirstRaceAndWaitsForConsent) {
    const std::string url = "quenchola://open?utm_source=a&utm_campaign=c";
    // Written before the first Instance() call of this test, so that the address is there when the
    // handler starts.
    engine::Settings::Current().values[DeepLinkHandler::LAUNCH_URL_SETTING] = url;
    DeepLinkHandler::Instance();
    EXPECT_TRUE(attribution->connections.empty());
    Consent();
    // Six seconds go past the limit as well, and there is still a single connection: the launch
    // address has settled the race, so no empty text follows.
    Advance(6);
    EXPECT_EQ(attribution->connections, (std::vector<std::string>{url}));
}

TEST_F(DeepLinkHandlerTest, EveryResumeRacesAgainAndALinkOfThePlatformWinsIt) {
    Consent();
    DeepLinkHandler::Instance();
    Advance(6);
    EXPECT_EQ(attribution->connections.size(), 1u);
    // Pausing and resuming the loop stands for the player leaving the game and coming back, which
    // starts a new race.
    runtime.Loop().SetPaused(true);
    runtime.Loop().SetPaused(false);
    Advance(1);
    DeepLinkHandler::DeepLinkActivated().OnNext("quenchola://resumed");
    // No time passes between OnNext and this check, so the link connects at once instead of
    // waiting for the limit.
    EXPECT_EQ(attribution->connections, (std::vector<std::string>{"", "quenchola://resumed"}));
    runtime.Loop().SetPaused(true);
    runtime.Loop().SetPaused(false);
    Advance(5.1);
    EXPECT_EQ(attribution->connections, (std::vector<std::string>{"", "quenchola://resumed", ""}));
}

TEST_F(DeepLinkHandlerTest, BeforeConsentOnlyTheLatestRequestIsReplayedEvenWhenItCarriesNoLink) {
    TenjinHandler* tenjin = TenjinHandler::Instance();
    tenjin->Connect("p");
    // The empty request replaces the held "p" instead of being ignored, so the replay after
    // consent is a single empty text.
    tenjin->Connect("");
    EXPECT_TRUE(attribution->connections.empty());
    tenjin->OnPrivacyAccepted();
    EXPECT_EQ(attribution->connections, (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace game
