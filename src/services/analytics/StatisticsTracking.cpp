/*
 * Turns game records and direct calls into named analytics events, and sends a few of them to the
 * social SDK as well. A report reads its figures from the game state at the moment of the call,
 * builds its parameter list and hands it to SendAnalytics or SendSocial, which drop it when their
 * switch is off. Most bodies run inside Guarded, which reports a failure together with its record,
 * or Quiet, which only logs it, so that a failed report does not disturb the game. The constructor
 * also subscribes to play time reports, so saving and resuming are logged without a direct call.
 */
#include "services/analytics/StatisticsTracking.h"

#include <charconv>
#include <exception>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "chain/GenericPCMetrics.h"
#include "chain/GenericProductionChain.h"
#include "chain/ProductiveEntityControl.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "core/values/Calculations.h"
#include "core/values/FiatFloatNumber.h"
#include "core/values/TotalPlaytime.h"
#include "economy/wallets/SupercashCounter.h"
#include "economy/wallets/WalletEnvironment.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "liveops/messaging/FCMHandler.h"
#include "liveops/messaging/InGameMessageIAPModel.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/analytics/AnalyticsService.h"
#include "services/events/EventHandler.h"
#include "services/events/BoostManagerEvent.h"
#include "services/events/ChipsEvent.h"
#include "services/events/GameEvent.h"
#include "services/events/IdleCashEvent.h"
#include "services/events/MoneyEvent.h"
#include "services/events/OnboardingEvent.h"
#include "services/events/RewardedAdEvent.h"
#include "services/events/SupercashEvent.h"
#include "services/social/SocialSdk.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {
namespace {

using A = AnalyticsService;
using P = ReportParameters;

// One social event name serves several reports; the "name" parameter tells what was seen.
constexpr const char* CONTENT_VIEW = "fb_mobile_content_view";

// The root is read, never created: reports made before it exists (the loading scene) count zeros.
GameState* Root() { return GameState::InstanceIfExists(); }

// Null both when there is no root and when the root has no tracker yet; the time helpers below
// turn either case into zero.
TotalPlaytime* Playtime() {
    GameState* root = Root();
    return root ? root->trackedPlaytime.get() : nullptr;
}

// Nearly every report carries this figure, so it must not throw for want of game state: a zero can
// also mean that no tracker exists yet.
int64_t TotalPlayedTime() {
    TotalPlaytime* playtime = Playtime();
    return playtime ? playtime->GetTotalPlayedTime().Value() : 0;
}

int64_t TotalIdleTime() {
    TotalPlaytime* playtime = Playtime();
    return playtime ? playtime->GetTotalIdleTime().Value() : 0;
}

// Like the other time helpers, gives zero without a tracker; only the play time reports that leave
// out the session time use it.
int64_t IdleSecondsSinceLastPause() {
    TotalPlaytime* playtime = Playtime();
    return playtime ? playtime->GetTotalIdleSecondsSinceLastPause() : 0;
}

int64_t SessionTime() {
    TotalPlaytime* playtime = Playtime();
    return playtime ? playtime->GetSessionTime() : 0;
}

// The root and the counter are checked separately, because a root can exist while its counter is
// still unset.
int64_t NumberOfAdsWatched() {
    GameState* root = Root();
    return root && root->numberOfWatchedAds ? root->numberOfWatchedAds->Value() : 0;
}

int64_t TotalSpins() {
    GameState* root = Root();
    return root && root->numberOfSlotmachineSpins ? root->numberOfSlotmachineSpins->Value() : 0;
}

int64_t TotalBottleCaps() {
    GameState* root = Root();
    return root && root->SuperCashCounter ? root->SuperCashCounter->Value() : 0;
}

// The chain on screen, for reports whose record carries none.
std::string CurrentPcShortId() {
    // A gap anywhere from the root to the current chain ends in the throw. A report that needs a
    // chain is therefore given up as a whole and not sent with an empty pcId.
    GameState* root = Root();
    GenericWorld* world = root && root->worldsHandler ? root->worldsHandler->GetCurrentWorld() : nullptr;
    GenericProductionChain* pc = world ? world->GetCurrentPC() : nullptr;
    if (!pc) throw std::runtime_error("no chain is on screen");
    return pc->pcId.GetShortId();
}

// The record's chain where it has one, else the chain on screen.
std::string PcShortId(const std::optional<PcId>& pcId) { return pcId ? pcId->GetShortId() : CurrentPcShortId(); }

// An item label as it is; an item model by its type's name.
std::string Item(const std::any& item) { return wallet::ItemText(item); }

// Read from the toggles on each call; a report that uses the answer more than once should keep it
// in a local, so that its event names agree.
bool TestMode() { return FeatureToggles::Instance().ENABLE_TEST_MODE; }

// The text of the event type. It fills the "event" parameter, and in LogEvent, LogSwitchManager
// and LogRatingEvent it also forms the event's name, so renaming an enum text changes what is
// reported.
std::string Kind(const GameEvent& e) { return EnumToString(e.eventType); }

// The device's general number text, as the reports' price tags and names show numbers.
std::string NumberText(double value) { return Calculations::ToGeneralString(value); }

// The shortest text that reads back as the same float, with the device's decimal separator.
std::string FloatText(float value) {
    // The shortest form of a float fits well within 32 characters, so the error code needs no
    // check. to_chars writes no terminating zero, which is why the text is built from the range up
    // to result.ptr.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    const char separator = engine::Settings::Current().decimalSeparator;
    // to_chars writes a point whatever the locale. With a comma as the separator, 1.5 becomes
    // "1,5"; 2 has no fraction and stays "2".
    for (char& c : text) {
        if (c == '.') c = separator;
    }
    return text;
}

// A record without a dictionary and one without the key fail alike, with the key named in the
// message. The returned reference points into the record's dictionary, so it must not be kept
// longer than the record.
const std::any& Param(const GameEvent& e, std::string_view key) {
    const std::any* value = e.paramsDict ? e.paramsDict->Find(key) : nullptr;
    if (!value) throw std::invalid_argument("the record has no parameter \"" + std::string(key) + "\"");
    return *value;
}

// A parameter as text: texts as they are, numbers in decimal, flags as "True"/"False".
std::string ParamText(const GameEvent& e, std::string_view key) {
    // any_cast matches the exact stored type and converts nothing, so each accepted type needs its
    // own test. A value of another type, an unsigned integer for instance, reaches the throw at
    // the end.
    const std::any& value = Param(e, key);
    if (const auto* v = std::any_cast<std::string>(&value)) return *v;
    // A stored null pointer counts as empty text, since a std::string must not be built from null.
    if (const auto* v = std::any_cast<const char*>(&value)) return *v ? *v : "";
    if (const auto* v = std::any_cast<int32_t>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<int64_t>(&value)) return std::to_string(*v);
    // A double takes the general number text while a float takes its shortest exact form, so the
    // same amount may read differently depending on the type it was stored with.
    if (const auto* v = std::any_cast<double>(&value)) return NumberText(*v);
    if (const auto* v = std::any_cast<float>(&value)) return FloatText(*v);
    if (const auto* v = std::any_cast<bool>(&value)) return *v ? "True" : "False";
    // Lets a record carry the message type as the enum itself instead of its text.
    if (const auto* v = std::any_cast<GenericInGameMessageModel::InGameMessageType>(&value)) return EnumToString(*v);
    throw std::invalid_argument("the parameter \"" + std::string(key) + "\" holds no text or number");
}

// A number written as text with a point, whatever the device's culture.
double ParseDouble(const std::string& text) {
    // The whole text must be consumed: "4.99" gives 4.99, while "4,99" stops at the comma and
    // throws. Empty text, trailing blanks and values out of range throw as well.
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) throw std::invalid_argument("\"" + text + "\" is no number");
    return value;
}

