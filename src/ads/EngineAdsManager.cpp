/*
 * Drives one rewarded placement of the engine maker's ad service through start, load, show and
 * finish. Service callbacks may come on any thread, so they only log, update the atomic
 * availability flag and post a step; the steps run on the main loop, where they handle sound,
 * timestamps, events and the reward. The shared ServiceSide carries what those callbacks need and
 * outlives the adapter if the service still holds a listener. Each finished or failed show ends in
 * OnAdIsFinished, which requests the next ad and passes on the result.
 */
#include "ads/EngineAdsManager.h"

#include "ads/AdNetworkSdk.h"
#include "core/state/GameState.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Settings.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/events/EventHandler.h"
#include "services/events/RewardedAdEvent.h"
#include "services/player/SoundManager.h"

namespace game {

namespace {
// Null when there is no game state or it has no sound manager, so callers test the result before
// use.
SoundManager* Sound() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->SoundManagement.get() : nullptr;
}
using T = GameEvent::EventType;
}  // namespace

// Called from service threads. The task captures its own weak pointer rather than the ServiceSide,
// and the adapter is locked only when the task runs: a step posted before the adapter was
// destroyed is then dropped instead of running on a dead object.
void EngineAdsManager::ServiceSide::Post(void (EngineAdsManager::*step)()) {
    std::weak_ptr<EngineAdsManager> weak = adapter;
    loop->Post([weak, step] {
        if (auto self = weak.lock(); self && !self->IsDestroyed()) ((*self).*step)();
    });
}

EngineAdsManager::EngineAdsManager() = default;
EngineAdsManager::~EngineAdsManager() = default;

// Built on first use and then shared by all listeners. The placement id is copied so that
// callbacks can compare it without touching the adapter from another thread.
std::shared_ptr<EngineAdsManager::ServiceSide> EngineAdsManager::Side() {
    if (!side) {
        side = std::make_shared<ServiceSide>();
        // Has to be set before Now() is called below, because Now() reads the loop from side as
        // soon as side exists.
        side->loop = &engine::MainLoop::Current();
        side->adapter = WeakSelf<EngineAdsManager>();
        side->placementId = myPlacementId;
        timeStampCreate = Now();
    }
    return side;
}

int64_t EngineAdsManager::Now() const {
    engine::MainLoop* loop = side ? side->loop : &engine::MainLoop::Current();
    return loop->GetClock().LocalNowTicks();
}

bool EngineAdsManager::IsAdAvailable() const { return side && side->isAdAvailable.load(); }

void EngineAdsManager::StartAfterPrivacyAccepted() {
    const auto& settings = engine::Settings::Current();
    gameId = settings.Get(GAME_ID_SETTING);
    testMode = settings.Get(TEST_MODE_SETTING) == "true";
    const FeatureToggles& toggles = FeatureToggles::Instance();
    // The toggle can only switch test mode on: with the setting "false" and the toggle on,
    // testMode is true; with the setting "true" the toggle changes nothing.
    if (toggles.ENABLE_TEST_MODE) testMode = true;
    // Leaving here means no ServiceSide is made, so IsAdAvailable stays false and
    // ShowRewardedVideo will not start a load.
    if (!toggles.ENABLE_ENGINE_LOAD_AD) return;
    StartNetwork("engine", GAME_ID_SETTING, true);
    engine::Log::Info(std::string(logtag) + "initializing ...");
    std::shared_ptr<ServiceSide> s = Side();
    EngineAdService::InitializationListener listener;
    // On the service's thread: log, then leave the rest to the main loop.
    listener.completed = [s] {
        engine::Log::Info(std::string(logtag) + "engine ad initialized successfully");
        // The first load waits for this callback, since the service has to be initialised before a
        // placement is requested.
        s->Post(&EngineAdsManager::Load);
    };
    listener.failed = [](int32_t, const std::string& message) {
        engine::Log::Warning(std::string(logtag) + "engine ad failed to initialize: " + message);
    };
    AdNetworks::Current().EngineAds().Initialize(gameId, testMode, std::move(listener));
}

