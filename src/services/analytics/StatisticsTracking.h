#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "chain/ProductiveEntityModel.h"
#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "services/analytics/ReportParameters.h"

namespace game {

class BoostManagerEvent;
class ChipsEvent;
class GameEvent;
class GenericPCMetrics;
class IdleCashEvent;
class MoneyEvent;
class OnboardingEvent;
class PcId;
class RewardedAdEvent;
class SupercashEvent;

// The one door to the analytics service and the social network. Each logging operation reads what it
// needs, sends its analytics events while the analytics switch is on and then its social-network report
// while the social switch is on. A report made while a switch is off is dropped, never queued.
//
// No logging operation throws. An operation given a game event reports its own failure once
// ("fb_event_error") and raises ArgumentError on the bus, which nothing reports again; a failure met
// while a failure is being reported goes no further.
class StatisticsTracking : public Singleton<StatisticsTracking> {
public:
    StatisticsTracking();

    // Always true: the facade needs no data of its own.
    bool IsLoaded() {
        isLoaded = true;
        return true;
    }
    bool WasAskedIfLoaded() const { return isLoaded; }

    // The analytics-service switch.
    void SetFirebaseEnabled(bool enabled) { firebaseEnabled = enabled; }
    bool IsAnalyticsEnabled() const { return firebaseEnabled; }
    // The social-network switch; logs "SetFacebookEnabled " and the value.
    void SetFacebookEnabled(bool enabled);
    bool IsFacebookEnabled() const { return facebookEnabled; }

    // --- currencies ---
    void LogSupercashSpending(const SupercashEvent& e);
    void LogObtainSupercashReward(const SupercashEvent& e);
    void LogSpendMoney(const MoneyEvent& e);
    void LogObtainMoney(const MoneyEvent& e);
    void LogSpendChips(const ChipsEvent& e);
    void LogObtainChips(const ChipsEvent& e);
    void LogBuyChipsWithBottleCaps(const ChipsEvent& e);
    void LogSlotmachineSpin(const GameEvent& e);

    // --- store purchases ---
    void LogSupercashPurchase(const SupercashEvent& e);
    void LogBuyChipsWithFiat(const ChipsEvent& e);
    // Params "itemName", "currency", "itemId" and "priceValue" (a number as text, read with a point).
    void LogPurchaseEvent(const GameEvent& e);
    // Params "error" and "item".
    void LogPurchaseError(const GameEvent& e);

    // --- onboarding and progress ---
    void LogBeginOnboarding(const OnboardingEvent& e);
    void LogCompleteOnboarding(const OnboardingEvent& e);
    void LogCompleteOnboardingStep(const OnboardingEvent& e);
    // Needs the record's producingEntity (the new entity).
    void LogCreateNewEntity(const MoneyEvent& e);
    // Sends nothing.
    void LogUpdateLevel(const MoneyEvent&) {}
    void LogNewLand(const PcId& pcId);
    void LogPrestigeUpgrade(const GenericPCMetrics& metrics);
    // The reward's day index before it advances (0 to 27).
    void LogDailyReward(int32_t day);
    // A boost added to a chain's ledger: its factor and its remaining seconds.
    void LogActivateBoost(float boostFactor, int64_t remainingSeconds, const PcId& pcId);

    // --- supervisors ---
    void LogHireManager(const BoostManagerEvent& e);
    void LogAddManagerSkill(const BoostManagerEvent& e);
    void LogUpgradeManager(const BoostManagerEvent& e);
    void LogSellManager(const BoostManagerEvent& e);
    void LogSwitchManager(const BoostManagerEvent& e);
    // Sends nothing.
    void LogActivateManagerBoost(const BoostManagerEvent&) {}

    // --- rewarded ads ---
    // Sends nothing.
    void LogRewardedAdEvent(const RewardedAdEvent&) {}
    void LogRewardedAdSuccessfulViewedEvent(const RewardedAdEvent& e);
    void LogRewardedAdClick(const RewardedAdEvent& e);
    // The kind's name with the play time; the mobile network's paid report, first.
    void LogEvent(const GameEvent& e);
    // Params "currencyCode", "precisionType" and "earnings"; the paid report, second.
    void LogRewardedAdPaidEvent(const RewardedAdEvent& e);

    // --- messages, vouchers, rating, links, idle cash ---
    // Param "messageType".
    void LogMessagingEvent(const GameEvent& e);
    // Param "messageModel": the offer message's model (a shared or plain pointer to it).
    void LogMessagingOfferEvent(const GameEvent& e);
    // Params "voucherKey" and "voucherType".
    void LogVoucherEvent(const GameEvent& e);
    void LogRatingEvent(const GameEvent& e);
    void LogOpenLink(const GameEvent& e);
    void LogIdleCashCollection(const IdleCashEvent& e);

    // --- play time and clicks ---
    // The analytics service's standard app-open event.
    void LogGameStarted();
    // "GameIsLoaded", at the end of the start-up sequence.
    void LogGameIsLoaded();
    // "OnResumeGame", at every resume.
    void LogOnResumeGame();
    // "OnQuitGame", at every before-save event.
    void LogOnSave();
    void LogOnWorkerClick(ProductiveEntityModel::ProductiveType type, bool automated, bool operatingSingle);
    void LogClickOnObject(const std::string& name);
    void LogText(const std::string& name);
    void LogPrivacyDummyEvent();

    // "fb_event_error" for the record's kind; swallows its own failure.
    void LogEventError(const GameEvent& e);
    // The failure path of an operation given e: logs the failure, reports it once with LogEventError
    // and raises ArgumentError on the bus (unless raiseArgumentError is false).
    void ReportEventFailure(const GameEvent& e, std::string_view operation, std::string_view what,
                            bool raiseArgumentError = true);

private:
    template <class Body>
    void Guarded(const GameEvent& e, const char* operation, Body&& body);
    template <class Body>
    void Quiet(const char* operation, Body&& body);

    void SendAnalytics(const std::string& name, const ReportParameters& parameters);
    void SendSocial(const std::string& name, const ReportParameters& parameters);
    void LogPlaytimeReport(const char* operation, const char* eventName, bool withSessionTime);

    bool isLoaded = false;
    bool firebaseEnabled = false;
    bool facebookEnabled = false;
    bool reportingFailure = false;
    engine::rx::Subscription playtimeReports;
};

}  // namespace game
