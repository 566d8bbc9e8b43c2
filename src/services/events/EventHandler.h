#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/state/Singleton.h"
#include "engine/CallbackList.h"
#include "engine/Rx.h"
#include "services/events/GameEvent.h"

namespace game {

class BuyMorePrompt;
class StatisticsTracking;

// The one event bus. Every event raised with OnEvent goes, in this order, to the listeners of its kind,
// to the sound of its kind, and to the handler of its class (shortage banners, analytics). Everything
// runs synchronously on the main thread; OnEvent may be entered again from inside a step.
class EventHandler : public Singleton<EventHandler> {
public:
    using EventTrigger = std::function<void(const GameEvent&)>;
    using Listeners = engine::CallbackList<const GameEvent&>;
    // Identity of a listener, for unsubscribing: the target object and its member function, or a key
    // of the subscriber's own (Listeners::KeyOf(owner, tag)).
    using ListenerKey = Listeners::Key;

    static constexpr double BANNER_DURATION_SECONDS = 1.5;

    // False until the start-up step has filled the tables; the loading scene waits for it.
    bool isLoaded = false;
    bool IsLoaded() const { return isLoaded; }

    // Raises e; returns after the listeners, the sound and the class handler have run. Nothing is
    // caught: an exception of a listener or handler reaches the raiser.
    void OnEvent(const GameEvent& e);

    // Listeners run in the order added. One added while its kind is being raised waits for the next
    // event; one removed meanwhile is not called any more.
    template <class C, class R>
    void SubscribeOnEvent(GameEvent::EventType type, C* target, R (C::*listener)(const GameEvent&)) {
        eventListenerDictionary[type].Add(target, listener);
    }
    void SubscribeOnEvent(GameEvent::EventType type, const ListenerKey& key, EventTrigger listener);

    // Removes the last entry of that identity; false when the kind has none.
    template <class C, class R>
    bool UnsubscribeOnEvent(GameEvent::EventType type, C* target, R (C::*listener)(const GameEvent&)) {
        return UnsubscribeOnEvent(type, Listeners::KeyOf(target, listener));
    }
    bool UnsubscribeOnEvent(GameEvent::EventType type, const ListenerKey& key);

    // The events of one kind as a stream, delivered in the listener step; ending the subscription
    // unsubscribes.
    engine::rx::Observable<GameEvent> ObserveEvent(GameEvent::EventType type);

protected:
    void Start() override { OnStarted(); }

private:
    using ClassHandler = void (EventHandler::*)(const GameEvent&);

    void OnStarted();

    void PlaySound(const GameEvent& e);
    void ShowInfoBanner(const std::string& englishText);
    bool IsChipsEnabled() const;
    // The shortage banners stay away while the wallet could open its buy-more prompt.
    static bool CanBuyAndIsOnline(bool (*canBuy)(const BuyMorePrompt&));
    static StatisticsTracking* Tracking();

    void OnGameEvent(const GameEvent& e);
    void OnSupercashEvent(const GameEvent& e);
    void OnMoneyEvent(const GameEvent& e);
    void OnOnboardingEvent(const GameEvent& e);
    void OnButtonClickGameEvent(const GameEvent& e);
    void OnChipsEvent(const GameEvent& e);
    void OnBoostManagerEvent(const GameEvent& e);
    void OnRewardedAdEvent(const GameEvent& e);
    void OnIdleCashEvent(const GameEvent& e);
    void OnMessagingEvent(const GameEvent& e);
    void OnMessagingOfferEvent(const GameEvent& e);
    void OnVoucherEvent(const GameEvent& e);

    // The record as the type its class promises; null (with an error line) when the raiser passed
    // another one, so a wrong record never reaches a handler's field reads.
    template <class R>
    static const R* RecordAs(const GameEvent& e, std::string_view handler);

    std::map<GameEvent::EventType, Listeners> eventListenerDictionary;
    std::map<GameEvent::EventClass, ClassHandler> eventClassDictionary;
};

}  // namespace game