void EngineAdsManager::Load() {
    std::shared_ptr<ServiceSide> s = Side();
    EngineAdService::LoadListener listener;
    listener.completed = [s](const std::string& placementId) {
        engine::Log::Info(std::string(logtag) + "ad loaded successfully");
        // Only a report for this adapter's own placement changes availability; a report for
        // another id still leads to the loaded event. The flag is stored before the post, so the
        // step that notifies listeners finds the new value.
        if (placementId == s->placementId) {
            s->isAdAvailable = true;
            s->Post(&EngineAdsManager::OnAdAvailableChange);
        }
        s->Post(&EngineAdsManager::OnRewardedAdLoaded);
    };
    listener.failed = [s](const std::string& placementId, int32_t, const std::string&) {
        engine::Log::Info(std::string(logtag) + "ad failed to load");
        if (placementId == s->placementId) {
            s->isAdAvailable = false;
            s->Post(&EngineAdsManager::OnAdAvailableChange);
        }
        // A failed load is reported but not repeated from here; the next request comes from a show
        // attempt without an ad or from a finished show.
        s->Post(&EngineAdsManager::OnRewardedAdFailedToLoad);
    };
    AdNetworks::Current().EngineAds().Load(myPlacementId, std::move(listener));
}

// --- the mediator's side ---

void EngineAdsManager::UserChoseToWatchAd(AdManager::AdIsFinishedEvent callback, AdManager::AdContext context) {
    // Context and callback are stored before the show starts, because the steps posted by its
    // listeners read both.
    adContext = context;
    adIsFinishedEvent = std::move(callback);
    ShowRewardedVideo();
}

void EngineAdsManager::SubscribeOnAdIsAvailable(const ListenerKey& key, AdManager::AdIsAvailableChangeEvent listener,
                                                bool triggerOnSubscribe) {
    adAvailableListener.Add(key, listener);
    // Gives a new subscriber the current state within this call, so it need not wait for the next
    // change.
    if (triggerOnSubscribe) listener(IsAdAvailable());
}

void EngineAdsManager::UnsubscribeOnAdIsAvailable(const ListenerKey& key) { adAvailableListener.Remove(key); }

void EngineAdsManager::OnAdAvailableChange() {
    // Reads the flag when the step runs, so if two reports arrive close together, both
    // notifications may carry the later value.
    if (!adAvailableListener.Empty()) adAvailableListener.Invoke(IsAdAvailable());
}

void EngineAdsManager::ShowRewardedVideo() {
    if (!IsAdAvailable()) {
        engine::Log::Info("Rewarded video is not ready at the moment! Please try again later!");
        // side exists only once the network was started; without this test Load would create it
        // and request an ad from a service that was never initialised.
        if (side) Load();
        return;
    }
    std::shared_ptr<ServiceSide> s = Side();
    EngineAdService::ShowListener listener;
    listener.failed = [s](const std::string&, int32_t, const std::string&) {
        s->Post(&EngineAdsManager::OnRewardedAdFailedToShow);
        engine::Log::Warning(std::string(logtag) + "The ad did not finish due to an error.");
    };
    listener.started = [s](const std::string&) {
        engine::Log::Info(std::string(logtag) + "ad started to show");
        s->Post(&EngineAdsManager::OnRewardedAdOpening);
    };
    listener.clicked = [s](const std::string&) {
        engine::Log::Info(std::string(logtag) + "clicked while ad is showing");
        s->Post(&EngineAdsManager::OnAdClick);
    };
    listener.completed = [s](const std::string&, EngineAdService::CompletionState state) {
        engine::Log::Info(std::string(logtag) + "ad show complete triggered");
        // A skipped ad ends through OnRewardedAdClosed without setting the reward, a fully watched
        // one through OnUserEarnedReward.
        if (state == EngineAdService::CompletionState::Skipped) {
            engine::Log::Info(std::string(logtag) + " ad skipped");
            s->Post(&EngineAdsManager::OnRewardedAdClosed);
        } else if (state == EngineAdService::CompletionState::Completed) {
            engine::Log::Info(std::string(logtag) + " ad watched completely");
            s->Post(&EngineAdsManager::OnUserEarnedReward);
        }
    };
    AdNetworks::Current().EngineAds().Show(myPlacementId, std::move(listener));
}

