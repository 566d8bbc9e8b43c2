#include "services/events/EventHandler.h"

#include <memory>

#include "engine/Log.h"
#include "engine/TypeName.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/events/ButtonClickGameEvent.h"
#include "ui/localisation/Translator.h"

namespace game {
namespace {

constexpr const char* NOT_ENOUGH_CASH = "Not enough cash!";
constexpr const char* NOT_ENOUGH_CHIPS = "Not enough chips!";
constexpr const char* NOT_ENOUGH_BOTTLE_CAPS = "Not enough bottle caps!";
constexpr const char* NO_FURTHER_AD = "No further ad available!";

}  // namespace

void EventHandler::OnEvent(const GameEvent& e) {
    auto listeners = eventListenerDictionary.find(e.eventType);
    if (listeners != eventListenerDictionary.end() && !listeners->second.Empty()) listeners->second.Invoke(e);

    PlaySound(e);

    auto handler = eventClassDictionary.find(e.eventClass);
    if (handler != eventClassDictionary.end()) (this->*(handler->second))(e);
}

void EventHandler::SubscribeOnEvent(GameEvent::EventType type, const ListenerKey& key,
                                    EventTrigger listener) {
    eventListenerDictionary[type].Add(key, std::move(listener));
}

bool EventHandler::UnsubscribeOnEvent(GameEvent::EventType type, const ListenerKey& key) {
    auto entry = eventListenerDictionary.find(type);
    return entry != eventListenerDictionary.end() && entry->second.Remove(key);
}

engine::rx::Observable<GameEvent> EventHandler::ObserveEvent(GameEvent::EventType type) {
    std::weak_ptr<EventHandler> weakSelf = WeakSelf<EventHandler>();
    return engine::rx::Observable<GameEvent>([weakSelf, type](engine::rx::Observer<GameEvent> down) {
        auto self = weakSelf.lock();
        if (!self) return engine::rx::Subscription();
        // A fresh address per subscription, so that two subscriptions never share a key.
        auto identity = std::make_shared<char>();
        ListenerKey key = Listeners::KeyOf(identity.get(), 0);
        self->SubscribeOnEvent(type, key, [down](const GameEvent& e) { down.Next(e); });
        return engine::rx::Subscription([weakSelf, type, key, identity] {
            if (auto bus = weakSelf.lock()) bus->UnsubscribeOnEvent(type, key);
        });
    });
}

void EventHandler::OnStarted() {
    // Entries made by listeners that subscribed before start-up are kept.
    for (const auto& kind : EnumNames<GameEvent::EventType>::entries)
        eventListenerDictionary.try_emplace(kind.value);

    using C = GameEvent::EventClass;
    eventClassDictionary[C::GameEvent] = &EventHandler::OnGameEvent;
    eventClassDictionary[C::SupercashEvent] = &EventHandler::OnSupercashEvent;
    eventClassDictionary[C::MoneyEvent] = &EventHandler::OnMoneyEvent;
    eventClassDictionary[C::OnboardingEvent] = &EventHandler::OnOnboardingEvent;
    eventClassDictionary[C::ButtonClickGameEvent] = &EventHandler::OnButtonClickGameEvent;
    eventClassDictionary[C::ChipsEvent] = &EventHandler::OnChipsEvent;
    eventClassDictionary[C::BoostManagerEvent] = &EventHandler::OnBoostManagerEvent;
    eventClassDictionary[C::RewardedAdEvent] = &EventHandler::OnRewardedAdEvent;
    eventClassDictionary[C::IdleCashEvent] = &EventHandler::OnIdleCashEvent;
    eventClassDictionary[C::MessagingEvent] = &EventHandler::OnMessagingEvent;
    eventClassDictionary[C::MessagingOfferEvent] = &EventHandler::OnMessagingOfferEvent;
    eventClassDictionary[C::VoucherEvent] = &EventHandler::OnVoucherEvent;
    // SlotmachineEvent and StarRatingEvent have no handler: their events only get their sound.

    isLoaded = true;
}

template <class R>
const R* EventHandler::RecordAs(const GameEvent& e, std::string_view handler) {
    const R* record = dynamic_cast<const R*>(&e);
    if (!record) {
        engine::Log::Error("[EventHandler] " + std::string(handler) + ": event " + EnumToString(e.eventType) +
                           " of class " + EnumToString(e.eventClass) + " is not a " + engine::TypeName<R>() +
                           " record; handler skipped");
    }
    return record;
}

void EventHandler::PlaySound(const GameEvent& /*e*/) {
    // Still lacks GameState::SoundManagement and SoundManager::PlaySound (every event, before any banner).
}

void EventHandler::ShowInfoBanner(const std::string& englishText) {
    // Still lacks AnimationManager::ShowInfoBanner; until then the banner is written to the log.
    engine::Log::Info("[EventHandler] Info banner (1.5 s): " + Translator::Instance().T(englishText));
}

bool EventHandler::IsChipsEnabled() const { return FeatureToggles::Instance().ENABLE_CHIPS.Value(); }

void EventHandler::OnGameEvent(const GameEvent& /*e*/) {
    // Still lacks StatisticsTracking::LogRatingEvent for ShowRatingModal, RejectRating and AcceptRating.
}

void EventHandler::OnSupercashEvent(const GameEvent& /*e*/) {
    // Still lacks the NotEnoughSupercash banner (IAPManager, internetAvailable) and analytics.
}

void EventHandler::OnMoneyEvent(const GameEvent& e) {
    // Still lacks the StatisticsTracking reports of the spending and obtaining kinds.
    if (e.eventType == GameEvent::EventType::NotEnoughCash) ShowInfoBanner(NOT_ENOUGH_CASH);
}

void EventHandler::OnOnboardingEvent(const GameEvent& /*e*/) {
    // Still lacks OnboardingEvent and StatisticsTracking's onboarding reports.
}

void EventHandler::OnButtonClickGameEvent(const GameEvent& e) {
    const auto* click = RecordAs<ButtonClickGameEvent>(e, "OnButtonClickGameEvent");
    // An accepted click has nothing to explain; only taps on disabled buttons get a banner.
    if (!click || click->interactable) return;
    switch (click->buttonType) {
        case ButtonType::BuyWithCash:
        case ButtonType::UpgradeWithCash:
        case ButtonType::BarrierWithCash:
        case ButtonType::NextEntityWithCash:
        case ButtonType::BuyLandButton:
            ShowInfoBanner(NOT_ENOUGH_CASH);
            break;
        case ButtonType::ResetManagersButton:
            ShowInfoBanner(IsChipsEnabled() ? NOT_ENOUGH_CHIPS : NOT_ENOUGH_BOTTLE_CAPS);
            break;
        case ButtonType::BarrierWithSupercash:
        case ButtonType::BarrierTimeReductionSupercash:
        case ButtonType::NextEntityWithSupercash:
            ShowInfoBanner(NOT_ENOUGH_BOTTLE_CAPS);
            break;
        case ButtonType::BarrierAd:
        case ButtonType::BoostButtonBottomBar:
        case ButtonType::ConfirmationSellManagerForDoublePrice:
        case ButtonType::IncomeBoost:
        case ButtonType::DoubleIdleCash:
        case ButtonType::TreeGrowthAd:
            ShowInfoBanner(NO_FURTHER_AD);
            break;
        default:
            break;
    }
}

void EventHandler::OnChipsEvent(const GameEvent& /*e*/) {
    // Still lacks the NotEnoughChips banner (IAPManager, internetAvailable) and analytics.
}

void EventHandler::OnBoostManagerEvent(const GameEvent& /*e*/) {
    // Still lacks BoostManagerEvent and StatisticsTracking's supervisor reports.
}

void EventHandler::OnRewardedAdEvent(const GameEvent& /*e*/) {
    // Still lacks RewardedAdEvent and StatisticsTracking's watched and clicked ad reports.
}

void EventHandler::OnIdleCashEvent(const GameEvent& /*e*/) {
    // Still lacks IdleCashEvent and StatisticsTracking::LogIdleCashCollection.
}

void EventHandler::OnMessagingEvent(const GameEvent& /*e*/) {
    // Still lacks StatisticsTracking::LogMessagingEvent.
}

void EventHandler::OnMessagingOfferEvent(const GameEvent& /*e*/) {
    // Still lacks StatisticsTracking::LogMessagingOfferEvent.
}

void EventHandler::OnVoucherEvent(const GameEvent& /*e*/) {
    // Still lacks StatisticsTracking::LogVoucherEvent.
}

}  // namespace game
