/*
 * Decides per ad context whether another ad may be offered, by keeping a debt in seconds. A
 * watched ad adds the context's cooldown to a ticker that runs down with time, and ads are allowed
 * while its reading is below a fixed time limit. The handler first lays the remote numbers over
 * the built-in ones, then builds one check per context. A check recalculates when its ticker moves
 * or ad availability changes, and publishes the answer on its stream.
 */
#include "ads/AdLimitHandler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/savegame/TickerFromSavegame.h"
#include "core/values/TickerObservableType.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FRCHandler.h"

namespace game {

using Json = nlohmann::json;
using C = AdManager::AdContext;

// Each context needs its own row here. A missing one would be zero-filled, repeating context 0
// with a null key that the constructor then turns into a string.
const std::array<AdLimitHandler::BuiltIn, AdManager::AD_CONTEXT_COUNT>& AdLimitHandler::BuiltIns() {
    static const std::array<BuiltIn, AdManager::AD_CONTEXT_COUNT> table = {{
        {C::AdBoostIncome, "ad_boost_income", 7200, -1},
        {C::AdBoostCollectIdleCash, "ad_boost_collect_idle_cash", 1, -1},
        {C::AdBoostBarrierRemovementFarm, "ad_boost_barrier_removement_farm", 900, 3},
        {C::AdBoostBarrierRemovementPump, "ad_boost_barrier_removement_pump", 900, 3},
        {C::AdBoostManagerSalesPrice, "ad_boost_manager_sales_price", 1, -1},
        {C::AdRewardMessaging, "ad_boost_reward_messaging", 1, -1},
        {C::AdBoostPriceFactorQuencholaSeller, "ad_boost_price_factor_quenchola_seller", 1, -1},
        {C::AdBoostAdFactorQuencholaSeller, "ad_boost_ad_factor_quenchola_seller", 1, -1},
        {C::AdBoostAutoCollectQuencholaSeller, "ad_boost_auto_collect_quenchola_seller", 1, -1},
        {C::AdBoostTreeGrow, "ad_boost_tree_grow", 1, -1},
        {C::AdBoostTreeGrow_1, "ad_boost_tree_grow_1", 1, -1},
        {C::AdBoostTreeGrow_2, "ad_boost_tree_grow_2", 1, -1},
        {C::AdBoostTreeGrow_3, "ad_boost_tree_grow_3", 1, -1},
        {C::AdBoostAllManagers, "ad_boost_all_managers", 0, -1},
        {C::AdFreeChips, "ad_free_chips", 43200, 2},
        {C::AdDailyReward, "ad_daily_reward", 1, -1},
        {C::AdForcedVipSpinner, "ad_forced_vip_spinner", 0, -1},
    }};
    return table;
}

namespace {

// A decimal integer given as a JSON number or as text; anything else (letters, a fraction) throws.
int64_t WholeNumber(const Json& value, const char* field) {
    if (value.is_number_integer()) {
        // Unsigned values count as integers too, and one above INT64_MAX would not survive the
        // conversion below.
        if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
            throw std::invalid_argument(std::string(field) + " is too large");
        }
        return value.get<int64_t>();
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        size_t begin = text.find_first_not_of(" \t");
        size_t end = text.find_last_not_of(" \t");
        if (begin != std::string::npos) {
            if (text[begin] == '+') ++begin;
            int64_t number = 0;
            const char* first = text.data() + begin;
            const char* last = text.data() + end + 1;
            auto [ptr, ec] = std::from_chars(first, last, number);
            // The whole trimmed text must be used up: " +5 " gives 5, while "12x" and "1.5" stop
            // early and reach the throw, as does a number too big for 64 bits.
            if (ec == std::errc() && ptr == last && first != last) return number;
        }
    }
    throw std::invalid_argument(std::string(field) + " is not a whole number: " + value.dump());
}

// Both bounds must fit in 32 bits for the cast to hold. A cooldown of 5000000 comes back as
// 2419200 with a warning.
int32_t Clamped(int64_t value, int64_t low, int64_t high, const std::string& what) {
    int64_t clamped = std::clamp(value, low, high);
    if (clamped != value) {
        engine::Log::Warning("[AdLimitHandler] " + what + " is " + std::to_string(value) + ", outside " +
                             std::to_string(low) + " to " + std::to_string(high) + "; using " + std::to_string(clamped));
    }
    return static_cast<int32_t>(clamped);
}

}  // namespace

