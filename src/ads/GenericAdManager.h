#pragma once

#include "ads/AdManager.h"
#include "ads/AdNetworkComponent.h"
#include "engine/CallbackList.h"

namespace game {

// What the mediator asks of each of the four ad-network adapters (scene components of the loading
// scene, kept across scene loads).
class GenericAdManager : public AdNetworkComponent {
public:
    using AvailabilityListeners = engine::CallbackList<bool>;
    // Identity of an availability listener: its owner and member function.
    using ListenerKey = AvailabilityListeners::Key;

    // Shows one ad; when it ends, calls the callback with true only if the reward was earned and tells
    // the mediator. Without an ad to show the request may be dropped without either.
    virtual void UserChoseToWatchAd(AdManager::AdIsFinishedEvent callback, AdManager::AdContext context) = 0;
    // True while an ad can be shown at once.
    virtual bool IsAdAvailable() const = 0;
    // The listener hears every availability report on the main thread; with triggerOnSubscribe also
    // the current availability at once.
    virtual void SubscribeOnAdIsAvailable(const ListenerKey& key, AdManager::AdIsAvailableChangeEvent listener,
                                          bool triggerOnSubscribe) = 0;
    virtual void UnsubscribeOnAdIsAvailable(const ListenerKey& key) = 0;
    // True lets the adapter load (as far as its network's switch allows) and asks it to refill now.
    virtual void SetAdsCanLoad(bool value) = 0;

    template <class C>
    void SubscribeOnAdIsAvailable(C* target, void (C::*listener)(bool), bool triggerOnSubscribe) {
        SubscribeOnAdIsAvailable(AvailabilityListeners::KeyOf(target, listener),
                                 [target, listener](bool v) { (target->*listener)(v); }, triggerOnSubscribe);
    }
    template <class C>
    void UnsubscribeOnAdIsAvailable(C* target, void (C::*listener)(bool)) {
        UnsubscribeOnAdIsAvailable(AvailabilityListeners::KeyOf(target, listener));
    }
};

}  // namespace game
