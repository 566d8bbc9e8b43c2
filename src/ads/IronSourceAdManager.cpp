/*
 * Drives the mediation SDK from the main loop: initialisation installs the listeners and starts a
 * poll, and the poll alone changes the availability that subscribers hear. A request stores its
 * callback and context, then shows a video. The SDK's reward, close and failure reports gather in
 * one batch behind a restarting quiet timer, and the batch ends as one call to the requester
 * followed by one to the mediator. Initialisation must come first, as showing and clearing the
 * listeners depend on isLoaded.
 */
#include "ads/IronSourceAdManager.h"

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
// Null while there is no game state, for instance during teardown; callers then leave the sound
// alone.
SoundManager* Sound() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->SoundManagement.get() : nullptr;
}
void Raise(const RewardedAdEvent& event) {
    // Without an event bus the event is dropped.
    if (EventHandler* bus = EventHandler::Instance()) bus->OnEvent(event);
}
using T = GameEvent::EventType;
constexpr const char* LOGTAG = "[IronSourceAdManager] ";
}  // namespace

IronSourceAdManager::IronSourceAdManager() = default;

IronSourceAdManager::~IronSourceAdManager() { StopTimers(); }

// The listeners are installed only by a completed initialisation, so only then is there anything
// to clear.
void IronSourceAdManager::OnDestroy() {
    StopTimers();
    if (isLoaded) AdNetworks::Current().Mediation().ClearListeners();
}

// Both timers capture a bare this, so they must be cancelled before the adapter goes. The stored
// loop is only compared until it proves to be the current one, since it may already be gone at
// shutdown; the handles are zeroed either way.
void IronSourceAdManager::StopTimers() {
    if (loop && engine::MainLoop::CurrentOrNull() == loop) {
        loop->Cancel(pollTimer);
        loop->Cancel(batchTimer);
    }
    pollTimer = batchTimer = 0;
}

int64_t IronSourceAdManager::Now() const {
    // Falls back to the current loop because loop stays null until initialisation or the first end
    // report.
    engine::MainLoop* l = loop ? loop : &engine::MainLoop::Current();
    return l->GetClock().LocalNowTicks();
}

double IronSourceAdManager::SecondsSinceOpening() const {
    return static_cast<double>(Now() - timeStampOnAdOpening) / static_cast<double>(engine::Clock::TICKS_PER_SECOND);
}

// --- start-up ---

void IronSourceAdManager::StartAfterPrivacyAccepted(bool loadAds) {
    StartNetwork("ironsource", APP_ID_SETTING, loadAds);
    InitializeIronsourceAds();
}

// After initialisation a change of permission only updates the flag; polling and showing do not
// consult it.
void IronSourceAdManager::SetAdsCanLoad(bool value) {
    if (!FeatureToggles::Instance().ENABLE_IRONSOURCE_LOAD_AD) {
        loadAdsAllowed = false;
        return;
    }
    loadAdsAllowed = value;
    // Once initialised the SDK loads by itself.
    if (!isLoaded) InitializeIronsourceAds();
}

void IronSourceAdManager::InitializeIronsourceAds() {
    if (!FeatureToggles::Instance().ENABLE_IRONSOURCE_LOAD_AD || !loadAdsAllowed) return;
    // Must be set before handleListeners, which copies the pointer into every listener, and before
    // the poll timer is made.
    loop = &engine::MainLoop::Current();
    engine::Log::Info(std::string(LOGTAG) + "initialising the mediation SDK");
    MediationAdSdk& sdk = AdNetworks::Current().Mediation();
    sdk.Init(engine::Settings::Current().Get(APP_ID_SETTING));
    engine::Log::Info(std::string(LOGTAG) + "mediation SDK initialised");
    sdk.ValidateIntegration();
    handleListeners();
    pollTimer = loop->Every(AVAILABILITY_POLL_SECONDS, [this] { CheckIfAdIsReady(); }, true);
    isLoaded = true;
}

