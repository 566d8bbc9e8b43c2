#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/values/ObservableType.h"
#include "core/values/TickerObservableType.h"
#include "engine/Rx.h"
#include "liveops/offers/IapOfferTinyModel.h"
#include "liveops/store/InAppStore.h"

namespace game {

class IAPManager;
class SavegameCondition;

// The running state of one timed offer: when it starts and ends by its criterion, whether an
// entitlement the player owns blocks it, its discount phase, when its bar entry comes back after a
// click, and its dialog that opens once by itself. Built by the offer list; lives for the run.
class IapOfferModel {
public:
    using TerminationCriterion = OfferTerminationCriterion;

    // 15 years of 365 days: the bar entry is parked until something sets a shorter cooldown.
    static constexpr int64_t PARKED_SECONDS = 473040000;
    static constexpr int64_t PLAIN_TICKER_SECONDS = 10;
    static constexpr int64_t FALLBACK_REPETITIVE_START_SECONDS = 3600;

    IapOfferModel(IapOfferTinyModel& record, InAppStore::Product product,
                  std::optional<InAppStore::Product> discountProduct, IAPManager& offers);
    ~IapOfferModel();
    IapOfferModel(const IapOfferModel&) = delete;
    IapOfferModel& operator=(const IapOfferModel&) = delete;

    static int64_t ConvertTimeStringToLong(const std::string& text) { return game::ConvertTimeStringToLong(text); }
    // Why the record cannot become an offer (a missing duration); empty when it can.
    static std::string Unbuildable(const IapOfferTinyModel& record);

    // The product the buy buttons sell now: the discount product while a discount runs and the
    // store knows it.
    const InAppStore::Product& PurchaseProduct() const;
    // A click on the bar entry: hidden until the cooldown ran out.
    void StartNotificationCooldown();
    const std::string& OfferId() const { return iapOfferTinyModel.offerId; }
    const std::string& OfferName() const { return iapOfferTinyModel.displayTinyModel.offerName; }
    IAPManager::ProductCategory Category() const { return iapOfferTinyModel.productCategory; }
    TerminationCriterion Criterion() const { return iapOfferTinyModel.conditionsTinyModel.terminationCriterion; }
    // The seconds the countdowns show: the discount time during a discount, else the run's time;
    // none for a Permanent offer outside a discount.
    std::optional<int64_t> CountdownSeconds() const;
    // Seconds until the next start of a criterion with a start instant. Unlike timeUntilOffer,
    // which shows at most 28 days, never clamped: monthly and yearly starts lie further ahead.
    int64_t SecondsUntilStart() const;

    IapOfferTinyModel& iapOfferTinyModel;
    InAppStore::Product iapOffer;
    std::optional<InAppStore::Product> iapOfferDiscount;
    Bool isActive{false};
    Bool isDiscount{false};
    Bool hasNoConflicts{true};
    Bool hasStarted{false};
    std::unique_ptr<GameTicker> timeLeft;
    std::unique_ptr<GameTicker> discountTimeLeft;
    std::unique_ptr<GameTicker> timeUntilOffer;
    std::unique_ptr<GameTicker> timeUntilNextNotification;
    bool triggerOnce = true;
    bool offerStartTimerTriggerOnce = false;
    bool offerDurationTriggerOnce = false;
    bool offerDiscountDurationTriggerOnce = false;

private:
    void Tick();
    void TickRun();
    void TickDiscount();
    void TickNotification();
    void Start();
    void ArmAutomaticDialog();
    void WatchConflicts();
    void UpdateActive();
    // Sets timeUntilOffer and the run length of the next occurrence; false when the repetition is
    // unusable (logged once), and the offer never starts.
    bool ComputeRepetition();
    std::optional<int64_t> StartInstant(int64_t fallbackSeconds);
    bool ConditionHolds(const std::unique_ptr<SavegameCondition>& condition) const;
    void SetNotificationBar(bool shown);

    IAPManager& offers;
    int64_t duration = 0;
    int64_t runLength = 0;
    // The UTC second of the next start.
    int64_t startAt = 0;
    void SetStartIn(int64_t seconds);
    bool running = false;
    bool discountRunning = false;
    bool watchNotifications = false;
    bool repetitionUsable = true;
    std::unique_ptr<SavegameCondition> offerCondition;
    std::unique_ptr<SavegameCondition> discountCondition;
    engine::rx::Subscriptions subscriptions;
    engine::rx::Subscriptions dialogWait;
};

}  // namespace game