// Finds the offer in the "messageModel" parameter. The reference returned is to an object the
// record holds or points to, so it is meant for use within the report and not for keeping.
const InGameMessageIAPModel& OfferModel(const GameEvent& e) {
    // A shared pointer to the base and one to the derived class are different types to any_cast,
    // as are the raw pointers, so all four forms are tried.
    const std::any& value = Param(e, "messageModel");
    const GenericInGameMessageModel* model = nullptr;
    if (const auto* v = std::any_cast<std::shared_ptr<GenericInGameMessageModel>>(&value)) model = v->get();
    else if (const auto* v = std::any_cast<std::shared_ptr<InGameMessageIAPModel>>(&value)) model = v->get();
    else if (const auto* v = std::any_cast<const GenericInGameMessageModel*>(&value)) model = *v;
    else if (const auto* v = std::any_cast<const InGameMessageIAPModel*>(&value)) model = *v;
    // The stored pointer type does not tell what the message really is; the dynamic_cast does. It
    // yields null for a null model too, so an unknown holder, a null pointer and a message that is
    // no offer all end in the same throw.
    const auto* offer = dynamic_cast<const InGameMessageIAPModel*>(model);
    if (!offer) throw std::invalid_argument("the parameter \"messageModel\" holds no offer message");
    return *offer;
}

// The supervisor reports call this first, so a record without one fails before anything is sent.
const SupervisorModel& Supervisor(const BoostManagerEvent& e) {
    if (!e.supervisorModel) throw std::invalid_argument("the record carries no supervisor");
    return *e.supervisorModel;
}

std::string ApplicationField(const SupervisorModel& s) { return EnumToString(s.applicationField.Value()); }

}  // namespace

// --- switches and sending ---

void StatisticsTracking::SetFacebookEnabled(bool enabled) {
    // Takes effect with the next social report; those made while the switch was off are not kept
    // for later.
    facebookEnabled = enabled;
    engine::Log::Info(std::string("SetFacebookEnabled ") + (enabled ? "True" : "False"));
}

// The way out for all analytics events. With the switch off an event is dropped, not queued.
// Callers build the parameters before this test, so an absent chain or record parameter still
// counts as a failure while sending is off. An exception from the service passes through to the
// caller's handler.
void StatisticsTracking::SendAnalytics(const std::string& name, const ReportParameters& parameters) {
    if (firebaseEnabled) Analytics::Current().LogEvent(name, parameters);
}

// The social counterpart of SendAnalytics, with its own switch, so either can be on without the
// other. Each app event goes out with the value 1.0.
void StatisticsTracking::SendSocial(const std::string& name, const ReportParameters& parameters) {
    if (facebookEnabled) Social::Current().LogAppEvent(name, 1.0f, parameters);
}

// Runs the body at once, on the caller's stack, so the lambdas may capture by reference. A failure
// ends the body where it happened: events already sent stay sent, later ones are skipped, and the
// record goes to ReportEventFailure.
template <class Body>
void StatisticsTracking::Guarded(const GameEvent& e, const char* operation, Body&& body) {
    try {
        body();
    } catch (const std::exception& ex) {
        ReportEventFailure(e, operation, ex.what());
    } catch (...) {
        ReportEventFailure(e, operation, "unknown failure");
    }
}

// Runs the body at once like Guarded, but a failure sends no "fb_event_error" and raises nothing
// on the event bus. LogEvent and LogPurchaseError use it although they have a record.
template <class Body>
void StatisticsTracking::Quiet(const char* operation, Body&& body) {
    // Reports without a record have nothing to report a failure with; the log keeps it.
    try {
        body();
    } catch (const std::exception& ex) {
        engine::Log::Warning(std::string("[StatisticsTracking] ") + operation + " failed: " + ex.what());
    } catch (...) {
        engine::Log::Warning(std::string("[StatisticsTracking] ") + operation + " failed");
    }
}