void IronSourceAdManager::handleListeners() {
    engine::MainLoop* mainLoop = loop;
    std::weak_ptr<IronSourceAdManager> weak = WeakSelf<IronSourceAdManager>();
    // Whatever thread the SDK delivers on, the work runs on the main loop, while the adapter lives.
    const auto post = [mainLoop, weak](std::function<void(IronSourceAdManager&)> work) {
        mainLoop->Post([weak, work = std::move(work)] {
            if (auto self = weak.lock(); self && !self->IsDestroyed()) work(*self);
        });
    };
    MediationAdSdk::Listeners l;
    l.opened = [post] { post([](IronSourceAdManager& a) { a.RewardedVideoAdOpenedEvent(); }); };
    l.clicked = [post](const MediationAdSdk::Placement& p) {
        // The placement is copied into the work, because the SDK's reference need not outlive the
        // listener call. The same goes for the error text below.
        post([p](IronSourceAdManager& a) { a.RewardedVideoAdClickedEvent(p); });
    };
    l.closed = [post] { post([](IronSourceAdManager& a) { a.RewardedVideoAdClosedEvent(); }); };
    l.availabilityChanged = [post](bool available) {
        post([available](IronSourceAdManager& a) { a.RewardedVideoAvailabilityChangedEvent(available); });
    };
    l.started = [post] { post([](IronSourceAdManager& a) { a.RewardedVideoAdStartedEvent(); }); };
    l.ended = [post] { post([](IronSourceAdManager& a) { a.RewardedVideoAdEndedEvent(); }); };
    l.rewarded = [post](const MediationAdSdk::Placement& p) {
        post([p](IronSourceAdManager& a) { a.RewardedVideoAdRewardedEvent(p); });
    };
    l.showFailed = [post](const std::string& error) {
        post([error](IronSourceAdManager& a) { a.RewardedVideoAdShowFailedEvent(error); });
    };
    AdNetworks::Current().Mediation().SetListeners(std::move(l));
}

void IronSourceAdManager::CheckIfAdIsReady() {
    const bool available = AdNetworks::Current().Mediation().IsRewardedVideoAvailable();
    // Subscribers hear changes only: from the initial false, polls of true, true, false give two
    // reports, true and then false.
    if (available == isAdAvailable) return;
    isAdAvailable = available;
    OnAdAvailableChange();
}

void IronSourceAdManager::OnAdAvailableChange() {
    if (!adAvailableListener.Empty()) adAvailableListener.Invoke(isAdAvailable);
}

// --- the mediator's side ---

void IronSourceAdManager::UserChoseToWatchAd(AdManager::AdIsFinishedEvent callback, AdManager::AdContext context) {
    adContext = context;
    adIsFinishedEvent = std::move(callback);
    ShowRewardedVideo();
}

void IronSourceAdManager::ShowRewardedVideo() {
    MediationAdSdk& sdk = AdNetworks::Current().Mediation();
    // Asks the SDK afresh, since isAdAvailable can lag behind by a poll period.
    if (!isLoaded || !sdk.IsRewardedVideoAvailable()) {
        engine::Log::Info(std::string(LOGTAG) + "no rewarded video available right now");
        return;
    }
    sdk.ShowRewardedVideo();
}

void IronSourceAdManager::SubscribeOnAdIsAvailable(const ListenerKey& key, AdManager::AdIsAvailableChangeEvent listener,
                                                   bool triggerOnSubscribe) {
    adAvailableListener.Add(key, listener);
    if (triggerOnSubscribe) listener(isAdAvailable);
}

void IronSourceAdManager::UnsubscribeOnAdIsAvailable(const ListenerKey& key) { adAvailableListener.Remove(key); }

// --- the SDK's events ---

void IronSourceAdManager::RewardedVideoAvailabilityChangedEvent(bool available) {
    // Only stamps and reports the load. isAdAvailable is left to the next poll, which would
    // otherwise see no change and tell no subscriber.
    if (!available) return;
    timeStampOnAdLoaded = Now();
    Raise(RewardedAdEvent(T::IronsourceAdsAdLoaded));
}

void IronSourceAdManager::RewardedVideoAdOpenedEvent() {
    if (SoundManager* sound = Sound()) sound->PauseMainSound();
    timeStampOnAdOpening = Now();
    // A new ad: its close is still to come.
    closeSeen = false;
    Raise(RewardedAdEvent(T::IronsourceAdsAdOpening, adContext));
}

