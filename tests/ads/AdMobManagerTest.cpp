/*
 * Feeds the mobile ad adapter with reports from a fake ad SDK and checks what comes out as
 * requester callbacks, bus events, analytics reports and ad limit time. An SDK report takes effect
 * when the main loop runs, so the tests call Frame or Advance between a report and its check. Some
 * tests go through the mediator from MediatorWithLoadedAd, others make the adapter alone and start
 * it themselves. Simulated time drives the load time-out and the refill passes. Events collect in
 * the fixture's seen list, which is cleared before the part under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdMobManager.h"
#include "ads/RewardedAdWrapper.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ads/AdGameFixture.h"

namespace game {
namespace {

using testing::AdGameTest;
using State = AdLimitHandler::AdState;

class AdMobManagerTest : public AdGameTest {};

// Keeps the order and any repeats, so comparing the result also checks which report came first.
std::vector<std::string> Names(const std::vector<FakeAnalyticsService::Report>& reports) {
    std::vector<std::string> names;
    for (const auto& r : reports) names.push_back(r.name);
    return names;
}

TEST_F(AdMobManagerTest, AWholeRewardedAdWithCallbacksFromAnotherThread) {
    AdManager& mediator = MediatorWithLoadedAd();
    ASSERT_TRUE(mediator.GetIsAdAvailable().Value());
    // The counter need not start at zero, so the later check is against this value plus one.
    const int32_t watchedBefore = WatchedAds();
    auto& farm = mediator.GetAdLimitHandler()->GetAdIsAllowedCheck(Context::AdBoostBarrierRemovementFarm);
    ASSERT_EQ(farm.GetCumulatedTime().Value(), 0);
    // Fetched before the request, because taking the ad starts the next load and LastAd would then
    // give the new, unshown one.
    auto ad = sdk->LastAd();
    // Drops the events of the loading phase, so that seen[0] to seen[2] below belong to this show.
    seen.clear();

    std::vector<bool> callbacks;
    mediator.UserChoseToWatchAd([&](bool rewarded) { callbacks.push_back(rewarded); },
                                Context::AdBoostBarrierRemovementFarm);
    // The social network came first, had nothing, and was asked to load; the mobile one served.
    EXPECT_TRUE(facebook->MayLoadAds());
    EXPECT_EQ(mediator.CurrentAdProvider(), Provider::Admob);
    EXPECT_EQ(mediator.Decision(Provider::Admob).adCount, 1);
    EXPECT_EQ(ad->shows, 1);
    // Taking the ad told the mediator at once, and the next load started.
    EXPECT_FALSE(mediator.GetIsAdAvailable().Value());
    EXPECT_EQ(adMob->LoadingCount(), 1u);

    ad->ReportOpening();
    Frame();
    EXPECT_EQ(Music().back(), "Pause");
    Advance(5);
    ad->ReportEarnedReward();
    ad->ReportClosed();
    EXPECT_TRUE(callbacks.empty()) << "SDK reports wait for the main loop";
    // Two frames, so that both the closed step and the finish step queued behind it have run.
    Frame();
    Frame();

    EXPECT_EQ(callbacks, std::vector<bool>{true});
    EXPECT_EQ(Music().back(), "UnPause");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, T::AdMobAdOpening);
    EXPECT_EQ(seen[1].type, T::AdMobAdUserEarnedReward);
    EXPECT_EQ(seen[2].type, T::AdMobAdClosed);
    for (const Seen& s : seen) EXPECT_EQ(s.context, Context::AdBoostBarrierRemovementFarm);
    // Both durations count from the opening: 5 s pass before the reward, and the close follows
    // with no time between. The margin of 0.1 leaves room for the frames that are run.
    EXPECT_NEAR(seen[1].duration, 5.0, 0.1);
    EXPECT_NEAR(seen[2].duration, 5.0, 0.1);
    EXPECT_EQ(Names(analytics->reports), (std::vector<std::string>{"rewarded_ad_watched", "rewarded_ad_watched__qu_gl",
                                                                    "ad__AdBoostBarrierRemovementFarm"}));
    EXPECT_EQ(WatchedAds(), watchedBefore + 1);
    // The limit time started at 0 and one rewarded ad adds about 900 here. The next test expects
    // more than 7000 for AdBoostIncome, so the amount depends on the context.
    EXPECT_NEAR(farm.GetCumulatedTime().Value(), 900, 1);
}

// Replays each string one character at a time, so the place of f decides which steps have run when
// the next report comes. In ocrff the reward arrives before any frame and counts; in ocffrf two
// frames have finished the ad first, so the callback has already had its false.
TEST_F(AdMobManagerTest, TheRewardCountsWhenItsStepRanBeforeTheFinishStep) {
    // o opening, r reward, c closed, x failed to show, f one frame.
    struct Case {
        const char* reports;
        std::vector<bool> callbacks;
        // How far the watched-ads counter rises. It counts ends and not rewards, so a case whose
        // callback gets false raises it too.
        int32_t endReports;
        bool limitFed;
    } cases[] = {
        {"orcff", {true}, 1, true},
        // Reported after the close, but before the closed step ran: the finish step is queued behind it.
        {"ocrff", {true}, 1, true},
        // After the finish step ran: too late for the callback and the limit; its event still comes.
        {"ocffrf", {false}, 1, false},
        {"orxff", {true}, 1, true},
        // Two end reports: the callback once, the mediator twice.
        {"oxcfff", {false}, 2, false},
    };
    AdManager& mediator = MediatorWithLoadedAd();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reports);
        auto ad = sdk->LastAd();
        // The first case finds its ad loaded by the helper. Later ones get the ad whose load began
        // when the previous case took its own, and that one still waits for its report.
        if (!ad->IsLoaded()) ad->ReportLoaded();
        Advance(1);
        ASSERT_TRUE(mediator.GetIsAdAvailable().Value());
        auto& check = mediator.GetAdLimitHandler()->GetAdIsAllowedCheck(Context::AdBoostIncome);
        // The cases share one context, so the time left by a rewarded case could otherwise pass
        // for the result of the next one.
        check.GetCumulatedTime().SetValue(0);
        const int32_t watched = WatchedAds();
        seen.clear();
        std::vector<bool> callbacks;
        mediator.UserChoseToWatchAd([&](bool rewarded) { callbacks.push_back(rewarded); }, Context::AdBoostIncome);
        for (const char* r = c.reports; *r; ++r) {
            switch (*r) {
                case 'o': ad->ReportOpening(); break;
                case 'r': ad->ReportEarnedReward(); break;
                case 'c': ad->ReportClosed(); break;
                case 'x': ad->ReportFailedToShow(); break;
                default: Frame();
            }
        }
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(WatchedAds(), watched + c.endReports);
        if (c.limitFed) {
            EXPECT_GT(check.GetCumulatedTime().Value(), 7000);
        } else {
            EXPECT_LE(check.GetCumulatedTime().Value(), 0);
        }
        // Compared with the r in the string and not with the callback, since a late reward raises
        // its event although the requester got false.
        const bool rewardEvent =
            std::any_of(seen.begin(), seen.end(), [](const Seen& s) { return s.type == T::AdMobAdUserEarnedReward; });
        EXPECT_EQ(rewardEvent, std::string(c.reports).find('r') != std::string::npos);
    }
}

TEST_F(AdMobManagerTest, AShowWithoutAMediationAdapterGrantsNothingByItself) {
    AdManager& mediator = MediatorWithLoadedAd();
    auto ad = sdk->LastAd();
    // With no name here the request logs one line, and by itself neither calls back, raises an
    // event nor counts a watched ad.
    ad->adapterClassName.reset();
    const int32_t watched = WatchedAds();
    seen.clear();
    engine::LogCapture log;
    std::vector<bool> callbacks;
    mediator.UserChoseToWatchAd([&](bool rewarded) { callbacks.push_back(rewarded); }, Context::AdBoostIncome);
    // A whole second, so that a step posted for a later frame would show up in the checks below.
    Advance(1);
    EXPECT_EQ(log.Count("names no mediation adapter"), 1);
    EXPECT_TRUE(callbacks.empty());
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(WatchedAds(), watched);

    // The network's own reports still end it, with what they say.
    ad->ReportOpening();
    ad->ReportClosed();
    Advance(1);
    EXPECT_EQ(callbacks, std::vector<bool>{false});
}

TEST_F(AdMobManagerTest, ThePaidReportGoesStraightToAnalytics) {
    MediatorWithLoadedAd();
    seen.clear();
    // The amount is expected as the plain text 1200, without scaling, and the precision as the
    // name of its enumerator.
    sdk->LastAd()->ReportPaid({"USD", MobileRewardedAd::PrecisionType::Estimated, 1200});
    Frame();
    // Stops here unless both reports came, because reports[1] is read next; that second one
    // carries the parameters.
    ASSERT_EQ(Names(analytics->reports), (std::vector<std::string>{"AdMobAdPaid", "rewarded_ad_paid"}));
    const auto& paid = analytics->reports[1].parameters;
    // An absent parameter gives the text "missing", which then appears in the failure message. One
    // that holds something other than a string makes std::get throw.
    auto text = [&](const char* name) {
        for (const auto& p : paid) {
            if (p.name == name) return std::get<std::string>(p.value);
        }
        return std::string("missing");
    };
    EXPECT_EQ(text("currency_code"), "USD");
    EXPECT_EQ(text("precision_type"), "Estimated");
    EXPECT_EQ(text("earnings"), "1200");
    EXPECT_TRUE(seen.empty()) << "the paid report does not go through the bus";
}

TEST_F(AdMobManagerTest, EveryEnqueueAndDequeueIsReportedAndTheQueueRefills) {
    adMob = Adapter<AdMobManager>("AdMobManager");
    // Set before the start, because the first fill begins this many loads once the SDK is ready.
    adMob->numberOfInitialAds = 2;
    std::vector<bool> reports;
    // The listener writes to a local vector, so it has to be removed under the same key before the
    // test returns.
    adMob->SubscribeOnAdIsAvailable(GenericAdManager::AvailabilityListeners::KeyOf(this, 7),
                                    [&](bool available) { reports.push_back(available); }, false);
    adMob->StartAfterPrivacyAccepted(true);
    sdk->CompleteInitialization();
    Advance(1);
    ASSERT_EQ(sdk->ads.size(), 2u);
    sdk->ads[0]->ReportLoaded();
    sdk->ads[1]->ReportLoaded();
    Frame();
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
    EXPECT_EQ(adMob->QueueCount(), 2u);

    // The oldest ad serves first.
    adMob->UserChoseToWatchAd([](bool) {}, Context::AdBoostIncome);
    adMob->UserChoseToWatchAd([](bool) {}, Context::AdBoostIncome);
    EXPECT_EQ(sdk->ads[0]->shows, 1);
    EXPECT_EQ(sdk->ads[1]->shows, 1);
    // One entry for each change of the queue, telling whether an ad is left. The loads bring it to
    // 1 and 2, the requests to 1 and 0, and that last 0 gives the lone false.
    EXPECT_EQ(reports, (std::vector<bool>{true, true, true, false}));
    // An empty queue starts the next load before the ad is even shown.
    EXPECT_EQ(sdk->ads.size(), 3u);
    // With the queue empty, a request does nothing.
    adMob->UserChoseToWatchAd([](bool) { ADD_FAILURE() << "called without an ad"; }, Context::AdBoostIncome);
    EXPECT_EQ(reports.size(), 4u);
    adMob->UnsubscribeOnAdIsAvailable(GenericAdManager::AvailabilityListeners::KeyOf(this, 7));
}

// The checks stand at about 5, 120.5, 121.5, 130.5, 139.8 and 140.2 s after the start. The last
// two lie just before and just after the pass at 140 s, so a change to the pass interval or the
// time-out means working out these steps again.
TEST_F(AdMobManagerTest, LoadsTimeOutAndTheOneRefillLoopTriesAgain) {
    adMob = Adapter<AdMobManager>("AdMobManager");
    adMob->StartAfterPrivacyAccepted(true);
    sdk->CompleteInitialization();
    Frame();
    ASSERT_EQ(sdk->ads.size(), 1u);
    EXPECT_TRUE(adMob->IsCheckingAds());
    // Asked again while the loop runs: no second loop (it would fill at other moments).
    Advance(5);
    adMob->SetAdsCanLoad(true);
    Advance(115.5);
    EXPECT_EQ(adMob->LoadingCount(), 1u) << "120.5 s: still waiting";
    EXPECT_EQ(sdk->ads.size(), 1u);
    Advance(1);
    EXPECT_EQ(adMob->LoadingCount(), 0u) << "more than 120 whole seconds: dropped";
    // The loop's next pass at 130 s fills again; a failed load waits for the pass after, at 140 s.
    Advance(9);
    ASSERT_EQ(sdk->ads.size(), 2u);
    sdk->ads[1]->ReportFailedToLoad();
    Advance(9.3);
    EXPECT_EQ(sdk->ads.size(), 2u);
    Advance(0.4);
    EXPECT_EQ(sdk->ads.size(), 3u);
}

TEST_F(AdMobManagerTest, OfflineEveryLoadFailsAndOnlyTheRefillPassesTryAgain) {
    // Set before the adapter is made, so that it works over the offline SDK in place of the
    // fixture's fake.
    AdNetworks::SetCurrent(std::make_shared<LocalAdNetworkSdk>());
    adMob = Adapter<AdMobManager>("AdMobManager");
    seen.clear();
    adMob->StartAfterPrivacyAccepted(true);
    Advance(25);
    // At the start, after 10 s and after 20 s: a failure within the creation pause is no reason to
    // try again at once.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const Seen& s) { return s.type == T::AdMobAdFailedToLoad; }), 3);
    EXPECT_FALSE(adMob->IsAdAvailable());
}

TEST_F(AdMobManagerTest, WithoutLoadingAllowedTheSdkStartsAndNothingLoadsUntilAllowed) {
    adMob = Adapter<AdMobManager>("AdMobManager");
    adMob->StartAfterPrivacyAccepted(false);
    sdk->CompleteInitialization();
    Advance(20);
    EXPECT_TRUE(sdk->ads.empty());
    EXPECT_FALSE(adMob->IsCheckingAds()) << "the loop started and ended at once";
    // The SDK is initialised even with loading refused; the request carries the refusal in
    // loadAds.
    ASSERT_EQ(sdk->requests.size(), 1u);
    EXPECT_FALSE(sdk->requests[0].loadAds);

    // Test mode switched on now is read when the SDK initialises again.
    FeatureToggles::Instance().ENABLE_TEST_MODE = true;
    // Two different ids, so the ad unit of the next load shows which of them was chosen.
    engine::Settings::Current().values[AdMobManager::ANDROID_TEST_ID] = "test-unit";
    engine::Settings::Current().values[AdMobManager::ANDROID_ID] = "production-unit";
    adMob->SetAdsCanLoad(true);
    EXPECT_EQ(sdk->requests.size(), 2u);
    sdk->CompleteInitialization();
    Frame();
    ASSERT_EQ(sdk->ads.size(), 1u);
    EXPECT_EQ(sdk->ads[0]->adUnitId, "test-unit");
    EXPECT_TRUE(adMob->IsCheckingAds());
    // The toggles are one shared object that outlives the test, so a changed switch is put back.
    FeatureToggles::Instance().ENABLE_TEST_MODE = false;

    // The network's switch off: loading stays off.
    FeatureToggles::Instance().ENABLE_ADMOB_LOAD_AD = false;
    adMob->SetAdsCanLoad(true);
    // The switch overrules the true that was just passed in.
    EXPECT_FALSE(adMob->GetAdsCanLoad());
    FeatureToggles::Instance().ENABLE_ADMOB_LOAD_AD = true;
}

// The advances add up to 120.0, 120.9 and 121.1 s. In whole seconds that is 120, 120 and 121, and
// only 121 is more than the limit of 120.
TEST_F(AdMobManagerTest, TheTimeOutCountsWholeSeconds) {
    auto wrapper = RewardedAdWrapper::Create("unit");
    struct Step {
        double advance;
        bool timedOut;
    } steps[] = {{120.0, false}, {0.9, false}, {0.2, true}};
    for (const Step& s : steps) {
        Advance(s.advance);
        EXPECT_EQ(wrapper->CheckIfTimeOut(AdMobManager::LOAD_TIMEOUT_SECONDS), s.timedOut) << runtime->Loop().Time();
    }
    // No adapter holds this wrapper, so the test releases it itself.
    wrapper->Release();
}

}  // namespace
}  // namespace game