// Logs a warning, sends "fb_event_error" and, if raiseArgumentError is set, raises ArgumentError
// on the event bus. The warning comes before the nesting test, so a nested failure still shows in
// the log.
void StatisticsTracking::ReportEventFailure(const GameEvent& e, std::string_view operation, std::string_view what,
                                            bool raiseArgumentError) {
    engine::Log::Warning("[StatisticsTracking] " + std::string(operation) + " failed for " + Kind(e) + ": " +
                         std::string(what));
    // A failure met while one is being reported (a listener of ArgumentError, the error report itself)
    // ends here, so one failure never becomes a chain of reports.
    if (reportingFailure) return;
    reportingFailure = true;
    // Lowers the flag on every way out, including the early return below. Were it to stay up,
    // later failures would get no further than the warning.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{reportingFailure};

    LogEventError(e);
    if (!raiseArgumentError) return;
    // This runs inside the catch handlers of Guarded and LogPurchaseEvent, where a new exception
    // would escape into the game, so whatever a listener throws must be stopped here.
    try {
        // Without an event bus nothing is raised; the warning and the error event have gone out by
        // then.
        if (EventHandler* bus = EventHandler::Instance())
            bus->OnEvent(GameEvent(GameEvent::EventType::ArgumentError, std::nullopt, GameEvent::EventClass::GameEvent));
    } catch (const std::exception& ex) {
        engine::Log::Warning(std::string("[StatisticsTracking] raising ArgumentError failed: ") + ex.what());
    } catch (...) {
        engine::Log::Warning("[StatisticsTracking] raising ArgumentError failed");
    }
}

// Uses only the event type and the play time, which need neither a chain nor record parameters, so
// the error can be reported when those were what failed.
void StatisticsTracking::LogEventError(const GameEvent& e) {
    try {
        SendAnalytics("fb_event_error", {{"event", Kind(e)}, {"total_playtime", TotalPlayedTime()}});
    } catch (...) {
        // The error report is the last resort; its own failure has nowhere to go.
    }
}

// --- currencies ---

void StatisticsTracking::LogSupercashSpending(const SupercashEvent& e) {
    Guarded(e, "LogSupercashSpending", [&] {
        // The shared figures are read before the first send, so both events carry the same ones
        // and an absent chain stops both.
        const std::string event = Kind(e);
        const int64_t playtime = TotalPlayedTime();
        const std::string pcId = PcShortId(e.pcId);
        const int64_t bottleCaps = TotalBottleCaps();
        SendAnalytics(A::EventSpendVirtualCurrency,
                      {{A::ParameterItemName, Item(e.item)},
                       {A::ParameterVirtualCurrencyName, "supercash"},
                       {A::ParameterValue, e.supercashValue},
                       {"event", event},
                       {"total_playtime", playtime},
                       {"pcId", pcId}});
        // The second event has the amount and the item in its name: 50 spent on an item "X" gives
        // "bcs_50_X". It carries the remaining bottle caps in place of the chain.
        SendAnalytics("bcs_" + std::to_string(e.supercashValue) + "_" + Item(e.item),
                      {{A::ParameterItemName, Item(e.item)},
                       {A::ParameterVirtualCurrencyName, "supercash"},
                       {A::ParameterValue, e.supercashValue},
                       {"total_bottle_caps", bottleCaps},
                       {"event", event},
                       {"total_playtime", playtime}});
    });
}

void StatisticsTracking::LogObtainSupercashReward(const SupercashEvent& e) {
    // Earnings of supercash, money and chips share one event name and are told apart by the
    // currency name. No item is sent, since an earning buys nothing.
    Guarded(e, "LogObtainSupercashReward", [&] {
        SendAnalytics(A::EventEarnVirtualCurrency, {{A::ParameterVirtualCurrencyName, "supercash"},
                                                    {A::ParameterValue, e.supercashValue},
                                                    {"event", Kind(e)},
                                                    {"total_playtime", TotalPlayedTime()},
                                                    {"pcId", PcShortId(e.pcId)}});
    });
}

void StatisticsTracking::LogSpendMoney(const MoneyEvent& e) {
    Guarded(e, "LogSpendMoney", [&] {
        // The amount goes as the text of moneyValue. Under this same event name supercash sends a
        // number, so a reader of "value" must look at the currency name first.
        SendAnalytics(A::EventSpendVirtualCurrency, {{A::ParameterItemName, Item(e.item)},
                                                     {A::ParameterVirtualCurrencyName, "glimberrycash"},
                                                     {A::ParameterValue, e.moneyValue.ToString()},
                                                     {"event", Kind(e)},
                                                     {"pcId", PcShortId(e.pcId)},
                                                     {"total_playtime", TotalPlayedTime()}});
    });
}

void StatisticsTracking::LogObtainMoney(const MoneyEvent& e) {
    Guarded(e, "LogObtainMoney", [&] {
        // The value is text here too, matching LogSpendMoney, so earned and spent money can be
        // compared in one form.
        SendAnalytics(A::EventEarnVirtualCurrency, {{A::ParameterVirtualCurrencyName, "glimberrycash"},
                                                    {A::ParameterValue, e.moneyValue.ToString()},
                                                    {"event", Kind(e)},
                                                    {"pcId", PcShortId(e.pcId)},
                                                    {"total_playtime", TotalPlayedTime()}});
    });
}

void StatisticsTracking::LogSpendChips(const ChipsEvent& e) {
    Guarded(e, "LogSpendChips", [&] {
        // Chips are whole numbers but go as text in the spend and earn events; LogBuyChipsWithFiat
        // sends the same field as a number.
        SendAnalytics(A::EventSpendVirtualCurrency, {{A::ParameterItemName, Item(e.item)},
                                                     {A::ParameterVirtualCurrencyName, "chips"},
                                                     {A::ParameterValue, std::to_string(e.chipsValue)},
                                                     {"event", Kind(e)},
                                                     {"pcId", PcShortId(e.pcId)},
                                                     {"total_playtime", TotalPlayedTime()}});
    });
}

