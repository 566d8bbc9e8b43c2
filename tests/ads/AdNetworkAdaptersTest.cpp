/*
 * Runs the engine, social and mediation ad adapters against fake SDKs, then the mediator over all
 * four networks. The usual path is to build a mediator, start an adapter, let the fake report a
 * loaded ad, request it, play back SDK reports and run frames. The outcome is read from the
 * requester callbacks, the events in seen, the watched-ads counter and the limit time. The
 * networks differ in what ends an ad and in how availability reaches the mediator, so each has its
 * own tests. The last test checks the order in which the networks take turns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/EngineAdsManager.h"
#include "ads/FBRewardedAdWrapper.h"
#include "ads/FacebookAdManager.h"
#include "ads/IronSourceAdManager.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ads/AdGameFixture.h"

namespace game {
namespace {

using testing::AdGameTest;
using Completion = EngineAdService::CompletionState;

// The four adapters over the fake SDKs, with every rewarded-ad event of the other three networks
// written down as well.
class AdNetworkAdaptersTest : public AdGameTest {
protected:
    // Turns all four load switches on before the adapters are made, which also undoes what an
    // earlier test left switched off. The adapters are created but not started, so a test can
    // still change settings and build its mediator first.
    AdNetworkAdaptersTest() {
        FeatureToggles& toggles = FeatureToggles::Instance();
        toggles.ENABLE_ADMOB_LOAD_AD = toggles.ENABLE_ENGINE_LOAD_AD = true;
        toggles.ENABLE_FACEBOOK_LOAD_AD = toggles.ENABLE_IRONSOURCE_LOAD_AD = true;
        for (T kind : OtherKinds()) {
            bus->SubscribeOnEvent(kind, EventHandler::Listeners::KeyOf(this, 2), [this](const GameEvent& e) {
                // The cast to a reference throws std::bad_cast for any other event type, so
                // OtherKinds may list only kinds that are raised as a RewardedAdEvent.
                const auto& ad = dynamic_cast<const RewardedAdEvent&>(e);
                seen.push_back({ad.eventType, ad.adContext, ad.durationInSeconds});
            });
        }
        adMob = Adapter<AdMobManager>("AdMobManager");
        facebook = Adapter<FacebookAdManager>("FacebookAdManager");
        ironSource = Adapter<IronSourceAdManager>("IronSourceAdManager");
        engineAds = Adapter<EngineAdsManager>("EngineAdsManager");
    }
    ~AdNetworkAdaptersTest() override {
        for (T kind : OtherKinds()) {
            // The listeners hold this, so they must go before the fixture does. The key is the one
            // used when subscribing, and the step is skipped once the event handler is shutting
            // down.
            if (!EventHandler::IsShuttingDown()) bus->UnsubscribeOnEvent(kind, EventHandler::Listeners::KeyOf(this, 2));
        }
    }
    // Seven kinds for each of three networks. The constructor and the destructor both walk this
    // list, so a kind added here is subscribed and removed alike. The mobile network's kinds are
    // left out because the base fixture already records them; listing them would put each event in
    // seen twice.
    static std::vector<T> OtherKinds() {
        return {T::EngineAdsAdLoaded,     T::EngineAdsAdFailedToLoad,  T::EngineAdsAdOpening,
                T::EngineAdsAdFailedToShow, T::EngineAdsAdUserEarnedReward, T::EngineAdsAdClosed,
                T::EngineAdsAdClick,      T::IronsourceAdsAdLoaded,    T::IronsourceAdsAdFailedToLoad,
                T::IronsourceAdsAdOpening, T::IronsourceAdsAdFailedToShow, T::IronsourceAdsAdUserEarnedReward,
                T::IronsourceAdsAdClosed, T::IronsourceAdsAdClick,     T::FacebookAdLoaded,
                T::FacebookAdFailedToLoad, T::FacebookAdOpening,       T::FacebookAdFailedToShow,
                T::FacebookAdUserEarnedReward, T::FacebookAdClosed,    T::FacebookAdClick};
    }
    // The position in the list says which network an adapter serves, and it is also the order of
    // the rotation: social, mobile, mediation, engine.
    AdManager& Mediator() { return NewMediator({facebook, adMob, ironSource, engineAds}); }
    std::vector<T> Kinds() const {
        std::vector<T> kinds;
        for (const Seen& s : seen) kinds.push_back(s.type);
        return kinds;
    }
    int Count(T kind) const {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [kind](const Seen& s) { return s.type == kind; }));
    }
    // Gives the newest video, or null before the first load. Once an ad is taken a newer one may
    // replace it here, so tests keep their own pointer to the video they follow.
    std::shared_ptr<FakeSocialRewardedVideo> Video() { return sdk->videos.empty() ? nullptr : sdk->videos.back(); }
    // The engine service started and its placement loaded.
    void EngineWithLoadedAd() {
        // Each report is only posted, so it needs its own frame: the initialised step has to run
        // and request the load before the loaded report makes sense.
        engineAds->StartAfterPrivacyAccepted();
        sdk->engineAds.ReportInitialized();
        Frame();
        sdk->engineAds.ReportLoaded(engineAds->myPlacementId);
        Frame();
    }
    // A member and not a local, so the function from Record can still write to it after the scope
    // that made the request has ended.
    std::vector<bool> callbacks;
    AdManager::AdIsFinishedEvent Record() {
        return [this](bool rewarded) { callbacks.push_back(rewarded); };
    }
};

// --- the engine maker's service ---

TEST_F(AdNetworkAdaptersTest, EngineAdsStayOffWithoutTheirSwitch) {
    // Switched off after the adapters were made, and they still obey it, so the switch is not
    // fixed at construction.
    FeatureToggles::Instance().ENABLE_ENGINE_LOAD_AD = false;
    AdManager& mediator = Mediator();
    engineAds->StartAfterPrivacyAccepted();
    engineAds->SetAdsCanLoad(true);
    // Long enough for a delayed or repeated attempt to start a load, if the adapter made one.
    Advance(31);
    EXPECT_TRUE(sdk->engineAds.initializations.empty());
    EXPECT_TRUE(sdk->engineAds.loads.empty());
    EXPECT_FALSE(engineAds->IsAdAvailable());
    EXPECT_FALSE(mediator.Decision(Provider::Engine).isAvailable);
}

TEST_F(AdNetworkAdaptersTest, AWatchedEngineAdTellsTheMediatorBeforeTheRequester) {
    engine::Settings::Current().values[EngineAdsManager::GAME_ID_SETTING] = "4711";
    AdManager& mediator = Mediator();
    engineAds->StartAfterPrivacyAccepted();
    ASSERT_EQ(sdk->engineAds.initializations.size(), 1u);
    // With position 0, rfind matches only at the very start, so this checks that the game id and a
    // slash come first and leaves the rest of the text open.
    EXPECT_EQ(sdk->engineAds.initializations[0].rfind("4711/", 0), 0u);
    sdk->engineAds.ReportInitialized();
    EXPECT_TRUE(sdk->engineAds.loads.empty()) << "the service's thread only posts";
    Frame();
    ASSERT_EQ(sdk->engineAds.loads, std::vector<std::string>{"rewardedVideo"});

    // Another placement's load raises its event but makes no ad available.
    sdk->engineAds.ReportLoaded("interstitial");
    Frame();
    EXPECT_EQ(Count(T::EngineAdsAdLoaded), 1);
    EXPECT_FALSE(mediator.Decision(Provider::Engine).isAvailable);
    sdk->engineAds.ReportLoaded("rewardedVideo");
    Frame();
    EXPECT_TRUE(mediator.Decision(Provider::Engine).isAvailable);

    const int32_t watched = WatchedAds();
    // Starts at a value the counter cannot reach, so the later comparison also fails if the
    // callback is not called at all.
    int32_t watchedAtCallback = -1;
    seen.clear();
    // Requested from the adapter and not through the mediator. The counter still rises, because
    // the adapter itself reports the end to the mediator.
    engineAds->UserChoseToWatchAd(
        [&](bool rewarded) {
            callbacks.push_back(rewarded);
            watchedAtCallback = WatchedAds();
        },
        Context::AdDailyReward);
    EXPECT_EQ(sdk->engineAds.shows.size(), 1u);
    sdk->engineAds.ReportShowStarted();
    Frame();
    EXPECT_EQ(Music().back(), "Pause");
    Advance(4);
    sdk->engineAds.ReportShowCompleted(Completion::Completed);
    Frame();
    Frame();

    EXPECT_EQ(callbacks, std::vector<bool>{true});
    EXPECT_EQ(watchedAtCallback, watched + 1) << "the mediator heard first";
    // A completed ad ends with the reward event and no closed event; the closed one belongs to a
    // skipped ad, as the next test shows.
    EXPECT_EQ(Kinds(), (std::vector<T>{T::EngineAdsAdOpening, T::EngineAdsAdUserEarnedReward}));
    EXPECT_NEAR(seen[1].duration, 4.0, 0.1);
    EXPECT_EQ(seen[1].context, Context::AdDailyReward);
    EXPECT_EQ(Music().back(), "UnPause");
    EXPECT_EQ(sdk->engineAds.loads.size(), 2u) << "the next load starts at the end";
    // The flag is cleared at the end of the ad, so that the reward does not carry over to the next
    // one.
    EXPECT_FALSE(engineAds->RewardEarned().Value());
}

TEST_F(AdNetworkAdaptersTest, ASkippedEngineAdGivesFalseAndAFailedLoadEndsTheNetworkForTheRun) {
    AdManager& mediator = Mediator();
    EngineWithLoadedAd();
    seen.clear();
    engineAds->UserChoseToWatchAd(Record(), Context::AdBoostIncome);
    sdk->engineAds.ReportShowStarted();
    Advance(2);
    sdk->engineAds.ReportShowCompleted(Completion::Skipped);
    Frame();
    Frame();
    EXPECT_EQ(callbacks, std::vector<bool>{false});
    EXPECT_EQ(Kinds(), (std::vector<T>{T::EngineAdsAdOpening, T::EngineAdsAdClosed}));
    EXPECT_NEAR(seen[1].duration, 2.0, 0.1);

    // A state that is neither skipped nor completed ends nothing.
    engineAds->UserChoseToWatchAd(Record(), Context::AdBoostIncome);
    sdk->engineAds.ReportShowCompleted(Completion::Unknown);
    Frame();
    // Still the single false from the skipped ad above.
    EXPECT_EQ(callbacks.size(), 1u);

    sdk->engineAds.ReportLoadFailed("rewardedVideo");
    Frame();
    EXPECT_FALSE(mediator.Decision(Provider::Engine).isAvailable);
    // Counted after the failure was handled, so one further load in the 60 s below, or from
    // allowing loads again, would break the comparison.
    const size_t loads = sdk->engineAds.loads.size();
    engineAds->SetAdsCanLoad(true);
    Advance(60);
    EXPECT_EQ(sdk->engineAds.loads.size(), loads);
    EXPECT_FALSE(engineAds->IsAdAvailable());
}

// --- the social network ---

TEST_F(AdNetworkAdaptersTest, TheSocialNetworkLoadsAtOnceAndKeepsOneVideo) {
    AdManager& mediator = Mediator();
    facebook->StartAfterPrivacyAccepted(true);
    // Checked without a frame in between: the start itself creates the video and calls its load.
    ASSERT_TRUE(Video());
    EXPECT_EQ(Video()->loads, 1) << "no SDK initialisation to wait for";
    EXPECT_TRUE(facebook->IsCheckingAds());
    Video()->ReportLoaded();
    EXPECT_FALSE(mediator.Decision(Provider::Facebook).isAvailable) << "the loaded step waits for the main loop";
    Frame();
    Frame();
    EXPECT_TRUE(mediator.Decision(Provider::Facebook).isAvailable);
    EXPECT_EQ(Count(T::FacebookAdLoaded), 1);
    // A minute of refill passes adds nothing while one video is queued, and neither does allowing
    // loads again below.
    Advance(60);
    EXPECT_EQ(sdk->videos.size(), 1u);
    EXPECT_EQ(facebook->QueueCount(), 1u);
    facebook->SetAdsCanLoad(true);
    Advance(30);
    EXPECT_EQ(sdk->videos.size(), 1u);
}

TEST_F(AdNetworkAdaptersTest, AFailedSocialLoadHoldsTheSlotForSixtySeconds) {
    Mediator();
    facebook->StartAfterPrivacyAccepted(true);
    // The load fails at about 3 s, so a hold of 60 s ends near 63 s. The checks at 62 s and 74 s
    // lie on either side of it and leave room for the next refill pass.
    Advance(3);
    // Kept in a variable because Video gives the newer video as soon as one is created.
    auto first = Video();
    first->ReportFailedToLoad("no fill");
    EXPECT_EQ(first->releases.load(), 1) << "released on the SDK's thread at once";
    Advance(59);
    EXPECT_EQ(sdk->videos.size(), 1u);
    Advance(12);
    EXPECT_EQ(sdk->videos.size(), 2u) << "the refill loop's first pass after the hold";
    EXPECT_EQ(Count(T::FacebookAdFailedToLoad), 1);
}

TEST_F(AdNetworkAdaptersTest, ASocialVideoEndsAtItsClose) {
    // i impression, v video completed, s server validated, n not validated, c closed, d activity
    // destroyed, f one frame.
    struct Case {
        const char* reports;
        std::vector<bool> callbacks;
        int32_t endReports;
        // Completing the video and the server's validation each raise a reward event, so ivscff
        // expects 2 of them although the requester is called once.
        int rewardEvents;
    } cases[] = {
        {"ivscff", {true}, 1, 2},
        {"icff", {false}, 1, 0},
        // Not validated is a failed show: the reward already seen still counts.
        {"ivnffcff", {true}, 2, 1},
        // Destroyed before the close: ends at once; the late close ends it again for the mediator.
        {"idffcff", {false}, 2, 0},
        // Destroyed after the close: nothing more.
        {"ivcdff", {true}, 1, 1},
    };
    AdManager& mediator = Mediator();
    facebook->StartAfterPrivacyAccepted(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reports);
        // Gives the refill loop time to create a new video after the previous case used up its
        // own.
        Advance(15);
        auto video = Video();
        video->ReportLoaded();
        Advance(1);
        ASSERT_TRUE(facebook->IsAdAvailable());
        // Both lists belong to the fixture and would still hold the previous case's entries.
        callbacks.clear();
        seen.clear();
        const int32_t watched = WatchedAds();
        mediator.UserChoseToWatchAd(Record(), Context::AdBoostTreeGrow);
        ASSERT_EQ(video->shows, 1);
        for (const char* r = c.reports; *r; ++r) {
            switch (*r) {
                case 'i': video->ReportImpression(); break;
                case 'v': video->ReportVideoCompleted(); break;
                case 's': video->ReportRewardValidated(); break;
                case 'n': video->ReportRewardNotValidated(); break;
                case 'c': video->ReportClosed(); break;
                case 'd': video->ReportActivityDestroyed(); break;
                default: Frame();
            }
        }
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(WatchedAds(), watched + c.endReports);
        EXPECT_EQ(Count(T::FacebookAdUserEarnedReward), c.rewardEvents);
        EXPECT_EQ(Count(T::FacebookAdOpening), 1);
        // The music has to resume however the ad ended, by close, failed validation or destroyed
        // activity.
        EXPECT_EQ(Music().back(), "UnPause");
    }
}

// --- the mediation SDK ---

class MediationAdapterTest : public AdNetworkAdaptersTest {
protected:
    AdManager& Started() {
        AdManager& mediator = Mediator();
        ironSource->StartAfterPrivacyAccepted(true);
        // The adapter learns of this by polling, so the 0.6 s that follow give the poll time to
        // pass the news to the mediator.
        sdk->mediation.SetAvailable(true);
        Advance(0.6);
        return mediator;
    }
};

TEST_F(MediationAdapterTest, InitialisesOnceWhenLoadingIsAllowed) {
    Mediator();
    ironSource->StartAfterPrivacyAccepted(false);
    // Nothing is initialised while loading is refused. The mobile adapter differs here: it
    // initialises at once and passes the refusal along.
    EXPECT_TRUE(sdk->mediation.inits.empty());
    ironSource->SetAdsCanLoad(true);
    ironSource->SetAdsCanLoad(true);
    EXPECT_EQ(sdk->mediation.inits.size(), 1u);
    EXPECT_EQ(sdk->mediation.validations, 1);
    EXPECT_TRUE(ironSource->IsLoaded());
}

TEST_F(MediationAdapterTest, AvailabilityReachesTheMediatorThroughThePoll) {
    AdManager& mediator = Mediator();
    ironSource->StartAfterPrivacyAccepted(true);
    Advance(0.2);
    sdk->mediation.ReportAvailabilityChanged(true);
    Frame();
    EXPECT_EQ(Count(T::IronsourceAdsAdLoaded), 1);
    EXPECT_FALSE(mediator.Decision(Provider::IronSource).isAvailable) << "the event itself changes nothing";
    // Brings the time since the start to a little over 0.55 s, by which point the poll has come
    // round.
    Advance(0.35);
    EXPECT_TRUE(mediator.Decision(Provider::IronSource).isAvailable);
    sdk->mediation.SetAvailable(false);
    Advance(0.5);
    EXPECT_FALSE(mediator.Decision(Provider::IronSource).isAvailable);
}

TEST_F(MediationAdapterTest, SdkEventsRunOnTheMainLoopOnly) {
    Started();
    ironSource->UserChoseToWatchAd(Record(), Context::AdFreeChips);
    EXPECT_EQ(sdk->mediation.shows, 1);
    // Drops what became known while the network turned available, so that the opening is the only
    // event left to see.
    seen.clear();
    sdk->mediation.ReportOpened();
    EXPECT_TRUE(seen.empty()) << "delivered on the SDK's thread, posted to the main loop";
    Frame();
    EXPECT_EQ(Kinds(), std::vector<T>{T::IronsourceAdsAdOpening});
    EXPECT_EQ(Music().back(), "Pause");
}

TEST_F(MediationAdapterTest, RewardAndCloseMakeOneEnd) {
    // r reward, c close, x failed show; a number waits that many milliseconds.
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::vector<bool> callbacks;
        // Counts end reports to the mediator, which can outnumber the callbacks: in the last case
        // the requester is called once and the mediator hears two ends.
        int32_t endReports;
    } cases[] = {
        {"reward, close within 100 ms", {"r", "50", "c"}, {true}, 1},
        {"close, reward within 100 ms", {"c", "50", "r"}, {true}, 1},
        {"reward, close 300 ms later", {"r", "300", "c"}, {true}, 1},
        // The close alone no longer ends the ad: a reward within the grace period still pays.
        {"close, reward 1.5 s later", {"c", "1500", "r"}, {true}, 1},
        {"close alone", {"c"}, {false}, 1},
        {"failed show", {"x"}, {false}, 1},
        // Past the grace period the requester has had its false; the mediator alone hears the reward.
        {"close, reward 3 s later", {"c", "3000", "r"}, {false}, 2},
    };
    AdManager& mediator = Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& check = mediator.GetAdLimitHandler()->GetAdIsAllowedCheck(Context::AdFreeChips);
        // All cases use the same context, so time added by an earlier reward would hide a missing
        // one here.
        check.GetCumulatedTime().SetValue(0);
        callbacks.clear();
        const int32_t watched = WatchedAds();
        mediator.UserChoseToWatchAd(Record(), Context::AdFreeChips);
        sdk->mediation.ReportOpened();
        Advance(1);
        for (const std::string& step : c.steps) {
            if (step == "r") {
                sdk->mediation.ReportRewarded();
            } else if (step == "c") {
                sdk->mediation.ReportClosed();
            } else if (step == "x") {
                sdk->mediation.ReportShowFailed();
            } else {
                // A step that is no letter is a number of milliseconds, so "50" advances 0.05 s
                // and "1500" advances 1.5 s. A mistyped letter ends up here too, and std::stod
                // throws on it.
                Advance(std::stod(step) / 1000.0);
            }
        }
        Advance(0.05);
        // Applies to the close alone. Together with the 0.05 s above, this reaches 0.25 s before
        // the grace period runs out, where the requester must not have heard anything yet.
        if (c.steps.back() == "c" && c.steps.size() == 1) {
            Advance(IronSourceAdManager::CLOSE_REWARD_GRACE_SECONDS - 0.3);
            EXPECT_TRUE(callbacks.empty()) << "still within the grace period";
        }
        // Waits a full grace period and a little more, so even a close that was the last step has
        // ended its ad before the checks.
        Advance(IronSourceAdManager::CLOSE_REWARD_GRACE_SECONDS + 0.2);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(WatchedAds(), watched + c.endReports);
        // The limit time grows whenever a reward was reported, even for the one 3 s after the
        // close, whose requester had already been given false. The mobile adapter differs: its
        // late reward leaves the limit alone.
        EXPECT_EQ(check.GetCumulatedTime().Value() > 0, std::find(c.steps.begin(), c.steps.end(), "r") != c.steps.end());
    }
}

// The adapter holds one callback and one context. The first requester is dropped without being
// called, not even with false, and the reward goes to the second.
TEST_F(MediationAdapterTest, ASecondRequestReplacesTheFirstCallback) {
    Started();
    std::vector<bool> first;
    ironSource->UserChoseToWatchAd([&](bool r) { first.push_back(r); }, Context::AdFreeChips);
    ironSource->UserChoseToWatchAd(Record(), Context::AdDailyReward);
    sdk->mediation.ReportRewarded();
    sdk->mediation.ReportClosed();
    Advance(1);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(callbacks, std::vector<bool>{true});
    EXPECT_EQ(ironSource->adContext, Context::AdDailyReward);
}

// --- the offline SDKs ---

TEST_F(AdNetworkAdaptersTest, OfflineNetworksHaveNoAdsUnlessSimulated) {
    // Runs without simulation first, then with it, over a new SDK and new adapters each time.
    for (bool simulate : {false, true}) {
        SCOPED_TRACE(simulate);
        engine::Settings::Current().values[LocalAdNetworkSdk::SIMULATE_SETTING] = simulate ? "true" : "false";
        AdNetworks::SetCurrent(std::make_shared<LocalAdNetworkSdk>());
        // Fresh adapters over the offline SDK.
        facebook = Adapter<FacebookAdManager>("FacebookAdManager");
        ironSource = Adapter<IronSourceAdManager>("IronSourceAdManager");
        engineAds = Adapter<EngineAdsManager>("EngineAdsManager");
        // The empty second place belongs to the mobile network, which takes no part here. The
        // place has to be kept so that the others stay in theirs.
        AdManager& mediator = NewMediator({facebook, nullptr, ironSource, engineAds});
        facebook->StartAfterPrivacyAccepted(true);
        ironSource->StartAfterPrivacyAccepted(true);
        engineAds->StartAfterPrivacyAccepted();
        // Time for the load steps to run and for the mediation adapter's poll to notice its ad.
        Advance(2);
        for (Provider p : {Provider::Facebook, Provider::IronSource, Provider::Engine}) {
            EXPECT_EQ(mediator.Decision(p).isAvailable, simulate) << static_cast<int>(p);
        }
        if (!simulate) continue;
        // Each stand-in pays its reward after the simulated seconds.
        for (GenericAdManager* adapter : std::initializer_list<GenericAdManager*>{facebook, ironSource, engineAds}) {
            callbacks.clear();
            adapter->UserChoseToWatchAd(Record(), Context::AdBoostIncome);
            Advance(LocalAdNetworkSdk::SIMULATED_AD_SECONDS - 1);
            EXPECT_TRUE(callbacks.empty());
            // Goes one second past the simulated ad plus the grace period, because the mediation
            // adapter may hold back its end that long after a close.
            Advance(2 + IronSourceAdManager::CLOSE_REWARD_GRACE_SECONDS);
            EXPECT_EQ(callbacks, std::vector<bool>{true});
            Advance(11);
        }
    }
    // The settings are shared between tests, so a value left behind would make later offline SDKs
    // simulate ads.
    engine::Settings::Current().values.erase(LocalAdNetworkSdk::SIMULATE_SETTING);
}

// --- the mediator over the four networks ---

class MediatorRotationTest : public AdNetworkAdaptersTest, public ::testing::WithParamInterface<int> {};

TEST_P(MediatorRotationTest, TheMediatorRotatesOverAllFourNetworks) {
    const int limit = GetParam();
    // With a limit of 3 each network serves three times in a row and the 13th request is back at
    // the first: FFF AAA III EEE F. With a limit of 1 they alternate, two full rounds in 8
    // requests. Any value other than 3 is compared with the second string, so a new parameter
    // needs its own.
    const std::string expected = limit == 3 ? "FFFAAAIIIEEEF" : "FAIEFAIE";
    const std::string n = std::to_string(limit);
    // The limits are put in place before the mediator is built, the same number for all four
    // networks.
    remote->remote[AdManager::AD_SUPPLIERS_KEY] =
        R"({"android": {"facebook": {"max_sequential_ads": )" + n + R"(}, "admob": {"max_sequential_ads": )" + n +
        R"(}, "ironsource": {"max_sequential_ads": )" + n + R"(}, "engine": {"max_sequential_ads": )" + n + "}}}";
    AdManager& mediator = Mediator();
    adMob->StartAfterPrivacyAccepted(true);
    sdk->CompleteInitialization();
    facebook->StartAfterPrivacyAccepted(true);
    ironSource->StartAfterPrivacyAccepted(true);
    sdk->mediation.SetAvailable(true);
    EngineWithLoadedAd();
    std::string served;
    for (size_t r = 0; r < expected.size(); ++r) {
        // Every network with an ad ready again before each request.
        Advance(11);
        // If no ad is available, the newest one is the load still waiting for its report.
        if (!adMob->IsAdAvailable()) sdk->LastAd()->ReportLoaded();
        if (!facebook->IsAdAvailable()) Video()->ReportLoaded();
        Advance(1);
        // With all four ready, the order depends on the limits alone and not on which network
        // happened to lack an ad.
        for (Provider p : {Provider::Facebook, Provider::Admob, Provider::IronSource, Provider::Engine})
            ASSERT_TRUE(mediator.Decision(p).isAvailable) << static_cast<int>(p);
        // The ads a request may take: taking one starts the next load at once.
        const auto mobileAd = sdk->LastAd();
        const auto video = Video();
        const int mediationShows = sdk->mediation.shows;
        const size_t engineShows = sdk->engineAds.shows.size();
        mediator.UserChoseToWatchAd(Record(), Context::AdBoostIncome);
        // The mobile and social networks create an object per ad, so its own show count tells
        // whether it served. The other two keep one running total, which is compared with the
        // value from before the request.
        if (mobileAd->shows > 0) {
            served += 'A';
            mobileAd->ReportEarnedReward();
            mobileAd->ReportClosed();
        } else if (video->shows > 0) {
            served += 'F';
            video->ReportVideoCompleted();
            video->ReportClosed();
        } else if (sdk->mediation.shows > mediationShows) {
            served += 'I';
            sdk->mediation.ReportRewarded();
            sdk->mediation.ReportClosed();
        } else if (sdk->engineAds.shows.size() > engineShows) {
            served += 'E';
            sdk->engineAds.ReportShowCompleted(Completion::Completed);
            // Reported here because the top of the loop brings back only the mobile and the social
            // ad.
            sdk->engineAds.ReportLoaded(engineAds->myPlacementId);
        } else {
            // Marks a request nobody served. Neither expected string contains a dash, so the
            // mismatch shows at which request it happened.
            served += '-';
        }
    }
    // Lets the last ad's posted steps finish; earlier ads had the waits at the top of the next
    // round.
    Advance(1);
    EXPECT_EQ(served, expected);
    // One true for every request, so no ad in the sequence lost its reward or called back twice.
    EXPECT_EQ(callbacks, std::vector<bool>(expected.size(), true));
}

INSTANTIATE_TEST_SUITE_P(SequenceLimits, MediatorRotationTest, ::testing::Values(3, 1));

}  // namespace
}  // namespace game
