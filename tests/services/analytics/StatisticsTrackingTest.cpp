/*
 * Pins down what the statistics tracker sends to the analytics service and the social network,
 * using the recording fakes of a started game. One table calls the logging operations and compares
 * whole reports; further tests cover store purchases, test mode and the two service switches.
 * FailurePathTest adds a listener for ArgumentError and a log capture, and follows a failing
 * report through its log line, the fb_event_error report and the event raised on the bus. The
 * fakes collect across calls, so a test either clears them or counts on what earlier calls left
 * there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chain/GenericPCMetrics.h"
#include "chain/GenericProductionChain.h"
#include "chain/ProductiveEntityControl.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/values/Calculations.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "liveops/messaging/InGameMessageIAPModel.h"
#include "liveops/messaging/InGameMessageModel.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/RunningGameFixture.h"
#include "services/events/EventHandler.h"
#include "services/events/BoostManagerEvent.h"
#include "services/events/ChipsEvent.h"
#include "services/events/GameEvent.h"
#include "services/events/IdleCashEvent.h"
#include "services/events/MoneyEvent.h"
#include "services/events/OnboardingEvent.h"
#include "services/events/RewardedAdEvent.h"
#include "services/events/SupercashEvent.h"
#include "world/worlds/WorldHandler.h"

namespace game {
namespace {

using T = GameEvent::EventType;
using C = GameEvent::EventClass;
using Report = FakeAnalyticsService::Report;
using AppEvent = FakeSocialSdk::AppEvent;
using Context = AdManager::AdContext;
using P = ReportParameters;

// The two chains of the fixture's world table, which appear in reports as qu_gl and qu_ch.
// GLIMBERRY is the one on screen, so qu_gl also turns up where an event names no chain; rows with
// CHERRY in the event expect qu_ch instead.
const PcId GLIMBERRY(GenericWorldTypes::WorldTheme::Quenchola, GenericProductionChainTypes::PcTheme::GlimberryQuenchola);
const PcId CHERRY(GenericWorldTypes::WorldTheme::Quenchola, GenericProductionChainTypes::PcTheme::CherryQuenchola);

class StatisticsTrackingTest : public testing::RunningGameTest {
protected:
    StatisticsTrackingTest() {
        runtime->Loop().Advance(5);  // some play time, so that its type shows
        // Three different values, so that a report that picks the wrong counter shows up: 1234
        // returns as total_bottle_caps, 7 as number_of_ads_watched, 3 as total_spins.
        root->SuperCashCounter->SetValue(1234);
        root->numberOfWatchedAds->SetValue(7);
        root->numberOfSlotmachineSpins->SetValue(3);
        // Owning bottle caps completes the tutorial's bottle-cap step, whose report is not under test.
        analytics->reports.clear();
        analytics->events.clear();
    }

    static GameEvent Plain(T type, GameEvent::Params params = {}) { return GameEvent(type, params, C::GameEvent); }

    // The chain here is CHERRY, yet the hire and sell rows expect qu_gl: the report names the
    // chain on screen, not the supervisor's. The skills are listed as HarvestSpeed, MoneyDiscount
    // and are expected joined the other way round, each with a leading underscore, as
    // _MoneyDiscount_HarvestSpeed. The closing 4 returns as manager_level.
    SupervisorModel supervisor{SupervisorModel::HIRED_KEY,
                               0,
                               true,
                               "Ann",
                               SupervisorModel::Gender::Female,
                               SupervisorModel::ApplicationField::Pump,
                               {SupervisorModel::BoostFunction::HarvestSpeed, SupervisorModel::BoostFunction::MoneyDiscount},
                               CHERRY,
                               4};
    // The index counts from zero: 2 is expected in the reports as Farm3.
    ProductiveEntityControl thirdFarm{ProductiveEntityModel::ProductiveType::StandardFarm, 2};
};

// Every logging operation: the events it sends, in order, with each parameter's name, order and type.
TEST_F(StatisticsTrackingTest, EveryOperationSendsItsEventsWithTheirParametersInOrder) {
    // Read once for all rows. The loop is not advanced again in this test, so one value can serve
    // every comparison.
    const int64_t t = Playtime();
    // The same number as a double. The main reports on watched, clicked and paid ads carry
    // total_playtime as a double, the others as an integer, and the comparison tells the two
    // apart. Even ad__AdBoostIncome, sent by the same call as rewarded_ad_watched, has the
    // integer.
    const double td = static_cast<double>(t);
    ASSERT_GT(t, 0);
    // Money travels as text. Taking it from GigaNumber itself keeps the rows independent of how
    // 1500 is formatted.
    const std::string cash = GigaNumber(1500.0).ToString();

    // One row: the operation to call and the complete list each service must have received
    // afterwards. An empty list is a check too, that the service got nothing.
    struct Case {
        const char* operation;
        std::function<void(StatisticsTracking&)> call;
        std::vector<Report> events;
        std::vector<AppEvent> social;
    };
    // Parameters are compared in order and with their types, so whole numbers are spelled int64_t
    // and must not turn into doubles or text. Chips differ by operation: 25 is sent as text when
    // spent or earned, but chips_amount in a purchase is an integer. The fixture's token abcde is
    // expected in two parameters, ab and cde, which together give it whole.
    const std::vector<Case> cases = {
        {"LogSupercashSpending",
         [](StatisticsTracking& s) { s.LogSupercashSpending(SupercashEvent(T::SupercashSpendingIncomeBoost, 300, std::string("income_boost"), nullptr, GLIMBERRY)); },
         {{"spend_virtual_currency", P{{"item_name", "income_boost"}, {"virtual_currency_name", "supercash"}, {"value", int64_t{300}},
                                       {"event", "SupercashSpendingIncomeBoost"}, {"total_playtime", t}, {"pcId", "qu_gl"}}},
          {"bcs_300_income_boost", P{{"item_name", "income_boost"}, {"virtual_currency_name", "supercash"}, {"value", int64_t{300}},
                                     {"total_bottle_caps", int64_t{1234}}, {"event", "SupercashSpendingIncomeBoost"}, {"total_playtime", t}}}},
         {}},
        {"LogObtainSupercashReward",
         [](StatisticsTracking& s) { s.LogObtainSupercashReward(SupercashEvent(T::ObtainSupercashRewardRating, 200, {}, nullptr, CHERRY)); },
         {{"earn_virtual_currency", P{{"virtual_currency_name", "supercash"}, {"value", int64_t{200}}, {"event", "ObtainSupercashRewardRating"},
                                      {"total_playtime", t}, {"pcId", "qu_ch"}}}},
         {}},
        {"LogSpendMoney",
         [](StatisticsTracking& s) { s.LogSpendMoney(MoneyEvent(T::MoneySpendingHireManager, GigaNumber(1500.0), "HireManager", GLIMBERRY)); },
         {{"spend_virtual_currency", P{{"item_name", "HireManager"}, {"virtual_currency_name", "glimberrycash"}, {"value", cash},
                                       {"event", "MoneySpendingHireManager"}, {"pcId", "qu_gl"}, {"total_playtime", t}}}},
         {}},
        {"LogObtainMoney",
         [](StatisticsTracking& s) { s.LogObtainMoney(MoneyEvent(T::ObtainMoneyIdleCash, GigaNumber(1500.0), "", GLIMBERRY)); },
         {{"earn_virtual_currency", P{{"virtual_currency_name", "glimberrycash"}, {"value", cash}, {"event", "ObtainMoneyIdleCash"},
                                      {"pcId", "qu_gl"}, {"total_playtime", t}}}},
         {}},
        {"LogSpendChips",
         [](StatisticsTracking& s) { s.LogSpendChips(ChipsEvent(T::ChipsSpendingOneArmedBandit, 25, "Spin", GLIMBERRY)); },
         {{"spend_virtual_currency", P{{"item_name", "Spin"}, {"virtual_currency_name", "chips"}, {"value", "25"},
                                       {"event", "ChipsSpendingOneArmedBandit"}, {"pcId", "qu_gl"}, {"total_playtime", t}}}},
         {}},
        {"LogObtainChips",
         [](StatisticsTracking& s) { s.LogObtainChips(ChipsEvent(T::ObtainChipsRewardBoostLevel, 25, "", GLIMBERRY)); },
         {{"earn_virtual_currency", P{{"virtual_currency_name", "chips"}, {"value", "25"}, {"event", "ObtainChipsRewardBoostLevel"},
                                      {"pcId", "qu_gl"}, {"total_playtime", t}}}},
         {}},
        {"LogBuyChipsWithBottleCaps",
         [](StatisticsTracking& s) { s.LogBuyChipsWithBottleCaps(ChipsEvent(T::ChipsPurchaseBottleCaps, 25, "", GLIMBERRY)); },
         {{"buy_chips_with_bottlecaps_25", P{{"event", "ChipsPurchaseBottleCaps"}, {"pcId", "qu_gl"}, {"total_spins", int64_t{3}},
                                             {"total_playtime", t}}}},
         {}},
        {"LogSlotmachineSpin", [](StatisticsTracking& s) { s.LogSlotmachineSpin(Plain(T::SlotmachineSpin)); },
         {{"slotmachine_spin", P{{"event", "SlotmachineSpin"}, {"total_spins", int64_t{3}}, {"total_playtime", t}}}},
         {}},
        {"LogSupercashPurchase",
         [](StatisticsTracking& s) {
             // The fiat fields are set on the event after construction and have to be there before
             // the call. Value and currency form the price tag, 4.99 and EUR giving 4.99 EUR, and
             // the amount 500 goes into both supercash500 and the second report's name,
             // bottle_caps_purchase_500. Only the first report carries the token and the chain.
             SupercashEvent e(T::SupercashPurchase, 500, {}, nullptr, GLIMBERRY);
             e.fiatValue = 4.99;
             e.fiatCurrency = "EUR";
             s.LogSupercashPurchase(e);
         },
         {{"bottle_caps_purchase", P{{"currency", "EUR"}, {"value", 4.99}, {"purchase_item", "supercash500"},
                                     {"supercash_amount", int64_t{500}}, {"price_tag", "4.99 EUR"}, {"event", "SupercashPurchase"},
                                     {"total_playtime", t}, {"FCM_token_p1", "ab"}, {"FCM_token_p2", "cde"}, {"pcId", "qu_gl"}}},
          {"bottle_caps_purchase_500", P{{"purchase_item", "supercash500"}, {"supercash_amount", int64_t{500}},
                                         {"price_tag", "4.99 EUR"}, {"total_playtime", t}}}},
         {}},
        {"LogBuyChipsWithFiat",
         [](StatisticsTracking& s) {
             // 1.5 becomes the tag 1.5 USD, without padding to two decimals. Unlike the supercash
             // purchase this sends a single report, and the chain is the event's own, CHERRY.
             ChipsEvent e(T::ChipsPurchaseFiat, 100, {}, CHERRY);
             e.fiatValue = 1.5;
             e.fiatCurrency = "USD";
             s.LogBuyChipsWithFiat(e);
         },
         {{"chips_purchase_100", P{{"purchase_item", "chips100"}, {"chips_amount", int64_t{100}}, {"price_tag", "1.5 USD"},
                                   {"total_playtime", t}, {"pcId", "qu_ch"}}}},
         {}},
        {"LogPurchaseError",
         [](StatisticsTracking& s) { s.LogPurchaseError(Plain(T::FiatPurchaseError, {{"error", "UserCancelled"}, {"item", "caps_s"}})); },
         {{"incomplete_purchase", P{{"event", "FiatPurchaseError"}, {"error", "UserCancelled"}, {"item_name", "caps_s"},
                                    {"total_playtime", t}, {"FCM_token_p1", "ab"}, {"FCM_token_p2", "cde"}}}},
         {}},
        {"LogBeginOnboarding", [](StatisticsTracking& s) { s.LogBeginOnboarding(OnboardingEvent(T::BeginOnboarding, "")); },
         {{"tutorial_begin", P{{"total_playtime", t}}}},
         {}},
        {"LogCompleteOnboarding", [](StatisticsTracking& s) { s.LogCompleteOnboarding(OnboardingEvent(T::CompleteOnboarding, "")); },
         {{"tutorial_complete", P{{"total_playtime", t}}}},
         {}},
        {"LogCompleteOnboardingStep",
         [](StatisticsTracking& s) { s.LogCompleteOnboardingStep(OnboardingEvent(T::CompleteOnboardingStep, "BuildFirstPump", CHERRY)); },
         {{"complete_onboarding_step", P{{"step_name", "BuildFirstPump"}, {"event", "CompleteOnboardingStep"}, {"pcId", "qu_ch"},
                                         {"total_playtime", t}}}},
         {}},
        {"LogCreateNewEntity (first chain)",
         [this](StatisticsTracking& s) {
             // For the first chain three reports are due: the general unlock_achievement, a name
             // without the chain (unlock__Farm3) and one with it (qu_gl_unlock__Farm3). The event
             // is given the address of thirdFarm, a fixture member that outlives the call.
             s.LogCreateNewEntity(MoneyEvent(T::MoneySpendingCreateNewProducingEntity, GigaNumber(10.0), "", GLIMBERRY, &thirdFarm));
         },
         {{"unlock_achievement", P{{"achievement_id", "Farm3"}, {"event", "MoneySpendingCreateNewProducingEntity"}, {"pcId", "qu_gl"},
                                   {"total_playtime", t}, {"FCM_token_p1", "ab"}, {"FCM_token_p2", "cde"}}},
          {"unlock__Farm3", P{{"achievement_id", "Farm3"}, {"event", "MoneySpendingCreateNewProducingEntity"}}},
          {"qu_gl_unlock__Farm3", P{{"achievement_id", "Farm3"}, {"event", "MoneySpendingCreateNewProducingEntity"}, {"pcId", "qu_gl"},
                                    {"number_of_ads_watched", int64_t{7}}, {"total_playtime", t}, {"FCM_token_p1", "ab"},
                                    {"FCM_token_p2", "cde"}}}},
         {{"fb_mobile_content_view", 1.0f, P{{"name", "unlock__Farm3"}, {"event", "MoneySpendingCreateNewProducingEntity"},
                                            {"number_of_ads_watched", int64_t{7}}, {"total_playtime", t}}}}},
        {"LogCreateNewEntity (other chain)",
         [this](StatisticsTracking& s) {
             // Same call for another chain: the report without a chain prefix is left out, so in
             // analytics unlock__Farm3 stands for the first chain alone. The social network still
             // gets that unprefixed name for either chain.
             s.LogCreateNewEntity(MoneyEvent(T::MoneySpendingCreateNewProducingEntity, GigaNumber(10.0), "", CHERRY, &thirdFarm));
         },
         {{"unlock_achievement", P{{"achievement_id", "Farm3"}, {"event", "MoneySpendingCreateNewProducingEntity"}, {"pcId", "qu_ch"},
                                   {"total_playtime", t}, {"FCM_token_p1", "ab"}, {"FCM_token_p2", "cde"}}},
          {"qu_ch_unlock__Farm3", P{{"achievement_id", "Farm3"}, {"event", "MoneySpendingCreateNewProducingEntity"}, {"pcId", "qu_ch"},
                                    {"number_of_ads_watched", int64_t{7}}, {"total_playtime", t}, {"FCM_token_p1", "ab"},
                                    {"FCM_token_p2", "cde"}}}},
         {{"fb_mobile_content_view", 1.0f, P{{"name", "unlock__Farm3"}, {"event", "MoneySpendingCreateNewProducingEntity"},
                                            {"number_of_ads_watched", int64_t{7}}, {"total_playtime", t}}}}},
        {"LogNewLand", [](StatisticsTracking& s) { s.LogNewLand(CHERRY); },
         {{"unlock_achievement", P{{"achievement_id", "new_land__qu_ch"}, {"event", "new_land__qu_ch"}, {"pcId", "qu_ch"},
                                   {"total_playtime", t}}},
          {"new_land__qu_ch", P{{"total_playtime", t}, {"number_of_ads_watched", int64_t{7}}}}},
         {}},
        {"LogPrestigeUpgrade",
         [this](StatisticsTracking& s) { s.LogPrestigeUpgrade(*root->worldsHandler->GetPc(GLIMBERRY)->metrics); },
         {{"unlock_achievement", P{{"achievement_id", "prestige_qu_gl_1"}, {"event", "prestige_qu_gl_1"}, {"pcId", "qu_gl"},
                                   {"total_playtime", t}}},
          {"prestige_qu_gl_1", P{{"total_playtime", t}, {"number_of_ads_watched", int64_t{7}}}},
          {"prestige_upgrade", P{{"total_playtime", t}, {"number_of_ads_watched", int64_t{7}}}}},
         {}},
        {"LogDailyReward", [](StatisticsTracking& s) { s.LogDailyReward(4); },
         {{"daily_reward_claimed_4", P{{"total_playtime", t}}}},
         {}},
        {"LogActivateBoost", [](StatisticsTracking& s) { s.LogActivateBoost(2.5f, 7200, CHERRY); },
         {{"boost_2.5x_" + Calculations::ToTimeString(7200), P{{"total_playtime", t}, {"pcId", "qu_ch"}}}},
         {}},
        {"LogHireManager", [this](StatisticsTracking& s) { s.LogHireManager(BoostManagerEvent(T::HireManagerWithCash, supervisor)); },
         {{"hire_manager", P{{"application_field", "Pump"}, {"basic_skill", "_MoneyDiscount_HarvestSpeed"}, {"manager_level", int64_t{4}},
                             {"event", "HireManagerWithCash"}, {"total_playtime", t}, {"pcId", "qu_gl"}}}},
         {}},
        {"LogAddManagerSkill",
         [this](StatisticsTracking& s) {
             // The skill handed over here is reported as added_skill; the skills the supervisor
             // already has do not appear, nor does a chain.
             s.LogAddManagerSkill(BoostManagerEvent(T::AddManagerSkill, supervisor, SupervisorModel::BoostFunction::PumpVolume));
         },
         {{"add_manager_skill", P{{"application_field", "Pump"}, {"added_skill", "PumpVolume"}, {"manager_level", int64_t{4}},
                                  {"event", "AddManagerSkill"}, {"total_playtime", t}}}},
         {}},
        {"LogUpgradeManager", [this](StatisticsTracking& s) { s.LogUpgradeManager(BoostManagerEvent(T::UpgradeBoostManager, supervisor)); },
         {{"upgrade_manager", P{{"application_field", "Pump"}, {"basic_skill", "_MoneyDiscount_HarvestSpeed"}, {"manager_level", int64_t{4}},
                                {"event", "UpgradeBoostManager"}, {"total_playtime", t}}}},
         {}},
        {"LogSellManager", [this](StatisticsTracking& s) { s.LogSellManager(BoostManagerEvent(T::SellManager, supervisor)); },
         {{"sell_manager", P{{"application_field", "Pump"}, {"basic_skill", "_MoneyDiscount_HarvestSpeed"}, {"manager_level", int64_t{4}},
                             {"event", "SellManager"}, {"pcId", "qu_gl"}, {"total_playtime", t}}}},
         {}},
        {"LogSwitchManager", [this](StatisticsTracking& s) { s.LogSwitchManager(BoostManagerEvent(T::UnassignManager, supervisor)); },
         {{"UnassignManager", P{{"application_field", "Pump"}, {"basic_skill", "_MoneyDiscount_HarvestSpeed"}, {"manager_level", int64_t{4}},
                                {"event", "UnassignManager"}, {"total_playtime", t}}}},
         {}},
        {"LogRewardedAdSuccessfulViewedEvent",
         [](StatisticsTracking& s) {
             // One watched ad gives three analytics reports and one social event. The event names
             // no chain, so the pcId and the ending of rewarded_ad_watched__qu_gl come from the
             // chain on screen, while the context forms the name ad__AdBoostIncome.
             s.LogRewardedAdSuccessfulViewedEvent(RewardedAdEvent(T::EngineAdsAdUserEarnedReward, Context::AdBoostIncome, 31.5));
         },
         {{"rewarded_ad_watched", P{{"ad_context", "AdBoostIncome"}, {"duration_since_ad_opening", 31.5},
                                    {"event", "EngineAdsAdUserEarnedReward"}, {"total_playtime", td}, {"number_of_ads_watched", int64_t{7}},
                                    {"pcId", "qu_gl"}, {"FCM_token_p1", "ab"}, {"FCM_token_p2", "cde"}}},
          {"rewarded_ad_watched__qu_gl", P{{"ad_context", "AdBoostIncome"}}},
          {"ad__AdBoostIncome", P{{"duration_since_ad_opening", 31.5}, {"event", "EngineAdsAdUserEarnedReward"}, {"total_playtime", t},
                                  {"number_of_ads_watched", int64_t{7}}}}},
         {{"fb_mobile_content_view", 1.0f, P{{"name", "rewarded_ad_watched"}, {"event", "EngineAdsAdUserEarnedReward"},
                                            {"ad_context", "AdBoostIncome"}, {"duration_since_ad_opening", 31.5},
                                            {"total_playtime", td}}}}},
        {"LogRewardedAdClick",
         [](StatisticsTracking& s) { s.LogRewardedAdClick(RewardedAdEvent(T::FacebookAdClick, Context::AdFreeChips, 2.0)); },
         {{"rewarded_ad_clicked", P{{"ad_context", "AdFreeChips"}, {"event", "FacebookAdClick"}, {"total_playtime", td}}}},
         {{"fb_mobile_content_view", 1.0f, P{{"name", "rewarded_ad_clicked"}, {"event", "FacebookAdClick"},
                                            {"ad_context", "AdFreeChips"}, {"total_playtime", td}}}}},
        {"LogEvent", [](StatisticsTracking& s) { s.LogEvent(Plain(T::AdMobAdPaid)); },
         {{"AdMobAdPaid", P{{"total_playtime", t}}}},
         {}},
        {"LogRewardedAdPaidEvent",
         [](StatisticsTracking& s) {
             // Built from parameters alone, without an ad context, and the report is still
             // expected to say AdBoostIncome. Parameter names change on the way, such as
             // currencyCode to currency_code, and the integer 1200 arrives as text.
             s.LogRewardedAdPaidEvent(RewardedAdEvent(
                 T::AdMobAdPaid, GameEvent::Params{{"currencyCode", "USD"}, {"precisionType", "Estimated"}, {"earnings", int64_t{1200}}}));
         },
         {{"rewarded_ad_paid", P{{"ad_context", "AdBoostIncome"}, {"event", "AdMobAdPaid"}, {"currency_code", "USD"},
                                 {"precision_type", "Estimated"}, {"earnings", "1200"}, {"total_playtime", td}}}},
         {}},
        {"LogMessagingEvent",
         [](StatisticsTracking& s) {
             // The message type goes in as an enum value and has to come out as its name.
             s.LogMessagingEvent(GameEvent(T::MessageIsShown, C::MessagingEvent,
                                           GameEvent::Params{{"messageType", GenericInGameMessageModel::InGameMessageType::InGameMessage}}));
         },
         {{"messaging_event", P{{"event", "MessageIsShown"}, {"messageType", "InGameMessage"}, {"total_playtime", t},
                                {"FCM_token_p1", "ab"}, {"FCM_token_p2", "cde"}}}},
         {}},
        {"LogMessagingOfferEvent",
         [](StatisticsTracking& s) {
             // productId and messageType have to come from the model: the event carries no
             // parameter of its own for them, just the shared pointer.
             auto model = std::make_shared<InGameMessageIAPModel>("general.messagingHandler.iapOffer1",
                                                                  GenericInGameMessageModel::Fields{}, "vip_pack");
             s.LogMessagingOfferEvent(GameEvent(T::MessageIsClosed, C::MessagingOfferEvent, GameEvent::Params{{"messageModel", model}}));
         },
         {{"offer_event", P{{"event", "MessageIsClosed"}, {"productId", "vip_pack"}, {"messageType", "InGameMessageIAP"},
                            {"total_playtime", t}, {"FCM_token_p1", "ab"}, {"FCM_token_p2", "cde"}}}},
         {}},
        {"LogVoucherEvent",
         [](StatisticsTracking& s) {
             s.LogVoucherEvent(GameEvent(T::VoucherRedeemed, C::VoucherEvent, GameEvent::Params{{"voucherKey", "SUMMER"}, {"voucherType", "Chips"}}));
         },
         {{"voucher_event", P{{"event", "VoucherRedeemed"}, {"voucher_key", "SUMMER"}, {"voucher_type", "Chips"}, {"total_playtime", t},
                              {"FCM_token_p1", "ab"}, {"FCM_token_p2", "cde"}}}},
         {}},
        {"LogRatingEvent", [](StatisticsTracking& s) { s.LogRatingEvent(Plain(T::StarRating4)); },
         {{"rating_event_StarRating4", P{{"event", "StarRating4"}, {"total_playtime", t}}}},
         {}},
        {"LogOpenLink", [](StatisticsTracking& s) { s.LogOpenLink(Plain(T::OpenReddit)); },
         {{"open_link_event", P{{"event", "OpenReddit"}, {"total_playtime", t}, {"FCM_token_p1", "ab"}, {"FCM_token_p2", "cde"}}}},
         {}},
        {"LogIdleCashCollection",
         [](StatisticsTracking& s) {
             // The two flags are sent as the integers 1 and 0, whereas LogOnWorkerClick below
             // sends its flags as the texts True and False.
             s.LogIdleCashCollection(IdleCashEvent(T::CollectIdleCash, 3600.5, true, false, GigaNumber(1500.0), CHERRY));
         },
         {{"collect_idle_cash_event", P{{"idle_cash", cash}, {"idle_time", 3600.5}, {"was_increased_by_ad", int64_t{1}},
                                        {"was_ad_available", int64_t{0}}, {"pcId", "qu_ch"}, {"event", "CollectIdleCash"},
                                        {"total_playtime", t}}}},
         {}},
        {"LogGameStarted", [](StatisticsTracking& s) { s.LogGameStarted(); }, {{"app_open", P{}}}, {}},
        {"LogGameIsLoaded", [](StatisticsTracking& s) { s.LogGameIsLoaded(); },
         {{"GameIsLoaded", P{{"total_playtime", t}, {"total_idle_time", int64_t{0}}, {"total_idle_seconds_since_last_pause", int64_t{0}}}}},
         {}},
        {"LogOnResumeGame", [](StatisticsTracking& s) { s.LogOnResumeGame(); },
         {{"OnResumeGame", P{{"total_playtime", t}, {"total_idle_time", int64_t{0}}, {"total_idle_seconds_since_last_pause", int64_t{0}}}}},
         {}},
        {"LogOnSave", [](StatisticsTracking& s) { s.LogOnSave(); },
         {{"OnQuitGame", P{{"total_playtime", t}, {"total_idle_time", int64_t{0}}, {"session_time", root->trackedPlaytime->GetSessionTime()}}}},
         {}},
        {"LogOnWorkerClick",
         [](StatisticsTracking& s) { s.LogOnWorkerClick(ProductiveEntityModel::ProductiveType::StandardFarm, true, false); },
         {{"OnWorkerClick", P{{"worker", "StandardFarm"}, {"is_operating_by_manager", "True"}, {"is_operating_by_user", "False"},
                              {"total_playtime", t}}}},
         {}},
        {"LogClickOnObject", [](StatisticsTracking& s) { s.LogClickOnObject("open_settings_modal"); },
         {{"open_settings_modal", P{{"total_playtime", t}}}},
         {}},
        {"LogText", [](StatisticsTracking& s) { s.LogText("OpenWorldModal"); }, {{"OpenWorldModal", P{{"total_playtime", t}}}}, {}},
        {"LogPrivacyDummyEvent", [](StatisticsTracking& s) { s.LogPrivacyDummyEvent(); },
         {{"FivePrivacyTest", P{{"total_playtime", t}}}},
         {}},
        {"LogEventError", [](StatisticsTracking& s) { s.LogEventError(Plain(T::OpenTerms)); },
         {{"fb_event_error", P{{"event", "OpenTerms"}, {"total_playtime", t}}}},
         {}},
        {"LogUpdateLevel, LogActivateManagerBoost, LogRewardedAdEvent",
         [this](StatisticsTracking& s) {
             // These three must send nothing to either service. They can share a row because both
             // lists stay empty for all of them; a report from any one would fail it.
             s.LogUpdateLevel(MoneyEvent(T::MoneySpendingUpgradeProducingEntity, GigaNumber(1.0)));
             s.LogActivateManagerBoost(BoostManagerEvent(T::ActivateManagerBoost, supervisor));
             s.LogRewardedAdEvent(RewardedAdEvent(T::AdMobAdLoaded));
         },
         {},
         {}},
    };
    // All rows run in one started game, so both recorders are emptied before each call and no row
    // sees the reports of the one before. EXPECT rather than ASSERT lets the remaining rows run
    // after a mismatch, and the trace names the operation.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        analytics->reports.clear();
        social->appEvents.clear();
        c.call(*tracking);
        EXPECT_EQ(analytics->reports, c.events);
        EXPECT_EQ(social->appEvents, c.social);
    }
}

TEST_F(StatisticsTrackingTest, AStorePurchaseIsReportedToBothServicesAndToTheSocialNetworkOnlyOutsideTestMode) {
    const int64_t t = Playtime();
    const GameEvent purchase = Plain(T::FiatPurchase, {{"itemName", "Bottle caps S"}, {"currency", "USD"}, {"itemId", "caps_s"},
                                                       {"priceValue", "1.99"}});
    // The price text is read with a point whatever the device's culture; the tag shows it the device's way.
    engine::Settings::Current().decimalSeparator = ',';
    // With a comma as separator, the text 1.99 must still become the number 1.99, while the price
    // tag reads 1,99 USD. A reading that followed the setting could stop at the point or skip it,
    // giving 1 or 199.
    tracking->LogPurchaseEvent(purchase);
    ASSERT_EQ(analytics->reports.size(), 1u);
    // The name is iap_ followed by the item id, and itemName goes into items. Chain and token are
    // part of the analytics report but not of the social one below.
    EXPECT_EQ(analytics->reports[0],
              (Report{"iap_caps_s", P{{"value", 1.99}, {"currency", "USD"}, {"items", "Bottle caps S"}, {"price_tag", "1,99 USD"},
                                      {"total_playtime", t}, {"pcId", "qu_gl"}, {"FCM_token_p1", "ab"}, {"FCM_token_p2", "cde"}}}));
    ASSERT_EQ(social->purchases.size(), 1u);
    EXPECT_EQ(social->purchases[0], (FakeSocialSdk::Purchase{1.99, "USD", P{{"item_name", "Bottle caps S"}, {"total_playtime", t},
                                                                              {"price_tag", "1,99 USD"}}}));
    engine::Settings::Current().decimalSeparator = '.';

    // A failing analytics step is reported but leaves the social report in place.
    analytics->reports.clear();
    // failOn names the event the fake refuses. The list of names in events was not cleared
    // together with the reports, which matters for the check after the call.
    analytics->failOn = "iap_caps_s";
    tracking->LogPurchaseEvent(purchase);
    // The iap_caps_s in this list is from the first, successful purchase. The refused attempt
    // leaves no name of its own, only the fb_event_error that reports it.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"iap_caps_s", "fb_event_error"}));
    EXPECT_EQ(social->purchases.size(), 2u);

    FeatureToggles::Instance().ENABLE_TEST_MODE = true;
    // The social count stays at 2, one from each earlier call, so a purchase in test mode adds
    // nothing there. Analytics is not compared here; failOn is still set.
    tracking->LogPurchaseEvent(purchase);
    EXPECT_EQ(social->purchases.size(), 2u);
}

TEST_F(StatisticsTrackingTest, TestModeRenamesOnlyTheWatchedAndClickedAdReports) {
    FeatureToggles::Instance().ENABLE_TEST_MODE = true;
    tracking->LogRewardedAdSuccessfulViewedEvent(RewardedAdEvent(T::AdMobAdUserEarnedReward, Context::AdBoostIncome, 1.0));
    tracking->LogRewardedAdClick(RewardedAdEvent(T::AdMobAdClick, Context::AdBoostIncome, 1.0));
    tracking->LogText("OpenWorldModal");
    // The test mark goes after the base name and before the double underscore:
    // rewarded_ad_watched__qu_gl becomes rewarded_ad_watched_test__qu_gl, and ad__AdBoostIncome
    // becomes ad_test__AdBoostIncome. OpenWorldModal is the control that keeps its name.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"rewarded_ad_watched_test", "rewarded_ad_watched_test__qu_gl",
                                                           "ad_test__AdBoostIncome", "rewarded_ad_clicked_test", "OpenWorldModal"}));
    ASSERT_EQ(social->appEvents.size(), 2u);
    EXPECT_EQ(social->appEvents[0].parameters[0], (ReportParameter{"name", "rewarded_ad_watched_test"}));
    EXPECT_EQ(social->appEvents[1].parameters[0], (ReportParameter{"name", "rewarded_ad_clicked_test"}));
}

TEST_F(StatisticsTrackingTest, EachSwitchSkipsOnlyItsServiceAndWhatIsMadeMeanwhileIsDroppedForGood) {
    // A watched ad is reported to both services, so one call shows which of them a switch holds
    // back.
    const RewardedAdEvent watched(T::FacebookAdUserEarnedReward, Context::AdDailyReward, 3.0);
    tracking->SetFirebaseEnabled(false);
    tracking->LogRewardedAdSuccessfulViewedEvent(watched);
    EXPECT_TRUE(analytics->reports.empty());
    EXPECT_EQ(social->appEvents.size(), 1u);

    tracking->SetFacebookEnabled(false);
    tracking->LogRewardedAdSuccessfulViewedEvent(watched);
    // Both are switched on again before the checks, so a report held back in a queue would have
    // its chance to appear. The social count of 1 is still the one from the first call.
    tracking->SetFirebaseEnabled(true);
    tracking->SetFacebookEnabled(true);
    EXPECT_TRUE(analytics->reports.empty());
    EXPECT_EQ(social->appEvents.size(), 1u);
    // A new report goes through and stands alone in events: the switch works again and nothing
    // stored came along with it.
    tracking->LogText("after");
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"after"}));
}

// Counts ArgumentError events and lets a test act inside the listener, which is where a failure
// could feed itself again.
class FailurePathTest : public StatisticsTrackingTest {
protected:
    FailurePathTest() {
        EventHandler* bus = EventHandler::Instance();
        runtime->Loop().RunFrame();  // the bus fills its tables when it starts
        // The counter goes up before the hook runs, so the event is counted even if the hook
        // throws or logs again. The key made from this and 1 ties the subscription to this
        // fixture.
        bus->SubscribeOnEvent(T::ArgumentError, EventHandler::Listeners::KeyOf(this, 1), [this](const GameEvent& e) {
            ++argumentErrors;
            EXPECT_EQ(e.eventClass, C::GameEvent);
            if (onArgumentError) onArgumentError();
        });
    }
    int argumentErrors = 0;
    std::function<void()> onArgumentError;
    // A member, so it starts capturing after the base fixture has started the game, and start-up
    // lines are not counted.
    engine::LogCapture log;
};

TEST_F(FailurePathTest, AFailingReportIsReportedOnceAndRaisesOneArgumentError) {
    struct Case {
        const char* what;
        std::function<void(StatisticsTracking&)> call;
        std::string failOn;
    };
    // The first two rows fail before their own report is sent, the third in the service. The last
    // fails twice, as the missing parameter leads to an error report that is refused too.
    const std::vector<Case> cases = {
        {"a missing parameter", [](StatisticsTracking& s) { s.LogVoucherEvent(GameEvent(T::WrongVoucher, C::VoucherEvent)); }, ""},
        {"an offer record without an offer model",
         [](StatisticsTracking& s) {
             std::shared_ptr<GenericInGameMessageModel> plain =
                 std::make_shared<InGameMessageModel>("general.messagingHandler.msg1");
             s.LogMessagingOfferEvent(GameEvent(T::MessageIsShown, C::MessagingOfferEvent, GameEvent::Params{{"messageModel", plain}}));
         },
         ""},
        {"a failing service", [](StatisticsTracking& s) { s.LogRatingEvent(Plain(T::AcceptRating)); }, "rating_event_AcceptRating"},
        {"a failing error report too",
         [](StatisticsTracking& s) { s.LogVoucherEvent(GameEvent(T::WrongVoucher, C::VoucherEvent)); },
         "fb_event_error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        analytics->events.clear();
        // failOn is set anew for each row, and count and log are reset, so no row inherits the
        // failure of the one before.
        analytics->failOn = c.failOn;
        argumentErrors = 0;
        log.Clear();
        c.call(*tracking);
        // The failed event itself is in neither list. A refused fb_event_error is not recorded
        // either, so the last row expects an empty list.
        const std::vector<std::string> sent =
            c.failOn == "fb_event_error" ? std::vector<std::string>{} : std::vector<std::string>{"fb_event_error"};
        EXPECT_EQ(analytics->events, sent);
        // Still one in the last row: the failure of the error report raises no second
        // ArgumentError and writes no second line with the tracker's tag.
        EXPECT_EQ(argumentErrors, 1);
        EXPECT_EQ(log.Count("[StatisticsTracking]"), 1);
    }
}

TEST_F(FailurePathTest, AFailureInsideTheFailurePathNeverLoopsThroughTheBus) {
    // A listener of ArgumentError whose own report fails: logged, not reported, no second ArgumentError.
    onArgumentError = [this] { tracking->LogVoucherEvent(GameEvent(T::WrongVoucher, C::VoucherEvent)); };
    // The outer call fails, logs, sends fb_event_error and raises ArgumentError. The listener then
    // logs a voucher without parameters, which fails in turn while the first failure is still
    // being handled. Without a stop there, each failure would raise the event that causes the
    // next, with no end.
    tracking->LogVoucherEvent(GameEvent(T::VoucherAlreadyRedeemed, C::VoucherEvent));
    // The nested failure shows in the log alone: 1 event and 1 error report for 2 failures, but 2
    // log lines.
    EXPECT_EQ(argumentErrors, 1);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"fb_event_error"}));
    EXPECT_EQ(log.Count("failed for"), 2);

    // A listener that throws does not escape the logging operation.
    onArgumentError = [] { throw std::runtime_error("listener broke"); };
    // The hook was replaced, so this failure has no nested report. The exception leaves the
    // listener, is caught before it reaches the caller, and its text ends up in the log behind the
    // prefix.
    EXPECT_NO_THROW(tracking->LogVoucherEvent(GameEvent(T::WrongVoucher, C::VoucherEvent)));
    EXPECT_TRUE(log.Contains("raising ArgumentError failed: listener broke"));
}

TEST_F(FailurePathTest, ARecordOfTheWrongTypeTakesTheFailurePathOnTheBus) {
    EventHandler* bus = EventHandler::Instance();
    // The class says BoostManagerEvent but the object is a plain GameEvent, so it holds no
    // supervisor to report. The mismatch has to be found from the object's actual type, and it
    // ends like other failures, with one error report and one ArgumentError.
    bus->OnEvent(GameEvent(T::HireManagerWithCash, C::BoostManagerEvent));
    EXPECT_TRUE(log.Contains("is not a BoostManagerEvent record"));
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"fb_event_error"}));
    EXPECT_EQ(argumentErrors, 1);
}

}  // namespace
}  // namespace game