void StatisticsTracking::LogObtainChips(const ChipsEvent& e) {
    Guarded(e, "LogObtainChips", [&] {
        // Keeps the text form of LogSpendChips. The chain is the record's own or, failing that,
        // the one on screen; with neither, nothing is sent.
        SendAnalytics(A::EventEarnVirtualCurrency, {{A::ParameterVirtualCurrencyName, "chips"},
                                                    {A::ParameterValue, std::to_string(e.chipsValue)},
                                                    {"event", Kind(e)},
                                                    {"pcId", PcShortId(e.pcId)},
                                                    {"total_playtime", TotalPlayedTime()}});
    });
}

void StatisticsTracking::LogBuyChipsWithBottleCaps(const ChipsEvent& e) {
    Guarded(e, "LogBuyChipsWithBottleCaps", [&] {
        // The amount is part of the event name, so each pack size is counted on its own: 100 chips
        // give "buy_chips_with_bottlecaps_100". The parameters do not repeat it.
        SendAnalytics("buy_chips_with_bottlecaps_" + std::to_string(e.chipsValue), {{"event", Kind(e)},
                                                                                  {"pcId", PcShortId(e.pcId)},
                                                                                  {"total_spins", TotalSpins()},
                                                                                  {"total_playtime", TotalPlayedTime()}});
    });
}

void StatisticsTracking::LogSlotmachineSpin(const GameEvent& e) {
    // Reads no chain, so a spin is reported even when none is on screen.
    Guarded(e, "LogSlotmachineSpin", [&] {
        SendAnalytics("slotmachine_spin",
                      {{"event", Kind(e)}, {"total_spins", TotalSpins()}, {"total_playtime", TotalPlayedTime()}});
    });
}

// --- store purchases ---

void StatisticsTracking::LogSupercashPurchase(const SupercashEvent& e) {
    Guarded(e, "LogSupercashPurchase", [&] {
        // A record may carry a price object or a plain value with a currency. This line and the
        // next must make the same choice, or the amount of one source would be paired with the
        // currency of the other.
        const double price = e.fiatPrice ? static_cast<double>(e.fiatPrice->Value()) : e.fiatValue;
        const std::string currency = e.fiatPrice ? e.fiatPrice->CurrencyValue() : e.fiatCurrency;
        const std::string amount = std::to_string(e.supercashValue);
        const std::string purchaseItem = "supercash" + amount;
        // Joins amount and currency for reading: 4.99 and "EUR" give "4.99 EUR" on a device that
        // writes a decimal point. The plain number goes separately as the value.
        const std::string priceTag = NumberText(price) + " " + currency;
        const int64_t playtime = TotalPlayedTime();
        // The token travels as two parameters. Their names must keep the prefix "FCM_token",
        // because the offline service goes by it when it masks them in the game's log.
        const auto [token1, token2] = FCMHandler::GetSplittedFCMToken();
        SendAnalytics("bottle_caps_purchase", {{A::ParameterCurrency, currency},
                                               {A::ParameterValue, price},
                                               {"purchase_item", purchaseItem},
                                               {"supercash_amount", e.supercashValue},
                                               {"price_tag", priceTag},
                                               {"event", Kind(e)},
                                               {"total_playtime", playtime},
                                               {"FCM_token_p1", token1},
                                               {"FCM_token_p2", token2},
                                               {"pcId", PcShortId(e.pcId)}});
        // A shorter event per amount, such as "bottle_caps_purchase_500" with the item
        // "supercash500", without token or chain. The chain is looked up for the event before, so
        // if there is none this one is not sent either.
        SendAnalytics("bottle_caps_purchase_" + amount, {{"purchase_item", purchaseItem},
                                                         {"supercash_amount", e.supercashValue},
                                                         {"price_tag", priceTag},
                                                         {"total_playtime", playtime}});
    });
}

void StatisticsTracking::LogBuyChipsWithFiat(const ChipsEvent& e) {
    // A purchase of 200 chips gives the event "chips_purchase_200" with the item "chips200". The
    // price comes straight from fiatValue and fiatCurrency; there is no price object to prefer as
    // in LogSupercashPurchase.
    Guarded(e, "LogBuyChipsWithFiat", [&] {
        const std::string amount = std::to_string(e.chipsValue);
        SendAnalytics("chips_purchase_" + amount, {{"purchase_item", "chips" + amount},
                                                   {"chips_amount", e.chipsValue},
                                                   {"price_tag", NumberText(e.fiatValue) + " " + e.fiatCurrency},
                                                   {"total_playtime", TotalPlayedTime()},
                                                   {"pcId", PcShortId(e.pcId)}});
    });
}

// Reports a store purchase to analytics and then to the social SDK. It has its own try blocks
// because Guarded would end the whole method at the first failure. The false passed to
// ReportEventFailure keeps ArgumentError off the event bus; the warning and "fb_event_error" still
// go out.
void StatisticsTracking::LogPurchaseEvent(const GameEvent& e) {
    // Each step reports its own failure only; the social report does not depend on analytics.
    std::string itemName, currency, itemId;
    double price = 0;
    // All four parameters are required. Both reports need the price and the currency, so a gap or
    // an unreadable price ends the method before either is sent.
    try {
        itemName = ParamText(e, "itemName");
        currency = ParamText(e, "currency");
        itemId = ParamText(e, "itemId");
        price = ParseDouble(ParamText(e, "priceValue"));
    } catch (const std::exception& ex) {
        ReportEventFailure(e, "LogPurchaseEvent", ex.what(), false);
        return;
    }
    const std::string priceTag = NumberText(price) + " " + currency;
    // The chain is the one on screen. If there is none, only this event fails and control goes on
    // to the social report.
    try {
        const auto [token1, token2] = FCMHandler::GetSplittedFCMToken();
        SendAnalytics("iap_" + itemId, {{A::ParameterValue, price},
                                        {A::ParameterCurrency, currency},
                                        {A::ParameterItems, itemName},
                                        {"price_tag", priceTag},
                                        {"total_playtime", TotalPlayedTime()},
                                        {"pcId", CurrentPcShortId()},
                                        {"FCM_token_p1", token1},
                                        {"FCM_token_p2", token2}});
    } catch (const std::exception& ex) {
        ReportEventFailure(e, "LogPurchaseEvent", ex.what(), false);
    }
    // Test mode holds back the social purchase only; the analytics event has already gone out. The
    // switch is tested here because LogPurchase is called directly and not through SendSocial.
    if (TestMode() || !facebookEnabled) return;
    try {
        Social::Current().LogPurchase(
            price, currency, {{"item_name", itemName}, {"total_playtime", TotalPlayedTime()}, {"price_tag", priceTag}});
    } catch (const std::exception& ex) {
        ReportEventFailure(e, "LogPurchaseEvent", ex.what(), false);
    }
}

