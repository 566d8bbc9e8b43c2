/*
 * Joins one ad of the mobile network's SDK to the step machinery of its base class. Creation hooks
 * the ad and starts its load; from then on the SDK's reports are posted to the main loop as steps.
 * The ad holds the hooks, the hooks hold the wrapper and the wrapper holds the ad, so this ring
 * has to be broken by Release, which also runs after the finish step.
 */
#include "ads/RewardedAdWrapper.h"

#include "engine/Log.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/events/RewardedAdEvent.h"

namespace game {

std::shared_ptr<RewardedAdWrapper> RewardedAdWrapper::Create(const std::string& adUnitId) {
    AdNetworkSdk& sdk = AdNetworks::Current();
    auto wrapper = std::make_shared<RewardedAdWrapper>(sdk.CreateRewardedAd(adUnitId));
    // Hooking needs shared_from_this, which works only once make_shared has returned, so it cannot
    // move into the constructor. It also comes before Load, so that no report of the load is
    // missed.
    wrapper->Hook();
    sdk.SetRequestConfiguration();
    if (wrapper->rewardedAd) wrapper->rewardedAd->Load();
    return wrapper;
}

RewardedAdWrapper::RewardedAdWrapper(std::shared_ptr<MobileRewardedAd> rewardedAd)
    : RewardedAdControl(KINDS), rewardedAd(std::move(rewardedAd)) {}

RewardedAdWrapper::~RewardedAdWrapper() = default;

void RewardedAdWrapper::Hook() {
    if (!rewardedAd) return;
    // The hooks hold the wrapper: the SDK keeps it alive for as long as it may still report.
    auto self = std::static_pointer_cast<RewardedAdWrapper>(shared_from_this());
    MobileRewardedAd::Hooks hooks;
    hooks.loaded = [self] { self->HandleRewardedAdLoaded(); };
    hooks.failedToLoad = [self] { self->HandleRewardedAdFailedToLoad(); };
    hooks.opening = [self] { self->HandleRewardedAdOpening(); };
    hooks.failedToShow = [self] { self->HandleRewardedAdFailedToShow(); };
    hooks.earnedReward = [self](const MobileRewardedAd::Reward& reward) { self->HandleUserEarnedReward(reward); };
    hooks.closed = [self] { self->HandleRewardedAdClosed(); };
    hooks.paid = [self](const MobileRewardedAd::AdValue& value) { self->HandleOnPaidEvent(value); };
    rewardedAd->SetHooks(std::move(hooks));
}

// Drops the wrapper's hold on the ad and so opens the ring of references. Afterwards the wrapper
// counts as not loaded, and a repeated call does nothing.
void RewardedAdWrapper::Release() { rewardedAd.reset(); }

bool RewardedAdWrapper::CheckIfRewardedAdIsLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

void RewardedAdWrapper::WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) {
    // The callback and context are stored before the show, because the SDK may report from another
    // thread as soon as the ad opens.
    RewardedAdControl::WatchAd(std::move(callback), context);
    if (!CheckIfRewardedAdIsLoaded()) return;
    // A copy of our own: the finish step may let go of the wrapper's.
    std::shared_ptr<MobileRewardedAd> ad = rewardedAd;
    ad->Show();
    if (!ad->MediationAdapterClassName()) {
        // Without the network's own reports nothing here says the ad was watched, so none is made up.
        engine::Log::Warning("[AdMobManager] The shown ad names no mediation adapter; its end and reward are left to "
                             "the network's own reports");
    }
}

void RewardedAdWrapper::OnRewardedAdLoaded() {
    try {
        // An exception from the event's receivers is stopped here, so it does not leave the posted
        // step and reach the main loop.
        RewardedAdControl::OnRewardedAdLoaded();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("POTENTIAL ERROR: ") + e.what());
    }
}

void RewardedAdWrapper::HandleOnPaidEvent(const MobileRewardedAd::AdValue& value) {
    // The value is copied because the work runs later, when the SDK's reference may no longer be
    // valid. The wrapper is not captured: the logging is static and works even after the wrapper
    // is gone.
    PostWork([value] { logPaidEvent(value); });
}

void RewardedAdWrapper::logPaidEvent(const MobileRewardedAd::AdValue& value) {
    StatisticsTracking* tracking = StatisticsTracking::Instance();
    if (!tracking) return;
    // One payment is logged twice: as a plain game event, then as an ad event with currency,
    // precision and earnings.
    tracking->LogEvent(GameEvent(GameEvent::EventType::AdMobAdPaid, GameEvent::EventClass::GameEvent));
    tracking->LogRewardedAdPaidEvent(RewardedAdEvent(
        GameEvent::EventType::AdMobAdPaid, GameEvent::Params{{"currencyCode", value.currencyCode},
                                                             {"precisionType", std::string(PrecisionTypeName(value.precision))},
                                                             {"earnings", value.value}}));
}

}  // namespace game