// --- the handler ---

AdLimitHandler::AdLimitHandler() {
    for (const BuiltIn& b : BuiltIns()) {
        cooldownTimes[b.context] = b.cooldown;
        maxSequentialAdLimit[b.context] = b.limit;
        adContextsLookup[b.key] = b.context;
    }
    ReadAdLimits();
    for (const BuiltIn& b : BuiltIns()) {
        // The check copies both numbers, so it is built after the remote values are in. One ad is
        // taken off because a last one gets through as soon as the debt dips under the time limit:
        // 900 seconds and 3 ads give 900 * 2 = 1800.
        adIsAllowedChecks[b.context] = std::make_unique<AdIsAllowedCheck>(*this, b.context, cooldownTimes[b.context],
                                                                          maxSequentialAdLimit[b.context] - 1);
    }
}

AdLimitHandler::~AdLimitHandler() = default;

void AdLimitHandler::ReadAdLimits() {
    FRCHandler* frc = FRCHandler::Instance();
    if (!frc) return;
    const std::string text = frc->GetConfigValue(AD_LIMITS_KEY).StringValue;
    if (text.empty()) return;
    std::string error;
    std::optional<Json> doc = engine::JsonText::Parse<Json>(text, &error);
    if (!doc || !doc->is_array()) {
        engine::Log::Warning(std::string("[AdLimitHandler] ") + AD_LIMITS_KEY + " is not a JSON array" +
                             (error.empty() ? "" : ": " + error) + "; built-in limits kept");
        return;
    }
    try {
        for (const Json& element : *doc) {
            // Caught per element, so one bad entry is logged and the rest still apply.
            try {
                if (!element.is_object()) throw std::invalid_argument("not an object");
                const std::string key = element.at("ad_context").get<std::string>();
                auto found = adContextsLookup.find(key);
                if (found == adContextsLookup.end()) continue;
                const int64_t cooldown = WholeNumber(element.at("cooldown_seconds"), "cooldown_seconds");
                // Both numbers are parsed before either is stored, so a bad entry cannot leave a
                // new cooldown beside an old limit. For a repeated key the later valid entry wins.
                const int64_t limit = WholeNumber(element.at("max_sequential_ads"), "max_sequential_ads");
                // A negative cooldown would hand out credit; a limit beyond what a ticker can hold
                // means no limit already.
                cooldownTimes[found->second] = Clamped(cooldown, 0, MAX_TICKER_SECONDS, key + " cooldown_seconds");
                maxSequentialAdLimit[found->second] =
                    Clamped(limit, MIN_REMOTE_LIMIT, MAX_REMOTE_LIMIT, key + " max_sequential_ads");
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("PARSING NOT POSSIBLE: ") + e.what());
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FRC ERROR: ") + e.what());
    }
}

AdLimitHandler::AdIsAllowedCheck& AdLimitHandler::GetAdIsAllowedCheck(AdContext context) const {
    return *adIsAllowedChecks.at(context);
}

void AdLimitHandler::OnAdWatched(AdContext context) {
    auto found = adIsAllowedChecks.find(context);
    if (found != adIsAllowedChecks.end()) found->second->OnAdWatched();
}

void AdLimitHandler::OnAdIsAvailableChange(bool isAvailable) {
    if (isAvailable == adIsAvailable) return;
    // Stored before the loop because each check reads it back through AdIsAvailable.
    adIsAvailable = isAvailable;
    for (auto& [context, check] : adIsAllowedChecks) check->CheckIsAdAllowed();
}

// --- one check ---

AdLimitHandler::AdIsAllowedCheck::AdIsAllowedCheck(AdLimitHandler& handler, AdContext context, int32_t cooldown,
                                                   int32_t limit)
    : adLimitHandler(handler),
      adContext(context),
      cooldownTime(cooldown),
      maxSequentialAdLimit(limit),
      timeLimit(static_cast<int64_t>(cooldown) * static_cast<int64_t>(limit)),
      adInformation{0, AdState::AdCanShow, std::make_shared<Bool>(true), this},
      adInfoChangeSubject(adInformation) {
    if (limit == -1) {
        cumulatedTimeTicker = std::make_unique<GameTicker>(10);
        return;
    }
    // Saved under the context's name so that the debt outlives a restart; renaming a context would
    // start a new entry.
    cumulatedTimeTicker =
        std::make_unique<GameTickerFromSaveGame>(std::string(SAVE_KEY_PREFIX) + EnumToString(context), 0, false);
    // The callback holds this, so a check must stay at one address; the handler keeps it behind a
    // unique_ptr.
    ticks = cumulatedTimeTicker->ValueAsObservable(1).Subscribe([this](const int64_t& seconds) { OnTimeChange(seconds); });
}

// Defined here because the header only forward-declares GameTicker. The subscription is the last
// member, so it is destroyed before the ticker and subject its callback uses.
AdLimitHandler::AdIsAllowedCheck::~AdIsAllowedCheck() = default;

engine::rx::Observable<AdLimitHandler::AdInformation> AdLimitHandler::AdIsAllowedCheck::AdInfoAsObservable(
    bool triggerOnSubscribe) const {
    auto stream = adInfoChangeSubject.AsObservable();
    return triggerOnSubscribe ? stream : stream.Skip(1);
}

void AdLimitHandler::AdIsAllowedCheck::OnAdWatched() {
    const int64_t owed = cumulatedTimeTicker->Value();
    // With a cooldown of 900, a reading of 1000 becomes 1900, and one of -500 becomes 900, not
    // 400.
    cumulatedTimeTicker->SetValue(std::max<int64_t>(owed, 0) + cooldownTime);
}

void AdLimitHandler::AdIsAllowedCheck::OnTimeChange(int64_t /*seconds*/) { CheckIsAdAllowed(); }

// With a cooldown of 900 and a time limit of 1800, two quick ads bring the debt to 1800, which is
// refused with a wait of 0. A second later 1799 passes, and a third ad makes it 2699 with a wait
// of 899. A configured limit of -1 makes the time limit negative: 7200 * -2 = -14400, so after an
// ad the reading must fall from 7200 to below -14400.
void AdLimitHandler::AdIsAllowedCheck::CheckIsAdAllowed() {
    const int64_t owed = cumulatedTimeTicker->Value();
    const int64_t timeToNextAd = std::max<int64_t>(owed - timeLimit, 0);
    if (!adLimitHandler.AdIsAvailable()) {
        UpdateParameters(timeToNextAd, AdState::NoAdAvailable, false);
    } else if (owed < timeLimit) {
        UpdateParameters(timeToNextAd, AdState::AdCanShow, true);
    } else {
        UpdateParameters(timeToNextAd, AdState::AdLimitReached, false);
    }
}

// The plain fields are written before the shared flag, so a listener on the flag finds the
// matching state in the record. Copies handed out earlier see the flag change but keep their old
// state and wait.
void AdLimitHandler::AdIsAllowedCheck::UpdateParameters(int64_t timeToNextAd, AdState adState, bool adIsAllowed) {
    adInformation.timeToNextAd = timeToNextAd;
    adInformation.adState = adState;
    adInformation.adIsAllowed->SetValue(adIsAllowed);
    adInfoChangeSubject.OnNext(adInformation);
}

void AdLimitHandler::AdIsAllowedCheck::UpdateParameters(AdState adState, bool adIsAllowed) {
    adInformation.adState = adState;
    adInformation.adIsAllowed->SetValue(adIsAllowed);
    adInfoChangeSubject.OnNext(adInformation);
}

void AdLimitHandler::AdIsAllowedCheck::UpdateParameters(int64_t timeToNextAd) {
    adInformation.timeToNextAd = timeToNextAd;
    adInfoChangeSubject.OnNext(adInformation);
}

}  // namespace game
