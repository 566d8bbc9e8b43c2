/*
 * Drives the GameState root through its start-up and its repeating internet check. A ServiceCalls
 * listener and a subscription to startupStep write into one journal, so the order of steps and
 * service calls can be compared with FullSequence or a part of it. When a call matches failOn the
 * listener throws, which breaks the sequence at a chosen place. Root() has to come before
 * LoadFromSavegame if the steps are to be recorded. The internet tests use a scripted HTTP client
 * on virtual time, and an optional build repeats the check against a real server on the loopback
 * interface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "core/values/TotalPlaytime.h"
#include "economy/boosts/InventoryManager.h"
#include "economy/rewards/RewardHandler.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "onboarding/views/FocusOverlay.h"
#include "services/player/SettingsManager.h"
#include "services/player/SoundManager.h"
#include "services/testmode/TestingModalManager.h"
#include "startup/views/ViewStartup.h"
#include "ui/views/hud/UIOverlay.h"
#include "world/startup/LoadedGameObject.h"

#ifdef QUENCHOLA_TEST_HTTP_SERVER
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace game {
namespace {

using Journal = std::vector<std::string>;

// Both FullSequence and the recorder in Root() build their markers here, so expected and recorded
// texts cannot drift apart.
std::string Step(int n) { return "step " + std::to_string(n); }

// What the start-up is expected to do, step by step, with every scene object registered and the
// daily reward on.
Journal FullSequence() {
    Journal j;
    // Puts the marker before the calls, because the step number is published before the step's
    // work begins. step(7, ...) for example adds "step 7", "new GlobalOnboarding" and
    // "GlobalOnboarding.OnLoaded", in that order.
    auto step = [&](int n, std::initializer_list<const char*> calls) {
        j.push_back(Step(n));
        for (const char* c : calls) j.emplace_back(c);
    };
    // A step without calls still leaves its marker. Steps 4 and 5 start the internet check and the
    // play time count, neither of which adds a call to the journal.
    step(1, {});
    step(2, {"ScrollingHandler.OnSavegameWasLoaded"});
    step(3, {});
    step(4, {});
    step(5, {});
    step(6, {"VIPManager.OnLoaded"});
    step(7, {"new GlobalOnboarding", "GlobalOnboarding.OnLoaded"});
    step(8, {"BalancingHandler.OnLoaded"});
    step(9, {"LoadingModalHandler.OnLoaded"});
    step(10, {"PrestigeModalHandler.OnLoaded"});
    step(11, {"new AdManager", "AdManager.OnLoaded"});
    step(12, {});
    step(13, {"new IAPManager", "IAPManager.OnLoaded"});
    step(14, {"IdleCashHandler.OnLoaded", "AdBoostModalHandler.OnLoaded", "TreeModalHandler.OnLoaded",
              "OfferModalHandler.OnLoaded", "DebugModalHandler.OnLoaded"});
    step(15, {"new SlotmachineHandler"});
    step(16, {"UIOverlay.OnLoaded"});
    step(17, {"FocusOverlay.OnLoaded"});
    step(18, {"AnimationManager.OnLoaded"});
    // Created here but loaded only in step 22, after the worlds. If the world load in step 21
    // fails, the manager therefore exists without having been loaded.
    step(19, {"new InventoryManager"});
    step(20, {"ConfirmationDialogueManager.OnLoaded"});
    step(21, {"WorldHandler.OnLoaded"});
    step(22, {"InventoryManager.OnLoaded"});
    step(23, {"ShopManager.OnLoaded"});
    step(24, {"MessagingHandler.OnLoaded"});
    step(25, {"FCMHandler.OnLoaded"});
    step(26, {"SettingsManager.OnLoaded"});
    step(27, {"RatingManager.OnLoaded"});
    step(28, {"VoucherHandler.OnLoaded"});
    step(29, {"new RewardHandler", "RewardHandler.OnLoaded"});
    step(30, {"new TestingModalManager", "TestingModalManager.OnLoaded"});
    step(31, {});
    step(32, {"ForcedAdSpinnerModalHandler.OnLoaded"});
    return j;
}

// Works on its own copy. remove_if moves the kept entries to the front and erase cuts off the
// rest. Step markers stay unless they are listed too, which fits a step that is passed with
// nothing done in it.
Journal Without(Journal j, const std::vector<std::string>& calls) {
    j.erase(std::remove_if(j.begin(), j.end(),
                           [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c) != calls.end(); }),
            j.end());
    return j;
}

// Includes the first entry equal to last. UpTo(FullSequence(), "VIPManager.OnLoaded") gives eight
// entries, ending in "step 6" and that call. When last is not found the whole journal is returned,
// and the check keeps it + 1 from going past the end.
Journal UpTo(const Journal& j, const std::string& last) {
    auto it = std::find(j.begin(), j.end(), last);
    return Journal(j.begin(), it == j.end() ? it : it + 1);
}

class GameStateTest : public ::testing::Test {
protected:
    GameStateTest() {
        RegisterViewStartup();
        dir = std::filesystem::temp_directory_path() /
              ("gamestate-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder's name depends only on the test's name, so a run that was cut short leaves a
        // folder the next one would find. An old savegame in it would change the starting values.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
        ServiceCalls::SetListener([this](const std::string& call) {
            // The analytics event is its own service's business; the step marks where it is sent.
            if (call == "StatisticsTracking.LogGameIsLoaded") return;
            // Recorded before the throw, so a failing call is the last entry in the journal. The
            // comparisons with UpTo rely on this.
            journal.push_back(call);
            if (call == failOn) throw std::runtime_error("failed: " + call);
        });
    }
    // The runtime is reset by hand because members are destroyed only after this body: the folder
    // would otherwise be removed while the runtime still exists. The subscription to the root goes
    // before the runtime the root belongs to.
    ~GameStateTest() override {
        stepSubscription = {};
        runtime.reset();
        std::filesystem::remove_all(dir);
        engine::Settings::Reset();
    }

    // The root, with every step it begins written into the journal.
    GameState* Root() {
        GameState* root = GameState::Instance();
        // A second subscriber would write each step twice. A test that makes a new runtime has to
        // empty stepSubscription first, so that the new root gets a subscription of its own.
        if (!stepSubscription.IsActive()) {
            // Passing false leaves out the 0 that startupStep holds before the start-up, so no
            // "step 0" is recorded.
            stepSubscription = root->startupStep.ChangeAsObservable(false).Subscribe(
                [this](const int32_t& n) { journal.push_back(Step(n)); });
        }
        return root;
    }

    // Has to run before the start-up reads the registry. A test that leaves it out gets one
    // warning for each missing object, and no OnLoaded calls for the two overlays.
    void RegisterSceneObjects() {
        LoadedGameObject* registry = LoadedGameObject::Instance();
        registry->uiOverlay = engine::GameObject::Create("UIOverlay")->AddComponent<UIOverlay>();
        registry->focusOverlay = engine::GameObject::Create("FocusOverlay")->AddComponent<FocusOverlay>();
        registry->soundManager = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }

    engine::MainLoop& Loop() { return runtime->Loop(); }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    std::shared_ptr<engine::FakeHttpClient> http = std::make_shared<engine::FakeHttpClient>();
    // Declared after http, which it is initialised from.
    engine::ScopedHttpClient httpScope{http};
    Journal journal;
    // Must match the journal text exactly, as in "IAPManager.OnLoaded". The listener reads it at
    // each call, so a test can set it after the root has been created.
    std::string failOn;
    engine::rx::Subscription stepSubscription;
};

}  // namespace

TEST_F(GameStateTest, ConstructorCreatesTheManagersInOrderAndBindsGeneralWithItsDefaults) {
    GameState* root = Root();
    // Constructor calls only: with no start-up requested, there is neither a step marker nor an
    // OnLoaded entry.
    EXPECT_EQ(journal, (Journal{"new VIPManager", "new SupercashCounter", "new ChipsCounter", "new WorldHandler",
                                "new InventoryRepository", "new ShopManager", "new ConfirmationDialogueManager",
                                "new SettingsManager", "new MessagingHandler", "new VoucherHandler"}));

    Journal general;
    for (const std::string& key : PersistentSavegame::Instance()->RegisteredKeys()) {
        // rfind with position 0 can match only at the start, so this keeps the keys that begin
        // with "general.". Their order of registration is part of the comparison below.
        if (key.rfind("general.", 0) == 0) general.push_back(key);
    }
    EXPECT_EQ(general, (Journal{"general.totalPlayedTime", "general.totalIdleTime", "general.supercash",
                                "general.chips", "general.inventory", "general.SettingsManager.0.isSoundEffectActive",
                                "general.SettingsManager.0.isMusicActive", "general.numberOfWatchedAds",
                                "general.numberOfSlotmachineSpins", "general.isBottleneckActive"}));
    EXPECT_EQ(PersistentSavegame::Instance()->SoftPersistentKeys(), (Journal{"general.inventory"}));

    EXPECT_TRUE(root->isBottleneckActive->Value());
    EXPECT_EQ(root->numberOfWatchedAds->Value(), 0);
    EXPECT_EQ(root->SuperCashCounter->Value(), 0);
    EXPECT_EQ(root->ChipsCounter->Value(), 0);
    EXPECT_FALSE(root->internetAvailable.Value());
    // The getter answers with this text while the FCMToken member is still null, as is checked
    // below.
    EXPECT_EQ(root->GetFCMToken(), "not available");
    // Nothing of the start-up has happened.
    EXPECT_EQ(root->startupStep.Value(), 0);
    EXPECT_EQ(root->FCMToken, nullptr);
    EXPECT_EQ(root->AdManager, nullptr);
    EXPECT_EQ(root->rewardHandler, nullptr);
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(GameStateTest, BoundValuesStartFromTheSavedState) {
    PersistentSavegame* store = PersistentSavegame::Instance();
    // These go in before Root() creates the root, so the bound values find them instead of falling
    // back to defaults such as true for isBottleneckActive. The numbers are stored as doubles and
    // have to come out as the integers 7 and 1500.
    store->SetItem("general.isBottleneckActive", false);
    store->SetItem("general.numberOfSlotmachineSpins", 7.0);
    store->SetItem("general.supercash", 1500.0);
    store->SetItem("general.FCMToken", "token-1");
    GameState* root = Root();
    GameState::LoadFromSavegame();
    EXPECT_FALSE(root->isBottleneckActive->Value());
    EXPECT_EQ(root->numberOfSlotmachineSpins->Value(), 7);
    EXPECT_EQ(root->SuperCashCounter->Value(), 1500);
    EXPECT_EQ(root->GetFCMToken(), "token-1");

    root->SetFCMToken("token-2");
    store->Save();
    // Read from the tree after Save, so the new token has to have reached the store by then, not
    // just the bound value.
    EXPECT_EQ(store->Data()["general"]["FCMToken"], "token-2");
}

TEST_F(GameStateTest, StartUpRunsItsStepsInOrderAndGoesOnAfterTheWorldsAreLoaded) {
    RegisterSceneObjects();
    GameState* root = Root();
    // Root() has already recorded the constructor's calls, while FullSequence begins at step 1.
    journal.clear();
    engine::LogCapture log;
    GameState::LoadFromSavegame();

    // Steps 1 to 21 begin within the call; the world handler's step takes time.
    EXPECT_EQ(journal, UpTo(FullSequence(), "WorldHandler.OnLoaded"));
    EXPECT_FALSE(root->IsLoaded());
    // One frame has to be enough for the world handler's awaited work to end and for steps 22 to
    // 32 to run.
    Loop().RunFrame();
    EXPECT_EQ(journal, FullSequence());
    EXPECT_TRUE(root->IsLoaded());
    EXPECT_FALSE(root->HasStartupFailed());
    EXPECT_TRUE(log.Contains("ONLOADED GAMESTATE"));

    LoadedGameObject* registry = LoadedGameObject::Instance();
    EXPECT_EQ(root->SoundManagement.get(), registry->soundManager.get());
    EXPECT_EQ(root->uiOverlay.get(), registry->uiOverlay.get());
    EXPECT_EQ(root->focusOverlay.get(), registry->focusOverlay.get());
    EXPECT_NE(root->rewardHandler, nullptr);
    EXPECT_EQ(root->rewardHandler->GetBaseKey(), "general.DailyRewardManager.0");
    EXPECT_EQ(root->GetFCMToken(), "not available");

    // Play time counts from step 5 on; the internet check (step 4, no endpoint set) keeps passing.
    Loop().Advance(2.0);
    EXPECT_GE(root->trackedPlaytime->GetTotalPlayedTime().Value(), 2);
    EXPECT_TRUE(root->internetAvailable.Value());

    // The sequence runs once per root.
    journal.clear();
    // An empty journal after this shows that neither a step nor a service call was repeated on a
    // root that has finished.
    root->OnSavegameWasLoaded();
    Loop().RunFrame();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains("already ran"));
}

TEST_F(GameStateTest, AnExceptionEndsTheSequenceAtItsStepAndIsLoggedAsUnhandled) {
    struct Case {
        const char* failing;  // the call that throws
        int step;
    };
    // Inside an awaited task (21), an awaited step that throws before it returns one (6), a plain call (13).
    for (const Case& c : {Case{"WorldHandler.OnLoaded", 21}, Case{"VIPManager.OnLoaded", 6}, Case{"IAPManager.OnLoaded", 13}}) {
        SCOPED_TRACE(c.failing);
        // The sequence runs once per root, so each round needs a new one. Emptying the
        // subscription first detaches it from the old root and lets Root() subscribe again.
        stepSubscription = {};
        // Reset before the next line on purpose: assigning make_unique directly would build the
        // new runtime while the old one still exists.
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        // Does the same as the fixture's listener, set again so that calls under the new runtime
        // reach the journal and failOn still works.
        ServiceCalls::SetListener([this](const std::string& call) {
            if (call == "StatisticsTracking.LogGameIsLoaded") return;
            journal.push_back(call);
            if (call == failOn) throw std::runtime_error("failed: " + call);
        });
        RegisterSceneObjects();
        GameState* root = Root();
        journal.clear();
        failOn = c.failing;
        engine::LogCapture log;

        GameState::LoadFromSavegame();
        // Five seconds of frames give later steps time to appear in the journal if the sequence
        // wrongly went on.
        Loop().Advance(5.0);

        // The journal has to end with the failing call itself: no further call of the same step
        // and no marker of the next one.
        EXPECT_EQ(journal, UpTo(FullSequence(), c.failing));
        EXPECT_EQ(root->startupStep.Value(), c.step);
        EXPECT_FALSE(root->IsLoaded());
        EXPECT_TRUE(root->HasStartupFailed());
        EXPECT_EQ(log.Count(std::string("Unhandled exception in task 'GameState start-up': failed: ") + c.failing), 1);
    }
    // The earlier steps keep their effects; the later ones never ran.
    GameState* root = GameState::Instance();
    // This is the root of the last round, which failed in step 13. AdManager dates from step 11
    // and IapManager was created just before the failing call, while slotmachineHandler would have
    // come in step 15.
    EXPECT_NE(root->AdManager, nullptr);
    EXPECT_NE(root->IapManager, nullptr);
    EXPECT_EQ(root->slotmachineHandler, nullptr);
}

TEST_F(GameStateTest, AFailingWorldLoadLeavesEverythingAfterItUnstarted) {
    RegisterSceneObjects();
    GameState* root = Root();
    failOn = "WorldHandler.OnLoaded";
    GameState::LoadFromSavegame();
    Loop().Advance(1.0);
    EXPECT_NE(root->InventoryManagement, nullptr);  // step 19
    EXPECT_EQ(root->rewardHandler, nullptr);
    EXPECT_EQ(root->testingModalManager, nullptr);
    // The step texts must be spelled as Step() writes them, or their count would be zero for the
    // wrong reason. The constructor's entries are still in the journal, which does no harm because
    // only absent entries are looked for.
    for (const char* never : {"InventoryManager.OnLoaded", "ShopManager.OnLoaded", "MessagingHandler.OnLoaded",
                              "FCMHandler.OnLoaded", "SettingsManager.OnLoaded", "RatingManager.OnLoaded",
                              "VoucherHandler.OnLoaded", "RewardHandler.OnLoaded", "TestingModalManager.OnLoaded",
                              "ForcedAdSpinnerModalHandler.OnLoaded", "step 22", "step 31"}) {
        EXPECT_EQ(std::count(journal.begin(), journal.end(), never), 0) << never;
    }
}

TEST_F(GameStateTest, WithTheDailyRewardOffThereIsNoRewardHandlerAndTheToolsStillStart) {
    // Set before the start-up, which decides by this toggle whether a reward handler is created.
    FeatureToggles::Instance().ENABLE_DAILY_REWARD = false;
    RegisterSceneObjects();
    GameState* root = Root();
    journal.clear();
    GameState::LoadFromSavegame();
    Loop().RunFrame();
    // "step 29" stays in the expected list: the step is still counted, only its two calls are
    // missing.
    EXPECT_EQ(journal, Without(FullSequence(), {"new RewardHandler", "RewardHandler.OnLoaded"}));
    EXPECT_EQ(root->rewardHandler, nullptr);
    EXPECT_NE(root->testingModalManager, nullptr);
    EXPECT_TRUE(root->IsLoaded());
}

TEST_F(GameStateTest, WithoutSceneObjectsTheirStepsAreSkippedWithAWarning) {
    GameState* root = Root();
    journal.clear();
    engine::LogCapture log;
    GameState::LoadFromSavegame();
    Loop().RunFrame();
    EXPECT_EQ(journal, Without(FullSequence(), {"UIOverlay.OnLoaded", "FocusOverlay.OnLoaded"}));
    EXPECT_TRUE(root->IsLoaded());
    EXPECT_EQ(root->SoundManagement.get(), nullptr);
    EXPECT_EQ(root->uiOverlay.get(), nullptr);
    // FullSequence has no entry for the sound manager, so its absence shows only in this warning
    // and in the null pointer above. A count of one also rules out repeated warnings.
    for (const char* name : {"soundManager", "uiOverlay", "focusOverlay"}) {
        EXPECT_EQ(log.Count(std::string("the scene registry holds no ") + name), 1) << name;
    }
}

TEST_F(GameStateTest, ATokenThatArrivesBeforeItsStepIsKept) {
    GameState* root = Root();
    // Arrives while the FCMToken member does not exist yet, so the root has to hold the token
    // until the start-up reaches that step, and must not let the stored state or the fallback text
    // replace it.
    root->SetFCMToken("early");
    GameState::LoadFromSavegame();
    EXPECT_EQ(root->GetFCMToken(), "early");
}

// --- internet check ---

class InternetCheckTest : public GameStateTest {
protected:
    static constexpr const char* URL = "http://status.test/ping";

    // The start-up is not run here, so no check is going yet; each test begins one with
    // CheckInternetConnection. The endpoint is set first because each pass reads it from the
    // settings.
    InternetCheckTest() {
        engine::Settings::Current().values[GameState::STATUS_ENDPOINT_SETTING] = URL;
        root = Root();
        // Notes each published value with its virtual time, also when it repeats the one before.
        // Both lists grow together, so a test that clears one and goes on using the other by index
        // has to clear both.
        subscription = root->internetAvailable.ChangeAsObservable(false).Subscribe([this](const bool& v) {
            values.push_back(v);
            times.push_back(Loop().Time());
        });
    }

    size_t Requests() const { return http->Requests().size(); }

    GameState* root = nullptr;
    std::vector<bool> values;
    std::vector<double> times;
    // Destroyed before the lists it writes to, being declared after them, and before the base
    // class resets the runtime.
    engine::rx::Subscription subscription;
};

TEST_F(InternetCheckTest, OnlyStatus200IsReachable) {
    struct Case {
        engine::HttpResponse response;
        bool reachable;
    };
    const Case cases[] = {
        {engine::HttpResponse::WithStatus(200), true},  {engine::HttpResponse::WithStatus(204), false},
        {engine::HttpResponse::WithStatus(301), false}, {engine::HttpResponse::WithStatus(500), false},
        {engine::HttpResponse::WithStatus(404), false}, {engine::HttpResponse::NetworkError("refused"), false},
    };
    engine::LogCapture log;
    // No reply is scripted for the URL, so each request stays pending until the loop below
    // completes it by hand.
    root->CheckInternetConnection();
    for (size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_EQ(http->PendingCount(), 1) << i;
        ASSERT_TRUE(http->CompleteNext(cases[i].response));
        ASSERT_EQ(values.size(), i + 1);
        EXPECT_EQ(values.back(), cases[i].reachable) << cases[i].response.statusCode;
        // Passes follow half a second after an answer, so 0.51 goes just past the pause and the
        // next round finds exactly one request waiting.
        Loop().Advance(0.51);
    }
    // Seven requests by now: six that were answered and one sent after the last wait.
    for (const engine::HttpRequest& r : http->Requests()) {
        EXPECT_EQ(r.method, engine::HttpRequest::Method::Head);
        EXPECT_EQ(r.url, URL);
        EXPECT_EQ(r.timeoutSeconds, 3.0);
        // If redirects were followed, a 301 could end in a 200 and count as reachable.
        EXPECT_FALSE(r.followRedirects);
    }
    EXPECT_TRUE(log.Lines().empty());  // failures are not logged
}

TEST_F(InternetCheckTest, PassesRunOneAtATimeHalfASecondAfterEachAnswer) {
    // With 0.25 seconds for the answer and 0.5 for the pause, passes start 0.75 apart: requests go
    // out at 0, 0.75 and 1.5, and answers come at 0.25 and 1.0. The waits below stop shortly
    // before and after those times.
    http->SetResponse(URL, engine::HttpResponse::WithStatus(200), 0.25);
    root->CheckInternetConnection();
    EXPECT_EQ(Requests(), 1u);
    Loop().Advance(0.7);
    EXPECT_EQ(Requests(), 1u);
    Loop().Advance(0.1);  // 0.8: the second pass went out at 0.75
    EXPECT_EQ(Requests(), 2u);
    Loop().Advance(0.65);  // 1.45
    EXPECT_EQ(Requests(), 2u);
    Loop().Advance(0.1);  // 1.55
    EXPECT_EQ(Requests(), 3u);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 0.25, 1e-9);
    EXPECT_NEAR(times[1], 1.0, 1e-9);
    EXPECT_EQ(values, (std::vector<bool>{true, true}));  // every pass publishes
}

TEST_F(InternetCheckTest, ASilentServerCountsAsUnreachableAfterThreeSeconds) {
    // Starts from true so that the later false is a real change. The recorder has noted this value
    // as well, hence the clearing.
    root->internetAvailable.SetValue(true);
    values.clear();
    times.clear();
    root->CheckInternetConnection();
    // No reply is scripted, so only the time limit can end the pass. 2.9 stops just before it and
    // the next 0.2 go past it to 3.1.
    Loop().Advance(2.9);
    EXPECT_TRUE(values.empty());
    Loop().Advance(0.2);
    ASSERT_EQ(values, std::vector<bool>{false});
    EXPECT_NEAR(times[0], 3.0, 1e-9);
    Loop().Advance(0.45);  // 3.55: the next pass went out at 3.5
    EXPECT_EQ(Requests(), 2u);
}

TEST_F(InternetCheckTest, AnOfflineDeviceTurnsTheFlagOffBeforeTheAnswer) {
    root->internetAvailable.SetValue(true);
    values.clear();
    engine::Network::SetReachability(engine::Network::NetworkReachability::NotReachable);
    http->SetResponse(URL, engine::HttpResponse::WithStatus(200), 0.25);
    root->CheckInternetConnection();
    // Published inside the call, before a frame has run.
    EXPECT_EQ(values, std::vector<bool>{false});
    EXPECT_EQ(Requests(), 1u);  // still asked
    Loop().Advance(0.3);
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    // Now at 0.8. The second pass began at 0.75 and turned the flag off again, while its answer is
    // not due until 1.0, so the list ends in false.
    Loop().Advance(0.5);
    EXPECT_EQ(values, (std::vector<bool>{false, true, false}));
}

TEST_F(InternetCheckTest, WithoutAnEndpointNothingIsAskedAndTheGameCountsAsOnline) {
    // The constructor has set the endpoint, so it has to be taken out again before the check
    // begins.
    engine::Settings::Current().values.erase(GameState::STATUS_ENDPOINT_SETTING);
    root->CheckInternetConnection();
    EXPECT_EQ(values, std::vector<bool>{true});
    Loop().Advance(1.0);
    // Passes go on at the same half-second pause without a request: one value at once, one at 0.5
    // and one at 1.0.
    EXPECT_EQ(values, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(InternetCheckTest, TheCheckEndsWithTheRoot) {
    http->SetResponse(URL, engine::HttpResponse::WithStatus(200), 0.25);
    root->CheckInternetConnection();
    Loop().Advance(1.0);
    const size_t before = Requests();
    // Takes away the object the check belongs to. In the five seconds that follow, a check still
    // running would send several more requests.
    engine::GameObject::Destroy(&root->gameObject());
    subscription = {};
    Loop().Advance(5.0);
    EXPECT_EQ(Requests(), before);
}

TEST_F(InternetCheckTest, ARootReplacedByAGameResetStopsChecking) {
    http->SetResponse(URL, engine::HttpResponse::WithStatus(200), 0.25);
    root->CheckInternetConnection();
    Loop().Advance(1.0);
    // Puts a new root in place of the old one. The new root's check begins only with its own
    // start-up, which is not run here, so a further request could come only from the old root.
    GameState::DeleteSavegame();
    ASSERT_NE(GameState::Instance(), root);
    const size_t before = Requests();
    Loop().Advance(5.0);
    EXPECT_EQ(Requests(), before);
    // The fresh root checks once its own start-up runs.
    EXPECT_FALSE(GameState::Instance()->internetAvailable.Value());
}

#ifdef QUENCHOLA_TEST_HTTP_SERVER

namespace {

// A status endpoint on the loopback interface and an ephemeral port, on its own thread.
class StatusServer {
public:
    StatusServer() {
        // Closes each connection after one request, so no connection stays open and idle between
        // passes.
        server.set_keep_alive_max_count(1);
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
        server.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok", 301); });
        server.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // Holds the answer back until the destructor sets release or five seconds of real time
        // have passed. wait_for gives up the mutex while it waits, so SilentArrived can read its
        // flag meanwhile.
        server.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex);
            silentArrived = true;
            released.wait_for(lock, std::chrono::seconds(5), [this] { return release; });
            res.status = 200;
        });
        // Binding on the calling thread means the port is known before Url() is first used. If it
        // fails no thread is started, and the test stops at its check of port.
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) return;
        thread = std::thread([this] { server.listen_after_bind(); });
        // Returns only once the server is running, so requests and the destructor's stop() find it
        // up. The deadline keeps a failed start from blocking the test for good.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }
    // Handlers are released before the server is stopped: one still waiting in "/silent" could
    // otherwise hold up the join for the rest of its five seconds. The lock ends before that,
    // since a waking handler has to take the mutex again.
    ~StatusServer() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            release = true;
        }
        released.notify_all();
        // No thread exists if the port could not be bound, and join() on such a thread object
        // would throw.
        if (!thread.joinable()) return;
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // Asked by the test's thread while the handler writes the flag on a server thread, hence the
    // lock.
    bool SilentArrived() {
        std::lock_guard<std::mutex> lock(mutex);
        return silentArrived;
    }

    httplib::Server server;
    int port = -1;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    bool silentArrived = false;
};

}  // namespace

TEST(InternetCheckLocalServerTest, OnlyA200AnswerWithinThreeSecondsIsReachable) {
    // Declared first: stops after the game has closed its connections.
    StatusServer server;
    ASSERT_GT(server.port, 0) << "no loopback port could be bound";
    const auto dir = std::filesystem::temp_directory_path() / "gamestate-local-server";
    std::filesystem::create_directories(dir);
    engine::Settings::Current().persistentDataPath = dir.string();
    auto curl = std::make_shared<engine::CurlHttpClient>();
    {
        // The inner block ends the runtime and then the client scope before the settings are reset
        // and the folder is removed.
        engine::ScopedHttpClient scope(curl);
        engine::Runtime runtime;
        GameState* root = GameState::Instance();
        std::vector<bool> values;
        std::vector<double> times;
        // Declared after the runtime and both lists, so it is destroyed before them.
        auto sub = root->internetAvailable.ChangeAsObservable(false).Subscribe([&](const bool& v) {
            values.push_back(v);
            times.push_back(runtime.Loop().Time());
        });
        // Frames while the server answers, bounded in real time.
        auto driveUntil = [&](const std::function<bool()>& done) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!done() && std::chrono::steady_clock::now() < deadline) {
                // Virtual time moves by one frame per turn, while the real transfer gets up to
                // 0.01 seconds of real time to make progress. The two clocks are not in step, so
                // the time limit is tested separately below.
                runtime.Loop().Advance(1.0 / 60.0);
                curl->WaitForActivity(0.01);
            }
            return done();
        };

        struct Case {
            const char* path;
            bool reachable;
        };
        // Each pass reads the endpoint anew, so one endless check visits every answer in turn.
        engine::Settings::Current().values[GameState::STATUS_ENDPOINT_SETTING] = server.Url("/ok");
        root->CheckInternetConnection();
        for (const Case& c : {Case{"/ok", true}, Case{"/empty", false}, Case{"/ok", true}, Case{"/moved", false},
                              Case{"/ok", true}, Case{"/broken", false}}) {
            SCOPED_TRACE(c.path);
            // Set during the pause after the last answer, in time for the next pass to read it.
            engine::Settings::Current().values[GameState::STATUS_ENDPOINT_SETTING] = server.Url(c.path);
            // Waits for one more value of either kind, so a wrong answer fails at the comparison
            // instead of running into the deadline.
            const size_t seen = values.size();
            ASSERT_TRUE(driveUntil([&] { return values.size() > seen; }));
            EXPECT_EQ(values.back(), c.reachable);
        }

        engine::Settings::Current().values[GameState::STATUS_ENDPOINT_SETTING] = server.Url("/silent");
        const double previous = times.back();
        ASSERT_TRUE(driveUntil([&] { return server.SilentArrived(); }));
        // Moves to 3.4 seconds after the previous answer, however many frames the wait took. The
        // pass began at 0.5 after that answer, so its three seconds end at 3.5; the next 0.2 reach
        // 3.6.
        runtime.Loop().Advance(previous + 0.5 + 2.9 - runtime.Loop().Time());
        EXPECT_EQ(times.back(), previous);  // still waiting
        runtime.Loop().Advance(0.2);
        ASSERT_GT(times.back(), previous);
        EXPECT_FALSE(values.back());
        EXPECT_NEAR(times.back() - previous, 0.5 + 3.0, 1e-9);
        // The transfer that ran out of time has to be dropped, although the server may still be
        // holding its request. The next pass is not due until 4.0, so nothing else can be in
        // flight.
        EXPECT_EQ(curl->InFlightCount(), 0);
    }
    engine::Settings::Reset();
    std::filesystem::remove_all(dir);
}

#endif  // QUENCHOLA_TEST_HTTP_SERVER

}  // namespace game
