#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "ads/AdManager.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"

namespace game {

class GameTicker;

// Per ad context: a cooldown and a limit on ads in a row (built-in, or from "AD_LIMITS"), and a check
// that tells at any moment whether an ad of that context may be offered and how long the player has to
// wait otherwise. Owned by the mediator; everything runs on the main thread.
class AdLimitHandler {
public:
    using AdContext = AdManager::AdContext;

    static constexpr const char* AD_LIMITS_KEY = "AD_LIMITS";
    static constexpr const char* SAVE_KEY_PREFIX = "general.adLimit.cumulatedTime_";
    // Tickers keep at most this many seconds either side of now, so remote cooldowns are clamped to it
    // and limits to what such a cooldown can still reach.
    static constexpr int64_t MAX_TICKER_SECONDS = 2419200;
    static constexpr int64_t MIN_REMOTE_LIMIT = -1;
    static constexpr int64_t MAX_REMOTE_LIMIT = MAX_TICKER_SECONDS + 1;

    struct BuiltIn {
        AdContext context;
        const char* key;  // in "AD_LIMITS"
        int32_t cooldown;
        int32_t limit;
    };
    static const std::array<BuiltIn, AdManager::AD_CONTEXT_COUNT>& BuiltIns();

    class AdIsAllowedCheck {
    public:
        enum class AdState : int32_t { AdCanShow = 0, NoAdAvailable = 1, AdLimitReached = 2 };

        // The current answer; every copy shares one adIsAllowed flag.
        struct AdInformation {
            int64_t timeToNextAd = 0;
            AdState adState = AdState::AdCanShow;
            std::shared_ptr<Bool> adIsAllowed;
            AdIsAllowedCheck* adIsAllowedCheck = nullptr;
        };

        // maxSequentialAdLimit is the context's limit minus 1; a value of -1 (a limit of 0) gets an
        // unsaved ticker that is recomputed only on availability changes.
        AdIsAllowedCheck(AdLimitHandler& handler, AdContext context, int32_t cooldownTime, int32_t maxSequentialAdLimit);
        ~AdIsAllowedCheck();
        AdIsAllowedCheck(const AdIsAllowedCheck&) = delete;
        AdIsAllowedCheck& operator=(const AdIsAllowedCheck&) = delete;

        // With true the current answer first, then every answer.
        engine::rx::Observable<AdInformation> AdInfoAsObservable(bool triggerOnSubscribe) const;
        // Adds the cooldown to what is owed; time already paid off is no credit.
        void OnAdWatched();
        void CheckIsAdAllowed();
        void OnTimeChange(int64_t seconds);

        const Bool& GetAdIsAllowed() const { return *adInformation.adIsAllowed; }
        GameTicker& GetCumulatedTime() const { return *cumulatedTimeTicker; }
        int64_t GetTimeLimit() const { return timeLimit; }
        int64_t GetTimeToNextAdAllowed() const { return adInformation.timeToNextAd; }
        const AdInformation& GetAdInformation() const { return adInformation; }
        AdContext GetAdContext() const { return adContext; }
        int32_t GetCooldownTime() const { return cooldownTime; }

        // Each sets its fields and pushes the whole record to the answer stream.
        void UpdateParameters(int64_t timeToNextAd, AdState adState, bool adIsAllowed);
        void UpdateParameters(AdState adState, bool adIsAllowed);
        void UpdateParameters(int64_t timeToNextAd);

    private:
        AdLimitHandler& adLimitHandler;
        AdContext adContext;
        std::unique_ptr<GameTicker> cumulatedTimeTicker;
        int32_t cooldownTime;
        int32_t maxSequentialAdLimit;
        // In 64 bits: a remote cooldown times a remote limit does not fit in 32.
        int64_t timeLimit;
        AdInformation adInformation;
        engine::rx::BehaviorSubject<AdInformation> adInfoChangeSubject;
        engine::rx::Subscription ticks;
    };
    using AdState = AdIsAllowedCheck::AdState;
    using AdInformation = AdIsAllowedCheck::AdInformation;

    // Builds the tables, reads "AD_LIMITS" and builds the 17 checks.
    AdLimitHandler();
    ~AdLimitHandler();
    AdLimitHandler(const AdLimitHandler&) = delete;
    AdLimitHandler& operator=(const AdLimitHandler&) = delete;

    AdIsAllowedCheck& GetAdIsAllowedCheck(AdContext context) const;
    void OnAdWatched(AdContext context);
    void OnAdIsAvailableChange(bool isAvailable);
    bool AdIsAvailable() const { return adIsAvailable; }

    int32_t CooldownTime(AdContext context) const { return cooldownTimes.at(context); }
    int32_t MaxSequentialAdLimit(AdContext context) const { return maxSequentialAdLimit.at(context); }

private:
    void ReadAdLimits();

    std::map<AdContext, int32_t> cooldownTimes;
    std::map<AdContext, int32_t> maxSequentialAdLimit;
    std::map<AdContext, std::unique_ptr<AdIsAllowedCheck>> adIsAllowedChecks;
    bool adIsAvailable = false;
    std::map<std::string, AdContext> adContextsLookup;
};

}  // namespace game
