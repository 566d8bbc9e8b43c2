/*
 * Puts the ad code on fakes that a test drives by hand. The constructor swaps in the ad SDK and
 * remote configuration, subscribes to the rewarded-ad events, runs one frame and clears the
 * analytics, so a test starts with nothing recorded there. A test then builds a mediator over its
 * own adapters or takes the prepared one with the real four. Frame and Advance move the game loop
 * on, and the events that follow end up in seen in the order they arrive.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdLimitHandler.h"
#include "ads/AdManager.h"
#include "ads/AdMobManager.h"
#include "ads/AdNetworkSdk.h"
#include "ads/EngineAdsManager.h"
#include "ads/FacebookAdManager.h"
#include "ads/IronSourceAdManager.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/values/TickerObservableType.h"
#include "engine/ui/AudioSource.h"
#include "engine/GameObject.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "liveops/remoteconfig/RemoteConfigService.h"
#include "services/RunningGameFixture.h"
#include "services/events/EventHandler.h"
#include "services/events/RewardedAdEvent.h"
#include "services/player/SoundManager.h"

namespace game::testing {

// A running game with the fake ad SDK, fake remote configuration, music on, and every rewarded-ad
// event on the bus written down.
class AdGameTest : public RunningGameTest {
protected:
    using T = GameEvent::EventType;
    using Context = AdManager::AdContext;
    using Provider = AdManager::AdProvider;

    struct Seen {
        T type;
        Context context;
        double duration;
    };

    AdGameTest() {
        AdNetworks::SetCurrent(sdk);
        // Taken over before the fake becomes current, so that a key a test does not set still has
        // the game's own defaults behind it.
        remote->defaults = FRCHandler::Instance()->defaults;
        RemoteConfig::SetCurrent(remote);
        sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        sound->SetWithMusic(true);
        root->SoundManagement = sound;
        bus = EventHandler::Instance();
        for (T kind : {T::AdMobAdLoaded, T::AdMobAdFailedToLoad, T::AdMobAdOpening, T::AdMobAdFailedToShow,
                       T::AdMobAdUserEarnedReward, T::AdMobAdClosed}) {
            // The key is built from this fixture and the number 1; the destructor builds the same
            // key again to find these listeners. They capture this, so they must not outlive the
            // fixture.
            bus->SubscribeOnEvent(kind, EventHandler::Listeners::KeyOf(this, 1), [this](const GameEvent& e) {
                // A cast to a reference throws std::bad_cast when an event of one of these kinds
                // is not a RewardedAdEvent.
                const auto& ad = dynamic_cast<const RewardedAdEvent&>(e);
                seen.push_back({ad.eventType, ad.adContext, ad.durationInSeconds});
            });
        }
        Frame();
        analytics->reports.clear();
        analytics->events.clear();
    }
    ~AdGameTest() override {
        for (T kind : {T::AdMobAdLoaded, T::AdMobAdFailedToLoad, T::AdMobAdOpening, T::AdMobAdFailedToShow,
                       T::AdMobAdUserEarnedReward, T::AdMobAdClosed}) {
            if (!EventHandler::IsShuttingDown()) bus->UnsubscribeOnEvent(kind, EventHandler::Listeners::KeyOf(this, 1));
        }
    }

    void Frame() { runtime->Loop().RunFrame(); }
    void Advance(double seconds) { runtime->Loop().Advance(seconds); }

    template <class A>
    A* Adapter(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<A>();
    }

    // A new mediator over the given adapters, loaded as the start-up loads it.
    AdManager& NewMediator(const AdManager::Adapters& adapters) {
        // The new mediator is constructed before the assignment destroys the old one, so both
        // exist for a moment. References from an earlier call dangle afterwards.
        root->AdManager = std::make_unique<AdManager>();
        root->AdManager->OnLoaded(adapters);
        return *root->AdManager;
    }

    // The real four adapters, the mobile one started with loading allowed and its first ad loaded.
    AdManager& MediatorWithLoadedAd() {
        adMob = Adapter<AdMobManager>("AdMobManager");
        facebook = Adapter<FacebookAdManager>("FacebookAdManager");
        ironSource = Adapter<IronSourceAdManager>("IronSourceAdManager");
        engineAds = Adapter<EngineAdsManager>("EngineAdsManager");
        // The position in this list is the provider's index: Facebook, AdMob, IronSource, engine.
        AdManager& mediator = NewMediator({facebook, adMob, ironSource, engineAds});
        adMob->StartAfterPrivacyAccepted(true);
        // The fake SDK finishes its steps when told to. The frame after each step gives the
        // adapter its turn, and the ad that LastAd returns has to be requested before it can be
        // reported as loaded.
        sdk->CompleteInitialization();
        Frame();
        sdk->LastAd()->ReportLoaded();
        Frame();
        return mediator;
    }

    int32_t WatchedAds() const { return root->numberOfWatchedAds->Value(); }
    std::vector<std::string> Music() const { return sound->audioSourceMusic->Calls(); }

    std::shared_ptr<FakeAdNetworkSdk> sdk = std::make_shared<FakeAdNetworkSdk>();
    std::shared_ptr<FakeRemoteConfigService> remote = std::make_shared<FakeRemoteConfigService>();
    SoundManager* sound = nullptr;
    EventHandler* bus = nullptr;
    std::vector<Seen> seen;
    // The four adapter pointers stay null until MediatorWithLoadedAd has run.
    AdMobManager* adMob = nullptr;
    FacebookAdManager* facebook = nullptr;
    IronSourceAdManager* ironSource = nullptr;
    EngineAdsManager* engineAds = nullptr;
};

}  // namespace game::testing
