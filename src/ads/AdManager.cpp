/*
 * Serves ad requests by walking a table of four networks, and passes their availability on.
 * Loading must come first: it stores the adapters in the table, builds the limit handler and
 * subscribes to each adapter. After that, an adapter's report updates its row, the combined flag,
 * the limit handler and the stream, in that order. A request stays with the current network while
 * that is available and under its sequence limit, and otherwise moves to the next. OnAdIsFinished
 * counts ended ads and charges the cooldown.
 */
#include "ads/AdManager.h"

#include <cmath>
#include <limits>
#include <mutex>

#include "ads/AdLimitHandler.h"
#include "ads/AdMobManager.h"
#include "ads/EngineAdsManager.h"
#include "ads/FacebookAdManager.h"
#include "ads/GenericAdManager.h"
#include "ads/IronSourceAdManager.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "world/startup/InitialLoadedGameObjects.h"

namespace game {

using Json = nlohmann::json;

AdManager::AdManager() { ServiceCalls::Record("new AdManager"); }

AdManager::~AdManager() {
    // The timer's callback holds this, so it must not outlive the mediator. The stored loop is
    // used only while it is still the current one, since it may already be gone.
    if (timerLoop && engine::MainLoop::CurrentOrNull() == timerLoop) timerLoop->Cancel(delayedLoading);
    if (!subscribed) return;
    if (auto* a = decisions[Index(AdProvider::Admob)].adManager.get()) a->UnsubscribeOnAdIsAvailable(this, &AdManager::SetIsAdMobAdAvailable);
    if (auto* a = decisions[Index(AdProvider::Engine)].adManager.get()) a->UnsubscribeOnAdIsAvailable(this, &AdManager::SetIsEngineAdAvailable);
    if (auto* a = decisions[Index(AdProvider::Facebook)].adManager.get()) a->UnsubscribeOnAdIsAvailable(this, &AdManager::SetIsFacebookAdAvailable);
    if (auto* a = decisions[Index(AdProvider::IronSource)].adManager.get()) a->UnsubscribeOnAdIsAvailable(this, &AdManager::SetIsIronsourceAdAvailable);
}

void AdManager::OnLoaded() {
    ServiceCalls::Record("AdManager.OnLoaded");
    // The braces set each pointer to null, so without a hand-over loading still goes through, with
    // no networks.
    Adapters adapters{};
    if (InitialLoadedGameObjects* handOver = InitialLoadedGameObjects::Instance()) {
        adMobManager = handOver->adMobManager.get();
        engineAdsManager = handOver->engineAdsManager.get();
        facebookAdManager = handOver->facebookAdManager.get();
        ironsourceAdManager = handOver->ironsourceAdManager.get();
        adapters[Index(AdProvider::Admob)] = adMobManager.get();
        adapters[Index(AdProvider::Engine)] = engineAdsManager.get();
        adapters[Index(AdProvider::Facebook)] = facebookAdManager.get();
        adapters[Index(AdProvider::IronSource)] = ironsourceAdManager.get();
    }
    OnLoaded(adapters);
}

void AdManager::OnLoaded(const Adapters& adapters) {
    for (AdProvider p : {AdProvider::Admob, AdProvider::Engine, AdProvider::Facebook, AdProvider::IronSource}) {
        decisions[Index(p)].adManager = adapters[Index(p)];
    }
    // Must exist before the subscriptions: their immediate reports are forwarded only if it is
    // set, and it starts out assuming that no ad is available.
    adLimitHandler = std::make_unique<AdLimitHandler>();

    // Each subscription reports the adapter's availability at once.
    subscribed = true;
    if (auto* a = decisions[Index(AdProvider::Admob)].adManager.get()) a->SubscribeOnAdIsAvailable(this, &AdManager::SetIsAdMobAdAvailable, true);
    if (auto* a = decisions[Index(AdProvider::Engine)].adManager.get()) a->SubscribeOnAdIsAvailable(this, &AdManager::SetIsEngineAdAvailable, true);
    if (auto* a = decisions[Index(AdProvider::Facebook)].adManager.get()) a->SubscribeOnAdIsAvailable(this, &AdManager::SetIsFacebookAdAvailable, true);
    if (auto* a = decisions[Index(AdProvider::IronSource)].adManager.get()) a->SubscribeOnAdIsAvailable(this, &AdManager::SetIsIronsourceAdAvailable, true);

    ReadAdSuppliers();
    EnableAdProvidersAfterTime(static_cast<int32_t>(DELAYED_LOADING_SECONDS));
}

namespace {
// A network's max_sequential_ads as a whole number; anything missing or not a number reads as 0.
int32_t MaxSequentialAds(const Json& platformBlock, const char* network) {
    if (!platformBlock.is_object()) return 0;
    auto net = platformBlock.find(network);
    if (net == platformBlock.end() || !net->is_object()) return 0;
    auto value = net->find("max_sequential_ads");
    if (value == net->end() || !value->is_number()) return 0;
    const double number = value->get<double>();
    // Converting NaN or an out-of-range double to int32_t is undefined, so those cases leave
    // before the cast. 2.9 gives 2 and 1e12 gives 2147483647.
    if (std::isnan(number)) return 0;
    // A fraction is cut off; a number beyond 32 bits keeps the nearest bound.
    if (number >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (number <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(number);
}
}  // namespace

void AdManager::ReadAdSuppliers() {
    try {
        FRCHandler* frc = FRCHandler::Instance();
        if (!frc) throw std::runtime_error("remote configuration is gone");
        std::string error;
        std::optional<Json> doc = engine::JsonText::Parse<Json>(frc->GetConfigValue(AD_SUPPLIERS_KEY).StringValue, &error);
        if (!doc) throw std::runtime_error(error);
        if (!doc->is_object()) throw std::runtime_error("not a JSON object");
        // A missing platform block gives each network a limit of 0, which leaves them to the last
        // loop of UserChoseToWatchAd. The failures thrown above differ: they keep the limits
        // already held, 2 by default.
        Json block = doc->contains(platform) ? (*doc)[platform] : Json();
        const std::pair<AdProvider, const char*> order[] = {{AdProvider::Facebook, "facebook"},
                                                           {AdProvider::Admob, "admob"},
                                                           {AdProvider::IronSource, "ironsource"},
                                                           {AdProvider::Engine, "engine"}};
        for (const auto& [provider, network] : order) decisions[Index(provider)].maxSequentialAds = MaxSequentialAds(block, network);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ERROR WHEN PARSING REMOTE CONFIG: ") + e.what());
    }
}

void AdManager::EnableAdProvidersAfterTime(int32_t seconds) {
    timerLoop = &engine::MainLoop::Current();
    timerLoop->Cancel(delayedLoading);
    delayedLoading = timerLoop->After(seconds, [this] {
        // The id is spent once the timer fires, so it is cleared and a later Cancel does not use
        // it.
        delayedLoading = 0;
        // Engine is not part of the delayed start; its permission to load comes from the request
        // walk or a reset.
        SetAdsCanLoad(AdProvider::Admob);
        SetAdsCanLoad(AdProvider::Facebook);
        SetAdsCanLoad(AdProvider::IronSource);
    });
}

void AdManager::SetAdsCanLoad(AdProvider provider) {
    if (GenericAdManager* adapter = decisions[Index(provider)].adManager.get()) adapter->SetAdsCanLoad(true);
}

void AdManager::resetAdDecisions() {
    for (AdProviderDecision& d : decisions) {
        d.adCount = 0;
        if (GenericAdManager* adapter = d.adManager.get()) adapter->SetAdsCanLoad(true);
    }
}

// --- availability ---

void AdManager::SetIsAvailable(AdProvider provider, bool isAvailable) {
    decisions[Index(provider)].isAvailable = isAvailable;
    SetIsAdAvailable();
}

void AdManager::SetIsAdAvailable() {
    bool any = false;
    for (const AdProviderDecision& d : decisions) any = any || d.isAvailable;
    // The order matters: a stream subscriber may read the flag or a context's check, and both are
    // up to date by then. OnNext is called even when the value is unchanged, while the limit
    // handler ignores repeats.
    isAdAvailable.SetValue(any);
    if (adLimitHandler) adLimitHandler->OnAdIsAvailableChange(any);
    onAdAvailableChange.OnNext(any);
}

engine::rx::Observable<bool> AdManager::AdAvailableChangeAsObservable(bool withLatestValue) const {
    auto stream = onAdAvailableChange.AsObservable();
    return withLatestValue ? stream : stream.Skip(1);
}

// --- requests ---

void AdManager::UserChoseToWatchAd(AdIsFinishedEvent callback, AdContext context) {
    engine::Log::Info("WATCH AD");
    const int32_t n = PROVIDER_COUNT;
    // The first pass uses the counts as they stand and clears each row it leaves; the second can
    // then pick an available network that was merely at its limit. If Facebook alone has ads and
    // stands at 2 of 2, turns 0 to 3 clear the counts and come back round, and turn 4 serves
    // Facebook again.
    for (int32_t i = 0; i < 2 * n; ++i) {
        if (i == n) resetAdDecisions();
        const size_t c = Index(currentAdProvider);
        const auto next = static_cast<AdProvider>((static_cast<int32_t>(c) + 1) % n);
        AdProviderDecision& d = decisions[c];
        GenericAdManager* adapter = d.adManager.get();
        if (d.isAvailable && d.adCount < d.maxSequentialAds && adapter) {
            ++d.adCount;
            // Gives the following network time to load before it is needed. With a limit of 2 the
            // first ad makes adCount 1, already near the limit; the second makes it 2, and the
            // third request moves on.
            if (d.isNearLimit()) SetAdsCanLoad(next);
            showAd(*adapter, std::move(callback), context);
            return;
        }
        d.adCount = 0;
        if (adapter) adapter->SetAdsCanLoad(true);
        currentAdProvider = next;
    }
    // Neither pass found a network by its reports: ask the adapters themselves, in provider order.
    for (AdProviderDecision& d : decisions) {
        GenericAdManager* adapter = d.adManager.get();
        // Counts and sequence limits play no part here, so a network with a limit of 0 can still
        // serve.
        if (adapter && adapter->IsAdAvailable()) {
            showAd(*adapter, std::move(callback), context);
            return;
        }
    }
}

void AdManager::showAd(GenericAdManager& adapter, AdIsFinishedEvent callback, AdContext context) {
    // An adapter may report one end twice, or from another thread: the caller hears of it once.
    struct Guard {
        std::mutex lock;
        bool wasTriggered = false;
    };
    // Shared because std::function may copy the lambda: all copies must see one flag, and a mutex
    // cannot be copied.
    auto guard = std::make_shared<Guard>();
    adapter.UserChoseToWatchAd(
        [guard, callback = std::move(callback)](bool wasSuccessful) {
            {
                // The lock covers only the flag and is released before the callback runs; a second
                // report made from inside the callback would otherwise lock the same mutex again.
                std::lock_guard<std::mutex> hold(guard->lock);
                if (guard->wasTriggered) return;
                guard->wasTriggered = true;
            }
            if (callback) callback(wasSuccessful);
        },
        context);
}

void AdManager::OnAdIsFinished(bool wasSuccessful, AdContext context) {
    if (GameState* root = GameState::InstanceIfExists(); root && root->numberOfWatchedAds) {
        const int32_t watched = root->numberOfWatchedAds->Value();
        // The count stops at the largest value, as one more would overflow. Failed ads are counted
        // too.
        if (watched < std::numeric_limits<int32_t>::max()) root->numberOfWatchedAds->SetValue(watched + 1);
    }
    // Only a successful ad is charged against its context's limit.
    if (wasSuccessful && adLimitHandler) adLimitHandler->OnAdWatched(context);
}

}  // namespace game