void IronSourceAdManager::RewardedVideoAdRewardedEvent(const MediationAdSdk::Placement&) {
    if (SoundManager* sound = Sound()) sound->ResumeMainSound();
    timeStampOnUserEarnedReward = Now();
    const double duration = SecondsSinceOpening();
    // This only queues the report and starts the quiet timer, so the event below is still raised
    // before the requester's callback runs.
    OnAdIsFinished(true);
    Raise(RewardedAdEvent(T::IronsourceAdsAdUserEarnedReward, adContext, duration));
}

void IronSourceAdManager::RewardedVideoAdClosedEvent() {
    if (SoundManager* sound = Sound()) sound->ResumeMainSound();
    timeStampOnAdClosed = Now();
    Raise(RewardedAdEvent(T::IronsourceAdsAdClosed, adContext, SecondsSinceOpening()));
    OnAdIsFinished(false);
}

void IronSourceAdManager::RewardedVideoAdShowFailedEvent(const std::string& error) {
    if (SoundManager* sound = Sound()) sound->ResumeMainSound();
    engine::Log::Info(std::string(LOGTAG) + "show failed: " + error);
    Raise(RewardedAdEvent(T::IronsourceAdsAdFailedToShow, adContext));
    // A failed show waits for neither reward nor close, only for the quiet period.
    PushEndReport(EndReport::ShowFailed);
}

void IronSourceAdManager::RewardedVideoAdStartedEvent() { engine::Log::Info(std::string(LOGTAG) + "video started"); }

void IronSourceAdManager::RewardedVideoAdEndedEvent() { engine::Log::Info(std::string(LOGTAG) + "video ended"); }

void IronSourceAdManager::RewardedVideoAdClickedEvent(const MediationAdSdk::Placement& placement) {
    engine::Log::Info(std::string(LOGTAG) + "video clicked, reward " + placement.rewardName);
}

// --- the end of an ad ---

void IronSourceAdManager::OnAdIsFinished(bool adWasSuccessful) {
    PushEndReport(adWasSuccessful ? EndReport::Reward : EndReport::Close);
}

void IronSourceAdManager::PushEndReport(EndReport report) {
    // OnAdIsFinished is public and can get here before initialisation has set the loop.
    if (!loop) loop = &engine::MainLoop::Current();
    batch.any = true;
    if (report == EndReport::Reward) batch.reward = true;
    if (report == EndReport::ShowFailed) batch.failed = true;
    if (report == EndReport::Close) {
        closeSeen = true;
        closeTime = loop->Time();
    }
    loop->Cancel(batchTimer);
    batchTimer = loop->After(BATCH_QUIET_SECONDS, [this] {
        batchTimer = 0;
        OnBatchQuiet();
    });
}

// Decides whether the batch is complete. A close at 10.0 s without a reward is looked at at 10.1 s
// and waits the remaining 1.9 s, ending unrewarded at 12.0 s. A reward at 11.5 s cancels that wait
// through PushEndReport and ends the ad as earned at 11.6 s.
void IronSourceAdManager::OnBatchQuiet() {
    if (!batch.any) return;
    if (batch.failed || (batch.reward && closeSeen)) {
        handleAdIsFinished();
        return;
    }
    // A reward whose close is still to come waits for it; the close restarts the quiet period.
    if (!closeSeen) return;
    const double remaining = closeTime + CLOSE_REWARD_GRACE_SECONDS - loop->Time();
    if (remaining <= 0) {
        handleAdIsFinished();
        return;
    }
    batchTimer = loop->After(remaining, [this] {
        batchTimer = 0;
        OnBatchQuiet();
    });
}

void IronSourceAdManager::handleAdIsFinished() {
    // Read before the reset below. A reward in the batch counts even when a failed show ended it.
    const bool success = batch.reward;
    batch = Batch{};
    if (adIsFinishedEvent) {
        AdManager::AdIsFinishedEvent callback = std::move(adIsFinishedEvent);
        // Cleared before the call, so that a new request made inside the callback keeps the
        // callback it stores.
        adIsFinishedEvent = nullptr;
        callback(success);
    }
    // The mediator is told even when no requester's callback was stored.
    GameState* root = GameState::InstanceIfExists();
    if (root && root->AdManager) root->AdManager->OnAdIsFinished(success, adContext);
}

}  // namespace game