void StatisticsTracking::LogPurchaseError(const GameEvent& e) {
    // A record without "error" or "item" leaves only a log line: Quiet sends no error event and
    // raises no ArgumentError, even though a record is at hand.
    Quiet("LogPurchaseError", [&] {
        const auto [token1, token2] = FCMHandler::GetSplittedFCMToken();
        SendAnalytics("incomplete_purchase", {{"event", Kind(e)},
                                              {"error", ParamText(e, "error")},
                                              {A::ParameterItemName, ParamText(e, "item")},
                                              {"total_playtime", TotalPlayedTime()},
                                              {"FCM_token_p1", token1},
                                              {"FCM_token_p2", token2}});
    });
}

// --- onboarding and progress ---

void StatisticsTracking::LogBeginOnboarding(const OnboardingEvent& e) {
    // The record serves only to report a failure; the event itself carries just the play time, so
    // it works before a chain is on screen.
    Guarded(e, "LogBeginOnboarding",
            [&] { SendAnalytics(A::EventTutorialBegin, {{"total_playtime", TotalPlayedTime()}}); });
}

void StatisticsTracking::LogCompleteOnboarding(const OnboardingEvent& e) {
    // Needs no chain either, so it can be paired with the begin event by play time alone.
    Guarded(e, "LogCompleteOnboarding",
            [&] { SendAnalytics(A::EventTutorialComplete, {{"total_playtime", TotalPlayedTime()}}); });
}

void StatisticsTracking::LogCompleteOnboardingStep(const OnboardingEvent& e) {
    Guarded(e, "LogCompleteOnboardingStep", [&] {
        // The step is a parameter and not part of the event name, so all steps count under one
        // event. Unlike begin and complete, it needs a chain, from the record or from the screen.
        SendAnalytics("complete_onboarding_step", {{"step_name", e.onboardingStep},
                                                   {"event", Kind(e)},
                                                   {"pcId", PcShortId(e.pcId)},
                                                   {"total_playtime", TotalPlayedTime()}});
    });
}

// Reports a new entity as up to three analytics events and one social event. Everything they need
// is read before the first send, so an absent entity or chain stops all of them and not just the
// later ones.
void StatisticsTracking::LogCreateNewEntity(const MoneyEvent& e) {
    Guarded(e, "LogCreateNewEntity", [&] {
        if (!e.producingEntity) throw std::invalid_argument("the record carries no producing entity");
        std::string typeName = EnumToString(e.producingEntity->GetEntityType());
        // Drops the eight letters of "Standard", so the common kind is reported by its bare name.
        if (typeName.starts_with("Standard")) typeName.erase(0, 8);
        // Reports count entities from one: type "StandardX" with number 0 becomes "X1". The number
        // is widened to 64 bits before 1 is added.
        const std::string achievement = typeName + std::to_string(int64_t{e.producingEntity->GetEntityNumber()} + 1);
        const std::string event = Kind(e);
        const std::string pcId = PcShortId(e.pcId);
        const int64_t playtime = TotalPlayedTime();
        const int64_t ads = NumberOfAdsWatched();
        const auto [token1, token2] = FCMHandler::GetSplittedFCMToken();
        SendAnalytics(A::EventUnlockAchievement, {{A::ParameterAchievementId, achievement},
                                                  {"event", event},
                                                  {"pcId", pcId},
                                                  {"total_playtime", playtime},
                                                  {"FCM_token_p1", token1},
                                                  {"FCM_token_p2", token2}});
        // The chain "qu_gl" also gets the event without a chain prefix. For "X1" it sends
        // "unlock_achievement", "unlock__X1" and "qu_gl_unlock__X1"; another chain sends only the
        // first and its own prefixed one.
        if (pcId == "qu_gl")
            SendAnalytics("unlock__" + achievement, {{A::ParameterAchievementId, achievement}, {"event", event}});
        SendAnalytics(pcId + "_unlock__" + achievement, {{A::ParameterAchievementId, achievement},
                                                         {"event", event},
                                                         {"pcId", pcId},
                                                         {"number_of_ads_watched", ads},
                                                         {"total_playtime", playtime},
                                                         {"FCM_token_p1", token1},
                                                         {"FCM_token_p2", token2}});
        // The social name has no chain prefix and no pcId goes along, so the same unlock in
        // different chains counts as one kind of content.
        SendSocial(CONTENT_VIEW, {{"name", "unlock__" + achievement},
                                  {"event", event},
                                  {"number_of_ads_watched", ads},
                                  {"total_playtime", playtime}});
    });
}

