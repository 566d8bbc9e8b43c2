/*
 * Delivers a game event in three steps: to the listeners of its kind, to the sound manager, and to
 * the one handler registered for its class. The handlers sort by kind and end in a
 * StatisticsTracking report, an info banner or nothing. Those that read more than the base event
 * first have RecordAs check the object's real type. Listeners can subscribe at any time, but the
 * class handlers are registered in OnStarted, so an event delivered before that reaches its
 * listeners and its sound but brings no report or banner.
 */
#include "services/events/EventHandler.h"

#include <memory>

#include "core/state/GameState.h"
#include "economy/wallets/BuyMorePrompt.h"
#include "economy/wallets/WalletEnvironment.h"
#include "engine/Log.h"
#include "engine/TypeName.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/events/BoostManagerEvent.h"
#include "services/events/ButtonClickGameEvent.h"
#include "services/events/ChipsEvent.h"
#include "services/events/IdleCashEvent.h"
#include "services/events/MoneyEvent.h"
#include "services/events/OnboardingEvent.h"
#include "services/events/RewardedAdEvent.h"
#include "services/events/SupercashEvent.h"
#include "services/player/SoundManager.h"
#include "core/state/InfoBanners.h"
#include "ui/localisation/Translator.h"

namespace game {
namespace {

// English source texts: ShowInfoBanner passes them to the translator, so changing a word here also
// changes what the translator is asked for.
constexpr const char* NOT_ENOUGH_CASH = "Not enough cash!";
constexpr const char* NOT_ENOUGH_CHIPS = "Not enough chips!";
constexpr const char* NOT_ENOUGH_BOTTLE_CAPS = "Not enough bottle caps!";
constexpr const char* NO_FURTHER_AD = "No further ad available!";

}  // namespace

// Runs synchronously, with listeners first, so sound and reports come after whatever the listeners
// changed. An OnEvent call made inside a listener goes through all its steps before the outer
// event gets its sound.
void EventHandler::OnEvent(const GameEvent& e) {
    // Looked up with find, so that delivering an event never adds an entry. The entry can also be
    // present but empty, from OnStarted or after its last listener has left.
    auto listeners = eventListenerDictionary.find(e.eventType);
    if (listeners != eventListenerDictionary.end() && !listeners->second.Empty()) listeners->second.Invoke(e);

    PlaySound(e);

    // Chosen by the class tag the raiser gave, not by the object's C++ type; that is why handlers
    // needing a specific record check it with RecordAs.
    auto handler = eventClassDictionary.find(e.eventClass);
    if (handler != eventClassDictionary.end()) (this->*(handler->second))(e);
}

void EventHandler::SubscribeOnEvent(GameEvent::EventType type, const ListenerKey& key,
                                    EventTrigger listener) {
    // The index operator creates a missing entry, which lets listeners subscribe before OnStarted
    // has filled the table.
    eventListenerDictionary[type].Add(key, std::move(listener));
}

// False when the kind has no entry; otherwise the result of removing the key. The entry itself
// stays in the table.
bool EventHandler::UnsubscribeOnEvent(GameEvent::EventType type, const ListenerKey& key) {
    auto entry = eventListenerDictionary.find(type);
    return entry != eventListenerDictionary.end() && entry->second.Remove(key);
}

// Registers a listener per subscription, not when the observable is made. Only weak references to
// the handler are held, so a stream does not keep it alive; subscribing after it is gone gives an
// empty subscription that delivers nothing.
engine::rx::Observable<GameEvent> EventHandler::ObserveEvent(GameEvent::EventType type) {
    std::weak_ptr<EventHandler> weakSelf = WeakSelf<EventHandler>();
    return engine::rx::Observable<GameEvent>([weakSelf, type](engine::rx::Observer<GameEvent> down) {
        auto self = weakSelf.lock();
        if (!self) return engine::rx::Subscription();
        // A fresh address per subscription, so that two subscriptions never share a key.
        auto identity = std::make_shared<char>();
        ListenerKey key = Listeners::KeyOf(identity.get(), 0);
        self->SubscribeOnEvent(type, key, [down](const GameEvent& e) { down.Next(e); });
        // Capturing identity keeps its allocation alive as long as this teardown exists. Were it
        // freed earlier, a later subscription could get the same address and so the same key, and
        // one teardown could remove the other's listener.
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
    // Plain assignments, so running this again leaves the same table. A new event class needs a
    // line here before its events can reach a handler.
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

// Returns e itself seen as R, or null when the object is of another type; the pointer is valid
// only as long as e. For example, a plain GameEvent tagged MoneyEvent with kind ObtainMoney
// reaches OnMoneyEvent, fails the cast here and is reported as a failure instead of being read as
// a MoneyEvent. Callers must test for null.
template <class R>
const R* EventHandler::RecordAs(const GameEvent& e, std::string_view handler) {
    const R* record = dynamic_cast<const R*>(&e);
    if (!record) {
        const std::string what = "event " + EnumToString(e.eventType) + " of class " + EnumToString(e.eventClass) +
                                 " is not a " + engine::TypeName<R>() + " record";
        engine::Log::Error("[EventHandler] " + std::string(handler) + ": " + what + "; handler skipped");
        // A raiser's mistake takes the reports' failure path: reported once, never read as another type.
        if (StatisticsTracking* tracking = Tracking()) tracking->ReportEventFailure(e, handler, what);
    }
    return record;
}

void EventHandler::PlaySound(const GameEvent& e) {
    // The root is read, not created: events of the loading scene have no sound yet.
    GameState* root = GameState::InstanceIfExists();
    if (!root) return;
    // The root can exist without a sound manager; the event then passes silently and delivery goes
    // on to the class handler.
    if (SoundManager* sound = root->SoundManagement.get()) sound->PlaySound(e);
}

void EventHandler::ShowInfoBanner(const std::string& englishText) {
    const std::string text = Translator::Instance().T(englishText);
    engine::Log::Info("[EventHandler] Info banner (1.5 s): " + text);
    InfoBanners::Show(text, BANNER_DURATION_SECONDS);
}

// Asked at each use instead of being kept here, so the banner follows the toggle's current value.
bool EventHandler::IsChipsEnabled() const { return FeatureToggles::Instance().ENABLE_CHIPS.Value(); }

// True means no banner is needed. The connection is asked about only when the store can sell.
// canBuy is a plain function pointer, so callers can pass only lambdas that capture nothing.
bool EventHandler::CanBuyAndIsOnline(bool (*canBuy)(const BuyMorePrompt&)) {
    // The very checks the wallet made before it chose between its prompt and this banner.
    return canBuy(BuyMorePrompts::Current()) && WalletEnvironments::Current().InternetAvailable();
}

// May be null; callers test it and then drop the report.
StatisticsTracking* EventHandler::Tracking() { return StatisticsTracking::Instance(); }

void EventHandler::OnGameEvent(const GameEvent& e) {
    using T = GameEvent::EventType;
    // ArgumentError (a failed report) is deliberately not handled: a failure is reported once.
    if (e.eventType == T::ShowRatingModal || e.eventType == T::RejectRating || e.eventType == T::AcceptRating) {
        // Reports are made for these three kinds only; other events of the plain class end here
        // without one.
        if (StatisticsTracking* tracking = Tracking()) tracking->LogRatingEvent(e);
    }
}

void EventHandler::OnSupercashEvent(const GameEvent& e) {
    using T = GameEvent::EventType;
    // The banner needs only the kind; the reports read the record.
    if (e.eventType == T::NotEnoughSupercash &&
        !CanBuyAndIsOnline([](const BuyMorePrompt& store) { return store.BuyBottleCapsPossible(); })) {
        // Shown when the store cannot sell bottle caps or there is no connection. The kind then
        // leaves at the filter below, since it has no report.
        ShowInfoBanner(NOT_ENOUGH_BOTTLE_CAPS);
    }
    // Spending and reward kinds are recognised by the start of their enum name. A new kind with
    // one of these prefixes is reported without a change here, while renaming a kind away from its
    // prefix stops its report.
    const std::string name = EnumToString(e.eventType);
    const bool spending = name.starts_with("SupercashSpending");
    const bool reward = !spending && name.starts_with("ObtainSupercashReward");
    if (e.eventType != T::SupercashPurchase && !spending && !reward) return;
    // Checked only after the filter above, so a kind without a report may come with any record and
    // raises no failure.
    const auto* record = RecordAs<SupercashEvent>(e, "OnSupercashEvent");
    StatisticsTracking* tracking = Tracking();
    // RecordAs has run by now, so a wrong record is logged even when there is no tracking to
    // report to.
    if (!record || !tracking) return;
    if (e.eventType == T::SupercashPurchase) tracking->LogSupercashPurchase(*record);
    if (spending) tracking->LogSupercashSpending(*record);
    if (reward) tracking->LogObtainSupercashReward(*record);
}

void EventHandler::OnMoneyEvent(const GameEvent& e) {
    using T = GameEvent::EventType;
    // The banner appears without asking the store, unlike for bottle caps and chips, and the
    // record is never read.
    if (e.eventType == T::NotEnoughCash) {
        ShowInfoBanner(NOT_ENOUGH_CASH);
        return;
    }
    // The switch picks the report first, and the record is checked once afterwards. The pointer
    // cannot be null at the call, because kinds without a report return in the default branch.
    void (StatisticsTracking::*report)(const MoneyEvent&) = nullptr;
    switch (e.eventType) {
        // This report sends nothing, but the kind still passes through RecordAs, so a wrong record
        // counts as a failure.
        case T::MoneySpendingUpgradeProducingEntity: report = &StatisticsTracking::LogUpdateLevel; break;
        case T::MoneySpendingCreateNewProducingEntity: report = &StatisticsTracking::LogCreateNewEntity; break;
        case T::MoneySpendingRemoveBarrier:
        case T::MoneySpendingHireManager: report = &StatisticsTracking::LogSpendMoney; break;
        case T::ObtainMoney:
        case T::ObtainMoneyInstantCash:
        case T::ObtainMoneyIdleCash: report = &StatisticsTracking::LogObtainMoney; break;
        default: return;
    }
    const auto* record = RecordAs<MoneyEvent>(e, "OnMoneyEvent");
    StatisticsTracking* tracking = Tracking();
    if (record && tracking) (tracking->*report)(*record);
}

void EventHandler::OnOnboardingEvent(const GameEvent& e) {
    using T = GameEvent::EventType;
    // Works as in OnMoneyEvent: pick the report by kind, leave if there is none, then check the
    // record and call.
    void (StatisticsTracking::*report)(const OnboardingEvent&) = nullptr;
    switch (e.eventType) {
        case T::BeginOnboarding: report = &StatisticsTracking::LogBeginOnboarding; break;
        case T::CompleteOnboarding: report = &StatisticsTracking::LogCompleteOnboarding; break;
        case T::CompleteOnboardingStep: report = &StatisticsTracking::LogCompleteOnboardingStep; break;
        default: return;
    }
    const auto* record = RecordAs<OnboardingEvent>(e, "OnOnboardingEvent");
    StatisticsTracking* tracking = Tracking();
    if (record && tracking) (tracking->*report)(*record);
}

void EventHandler::OnButtonClickGameEvent(const GameEvent& e) {
    // Checked first because the decision rests on the record's own fields, interactable and
    // buttonType, not on the kind.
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
            // The currency named depends on the chips toggle: chips while it is on, bottle caps
            // while it is off.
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
        // Other buttons stay silent when tapped while disabled; a new button type needs a case
        // above to get a banner.
        default:
            break;
    }
}

void EventHandler::OnChipsEvent(const GameEvent& e) {
    using T = GameEvent::EventType;
    if (e.eventType == T::NotEnoughChips) {
        // No banner when the store can sell chips and there is a connection. Either way the kind
        // ends here, without a report.
        if (!CanBuyAndIsOnline([](const BuyMorePrompt& store) { return store.BuyChipsPossible(); }))
            ShowInfoBanner(NOT_ENOUGH_CHIPS);
        return;
    }
    // Lets through only the kinds that have a report, before the record is checked. The second
    // switch sends them, so a new kind belongs in both: listed only here it is checked but not
    // sent, listed only there it is never reached.
    switch (e.eventType) {
        case T::ChipsSpendingOneArmedBandit:
        case T::ChipsSpendingResetHireManager:
        case T::ChipsPurchaseFiat:
        case T::ChipsPurchaseBottleCaps:
        case T::ObtainChipsRewardBoostLevel:
            break;
        default:
            return;
    }
    const auto* record = RecordAs<ChipsEvent>(e, "OnChipsEvent");
    StatisticsTracking* tracking = Tracking();
    if (!record || !tracking) return;
    switch (e.eventType) {
        case T::ChipsSpendingOneArmedBandit:
        case T::ChipsSpendingResetHireManager: tracking->LogSpendChips(*record); break;
        case T::ChipsPurchaseFiat: tracking->LogBuyChipsWithFiat(*record); break;
        case T::ChipsPurchaseBottleCaps:
            // One purchase with bottle caps makes two reports: the chips obtained, then the
            // purchase itself. A purchase with fiat money makes only its own.
            tracking->LogObtainChips(*record);
            tracking->LogBuyChipsWithBottleCaps(*record);
            break;
        case T::ObtainChipsRewardBoostLevel: tracking->LogObtainChips(*record); break;
        default: break;
    }
}

void EventHandler::OnBoostManagerEvent(const GameEvent& e) {
    using T = GameEvent::EventType;
    void (StatisticsTracking::*report)(const BoostManagerEvent&) = nullptr;
    switch (e.eventType) {
        // Both directions share one report, which gets the whole record and can tell them apart by
        // its kind.
        case T::AssignManager:
        case T::UnassignManager: report = &StatisticsTracking::LogSwitchManager; break;
        case T::HireManagerWithCash:
        case T::HireManagerWithSupercash: report = &StatisticsTracking::LogHireManager; break;
        case T::UpgradeBoostManager: report = &StatisticsTracking::LogUpgradeManager; break;
        case T::AddManagerSkill: report = &StatisticsTracking::LogAddManagerSkill; break;
        // Sends nothing, but the record is still checked, as for the other kinds listed here.
        case T::ActivateManagerBoost: report = &StatisticsTracking::LogActivateManagerBoost; break;
        case T::SellManager: report = &StatisticsTracking::LogSellManager; break;
        default: return;
    }
    const auto* record = RecordAs<BoostManagerEvent>(e, "OnBoostManagerEvent");
    StatisticsTracking* tracking = Tracking();
    if (record && tracking) (tracking->*report)(*record);
}

void EventHandler::OnRewardedAdEvent(const GameEvent& e) {
    using T = GameEvent::EventType;
    // Checked before any test of the kind, since the general call below is made for every event of
    // this class; each of them therefore needs a real RewardedAdEvent.
    const auto* record = RecordAs<RewardedAdEvent>(e, "OnRewardedAdEvent");
    StatisticsTracking* tracking = Tracking();
    if (!record || !tracking) return;
    tracking->LogRewardedAdEvent(*record);
    // The networks' kinds are folded together: four for an earned reward, four for a click. Other
    // kinds get only the general call above.
    switch (e.eventType) {
        case T::AdMobAdUserEarnedReward:
        case T::EngineAdsAdUserEarnedReward:
        case T::IronsourceAdsAdUserEarnedReward:
        case T::FacebookAdUserEarnedReward: tracking->LogRewardedAdSuccessfulViewedEvent(*record); break;
        case T::AdMobAdClick:
        case T::EngineAdsAdClick:
        case T::IronsourceAdsAdClick:
        case T::FacebookAdClick: tracking->LogRewardedAdClick(*record); break;
        default: break;
    }
}

void EventHandler::OnIdleCashEvent(const GameEvent& e) {
    // The kind is not tested: every event of this class is reported as a collection.
    const auto* record = RecordAs<IdleCashEvent>(e, "OnIdleCashEvent");
    StatisticsTracking* tracking = Tracking();
    if (record && tracking) tracking->LogIdleCashCollection(*record);
}

void EventHandler::OnMessagingEvent(const GameEvent& e) {
    // No RecordAs here: the report takes the base event and reads its params, so a plain GameEvent
    // with this class tag is enough.
    if (StatisticsTracking* tracking = Tracking()) tracking->LogMessagingEvent(e);
}

void EventHandler::OnMessagingOfferEvent(const GameEvent& e) {
    // As above, the base event suffices; the report needs the offer's model in its params.
    if (StatisticsTracking* tracking = Tracking()) tracking->LogMessagingOfferEvent(e);
}

void EventHandler::OnVoucherEvent(const GameEvent& e) {
    // The voucher's key and type also travel as params, so no record type is checked.
    if (StatisticsTracking* tracking = Tracking()) tracking->LogVoucherEvent(e);
}

}  // namespace game
