/*
 * Checks when a context may show an ad, driven by the time it owes. Each watched ad adds the
 * context's cooldown to that time, and the clock pays it off second by second. An ad is allowed
 * while one is available and the owed time is below the time limit, which is the cooldown times
 * one less than the number of sequential ads. The tests follow this through single steps, the
 * ticking recomputation, the saved form and the limits from remote configuration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdLimitHandler.h"
#include "core/savegame/PersistentSavegame.h"
#include "engine/Log.h"
#include "ads/AdGameFixture.h"

namespace game {
namespace {

using testing::AdGameTest;
using Context = AdManager::AdContext;
using State = AdLimitHandler::AdState;

class AdLimitHandlerTest : public AdGameTest {
protected:
    // The mediator's own limits go first: the checks are bound to the same saved keys.
    AdLimitHandlerTest() { root->AdManager.reset(); }

    // Resets the old handler first: a plain assignment by the caller would destroy it only after
    // the new one was built, with both bound to the same saved keys. The remote value has to be in
    // place before construction. Without a text the key is removed, so the built-in limits apply.
    std::unique_ptr<AdLimitHandler> NewHandler(const std::string& adLimits = "") {
        handler.reset();
        remote->remote.erase(AdLimitHandler::AD_LIMITS_KEY);
        if (!adLimits.empty()) remote->remote[AdLimitHandler::AD_LIMITS_KEY] = adLimits;
        return std::make_unique<AdLimitHandler>();
    }

    // A member of the derived class, so it is destroyed before the services of the base fixture.
    std::unique_ptr<AdLimitHandler> handler;
};

// Worked through for the farm barrier, whose time limit is 900 x 2 = 1800: the first ad owes 900,
// the second 1795 after 5 s, the third 2690 after 5 more. That is 890 over the limit. The limit
// itself still counts as reached, so the ad comes back at 1799, not at 1800.
TEST_F(AdLimitHandlerTest, ChecksAnswerWithTheStateAndTheTimeToTheNextAd) {
    // Per step: seconds to wait, ads watched then, and the answer of a recomputation right after.
    struct Step {
        double wait;
        int watch;
        State state;
        // Owed time minus time limit. The owed time may fall below zero, which is how the income
        // boost gets under its limit of -14400. A watched ad then counts from zero again: with
        // cooldown 0, -1 becomes 0.
        int64_t timeToNextAd;
    };
    struct Case {
        const char* name;
        Context context;
        std::vector<Step> steps;
    } cases[] = {
        // Cooldown 900, limit 3: two ads back to back are fine, the third waits about 900 s.
        {"farm barrier",
         Context::AdBoostBarrierRemovementFarm,
         {{0, 0, State::AdCanShow, 0},
          {0, 1, State::AdCanShow, 0},
          {5, 1, State::AdCanShow, 0},
          {5, 1, State::AdLimitReached, 890},
          {889, 0, State::AdLimitReached, 1},
          {1, 0, State::AdLimitReached, 0},
          {1, 0, State::AdCanShow, 0}}},
        // Two within one second owe exactly the time limit: reached, with nothing to wait, for a second.
        {"farm barrier twice at once",
         Context::AdBoostBarrierRemovementFarm,
         {{0, 2, State::AdLimitReached, 0}, {1, 0, State::AdCanShow, 0}}},
        {"pump barrier keeps its own time",
         Context::AdBoostBarrierRemovementPump,
         {{0, 1, State::AdCanShow, 0}}},
        // Cooldown 43200, limit 2.
        {"free chips",
         Context::AdFreeChips,
         {{0, 1, State::AdLimitReached, 0}, {1, 0, State::AdCanShow, 0}, {0, 1, State::AdLimitReached, 43199}}},
        // Limit -1: the time limit is -2 x 7200, so a new savegame waits 14400 s.
        {"income boost",
         Context::AdBoostIncome,
         {{0, 0, State::AdLimitReached, 14400}, {14400, 0, State::AdLimitReached, 0}, {1, 0, State::AdCanShow, 0}}},
        // Cooldown 0: reached only while the owed time is exactly 0.
        {"cooldown 0",
         Context::AdBoostAllManagers,
         {{0, 0, State::AdLimitReached, 0}, {1, 0, State::AdCanShow, 0}, {0, 1, State::AdLimitReached, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a fresh savegame value.
        PersistentSavegame::Instance()->DeleteValue(AdLimitHandler::SAVE_KEY_PREFIX + EnumToString(c.context));
        handler = NewHandler();
        // Availability starts as false, and without this call the steps would answer
        // NoAdAvailable.
        handler->OnAdIsAvailableChange(true);
        auto& check = handler->GetAdIsAllowedCheck(c.context);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            // The device clock alone: the owed time follows it, and the check is asked right after.
            runtime->TimeSource().Advance(s.wait);
            // Watched after the wait, so the new cooldown is added to the time that is left: free
            // chips at 43199 go to 86399, which is 43199 over the limit.
            for (int n = 0; n < s.watch; ++n) handler->OnAdWatched(c.context);
            // Asked directly because no frame runs here, so the recomputation of every second does
            // not come.
            check.CheckIsAdAllowed();
            EXPECT_EQ(check.GetAdInformation().adState, s.state);
            EXPECT_EQ(check.GetTimeToNextAdAllowed(), s.timeToNextAd);
            EXPECT_EQ(check.GetAdIsAllowed().Value(), s.state == State::AdCanShow);
        }
    }
}

TEST_F(AdLimitHandlerTest, SavedChecksRecomputeEverySecondAndAvailabilityAtOnce) {
    handler = NewHandler();
    auto& farm = handler->GetAdIsAllowedCheck(Context::AdBoostBarrierRemovementFarm);
    std::vector<State> states;
    auto s = farm.AdInfoAsObservable(false).Subscribe(
        [&](const AdLimitHandler::AdInformation& info) { states.push_back(info.adState); });
    EXPECT_TRUE(states.empty());
    Advance(3);
    EXPECT_EQ(states, std::vector<State>(3, State::NoAdAvailable)) << "the same answer, every second";

    states.clear();
    handler->OnAdIsAvailableChange(true);
    // Repeats the same value on purpose; it must not add a second entry to states.
    handler->OnAdIsAvailableChange(true);
    EXPECT_EQ(states, std::vector<State>{State::AdCanShow}) << "only a change recomputes";
    handler->OnAdIsAvailableChange(false);
    // Losing availability has to reach every built-in context, not just the one observed above.
    for (const auto& b : AdLimitHandler::BuiltIns()) {
        EXPECT_EQ(handler->GetAdIsAllowedCheck(b.context).GetAdInformation().adState, State::NoAdAvailable) << b.key;
    }
    // Every copy of the answer shares the one flag.
    auto first = farm.GetAdInformation();
    handler->OnAdIsAvailableChange(true);
    // The copy was taken while no ad was available, yet it reads true now, because it points to
    // the flag instead of holding its value.
    EXPECT_TRUE(first.adIsAllowed->Value());
    EXPECT_EQ(first.adIsAllowedCheck, &farm);
}

// The savegame holds an absolute UTC second, the moment when nothing is owed any more. Time that
// passes while the game is closed therefore pays off the debt too.
TEST_F(AdLimitHandlerTest, OwedTimeIsSavedAsTheSecondItIsPaidOff) {
    const int64_t now = runtime->Loop().GetClock().UtcNowSeconds();
    PersistentSavegame::Instance()->SetItem("general.adLimit.cumulatedTime_AdFreeChips",
                                            nlohmann::ordered_json(static_cast<double>(now + 50000)));
    handler = NewHandler();
    handler->OnAdIsAvailableChange(true);
    auto& chips = handler->GetAdIsAllowedCheck(Context::AdFreeChips);
    // 50000 s are owed and 43200 are allowed, which leaves 6800 to wait.
    EXPECT_EQ(chips.GetTimeToNextAdAllowed(), 50000 - 43200);
    EXPECT_EQ(chips.GetAdInformation().adState, State::AdLimitReached);

    handler->OnAdWatched(Context::AdBoostBarrierRemovementFarm);
    PersistentSavegame::Instance()->Save();
    // One ad from zero owes 900. The comparison can be exact because the clock does not move
    // within this test.
    EXPECT_EQ(PersistentSavegame::Instance()
                  ->GetValueOrDefault("general.adLimit.cumulatedTime_AdBoostBarrierRemovementFarm", 0.0)
                  .get<double>(),
              static_cast<double>(now + 900));
}

TEST_F(AdLimitHandlerTest, RemoteLimitsReplaceTheBuiltInOnesEntryByEntry) {
    struct Expect {
        Context context;
        int32_t cooldown;
        int32_t limit;
        // Cooldown times (limit - 1): 60 and 5 give 240. It needs 64 bits, since 86400 x 29999 is
        // 2591913600, more than an int32_t holds.
        int64_t timeLimit;
    };
    // Strings such as " 60" and "+5" count as numbers, while "6x" and 1.5 make the element bad and
    // leave the built-in values. When a context is listed twice, the later entry wins. Clamping
    // keeps cooldowns within 0 to 2419200 and limits within -1 to 2419201, so -50 and -9 become 0
    // and -1.
    struct Case {
        const char* adLimits;
        std::vector<Expect> expected;
        const char* logged;  // null: nothing
    } cases[] = {
        {R"([{"ad_context": "ad_free_chips", "cooldown_seconds": 60, "max_sequential_ads": 5}])",
         {{Context::AdFreeChips, 60, 5, 240}, {Context::AdBoostBarrierRemovementFarm, 900, 3, 1800}},
         nullptr},
        {R"([{"ad_context": "ad_free_chips", "cooldown_seconds": " 60", "max_sequential_ads": "+5"},
             {"ad_context": "ad_free_chips", "cooldown_seconds": 30, "max_sequential_ads": 2}])",
         {{Context::AdFreeChips, 30, 2, 30}},
         nullptr},
        // A bad element is skipped with a log line; the next ones still count.
        {R"([{"ad_context": "ad_free_chips", "cooldown_seconds": "6x", "max_sequential_ads": 5},
             {"ad_context": "ad_boost_income", "cooldown_seconds": 1.5, "max_sequential_ads": 5},
             7,
             {"ad_context": "ad_boost_barrier_removement_farm", "cooldown_seconds": 10, "max_sequential_ads": 2}])",
         {{Context::AdFreeChips, 43200, 2, 43200}, {Context::AdBoostIncome, 7200, -1, -14400},
          {Context::AdBoostBarrierRemovementFarm, 10, 2, 10}},
         "PARSING NOT POSSIBLE"},
        {R"([{"ad_context": "ad_unknown", "cooldown_seconds": "x"}])", {{Context::AdFreeChips, 43200, 2, 43200}}, nullptr},
        {R"({"ad_context": "ad_free_chips"})", {{Context::AdFreeChips, 43200, 2, 43200}}, "not a JSON array"},
        {"[{", {{Context::AdFreeChips, 43200, 2, 43200}}, "not a JSON array"},
        // Remote values beyond what the tickers hold are clamped; the product does not overflow.
        {R"([{"ad_context": "ad_daily_reward", "cooldown_seconds": 86400, "max_sequential_ads": 30000},
             {"ad_context": "ad_free_chips", "cooldown_seconds": -50, "max_sequential_ads": -9},
             {"ad_context": "ad_boost_income", "cooldown_seconds": 99999999999, "max_sequential_ads": 99999999999}])",
         {{Context::AdDailyReward, 86400, 30000, int64_t{86400} * 29999},
          {Context::AdFreeChips, 0, -1, 0},
          {Context::AdBoostIncome, 2419200, 2419201, int64_t{2419200} * 2419200}},
         "outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adLimits);
        // Starts before the handler is built, to catch what is logged while the limits are read. A
        // new capture per case keeps the lines of earlier cases out.
        engine::LogCapture log;
        handler = NewHandler(c.adLimits);
        for (const Expect& e : c.expected) {
            SCOPED_TRACE(EnumToString(e.context));
            EXPECT_EQ(handler->CooldownTime(e.context), e.cooldown);
            EXPECT_EQ(handler->MaxSequentialAdLimit(e.context), e.limit);
            EXPECT_EQ(handler->GetAdIsAllowedCheck(e.context).GetTimeLimit(), e.timeLimit);
        }
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        } else {
            // Rules out just this message; other log lines may appear.
            EXPECT_FALSE(log.Contains("PARSING NOT POSSIBLE"));
        }
    }
}

TEST_F(AdLimitHandlerTest, ALimitOfZeroKeepsItsTimeUnsaved) {
    handler = NewHandler(R"([{"ad_context": "ad_free_chips", "cooldown_seconds": 60, "max_sequential_ads": 0}])");
    auto& chips = handler->GetAdIsAllowedCheck(Context::AdFreeChips);
    // 60 x (0 - 1) = -60.
    EXPECT_EQ(chips.GetTimeLimit(), -60);
    EXPECT_EQ(chips.GetCumulatedTime().Value(), 10);
    const auto keys = PersistentSavegame::Instance()->RegisteredKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "general.adLimit.cumulatedTime_AdFreeChips"), 0);
    // The counterpart to the line above: a context with its built-in limit does register its key,
    // so the 0 there comes from the limit and not from a wrong prefix.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "general.adLimit.cumulatedTime_AdDailyReward"), 1);
}

}  // namespace
}  // namespace game