// Takes the new chain directly, so it does not matter which chain is on screen.
void StatisticsTracking::LogNewLand(const PcId& pcId) {
    Quiet("LogNewLand", [&] {
        // One text serves as achievement id, as "event" parameter and as the name of the second
        // event: a short id "ab" gives "new_land__ab".
        const std::string name = "new_land__" + pcId.GetShortId();
        const int64_t playtime = TotalPlayedTime();
        SendAnalytics(A::EventUnlockAchievement, {{A::ParameterAchievementId, name},
                                                  {"event", name},
                                                  {"pcId", pcId.GetShortId()},
                                                  {"total_playtime", playtime}});
        SendAnalytics(name, {{"total_playtime", playtime}, {"number_of_ads_watched", NumberOfAdsWatched()}});
    });
}

void StatisticsTracking::LogPrestigeUpgrade(const GenericPCMetrics& metrics) {
    Quiet("LogPrestigeUpgrade", [&] {
        // The level may be unset on a chain's metrics; it is tested before use, and the failure
        // goes to the log only.
        if (!metrics.prestigeLevel) throw std::invalid_argument("the chain has no prestige level");
        const std::string pcId = metrics.pcId.GetShortId();
        // Holds the chain and the level at the time of the call: level 3 of "qu_gl" gives
        // "prestige_qu_gl_3". To report the new level, call this after the level has been raised.
        const std::string name = "prestige_" + pcId + "_" + std::to_string(metrics.prestigeLevel->Value());
        const int64_t playtime = TotalPlayedTime();
        const int64_t ads = NumberOfAdsWatched();
        SendAnalytics(A::EventUnlockAchievement,
                      {{A::ParameterAchievementId, name}, {"event", name}, {"pcId", pcId}, {"total_playtime", playtime}});
        SendAnalytics(name, {{"total_playtime", playtime}, {"number_of_ads_watched", ads}});
        // The same figures under a fixed name, so upgrades can be counted over all chains and
        // levels.
        SendAnalytics("prestige_upgrade", {{"total_playtime", playtime}, {"number_of_ads_watched", ads}});
    });
}

// The day is part of the event name, so day 3 gives "daily_reward_claimed_3". It is used as
// passed, with no range check.
void StatisticsTracking::LogDailyReward(int32_t day) {
    Quiet("LogDailyReward", [&] {
        SendAnalytics("daily_reward_claimed_" + std::to_string(day), {{"total_playtime", TotalPlayedTime()}});
    });
}

// Factor and duration both go into the event name: a factor of 2 gives "boost_2x_" followed by the
// time text of the remaining seconds. Each pair of factor and duration is thus an event of its
// own.
void StatisticsTracking::LogActivateBoost(float boostFactor, int64_t remainingSeconds, const PcId& pcId) {
    Quiet("LogActivateBoost", [&] {
        SendAnalytics("boost_" + FloatText(boostFactor) + "x_" + Calculations::ToTimeString(remainingSeconds),
                      {{"total_playtime", TotalPlayedTime()}, {"pcId", pcId.GetShortId()}});
    });
}

// --- supervisors ---

void StatisticsTracking::LogHireManager(const BoostManagerEvent& e) {
    // The chain is the one on screen, so with none shown the hire is not sent and counts as a
    // failure.
    Guarded(e, "LogHireManager", [&] {
        const SupervisorModel& s = Supervisor(e);
        SendAnalytics("hire_manager", {{"application_field", ApplicationField(s)},
                                       {"basic_skill", s.FunctionsToString()},
                                       {"manager_level", s.managerLevel.Value()},
                                       {"event", Kind(e)},
                                       {"total_playtime", TotalPlayedTime()},
                                       {"pcId", CurrentPcShortId()}});
    });
}

void StatisticsTracking::LogAddManagerSkill(const BoostManagerEvent& e) {
    // Sends the one function just added, where the other supervisor reports send the whole list.
    // It reads no chain, so it does not depend on the screen.
    Guarded(e, "LogAddManagerSkill", [&] {
        const SupervisorModel& s = Supervisor(e);
        SendAnalytics("add_manager_skill", {{"application_field", ApplicationField(s)},
                                            {"added_skill", EnumToString(e.addedBoostFunction)},
                                            {"manager_level", s.managerLevel.Value()},
                                            {"event", Kind(e)},
                                            {"total_playtime", TotalPlayedTime()}});
    });
}

void StatisticsTracking::LogUpgradeManager(const BoostManagerEvent& e) {
    // Sends the level the supervisor has when the record is handled, with no earlier level beside
    // it, so the record should be raised once the upgrade is done.
    Guarded(e, "LogUpgradeManager", [&] {
        const SupervisorModel& s = Supervisor(e);
        SendAnalytics("upgrade_manager", {{"application_field", ApplicationField(s)},
                                          {"basic_skill", s.FunctionsToString()},
                                          {"manager_level", s.managerLevel.Value()},
                                          {"event", Kind(e)},
                                          {"total_playtime", TotalPlayedTime()}});
    });
}

void StatisticsTracking::LogSellManager(const BoostManagerEvent& e) {
    // Reads the supervisor through the record, so the model must still exist when a sale is
    // reported. Like hiring, it needs a chain on screen.
    Guarded(e, "LogSellManager", [&] {
        const SupervisorModel& s = Supervisor(e);
        SendAnalytics("sell_manager", {{"application_field", ApplicationField(s)},
                                       {"basic_skill", s.FunctionsToString()},
                                       {"manager_level", s.managerLevel.Value()},
                                       {"event", Kind(e)},
                                       {"pcId", CurrentPcShortId()},
                                       {"total_playtime", TotalPlayedTime()}});
    });
}

void StatisticsTracking::LogSwitchManager(const BoostManagerEvent& e) {
    Guarded(e, "LogSwitchManager", [&] {
        const SupervisorModel& s = Supervisor(e);
        // The event is named after the record's type and has no fixed name as the other supervisor
        // reports have, so each type handled here counts separately.
        SendAnalytics(Kind(e), {{"application_field", ApplicationField(s)},
                                {"basic_skill", s.FunctionsToString()},
                                {"manager_level", s.managerLevel.Value()},
                                {"event", Kind(e)},
                                {"total_playtime", TotalPlayedTime()}});
    });
}

