/*
 * Decides when one timed offer starts, ends, is discounted and asks for attention. The constructor
 * turns the record into conditions, a start time and tickers, then runs a tick at once and another
 * every second. A tick moves the notification, the run and the discount forward, and flags that
 * latch keep a finished step from happening twice. The run sets hasStarted, which UpdateActive
 * combines with entitlement conflicts and the shop button into isActive. Repeating offers work out
 * their next occurrence again at the end of a run.
 */
#include "liveops/offers/IapOfferModel.h"

#include <random>

#include "core/savegame/SavegameCondition.h"
#include "core/savegame/TickerFromSavegame.h"
#include "core/values/LocalDateTime.h"
#include "economy/items/ItemEnvironment.h"
#include "economy/shop/VIPManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/RxTime.h"
#include "liveops/offers/IAPManager.h"
#include "liveops/offers/IapEnvironment.h"
#include "ui/dialogs/OpenDialogs.h"

namespace game {
namespace {

using Criterion = OfferTerminationCriterion;

int64_t NowSeconds() { return DeviceClock().UtcNowSeconds(); }

// Rounds towards minus infinity, where plain division rounds towards zero. For -1 / 86400 plain
// division gives 0, and the correction makes it -1, so a moment just before 1970 falls on the day
// before.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

struct Civil {
    int64_t y, m, d;
};

// Turns days since 1 January 1970 into a date. Years are counted from 1 March, which puts the leap
// day at the end of the year, in blocks of 400 years or 146097 days. Day 0 becomes 719468, block
// 4, year 369 of the block and day 306 of that year, which is 1 January; the last line then adds
// one to the year for January and February and gives 1970.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// The inverse of CivilFromDays, with the same March-based year: 1 January 1970 counts as day 306
// of year 1969 and comes out as 0. Both must keep the same offset of 719468, or AddMonths would
// shift dates.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

// The month must be 1 to 12, as it indexes the table. February has 29 days in 2024 and 2000, but
// 28 in 1900.
int64_t DaysInMonth(int64_t y, int64_t m) {
    static const int64_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return lengths[m - 1] + (m == 2 && leap ? 1 : 0);
}

// The start moved by whole months at the same time of day; a day the month lacks (29 to 31)
// becomes the month's last day.
int64_t AddMonths(int64_t startUtc, int64_t months) {
    const int64_t days = FloorDiv(startUtc, 86400);
    const int64_t timeOfDay = startUtc - days * 86400;
    const Civil c = CivilFromDays(days);
    // Months are counted in one running number, so the year carries over by itself. November 2023
    // plus 3 is 2023 * 12 + 10 + 3 = 24289, which splits into year 2024 and month 2.
    const int64_t index = c.y * 12 + (c.m - 1) + months;
    const int64_t y = FloorDiv(index, 12);
    const int64_t m = index - y * 12 + 1;
    // The day is cut to the month's length only for this result. Repeated steps therefore have to
    // be counted from the first start: 31 January plus one month is the last day of February, plus
    // two months is 31 March again.
    const int64_t d = std::min(c.d, DaysInMonth(y, m));
    return DaysFromCivil(y, m, d) * 86400 + timeOfDay;
}

}  // namespace

// Gives the first reason only, or an empty text when the offer can be built. A discount that is
// not terminated needs a duration, because TickDiscount sets its ticker from it.
std::string IapOfferModel::Unbuildable(const IapOfferTinyModel& record) {
    if (!record.conditionsTinyModel.offerDuration) return "no \"offer_duration\"";
    if (!record.discountTinyModel.isTerminated && !record.discountTinyModel.discountDuration) {
        return "no \"discount_duration\" while \"is_terminated\" is not true";
    }
    return "";
}

// The four tickers begin as plain ones, so there is something to read even when the constructor
// returns early; some are replaced by saved tickers later.
IapOfferModel::IapOfferModel(IapOfferTinyModel& record, InAppStore::Product product,
                             std::optional<InAppStore::Product> discountProduct, IAPManager& offers)
    : iapOfferTinyModel(record),
      iapOffer(std::move(product)),
      iapOfferDiscount(std::move(discountProduct)),
      timeLeft(std::make_unique<GameTicker>(PLAIN_TICKER_SECONDS)),
      discountTimeLeft(std::make_unique<GameTicker>(PLAIN_TICKER_SECONDS)),
      timeUntilOffer(std::make_unique<GameTicker>(PLAIN_TICKER_SECONDS)),
      timeUntilNextNotification(std::make_unique<GameTicker>(PLAIN_TICKER_SECONDS)),
      offers(offers) {
    IapEnvironment& env = IapEnvironments::Current();
    // An offer left out here gets no tick and no subscriptions, so it stays in its initial state
    // for as long as it exists.
    if ((record.isTestMode && !env.TestModeOn()) || !record.isEnabled) return;
    duration = ConvertTimeStringToLong(record.conditionsTinyModel.offerDuration.value_or(""));
    const std::string& id = record.offerId;

    if (record.occurrenceTinyModel.notificationBar) {
        timeUntilNextNotification = std::make_unique<GameTickerFromSaveGame>(id + ".timeUntilNextNotification", 0, false);
        // Remembered separately because the record's notificationBar is overwritten from now on as
        // the current state of the bar.
        watchNotifications = true;
    }
    if (!record.benefitsTinyModel.vipItems.empty()) WatchConflicts();

    const auto& conditions = record.conditionsTinyModel;
    switch (conditions.terminationCriterion) {
        case Criterion::Permanent:
        case Criterion::ConditionAndDuration:
            offerCondition = std::make_unique<SavegameCondition>(conditions.offerConditionString);
            break;
        case Criterion::ConditionAndStartAndDuration:
            offerCondition = std::make_unique<SavegameCondition>(conditions.offerConditionString);
            [[fallthrough]];
        case Criterion::StartAndDuration: {
            static std::mt19937 random{std::random_device{}()};
            // An unreadable start text lets the offer begin after 5, 10 or 15 seconds, drawn at
            // random.
            const int64_t fallback = 5 * std::uniform_int_distribution<int64_t>(1, 3)(random);
            const int64_t start = StartInstant(fallback).value_or(NowSeconds() + fallback);
            // A start that has already passed becomes 0, so the first tick starts the offer.
            SetStartIn(std::max<int64_t>(0, start - NowSeconds()));
            break;
        }
        case Criterion::RepetitiveEvent: repetitionUsable = ComputeRepetition(); break;
    }
    // An empty condition holds at once and needs no evaluation.
    if (offerCondition && !offerCondition->ConditionString().empty()) offerCondition->SolveCondition();
    // For a terminated discount the condition stays null, and that null is what keeps Tick from
    // calling TickDiscount.
    if (!record.discountTinyModel.isTerminated) {
        discountCondition = std::make_unique<SavegameCondition>(record.discountTinyModel.discountCondition);
        if (!discountCondition->ConditionString().empty()) discountCondition->SolveCondition();
    }

    if (Bool* shopButton = env.ShopButtonShown()) {
        shopButton->ChangeAsObservable(false).Subscribe([this](const bool&) { UpdateActive(); }).AddTo(subscriptions);
    }
    hasStarted.ChangeAsObservable(false).Subscribe([this](const bool&) { UpdateActive(); }).AddTo(subscriptions);
    hasNoConflicts.ChangeAsObservable(false).Subscribe([this](const bool&) { UpdateActive(); }).AddTo(subscriptions);
    // The subscriptions report changes only and the interval waits a second, so the first state
    // has to be worked out by these two direct calls. They come after the subscriptions, so that
    // changes made by the first tick are seen.
    Tick();
    UpdateActive();
    engine::rx::Interval(1.0).Subscribe([this](const int64_t&) { Tick(); }).AddTo(subscriptions);
}

IapOfferModel::~IapOfferModel() {
    // The waiting callbacks hold a bare pointer to this offer and must be dropped before its
    // members go.
    dialogWait.Clear();
    subscriptions.Clear();
}

// The result is always set: a text that cannot be read is logged and replaced by now plus the
// fallback.
std::optional<int64_t> IapOfferModel::StartInstant(int64_t fallbackSeconds) {
    const std::string& text = iapOfferTinyModel.conditionsTinyModel.offerStart;
    std::optional<int64_t> start = ParseOfferDateTime(text);
    if (!start) {
        engine::Log::Warning("time format exception");
        return NowSeconds() + fallbackSeconds;
    }
    return start;
}

// Finds the occurrence that covers the present moment, or the next one, and sets the start and
// runLength to match. False means that the offer has no usable period; TickRun then leaves it
// alone.
bool IapOfferModel::ComputeRepetition() {
    const auto& conditions = iapOfferTinyModel.conditionsTinyModel;
    const std::string& rate = conditions.offerCooldownRate;
    const int64_t value = conditions.offerCooldown;
    const bool calendar = rate == "monthly" || rate == "yearly";
    int64_t period = 0;
    // The rate has to match one of these words exactly; any other leaves the period at zero and is
    // refused.
    if (rate == "hourly") period = 3600;
    if (rate == "daily") period = 86400;
    if (rate == "weekly") period = 604800;
    // Without a period the phase below would be taken modulo zero.
    if (value < 1 || (period == 0 && !calendar)) {
        if (repetitionUsable) {
            engine::Log::Warning("[IapOfferModel] The offer " + iapOfferTinyModel.offerId +
                                 " repeats without a period (\"offer_cooldown_rate\" " + rate +
                                 ", \"offer_cooldown_value\" " + std::to_string(value) + "): it never starts");
        }
        return false;
    }
    const int64_t start = StartInstant(FALLBACK_REPETITIVE_START_SECONDS).value_or(NowSeconds());
    engine::Log::Info("time : " + std::to_string(start));
    const int64_t now = NowSeconds();
    // The first occurrence is still ahead, so it gets its full length.
    if (start > now) {
        SetStartIn(start - now);
        runLength = duration;
        return true;
    }
    int64_t occurrence = start;
    int64_t next = 0;
    if (calendar) {
        // A year is handled as 12 months, so a value of 2 with "yearly" steps by 24 months.
        const int64_t step = rate == "monthly" ? value : value * 12;
        // A first guess from the months between, corrected by the calendar.
        const Civil from = CivilFromDays(FloorDiv(start, 86400));
        const Civil to = CivilFromDays(FloorDiv(now, 86400));
        // The guess ignores the day and the time of day, so it can be one step too far. With a
        // monthly start on 31 January and now 1 March it gives 2, but 31 March is still ahead, so
        // the first loop goes back to 1. Afterwards k is the last occurrence not later than now.
        int64_t k = std::max<int64_t>(0, ((to.y - from.y) * 12 + (to.m - from.m)) / step);
        while (k > 0 && AddMonths(start, k * step) > now) --k;
        while (AddMonths(start, (k + 1) * step) <= now) ++k;
        occurrence = AddMonths(start, k * step);
        next = AddMonths(start, (k + 1) * step);
    } else {
        // With 6 and "hourly" the cycle is 21600 seconds. If now is 50000 seconds after the start,
        // the occurrence began at 43200 and the next begins at 64800.
        const int64_t cycle = value * period;
        occurrence = now - (now - start) % cycle;
        next = occurrence + cycle;
    }
    const int64_t phase = now - occurrence;
    // In the middle of an occurrence only the rest is run. With a phase of 6800 seconds and a
    // duration of 7200 the offer starts in one second and lasts 400; with a duration of 3600 that
    // occurrence is over and the full run waits for the next.
    if (phase < duration) {
        SetStartIn(1);
        runLength = duration - phase;
    } else {
        SetStartIn(next - now);
        runLength = duration;
    }
    return true;
}

// No condition object counts as not fulfilled, while an object with an empty text counts as
// fulfilled. The two cases must be kept apart.
bool IapOfferModel::ConditionHolds(const std::unique_ptr<SavegameCondition>& condition) const {
    if (!condition) return false;
    return condition->ConditionString().empty() || condition->GetIsConditionSolved().Value();
}

// TickDiscount goes by its own condition and ticker and does not ask whether the run has started.
void IapOfferModel::Tick() {
    if (watchNotifications) TickNotification();
    TickRun();
    if (discountCondition) TickDiscount();
}

void IapOfferModel::TickRun() {
    const auto& conditions = iapOfferTinyModel.conditionsTinyModel;
    switch (conditions.terminationCriterion) {
        case Criterion::Permanent:
            // The condition is needed only for the start. Once running is set, this criterion has
            // no end here, even if the condition stops holding.
            if (!running && ConditionHolds(offerCondition)) {
                running = true;
                Start();
            }
            return;
        case Criterion::ConditionAndDuration:
            if (!running && !offerDurationTriggerOnce && ConditionHolds(offerCondition)) {
                // An end saved in an earlier run stays in force: the duration runs once per player.
                timeLeft = std::make_unique<GameTickerFromSaveGame>(iapOfferTinyModel.offerId + ".timeLeft", duration,
                                                                    false);
                // The saved ticker has to be in place before Start, since the countdown may be
                // read as soon as hasStarted changes. If its time is already used up, the check
                // that follows ends the offer within the same tick.
                running = true;
                Start();
            }
            if (running && !offerDurationTriggerOnce && timeLeft->Value() <= 0) {
                hasStarted.SetValue(false);
                offerDurationTriggerOnce = true;
            }
            return;
        case Criterion::StartAndDuration:
            if (!offerStartTimerTriggerOnce && SecondsUntilStart() <= 0) {
                // Set before Start and before the end check, which would otherwise read the
                // placeholder ticker.
                timeLeft->SetValue(duration);
                offerStartTimerTriggerOnce = true;
                Start();
            }
            if (offerStartTimerTriggerOnce && !offerDurationTriggerOnce && timeLeft->Value() <= 0) {
                offerDurationTriggerOnce = true;
                hasStarted.SetValue(false);
            }
            return;
        case Criterion::ConditionAndStartAndDuration:
            // The duration counts from the start time, not from the moment the condition holds.
            // With a duration of 3600 seconds and a condition met 3000 seconds after the start,
            // the player gets the remaining 600.
            if (!offerStartTimerTriggerOnce && SecondsUntilStart() <= 0) {
                timeLeft->SetValue(duration);
                offerStartTimerTriggerOnce = true;
            }
            if (!offerStartTimerTriggerOnce || offerDurationTriggerOnce) return;
            if (!running && timeLeft->Value() > 0 && ConditionHolds(offerCondition)) {
                running = true;
                Start();
            }
            // This also closes an offer whose condition was never met in time; the latch then
            // stops a later start.
            if (timeLeft->Value() <= 0) {
                hasStarted.SetValue(false);
                offerDurationTriggerOnce = true;
            }
            return;
        case Criterion::RepetitiveEvent:
            if (!repetitionUsable) return;
            if (!offerStartTimerTriggerOnce && SecondsUntilStart() <= 0) {
                // runLength can be shorter than the duration when the game was opened during an
                // occurrence.
                timeLeft->SetValue(runLength);
                offerStartTimerTriggerOnce = true;
                offerDurationTriggerOnce = false;
                Start();
            }
            if (offerStartTimerTriggerOnce && !offerDurationTriggerOnce && timeLeft->Value() <= 0) {
                offerDurationTriggerOnce = true;
                hasStarted.SetValue(false);
                // Releasing the start latch allows another run. ComputeRepetition then sets the
                // next start time, without which the old one, already past, would start the offer
                // again on the next tick.
                offerStartTimerTriggerOnce = false;
                repetitionUsable = ComputeRepetition();
            }
            return;
    }
}

void IapOfferModel::Start() {
    // Comes first because its subscription brings isActive up to date, and the automatic dialog
    // opens only for an active offer.
    hasStarted.SetValue(true);
    ArmAutomaticDialog();
}

void IapOfferModel::TickDiscount() {
    if (!discountRunning && !offerDiscountDurationTriggerOnce && ConditionHolds(discountCondition)) {
        discountRunning = true;
        // The ticker is replaced before isDiscount turns true, because CountdownSeconds switches
        // to it at that moment. It is stored under the offer's id, and the latch allows one
        // discount in the lifetime of this object.
        discountTimeLeft = std::make_unique<GameTickerFromSaveGame>(
            iapOfferTinyModel.offerId + ".discount.timeLeft",
            ConvertTimeStringToLong(iapOfferTinyModel.discountTinyModel.discountDuration.value_or("")), false);
        isDiscount.SetValue(true);
        SetNotificationBar(true);
        offers.iapOffersDiscountChange.SetValue(true);
    }
    if (discountRunning && !offerDiscountDurationTriggerOnce && discountTimeLeft->Value() <= 0) {
        isDiscount.SetValue(false);
        offerDiscountDurationTriggerOnce = true;
        offers.iapOffersDiscountChange.SetValue(true);
        SetNotificationBar(false);
    }
}

void IapOfferModel::TickNotification() {
    if (timeUntilNextNotification->Value() > 0) return;
    // Resetting the ticker keeps the bar flag from being raised again on the next tick;
    // StartNotificationCooldown later replaces it with the real wait.
    timeUntilNextNotification->SetValue(PARKED_SECONDS);
    SetNotificationBar(true);
}

void IapOfferModel::SetNotificationBar(bool shown) {
    // The flag is written before the signal, so listeners that look at the record see the new
    // state.
    iapOfferTinyModel.occurrenceTinyModel.notificationBar = shown;
    offers.iapOffersNotificationChange.SetValue(true);
}

void IapOfferModel::StartNotificationCooldown() {
    iapOfferTinyModel.occurrenceTinyModel.notificationBar = false;
    int64_t cooldown = ConvertTimeStringToLong(iapOfferTinyModel.occurrenceTinyModel.notificationCooldown);
    // A cooldown that comes out as zero or less would raise the flag again on the next tick, so it
    // is treated as no repeat within the parked time.
    if (cooldown <= 0) cooldown = PARKED_SECONDS;
    timeUntilNextNotification->SetValue(cooldown);
    offers.iapOffersNotificationChange.SetValue(true);
}

void IapOfferModel::ArmAutomaticDialog() {
    // triggerOnce is true while the automatic dialog is still owed, so a repeating offer does not
    // open it again on later runs of the same object.
    if (!iapOfferTinyModel.occurrenceTinyModel.popup || !triggerOnce) return;
    // Drops the watch of an earlier start, so that only one is waiting.
    dialogWait.Clear();
    OpenDialogs::AnyOpen()
        .ChangeAsObservable(true)
        .Subscribe([this](const bool& anyOpen) {
            if (anyOpen || !triggerOnce) return;
            engine::rx::Timer(1.0)
                .Subscribe([this](const int64_t&) {
                    // Everything is checked again after the second, as another dialog may have
                    // opened or the offer may have ended. In that case nothing is used up, and the
                    // next time the dialogs close a new wait begins.
                    if (!triggerOnce || OpenDialogs::AnyOpen().Value() || !isActive.Value()) return;
                    // Cleared before the request, so that a second timer still waiting, or the
                    // change caused by the opening dialog, cannot ask for it again.
                    triggerOnce = false;
                    offers.RequestOfferDialog(*this);
                })
                .AddTo(dialogWait);
        })
        .AddTo(dialogWait);
}

void IapOfferModel::WatchConflicts() {
    VIPManager* vip = ItemEnvironments::Current().Vip();
    if (!vip || !vip->GetHasPermanentVIP()) return;
    auto recompute = [this, vip] {
        // Owning permanent VIP conflicts with any offer that contains an entitlement, which is why
        // the loop leaves that type out. Otherwise a single offered function that the player
        // already has is enough.
        bool free = !vip->HasPermanentVip();
        for (const VIPItemTinyModel& item : iapOfferTinyModel.benefitsTinyModel.vipItems) {
            if (item.ItemType != IAPManager::VipPackage::PermanentVip && vip->GetHasVipFunction(item.ItemType)) {
                free = false;
            }
        }
        hasNoConflicts.SetValue(free);
    };
    for (BoolFromSavegame* flag : {vip->GetHasPermanentVIP(), vip->GetHasPermanentIncomeBoost(),
                                   vip->GetHasPermanentIdleCashBoost(), vip->GetHasPermanentNoWaitingTimes()}) {
        if (flag) flag->ChangeAsObservable(false).Subscribe([recompute](const bool&) { recompute(); }).AddTo(subscriptions);
    }
    // The flags report later changes only, so the present ownership is worked out here once.
    recompute();
}

void IapOfferModel::UpdateActive() {
    Bool* shopButton = IapEnvironments::Current().ShopButtonShown();
    const bool shown = !shopButton || shopButton->Value();
    const bool active = hasStarted.Value() && hasNoConflicts.Value() && shown;
    // Written only when it differs, so observers are not told of the same state twice.
    if (active != isActive.Value()) isActive.SetValue(active);
}

void IapOfferModel::SetStartIn(int64_t seconds) {
    // The start is kept as a fixed moment, and TickRun compares the clock with it; the ticker
    // carries the same wait as a countdown.
    startAt = NowSeconds() + seconds;
    timeUntilOffer->SetValue(seconds);
}

int64_t IapOfferModel::SecondsUntilStart() const { return startAt - NowSeconds(); }

// Falls back to the full-price product when a discount runs without a product of its own. The
// reference points into this offer and must not be kept beyond its life.
const InAppStore::Product& IapOfferModel::PurchaseProduct() const {
    return isDiscount.Value() && iapOfferDiscount ? *iapOfferDiscount : iapOffer;
}

std::optional<int64_t> IapOfferModel::CountdownSeconds() const {
    // The discount's end takes precedence over the offer's own, even for a permanent offer, which
    // otherwise has no countdown.
    if (isDiscount.Value()) return discountTimeLeft->Value();
    if (Criterion() != TerminationCriterion::Permanent) return timeLeft->Value();
    return std::nullopt;
}

}  // namespace game
