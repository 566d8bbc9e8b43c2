/*
 * Tests the start of the game: first the plain calculations that choose an ad network and move the
 * progress bar, then the loading scene as a whole, with fakes for the analytics, social, remote
 * config, ad and URL services. The fixture opens the scene; tests steer it by answering a fake,
 * pressing accept or setting dataReady, and advance the loop in between. Results are read from log
 * lines, the fakes' counters and gameSceneBuilds. The savegame lies in a folder per test and
 * survives Restart, so a scenario that needs a first start has to empty that folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ads/AdMobManager.h"
#include "ads/AdNetworkSdk.h"
#include "ads/EngineAdsManager.h"
#include "ads/FacebookAdManager.h"
#include "ads/IronSourceAdManager.h"
#include "core/savegame/BinaryJsonTree.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/PersistentSavegame.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Text.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "liveops/remoteconfig/RemoteConfigService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/player/LinkManager.h"
#include "services/social/SocialSdk.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"
#include "world/views/GameScenes.h"
#include "world/startup/InitialLoadedGameObjects.h"
#include "world/startup/Loading.h"
#include "world/views/LoadingView.h"

namespace game {
namespace {

using Status = AnalyticsService::DependencyStatus;
using Draw = Loading::FirstAdDraw;
using Choice = Loading::AdNetworkChoice;

// Hands out the queued numbers (clamped into the asked range), then the range's minimum.
class ScriptedRandom : public engine::Random {
public:
    // The queue stays with the caller, so a test can fill it after the generator is installed. It
    // must outlive the generator.
    explicit ScriptedRandom(std::deque<int32_t>* queue) : engine::Random(1), queue(queue) {}
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
        // Recorded before the early return, so draws from an empty queue are counted as well.
        ranges.push_back(maxExclusive);
        if (queue->empty()) return minInclusive;
        int32_t v = queue->front();
        queue->pop_front();
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // does not allow. A queued 250 asked for in [0, 100) becomes 99; in the empty range [0, 0)
        // it becomes 0.
        return std::clamp(v, minInclusive, std::max(minInclusive, maxExclusive - 1));
    }
    std::deque<int32_t>* queue;
    std::vector<int32_t> ranges;
};

TEST(LoadingFirstAdDraw, ThresholdsFromShares) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double a, f, i;
        // Expected holds the range, admob's limit and ironsource's limit. The range is the sum of
        // the shares times 100; the limits are truncated percentages of that sum, with i added to
        // a for the second. For 0.3, 0.7 and 0.05 the sum is 1.05: range 105, 0.3 / 1.05 gives 28,
        // and 0.35 / 1.05 gives 33.
        Draw expected;
    } cases[] = {
        {0.8, 0.1, 0.1, {100, 80, 90}},     // the built-in remote table
        {0.3, 0.7, 0.05, {105, 28, 33}},    // the fallback shares
        {0, 0, 0, {100, 30, 30}},           // nothing to share: admob's 0.3 over a range of 100
        {0.001, 0.001, 0.001, {1, 33, 66}},  // a sum below 0.01 would give an empty range
        {5, 5, 5, {300, 33, 66}},           // shares above 1 count as 1
        {-1, 0.5, nan, {50, 0, 0}},          // below 0 and not a number count as 0
        {inf, 0, 0, {100, 100, 100}},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(Loading::ComputeFirstAdDraw(c.a, c.f, c.i), c.expected) << c.a << " " << c.f << " " << c.i;
    }
    // Six inputs lie outside the range: 5 three times, -1, nan and infinity. The check sets a
    // lower bound and does not fix the exact number of log lines.
    EXPECT_GE(log.Count("outside 0 to 1"), 5);
}

TEST(LoadingFirstAdDraw, TwoIndependentNumbersChooseTheNetwork) {
    const Draw builtIn{100, 80, 90};
    struct Case {
        std::deque<int32_t> numbers;
        Choice expected;
        // Limits are inclusive. An 80 is admob at the first draw. An 81 is past it, so a second
        // number is drawn and compared on its own: 90 still means ironsource, 91 leaves facebook.
        size_t draws;
    } cases[] = {
        {{80}, Choice::AdMob, 1},
        {{81, 90}, Choice::IronSource, 2},
        {{99, 91}, Choice::Facebook, 2},
    };
    // Not const, because drawing pops the numbers out of the case.
    for (Case& c : cases) {
        ScriptedRandom random(&c.numbers);
        EXPECT_EQ(Loading::DrawFirstAdNetwork(builtIn, random), c.expected);
        // Compares against as many copies of 100 as there should be draws, which checks the number
        // of draws and their range together.
        EXPECT_EQ(random.ranges, std::vector<int32_t>(c.draws, 100));
    }
    std::deque<int32_t> none;
    ScriptedRandom random(&none);
    // Limits of -1 lie below the smallest number, 0, so neither network is picked and facebook is
    // what remains.
    EXPECT_EQ(Loading::DrawFirstAdNetwork(Draw{0, -1, -1}, random), Choice::Facebook);
    EXPECT_EQ(random.ranges, (std::vector<int32_t>{1, 1}));  // an empty range is drawn as [0, 1)
}

TEST(LoadingProgress, TheBarNeverMovesBack) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The expected values fit load / 0.9, capped at 1: 0.45 gives 0.5 and 0.95 gives 1. A load of
    // 0.3 gives about 0.33, which is behind the kept 0.5 and is ignored, and so is a load that is
    // not a number.
    struct Case {
        float kept, load, expected;
    } cases[] = {{0, 0.45f, 0.5f}, {0.5f, 0.3f, 0.5f}, {0.2f, 0.95f, 1}, {0, -1, 0}, {0.4f, nan, 0.4f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Loading::NextProgress(c.kept, c.load), c.expected);
}

class LoadingTest : public ::testing::Test {
protected:
    // The loading rules and their page, read side by side.
    struct LoadingUnderTest {
        Loading* rules;
        LoadingView* page;
        // These are references into the live objects, so assigning to dataLoaders here replaces
        // the loaders the scene really uses. Don't touch them once the loading scene has ended.
        std::vector<Loading::DataLoaderCheck>& dataLoaders;
        double& serviceTimeoutSeconds;
        engine::WeakRef<engine::GameObject>& privacyContainer;
        engine::WeakRef<engine::GameObject>& loadingContainer;
        engine::WeakRef<TextButton>& readPrivacyButton;
        engine::WeakRef<TextControl>& versionText;
        const std::string& DataError() const { return rules->DataError(); }
        bool IsDataLoaded() const { return rules->IsDataLoaded(); }
        int ConsentStepCount() const { return rules->ConsentStepCount(); }
    };

    LoadingTest() {
        dir = std::filesystem::temp_directory_path() /
              ("loading-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since an old savegame could already
        // hold the consent.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
        InstallServices();
    }
    ~LoadingTest() override {
        // The runtime goes first, so that whatever it does while shutting down still finds the
        // settings and the folder in place.
        runtime.reset();
        Translator::Reset();
        engine::Settings::Reset();
        std::filesystem::remove_all(dir);
    }

    // Makes new fakes on every call, so their counters start at zero again. Anything a test sets
    // on a fake has to be set after Restart, or it is lost with the old one.
    void InstallServices() {
        analytics = std::make_shared<FakeAnalyticsService>();
        social = std::make_shared<FakeSocialSdk>();
        remote = std::make_shared<FakeRemoteConfigService>();
        ads = std::make_shared<FakeAdNetworkSdk>();
        urls = std::make_shared<FakeUrlOpener>();
        Analytics::SetCurrent(analytics);
        Social::SetCurrent(social);
        RemoteConfig::SetCurrent(remote);
        AdNetworks::SetCurrent(ads);
        UrlOpeners::SetCurrent(urls);
        auto r = std::make_unique<ScriptedRandom>(&numbers);
        // Kept before ownership moves to the engine, so that tests can read the recorded ranges.
        // It is replaced whenever the services are installed again.
        random = r.get();
        engine::Random::SetCurrent(std::move(r));
    }

    // A new game on the same device (the savegame stays).
    void Restart() {
        // Destroys the old runtime before the new one is built; a plain assignment would have both
        // exist for a moment.
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        InstallServices();
    }

    // The loading scene, waiting for one controllable data loader; the game scene is a stand-in.
    LoadingUnderTest* Open() {
        auto& scenes = runtime->Scenes();
        GameScenes::Register(scenes);
        scenes.RegisterScene(GameScenes::GAME_SCENE_INDEX, "Game", [this] {
            ++gameSceneBuilds;
            engine::GameObject::Create("GameSceneMarker");
        });
        scenes.LoadScene(GameScenes::LOADING_SCENE_INDEX);
        Loading* loading = scenes.FindObjectOfType<Loading>();
        // Swapped in before the first frame runs, so the scene polls this loader in place of its
        // defaults. It reads dataReady at each poll, which lets a test finish the loading at a
        // moment of its choice.
        loading->dataLoaders = {{"TestLoader", [this] {
                                     ++loaderChecks;
                                     return Loading::LoaderStatus{dataReady ? Loading::LoaderStatus::State::Loaded
                                                                            : Loading::LoaderStatus::State::Loading,
                                                                  {}};
                                 }}};
        // A weak reference, so a test can see that the scene change destroyed the loading object.
        ref = loading;
        LoadingView* view = scenes.FindObjectOfType<LoadingView>();
        pageRef = view;
        // Held by pointer, so that the address returned by an earlier Open stays valid when the
        // vector grows.
        opened.push_back(std::make_unique<LoadingUnderTest>(LoadingUnderTest{
            loading, view, loading->dataLoaders, loading->serviceTimeoutSeconds, view->privacyContainer,
            view->loadingContainer, view->readPrivacyButton, view->versionText}));
        return opened.back().get();
    }

    void Accept() { pageRef->acceptPrivacyButton->GetTemplateButton()->OnButtonClick(); }
    void Frame() { runtime->Loop().RunFrame(); }
    void Advance(double seconds) { runtime->Loop().Advance(seconds); }
    // The same text shows the tip and, after a failure, the error message; it is empty until
    // consent is given.
    std::string Tip() const { return pageRef->loadingTextMessage->gameObject().GetComponent<engine::Text>()->text; }
    void SetAdSuppliers(const std::string& android) {
        // The argument is pasted in as it stands, so it has to be a complete JSON value and not a
        // quoted string.
        remote->remote[Loading::AD_SUPPLIERS_KEY] = R"({"android": )" + android + "}";
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    std::shared_ptr<FakeAnalyticsService> analytics;
    std::shared_ptr<FakeSocialSdk> social;
    std::shared_ptr<FakeRemoteConfigService> remote;
    std::shared_ptr<FakeAdNetworkSdk> ads;
    std::shared_ptr<FakeUrlOpener> urls;
    std::deque<int32_t> numbers;
    ScriptedRandom* random = nullptr;
    engine::WeakRef<Loading> ref;
    engine::WeakRef<LoadingView> pageRef;
    std::vector<std::unique_ptr<LoadingUnderTest>> opened;
    bool dataReady = false;
    int loaderChecks = 0;
    int gameSceneBuilds = 0;
};

}  // namespace

TEST_F(LoadingTest, FirstStartWaitsOnTheConsentPageThenLoadsTheGameScene) {
    engine::Settings::Current().values[LinkManager::PRIVACY_POLICY_SETTING] = "https://example.invalid/privacy";
    engine::LogCapture log;
    LoadingUnderTest* loading = Open();
    // Data and analytics are both ready from here on, so the missing consent is one thing that
    // still holds the start back.
    dataReady = true;
    Frame();
    Frame();
    analytics->Answer(Status::Available);
    Advance(1);

    EXPECT_TRUE(loading->privacyContainer->activeSelf());
    EXPECT_FALSE(loading->loadingContainer->activeSelf());
    // The loaders are not even polled before consent.
    EXPECT_EQ(loaderChecks, 0);
    EXPECT_EQ(Tip(), "");
    EXPECT_EQ(log.Count("PRIVACY ACCEPTED && FIREBASE LOADED"), 0);
    EXPECT_TRUE(loading->versionText->gameObject().activeSelf());

    loading->readPrivacyButton->GetTemplateButton()->OnButtonClick();
    EXPECT_EQ(urls->opened, (std::vector<std::string>{"https://example.invalid/privacy"}));

    Accept();
    EXPECT_FALSE(loading->privacyContainer->activeSelf());
    EXPECT_TRUE(loading->loadingContainer->activeSelf());
    EXPECT_NE(std::find(Loading::LoadingTips().begin(), Loading::LoadingTips().end(), Tip()), Loading::LoadingTips().end());
    EXPECT_EQ(log.Count("PRIVACY ACCEPTED && FIREBASE LOADED"), 1);
    EXPECT_TRUE(analytics->appCreated);
    EXPECT_TRUE(analytics->collectionEnabled);
    EXPECT_TRUE(StatisticsTracking::Instance()->IsAnalyticsEnabled());

    Advance(1);
    EXPECT_EQ(gameSceneBuilds, 0);  // the social SDK has not answered yet
    social->CompleteInit();
    EXPECT_TRUE(StatisticsTracking::Instance()->IsFacebookEnabled());
    Advance(2);
    EXPECT_EQ(gameSceneBuilds, 1);
    EXPECT_FALSE(ref);  // the loading scene ended with the load

    // The ad networks survived the scene change and were handed on.
    InitialLoadedGameObjects* handOver = InitialLoadedGameObjects::Instance();
    EXPECT_TRUE(handOver->adMobManager && handOver->facebookAdManager && handOver->ironsourceAdManager &&
                handOver->engineAdsManager);

    // A later start begins on the loading page.
    Restart();
    LoadingUnderTest* again = Open();
    Frame();
    // Nobody presses accept this time: the consent has to come from the savegame that Restart left
    // in place.
    EXPECT_FALSE(again->privacyContainer->activeSelf());
    EXPECT_TRUE(again->loadingContainer->activeSelf());
    EXPECT_GT(loaderChecks, 0);
}

TEST_F(LoadingTest, ConsentStepAndSceneLoadRunOnceInEveryOrder) {
    // Consent, analytics and data in every order, each in its own frame or all in one.
    std::vector<std::string> events{"accept", "analytics", "data"};
    // next_permutation stops at the last order, so it must begin with the sorted one to reach all
    // six. With the two flags that makes 24 scenarios.
    std::sort(events.begin(), events.end());
    int scenario = 0;
    do {
        for (bool sameFrame : {false, true}) {
            for (bool socialReady : {false, true}) {
                SCOPED_TRACE(events[0] + "," + events[1] + "," + events[2] + (sameFrame ? " same frame" : "") +
                             (socialReady ? " social ready" : ""));
                if (scenario++ > 0) {
                    // The consent saved by the previous scenario would otherwise skip the consent
                    // page.
                    std::filesystem::remove_all(dir);
                    std::filesystem::create_directories(dir);
                    Restart();
                    dataReady = false;
                    gameSceneBuilds = 0;
                }
                social->initialized = socialReady;
                engine::LogCapture log;
                Open();
                Frame();
                for (const std::string& e : events) {
                    if (e == "accept") Accept();
                    if (e == "analytics") analytics->Answer(Status::Available);
                    if (e == "data") dataReady = true;
                    // In a same-frame scenario the three events happen with no frame between them,
                    // and the Frame after the loop is the first to see them together.
                    if (!sameFrame) Frame();
                }
                Frame();
                social->CompleteInit();
                social->CompleteInit();  // a second callback changes nothing
                Advance(2);
                EXPECT_EQ(log.Count("PRIVACY ACCEPTED && FIREBASE LOADED"), 1);
                EXPECT_EQ(gameSceneBuilds, 1);
                EXPECT_EQ(remote->setDefaultsCalls, 1);
            }
        }
    } while (std::next_permutation(events.begin(), events.end()));
}

TEST_F(LoadingTest, AdSuppliersSetTheSwitchesAndDrawTheFirstNetwork) {
    struct Case {
        const char* android;
        std::deque<int32_t> numbers;
        bool admob, engineAds, facebook, ironsource;
        const char* chosen;  // null: no draw
        // One entry per request, grouped in this network order and not in the order the requests
        // were made.
        std::vector<bool> loadFlags;  // admob, facebook, ironsource
    } cases[] = {
        {R"({"admob": {"is_enabled": true, "first_ad_probability": 0.8},
             "facebook": {"is_enabled": true, "first_ad_probability": 0.1},
             "ironsource": {"is_enabled": true, "first_ad_probability": 0.1},
             "engine": {"is_enabled": false}})",
         {81, 90}, true, false, true, true, "IRONSOURCE IS CHOSEN", {false, false, true}},
        {R"({"admob": {"is_enabled": true}, "facebook": {"is_enabled": true}, "ironsource": {"is_enabled": true},
             "engine": {"is_enabled": true}})",
         {30}, true, true, true, true, "ADMOB IS CHOSEN", {true, false, false}},
        // Only two of three switches on: all three load, no draw; a missing network reads as off.
        {R"({"admob": {"is_enabled": true}, "facebook": {"is_enabled": true}})", {}, true, false, true, false,
         nullptr, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.android);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Restart();
        // Has to follow Restart, which installs a new remote config fake.
        SetAdSuppliers(c.android);
        // The tip takes the first number, then the network is drawn. With {81, 90} the tip uses
        // 81, and 90 is above admob's limit of 80. The queue is now empty and yields 0, which is
        // within ironsource's 90. With {30} the tip uses up the 30 and the 0 that follows picks
        // admob.
        numbers = c.numbers;
        social->initialized = true;
        dataReady = true;
        engine::LogCapture log;
        Open();
        Frame();
        Accept();
        analytics->Answer(Status::Available);
        Advance(1);

        const FeatureToggles& toggles = FeatureToggles::Instance();
        EXPECT_EQ(toggles.ENABLE_ADMOB_LOAD_AD, c.admob);
        EXPECT_EQ(toggles.ENABLE_ENGINE_LOAD_AD, c.engineAds);
        EXPECT_EQ(toggles.ENABLE_FACEBOOK_LOAD_AD, c.facebook);
        EXPECT_EQ(toggles.ENABLE_IRONSOURCE_LOAD_AD, c.ironsource);
        // Counting the common ending as well shows that no second network was announced beside the
        // expected one.
        int chosenLogs = log.Count(" IS CHOSEN");
        EXPECT_EQ(chosenLogs, c.chosen ? 1 : 0);
        if (c.chosen) {
            EXPECT_EQ(log.Count(c.chosen), 1);
        }
        // Networks that lose the draw are still started, but with loadAds false: the first case
        // expects false, false, true. A network that was not started at all would make the list
        // shorter.
        std::vector<bool> flags;
        for (const char* network : {"admob", "facebook", "ironsource"}) {
            for (const auto& r : ads->requests) {
                if (r.network == network) {
                    flags.push_back(r.loadAds);
                }
            }
        }
        EXPECT_EQ(flags, c.loadFlags);
        // The engine's own ads take no part in the draw; their switch alone decides whether they
        // start.
        bool engineStarted = std::any_of(ads->requests.begin(), ads->requests.end(),
                                         [](const auto& r) { return r.network == "engine"; });
        EXPECT_EQ(engineStarted, c.engineAds);
    }
}

TEST_F(LoadingTest, UnreadableAdSuppliersKeepTheBuiltInValues) {
    remote->remote[Loading::AD_SUPPLIERS_KEY] = "{not json";
    numbers = {0};
    social->initialized = true;
    dataReady = true;
    engine::LogCapture log;
    Open();
    Frame();
    Accept();
    analytics->Answer(Status::Available);
    Advance(1);
    EXPECT_EQ(log.Count("Error when getting remote config value"), 2);  // switches, then shares
    EXPECT_TRUE(FeatureToggles::Instance().ENABLE_ADMOB_LOAD_AD);
    // The tip takes the queued 0 and the empty queue gives another 0 to the network draw. That
    // picks admob at once, so no third range is recorded.
    ASSERT_EQ(random->ranges.size(), 2u);  // the tip, then the first network
    EXPECT_EQ(random->ranges[1], 105);      // the fallback shares
    EXPECT_EQ(gameSceneBuilds, 1);
}

TEST_F(LoadingTest, SilentServicesAreLeftBehindAfterTheirTimeOut) {
    dataReady = true;
    engine::LogCapture log;
    LoadingUnderTest* loading = Open();
    const double timeout = loading->serviceTimeoutSeconds;
    Frame();
    Accept();
    // Stops a second short of the time-out, where the consent step must not have run yet.
    Advance(timeout - 1);
    EXPECT_EQ(log.Count("PRIVACY ACCEPTED && FIREBASE LOADED"), 0);
    Advance(2);  // analytics never answered
    EXPECT_EQ(log.Count("The analytics service did not answer"), 1);
    EXPECT_EQ(log.Count("PRIVACY ACCEPTED && FIREBASE LOADED"), 1);
    EXPECT_FALSE(analytics->collectionEnabled);
    // The data is ready, but the social SDK is given a wait of its own that begins after the
    // analytics wait, so the scene may not load yet.
    EXPECT_EQ(gameSceneBuilds, 0);
    Advance(timeout + 2);  // nor did the social SDK
    EXPECT_EQ(log.Count("The social SDK did not answer"), 1);
    EXPECT_EQ(gameSceneBuilds, 1);
    // Late answers find the game gone on.
    analytics->Answer(Status::Available);
    // An answer after the time-out must not run the scene load a second time.
    social->CompleteInit();
    Advance(1);
    EXPECT_EQ(gameSceneBuilds, 1);
}

TEST_F(LoadingTest, FailedDependencyCheckGoesOnWithoutAnalytics) {
    dataReady = true;
    social->initialized = true;
    engine::LogCapture log;
    Open();
    Frame();
    Accept();
    // A failed check is an answer too: the start goes on from it, without creating the analytics
    // app.
    analytics->Answer(Status::UnavailableMissing);
    Advance(1);
    EXPECT_EQ(log.Count("UnavailableMissing"), 1);
    EXPECT_FALSE(analytics->appCreated);
    EXPECT_EQ(gameSceneBuilds, 1);
}

TEST_F(LoadingTest, UnreadableWorldTableShowsAnErrorInsteadOfWaiting) {
    engine::Settings::Current().assetsPath = dir.string();  // no world table here
    std::filesystem::create_directories(dir / "Locales");
    // An empty but readable locale file, so that the missing world table is what fails.
    std::ofstream(dir / "Locales" / "en-US.json") << "{}";
    social->initialized = true;
    engine::LogCapture log;
    LoadingUnderTest* loading = Open();
    // Puts the real loaders back in place of the fixture's controllable one, before the first
    // frame polls them.
    loading->dataLoaders = Loading::DefaultDataLoaders();
    Frame();
    Accept();
    analytics->Answer(Status::Available);
    Advance(3);
    EXPECT_FALSE(loading->DataError().empty());
    EXPECT_EQ(log.Count("The game data could not be read"), 1);
    EXPECT_NE(Tip().find("The game data could not be read"), std::string::npos);
    EXPECT_FALSE(loading->IsDataLoaded());
    EXPECT_EQ(gameSceneBuilds, 0);
}

TEST_F(LoadingTest, ABalancingTableThatCannotBeReadShowsItsLineOnThePage) {
    // Read before assetsPath is redirected below, as it is the source of the copies.
    const std::filesystem::path shipped = engine::Settings::Current().assetsPath;
    for (const char* bundle : {"farminputdata", "pumpinputdata", "productioninputdata", "elevatorinputdata",
                               "worldinputdata", "Locales"}) {
        std::filesystem::copy(shipped / bundle, dir / bundle, std::filesystem::copy_options::recursive);
    }
    std::ofstream(dir / "pumpinputdata" / "pump", std::ios::binary | std::ios::trunc) << "header\n0;1;0\n";
    engine::Settings::Current().assetsPath = dir.string();
    social->initialized = true;
    LoadingUnderTest* loading = Open();
    loading->dataLoaders = Loading::DefaultDataLoaders();
    Frame();
    Accept();
    analytics->Answer(Status::Available);
    Advance(3);
    // The text is matched up to "at least", so the test does not depend on the number of columns
    // asked for.
    EXPECT_NE(Tip().find("pumpinputdata/pump: line 2: expected at least"), std::string::npos) << Tip();
    EXPECT_FALSE(loading->IsDataLoaded());
    EXPECT_EQ(gameSceneBuilds, 0);
}

// A device that runs out of memory reading the savegame; every other file is read as usual.
class OutOfMemoryOnSavegame final : public engine::FileSystem {
public:
    using FileSystem::ReadAllBytes;
    bool Exists(const std::string& path) override { return real->Exists(path); }
    std::optional<engine::FileInfo> Stat(const std::string& path) override { return real->Stat(path); }
    engine::ListResult List(const std::string& folder) override { return real->List(folder); }
    // Overriding one overload hides the inherited ones of the same name; the using declaration
    // above keeps them callable.
    engine::ReadBytesResult ReadAllBytes(const std::string& path, std::uint64_t maxBytes) override {
        // Matches part of the path, so names that add a suffix to the savegame's fail too.
        // Throwing, in place of returning an error result, sends the failure down the exception
        // path.
        if (path.find("savegame_data.json") != std::string::npos) throw std::bad_alloc();
        return real->ReadAllBytes(path, maxBytes);
    }
    engine::FileResult WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) override {
        return real->WriteAllBytes(path, bytes);
    }
    engine::FileResult Rename(const std::string& from, const std::string& to) override { return real->Rename(from, to); }
    engine::FileResult Delete(const std::string& path) override { return real->Delete(path); }
    engine::FileResult CreateDirectories(const std::string& path) override { return real->CreateDirectories(path); }

private:
    // Taken from Real() and not from the installed file system, which is this object during the
    // test and would forward to itself.
    std::shared_ptr<engine::FileSystem> real = engine::FileSystem::Real();
};

TEST_F(LoadingTest, AStartThatCannotReadTheSavegameShowsItsErrorInsteadOfCrashing) {
    const std::string savegame = (dir / PersistentSavegame::SAVEGAME_NAME).string();
    const PersistentSavegame::Json tree{{"version", 8}, {"marker", "kept"}};
    // Written before the failing file system is installed, so a valid savegame exists that the
    // start could damage.
    ASSERT_TRUE(engine::FileSystem::Real()->WriteAllBytes(savegame, BinaryJsonTree::Encode(tree)).Ok());
    engine::ScopedFileSystem files(std::make_shared<OutOfMemoryOnSavegame>());
    social->initialized = true;
    engine::LogCapture log;
    LoadingUnderTest* loading = Open();
    dataReady = true;
    Advance(30);  // the start step, then well past every service time-out
    // A pause and resume after the failed start must not report an activation either; the count of
    // 0 below covers this.
    runtime->Loop().SetPaused(true);
    runtime->Loop().SetPaused(false);

    EXPECT_EQ(loading->DataError(), "the game could not start: std::bad_alloc");
    EXPECT_EQ(log.Count("[Loading] The game could not start: std::bad_alloc"), 1);
    EXPECT_FALSE(loading->privacyContainer->activeSelf());
    EXPECT_TRUE(loading->loadingContainer->activeSelf());
    EXPECT_NE(Tip().find("The game could not start"), std::string::npos);
    EXPECT_EQ(loading->ConsentStepCount(), 0);
    EXPECT_EQ(gameSceneBuilds, 0);
    EXPECT_EQ(social->activations, 0);

    // The store that could not load never writes its empty tree over the savegame.
    runtime.reset();
    // Read through the real file system, because the installed one still throws for this path.
    EXPECT_EQ(BinaryJsonTree::Decode(engine::FileSystem::Real()->ReadAllBytes(savegame).bytes), tree);
    EXPECT_FALSE(std::filesystem::exists(savegame + PersistentSavegame::OLD_SUFFIX));
}

TEST_F(LoadingTest, LoadersAreCreatedInOrderOnlyAfterTheOnesBefore) {
    std::vector<std::string> created;
    bool firstReady = false;
    social->initialized = true;
    LoadingUnderTest* loading = Open();
    loading->dataLoaders = {
        {"first", [&] {
             // A loader is polled again and again while it loads, so its name is noted at the
             // first call and not at later ones.
             if (std::find(created.begin(), created.end(), "first") == created.end()) created.push_back("first");
             return Loading::LoaderStatus{firstReady ? Loading::LoaderStatus::State::Loaded
                                                     : Loading::LoaderStatus::State::Loading, {}};
         }},
        {"second", [&] {
             if (std::find(created.begin(), created.end(), "second") == created.end()) created.push_back("second");
             return Loading::LoaderStatus{Loading::LoaderStatus::State::Loaded, {}};
         }},
    };
    Frame();
    Accept();
    analytics->Answer(Status::Available);
    Advance(1);
    // The second loader reports Loaded as soon as it is asked, so its absence here means it has
    // not been called.
    EXPECT_EQ(created, (std::vector<std::string>{"first"}));
    firstReady = true;
    Advance(2);
    EXPECT_EQ(created, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(gameSceneBuilds, 1);
}

TEST_F(LoadingTest, ResumeReportsTheAppActivatedOnceConsentIsGiven) {
    social->initialized = true;
    // dataReady stays false, which keeps the loading scene open so that it can hear the resume.
    Open();
    Frame();
    runtime->Loop().SetPaused(true);
    runtime->Loop().SetPaused(false);
    EXPECT_EQ(social->activations, 0);  // no consent yet

    Accept();
    analytics->Answer(Status::Available);  // the consent step activates once
    EXPECT_EQ(social->activations, 1);
    runtime->Loop().SetPaused(true);
    // Going into the pause does not count as an activation; coming back does.
    EXPECT_EQ(social->activations, 1);
    runtime->Loop().SetPaused(false);
    EXPECT_EQ(social->activations, 2);
}

}  // namespace game