// --- rewarded ads ---

void StatisticsTracking::LogRewardedAdSuccessfulViewedEvent(const RewardedAdEvent& e) {
    Guarded(e, "LogRewardedAdSuccessfulViewedEvent", [&] {
        // Read once, so that all the names below agree on whether this is a test.
        const bool testMode = TestMode();
        const std::string watched = testMode ? "rewarded_ad_watched_test" : "rewarded_ad_watched";
        const std::string context = EnumToString(e.adContext);
        const std::string event = Kind(e);
        const int64_t playtime = TotalPlayedTime();
        // The play time goes as a double in the main event and the social one but as an integer in
        // the event per context. Keep each type as it is, since ReportParameter stores the two as
        // different kinds of value.
        const double playtimeAsDouble = static_cast<double>(playtime);
        const int64_t ads = NumberOfAdsWatched();
        const std::string pcId = CurrentPcShortId();
        const auto [token1, token2] = FCMHandler::GetSplittedFCMToken();
        SendAnalytics(watched, {{"ad_context", context},
                                {"duration_since_ad_opening", e.durationInSeconds},
                                {"event", event},
                                {"total_playtime", playtimeAsDouble},
                                {"number_of_ads_watched", ads},
                                {"pcId", pcId},
                                {"FCM_token_p1", token1},
                                {"FCM_token_p2", token2}});
        // Counts views per chain by name, as in "rewarded_ad_watched__qu_gl", with the context as
        // the only parameter.
        SendAnalytics(watched + "__" + pcId, {{"ad_context", context}});
        // Counts views per context: the name is "ad__" or, in test mode, "ad_test__", followed by
        // the context text.
        SendAnalytics(std::string(testMode ? "ad_test" : "ad") + "__" + context,
                      {{"duration_since_ad_opening", e.durationInSeconds},
                       {"event", event},
                       {"total_playtime", playtime},
                       {"number_of_ads_watched", ads}});
        // Goes out in test mode too, unlike the social purchase report; the name then ends in
        // "_test", which keeps the two apart.
        SendSocial(CONTENT_VIEW, {{"name", watched},
                                  {"event", event},
                                  {"ad_context", context},
                                  {"duration_since_ad_opening", e.durationInSeconds},
                                  {"total_playtime", playtimeAsDouble}});
    });
}

void StatisticsTracking::LogRewardedAdClick(const RewardedAdEvent& e) {
    // Mirrors the viewed report with its own pair of names and the play time as a double. No chain
    // is read, so a click counts even with none on screen.
    Guarded(e, "LogRewardedAdClick", [&] {
        const std::string clicked = TestMode() ? "rewarded_ad_clicked_test" : "rewarded_ad_clicked";
        const std::string context = EnumToString(e.adContext);
        const double playtime = static_cast<double>(TotalPlayedTime());
        SendAnalytics(clicked, {{"ad_context", context}, {"event", Kind(e)}, {"total_playtime", playtime}});
        SendSocial(CONTENT_VIEW,
                   {{"name", clicked}, {"event", Kind(e)}, {"ad_context", context}, {"total_playtime", playtime}});
    });
}

void StatisticsTracking::LogEvent(const GameEvent& e) {
    // The general report for records that need no details: the type text is the event name and the
    // play time the only parameter.
    Quiet("LogEvent", [&] { SendAnalytics(Kind(e), {{"total_playtime", TotalPlayedTime()}}); });
}

void StatisticsTracking::LogRewardedAdPaidEvent(const RewardedAdEvent& e) {
    // All three payment details must be in the record, or nothing is sent. They go as text,
    // whatever type the record holds, so the earnings are not a number in the report.
    Guarded(e, "LogRewardedAdPaidEvent", [&] {
        SendAnalytics("rewarded_ad_paid", {{"ad_context", EnumToString(e.adContext)},
                                           {"event", Kind(e)},
                                           {"currency_code", ParamText(e, "currencyCode")},
                                           {"precision_type", ParamText(e, "precisionType")},
                                           {"earnings", ParamText(e, "earnings")},
                                           {"total_playtime", static_cast<double>(TotalPlayedTime())}});
    });
}

// --- messages, vouchers, rating, links, idle cash ---

void StatisticsTracking::LogMessagingEvent(const GameEvent& e) {
    // The message type may be stored as text or as the enum; ParamText turns either into text.
    Guarded(e, "LogMessagingEvent", [&] {
        const auto [token1, token2] = FCMHandler::GetSplittedFCMToken();
        SendAnalytics("messaging_event", {{"event", Kind(e)},
                                          {"messageType", ParamText(e, "messageType")},
                                          {"total_playtime", TotalPlayedTime()},
                                          {"FCM_token_p1", token1},
                                          {"FCM_token_p2", token2}});
    });
}

void StatisticsTracking::LogMessagingOfferEvent(const GameEvent& e) {
    Guarded(e, "LogMessagingOfferEvent", [&] {
        // Fetched first, so a record without an offer fails before the token is read. The
        // reference stays valid here because the record outlives the body.
        const InGameMessageIAPModel& offer = OfferModel(e);
        const auto [token1, token2] = FCMHandler::GetSplittedFCMToken();
        SendAnalytics("offer_event", {{"event", Kind(e)},
                                      {"productId", offer.iapProductId.Value()},
                                      {"messageType", EnumToString(offer.inGameMessageType)},
                                      {"total_playtime", TotalPlayedTime()},
                                      {"FCM_token_p1", token1},
                                      {"FCM_token_p2", token2}});
    });
}