// --- the steps ---

double EngineAdsManager::SecondsSinceOpening() const {
    // Relies on OnRewardedAdOpening having stamped the start. Both sides are converted before
    // dividing, so a difference of half of TICKS_PER_SECOND gives 0.5, where integer division
    // would give 0.
    return static_cast<double>(Now() - timeStampOnAdOpening) / static_cast<double>(engine::Clock::TICKS_PER_SECOND);
}

void EngineAdsManager::Raise(T type) const {
    if (EventHandler* bus = EventHandler::Instance()) bus->OnEvent(RewardedAdEvent(type));
}

void EngineAdsManager::Raise(T type, double durationInSeconds) const {
    if (EventHandler* bus = EventHandler::Instance()) bus->OnEvent(RewardedAdEvent(type, adContext, durationInSeconds));
}

void EngineAdsManager::OnRewardedAdLoaded() {
    timeStampOnAdLoaded = Now();
    Raise(T::EngineAdsAdLoaded);
}

void EngineAdsManager::OnRewardedAdFailedToLoad() { Raise(T::EngineAdsAdFailedToLoad); }

void EngineAdsManager::OnRewardedAdOpening() {
    if (SoundManager* sound = Sound()) sound->PauseMainSound();
    timeStampOnAdOpening = Now();
    // Built directly because this event carries the context but no duration, which neither Raise
    // overload offers.
    if (EventHandler* bus = EventHandler::Instance()) bus->OnEvent(RewardedAdEvent(T::EngineAdsAdOpening, adContext));
}

void EngineAdsManager::OnRewardedAdFailedToShow() {
    if (SoundManager* sound = Sound()) sound->ResumeMainSound();
    if (EventHandler* bus = EventHandler::Instance()) bus->OnEvent(RewardedAdEvent(T::EngineAdsAdFailedToShow, adContext));
    OnAdIsFinished();
}

void EngineAdsManager::OnUserEarnedReward() {
    if (SoundManager* sound = Sound()) sound->ResumeMainSound();
    timeStampOnUserEarnedReward = Now();
    // Taken before OnAdIsFinished, so that the work done there is not counted as viewing time.
    const double duration = SecondsSinceOpening();
    // Must come before OnAdIsFinished, which passes the value to the game's AdManager at once and
    // to the stored callback through a posted step.
    rewardEarned.SetValue(true);
    OnAdIsFinished();
    Raise(T::EngineAdsAdUserEarnedReward, duration);
}

void EngineAdsManager::OnRewardedAdClosed() {
    if (SoundManager* sound = Sound()) sound->ResumeMainSound();
    timeStampOnAdClosed = Now();
    Raise(T::EngineAdsAdClosed, SecondsSinceOpening());
    OnAdIsFinished();
}

void EngineAdsManager::OnAdIsFinished() {
    // Requests the next ad first, so that one can be loading while the result of this one is
    // handled.
    Load();
    if (adIsFinishedEvent) Side()->Post(&EngineAdsManager::MainThreadAdIsFinished);
    GameState* root = GameState::InstanceIfExists();
    // For a fully watched ad this call receives true, then the posted step hands true to the
    // callback and sets the value back to false.
    if (root && root->AdManager) root->AdManager->OnAdIsFinished(rewardEarned.Value(), adContext);
}

void EngineAdsManager::MainThreadAdIsFinished() {
    if (!adIsFinishedEvent) return;
    adIsFinishedEvent(rewardEarned.Value());
    // Reset only after the callback has received the value, so that the next show does not start
    // with this reward.
    rewardEarned.SetValue(false);
}

}  // namespace game