void StatisticsTracking::LogVoucherEvent(const GameEvent& e) {
    // Key and type are both required; a record with only one of them sends nothing and is reported
    // as a failure.
    Guarded(e, "LogVoucherEvent", [&] {
        const auto [token1, token2] = FCMHandler::GetSplittedFCMToken();
        SendAnalytics("voucher_event", {{"event", Kind(e)},
                                        {"voucher_key", ParamText(e, "voucherKey")},
                                        {"voucher_type", ParamText(e, "voucherType")},
                                        {"total_playtime", TotalPlayedTime()},
                                        {"FCM_token_p1", token1},
                                        {"FCM_token_p2", token2}});
    });
}

void StatisticsTracking::LogRatingEvent(const GameEvent& e) {
    Guarded(e, "LogRatingEvent", [&] {
        // The type is in the name as well as in the "event" parameter, so each rating step has its
        // own event.
        SendAnalytics("rating_event_" + Kind(e), {{"event", Kind(e)}, {"total_playtime", TotalPlayedTime()}});
    });
}

void StatisticsTracking::LogOpenLink(const GameEvent& e) {
    // Reports that a link was opened, by the record's type only; the target of the link is not
    // sent.
    Guarded(e, "LogOpenLink", [&] {
        const auto [token1, token2] = FCMHandler::GetSplittedFCMToken();
        SendAnalytics("open_link_event", {{"event", Kind(e)},
                                          {"total_playtime", TotalPlayedTime()},
                                          {"FCM_token_p1", token1},
                                          {"FCM_token_p2", token2}});
    });
}

void StatisticsTracking::LogIdleCashCollection(const IdleCashEvent& e) {
    Guarded(e, "LogIdleCashCollection", [&] {
        // The flags go as the integers 1 and 0, where LogOnWorkerClick sends "True" and "False".
        // The amount goes as text, like the other money values.
        SendAnalytics("collect_idle_cash_event", {{"idle_cash", e.idleCash.ToString()},
                                                  {"idle_time", e.idleTime},
                                                  {"was_increased_by_ad", int64_t{e.wasIncreasedByAd ? 1 : 0}},
                                                  {"was_ad_available", int64_t{e.wasAdAvailable ? 1 : 0}},
                                                  {"pcId", PcShortId(e.pcId)},
                                                  {"event", Kind(e)},
                                                  {"total_playtime", TotalPlayedTime()}});
    });
}

// --- play time and clicks ---

void StatisticsTracking::LogGameStarted() {
    // Has no parameters and reads no game state, so it can be sent before the root exists.
    Quiet("LogGameStarted", [&] { SendAnalytics(A::EventAppOpen, {}); });
}

// The common body of the three play time reports below. Each sends total play and idle time; the
// flag picks the third figure, either the session time or the idle seconds since the last pause,
// never both. The operation name is used only in the failure log.
void StatisticsTracking::LogPlaytimeReport(const char* operation, const char* eventName, bool withSessionTime) {
    Quiet(operation, [&] {
        if (withSessionTime) {
            SendAnalytics(eventName, {{"total_playtime", TotalPlayedTime()},
                                      {"total_idle_time", TotalIdleTime()},
                                      {"session_time", SessionTime()}});
        } else {
            SendAnalytics(eventName, {{"total_playtime", TotalPlayedTime()},
                                      {"total_idle_time", TotalIdleTime()},
                                      {"total_idle_seconds_since_last_pause", IdleSecondsSinceLastPause()}});
        }
    });
}

// The callback captures this, so the subscription held in playtimeReports must end no later than
// the object does.
StatisticsTracking::StatisticsTracking()
    : playtimeReports(TotalPlaytime::Reports().Subscribe([this](const TotalPlaytime::Report& report) {
          // Only the service in use reports, and none once it shut down.
          if (IsShuttingDown() || Instance() != this) return;
          // Whatever is not Saved counts as a resume, so a further kind of report would need its
          // own branch here.
          if (report == TotalPlaytime::Report::Saved) {
              LogOnSave();
          } else {
              LogOnResumeGame();
          }
      })) {}

// Sends the idle seconds since the last pause and not the session time.
void StatisticsTracking::LogGameIsLoaded() { LogPlaytimeReport("LogGameIsLoaded", "GameIsLoaded", false); }

// Also reached through the subscription, so calling it by hand for the same resume would report it
// twice.
void StatisticsTracking::LogOnResumeGame() { LogPlaytimeReport("LogOnResumeGame", "OnResumeGame", false); }

// Runs for each Saved report, so "OnQuitGame" counts saves. It is the one play time report with
// the session time.
void StatisticsTracking::LogOnSave() { LogPlaytimeReport("LogOnSave", "OnQuitGame", true); }

void StatisticsTracking::LogOnWorkerClick(ProductiveEntityModel::ProductiveType type, bool automated,
                                          bool operatingSingle) {
    // The two flags are sent independently, as text; nothing here requires that only one of them
    // is set.
    Quiet("LogOnWorkerClick", [&] {
        SendAnalytics("OnWorkerClick", {{"worker", EnumToString(type)},
                                        {"is_operating_by_manager", automated ? "True" : "False"},
                                        {"is_operating_by_user", operatingSingle ? "True" : "False"},
                                        {"total_playtime", TotalPlayedTime()}});
    });
}

// The name becomes the event name unchanged, so the caller must keep it stable and distinct from
// the names used elsewhere.
void StatisticsTracking::LogClickOnObject(const std::string& name) {
    Quiet("LogClickOnObject", [&] { SendAnalytics(name, {{"total_playtime", TotalPlayedTime()}}); });
}

// Sends just as LogClickOnObject does; only the operation named in the failure log differs.
void StatisticsTracking::LogText(const std::string& name) {
    Quiet("LogText", [&] { SendAnalytics(name, {{"total_playtime", TotalPlayedTime()}}); });
}

void StatisticsTracking::LogPrivacyDummyEvent() {
    // Goes through the same switch as any other event, so it appears only while analytics sending
    // is on.
    Quiet("LogPrivacyDummyEvent", [&] { SendAnalytics("FivePrivacyTest", {{"total_playtime", TotalPlayedTime()}}); });
}

}  // namespace game
