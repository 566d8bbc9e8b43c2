/*
 * Checks tickers that derive their value from a stored point in time and the current clock, and
 * TimedFactor, which ties a factor to such a countdown. Because a start or end time is kept
 * instead of a remaining count, values stay right across restarts and follow changes of the device
 * clock. Streams are sampled by timers that run with the fixture's Advance, while Clock().Advance
 * changes values without running them. Several tests depend on that difference.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/savegame/TestGame.h"
#include "core/savegame/TickerFromSavegame.h"
#include "core/values/PlayTimeSingleton.h"
#include "core/values/TickerObservableType.h"
#include "core/values/TimedFactor.h"
#include "engine/Rx.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
constexpr int64_t DAY = 86400;
constexpr int64_t MAX_OFFSET = PlayTimeSingleton::TIME_MAX_OFFSET_SECONDS;

class TickerTest : public testing::TestGame {};

TEST_F(TickerTest, OffsetsFromNowAreClampedTo28Days) {
    using Make = std::function<std::unique_ptr<TickerObservableType>()>;
    // These return factories, not tickers, because a ticker fixes its point in time when it is
    // made, and that has to happen after the clock was reset for the row.
    auto game = [](int64_t v) -> Make { return [v] { return std::make_unique<GameTicker>(v); }; };
    auto idle = [](int64_t v) -> Make { return [v] { return std::make_unique<IdleTicker>(v); }; };
    auto fromJson = [](double v) -> Make { return [v] { return GameTicker::FromJson(Json(v)); }; };
    struct Row {
        const char* name;
        Make make;
        int64_t clockMoves;  // after creation, on the device clock only
        int64_t expected;
    };
    // Only the value read is limited, not the stored end: 40 days minus 12 days and 1 second gives
    // the limit minus 1. A countdown goes on below zero down to -28 days, while an idle ticker
    // never reads below 0. The two JSON rows hold numbers beyond int64, which must not overflow on
    // loading.
    const std::vector<Row> rows = {
        {"countdown 40 days ahead", game(40 * DAY), 0, MAX_OFFSET},
        {"countdown with exactly 28 days left", game(40 * DAY), 12 * DAY, MAX_OFFSET},
        {"countdown with less than 28 days left", game(40 * DAY), 12 * DAY + 1, MAX_OFFSET - 1},
        {"countdown in its end second", game(0), 0, 0},
        {"negative countdown ends now", game(-5), 0, 0},
        {"countdown ended 30 days ago", game(0), 30 * DAY, -MAX_OFFSET},
        {"end far in the past", fromJson(-9.3e18), 0, -MAX_OFFSET},
        {"end far in the future", fromJson(1e300), 0, MAX_OFFSET},
        {"idle since 30 days", idle(0), 30 * DAY, MAX_OFFSET},
        {"idle start in the future", idle(0), -3600, 0},
        {"negative idle time starts now", idle(-5), 10, 10},
    };
    const double start = Clock().UtcNow();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows move the clock by up to 30 days, so each one begins again from the same time.
        Clock().SetUtc(start);
        auto ticker = row.make();
        Clock().Advance(static_cast<double>(row.clockMoves));
        EXPECT_EQ(ticker->Value(), row.expected);
    }
}

TEST_F(TickerTest, PersistentTickersKeepCountingAcrossRestartsWithTheClockMovedForwardAndBack) {
    auto countdown = std::make_unique<GameTickerFromSaveGame>("k.countdown", 300, false);
    auto idle = std::make_unique<IdleTickerFromSaveGame>("k.idle", 0, false);
    Quit();
    countdown.reset();
    idle.reset();

    StartAgain(200);
    // The 999 is a default for a missing entry. Saved values win, so the countdown reads 300 - 200
    // = 100 and the idle ticker 200.
    countdown = std::make_unique<GameTickerFromSaveGame>("k.countdown", 999, false);
    idle = std::make_unique<IdleTickerFromSaveGame>("k.idle", 999, false);
    EXPECT_EQ(countdown->Value(), 100);
    EXPECT_EQ(idle->Value(), 200);
    Quit();
    countdown.reset();
    idle.reset();

    // The device clock was set back by 500 s while the game was closed.
    StartAgain(-500);
    countdown = std::make_unique<GameTickerFromSaveGame>("k.countdown", 999, false);
    idle = std::make_unique<IdleTickerFromSaveGame>("k.idle", 999, false);
    // The clock is now 200 - 500 = -300 seconds from the first start. The end at +300 is 600
    // seconds away, and the idle start lies in the future, which reads as 0.
    EXPECT_EQ(countdown->Value(), 600);
    EXPECT_EQ(idle->Value(), 0);
}

TEST_F(TickerTest, PlayTickersStandStillWhileTheGameIsClosed) {
    // Starts the play clock first, so that its opening second is not taken from the 100 below.
    PlayTimeSingleton::Instance();
    auto ticker = std::make_unique<PlayTickerFromSaveGame>("k.play", 100, false);
    EXPECT_EQ(ticker->Value(), 100);
    Advance(30);
    EXPECT_EQ(ticker->Value(), 70);
    Quit();
    ticker.reset();

    StartAgain(DAY);
    // Every start counts its first second at once.
    PlayTimeSingleton::Instance();
    ticker = std::make_unique<PlayTickerFromSaveGame>("k.play", 999, false);
    // 70 were left at the quit; the closed day costs nothing and the new start takes 1.
    EXPECT_EQ(ticker->Value(), 69);
    Advance(100);
    // 100 played seconds are more than the 69 left, and the value stops at 0.
    EXPECT_EQ(ticker->Value(), 0);
}

TEST_F(TickerTest, StreamsSampleTheValueOnMainThreadTimers) {
    GameTicker ticker(20);
    std::vector<int64_t> samples;
    auto every5 = ticker.ValueAsObservable(5).Subscribe([&](const int64_t& v) { samples.push_back(v); });
    int zeros = 0;
    auto onZero = ticker.OnZeroAsObservable().Subscribe([&](const int64_t& v) {
        EXPECT_EQ(v, 0);
        ++zeros;
    });
    Advance(10);
    // The first sample arrives on subscribing, the others every 5 seconds.
    EXPECT_EQ(samples, (std::vector<int64_t>{20, 15, 10}));
    Advance(15);
    EXPECT_EQ(zeros, 1);
    // Set again and run out a second time: the same subscription stays silent.
    ticker.SetValue(2);
    // Long enough for the new 2 second countdown to end. The zero stream fires once per
    // subscription, so the count stays 1.
    Advance(5);
    EXPECT_EQ(zeros, 1);
}

TEST_F(TickerTest, AStreamOutlivingItsTimerStopsEmitting) {
    auto ticker = std::make_unique<IdleTicker>(100);
    int ticks = 0;
    auto keepAlive = ticker->KeepAliveAsObservable().Subscribe([&](const int64_t&) { ++ticks; });
    EXPECT_EQ(ticker->Value(), 0);
    ticker.reset();
    Advance(3);
    // The one tick came on subscribing. After the ticker is destroyed the timer must neither emit
    // nor touch it, though the subscription still lives.
    EXPECT_EQ(ticks, 1);
}

class TimedFactorTest : public testing::TestGame {
protected:
    // Builds the factor under the same key each time, with no time left, so a later call in a test
    // picks up what an earlier factor saved.
    std::unique_ptr<TimedFactor> MakeFactor(float factorValue = 1.0f) {
        return std::make_unique<TimedFactor>("beach", 0, cancel.AsObservable(), factorValue);
    }
    // Belongs to the fixture, so it outlives each factor listening to it.
    engine::rx::Subject<bool> cancel;
};

TEST_F(TimedFactorTest, IncrementTimeExtendsARunningCountdownAndRestartsAnExpiredOne) {
    auto factor = MakeFactor();
    // The countdown is long expired; new time counts from now, giving 600 and not 550.
    Clock().Advance(50);
    factor->IncrementTime(600, 2.0f);
    EXPECT_EQ(factor->GetWorkingTicker().Value(), 600);
    EXPECT_EQ(factor->GetFactor().Value(), 2.0f);
    Clock().Advance(500);
    factor->IncrementTime(600, 3.0f);
    // 100 seconds were left, so 600 more make 700. The factor is replaced by the new one, not
    // combined with it.
    EXPECT_EQ(factor->GetWorkingTicker().Value(), 700);
    EXPECT_EQ(factor->GetFactor().Value(), 3.0f);
}

TEST_F(TimedFactorTest, TheFactorEndsWithItsCountdownHoweverTheEndIsPassed) {
    auto factor = MakeFactor();
    // While playing.
    factor->IncrementTime(10, 2.0f);
    Advance(11);
    // An ended factor reads 0, not a neutral 1.
    EXPECT_EQ(factor->GetFactor().Value(), 0.0f);
    // Again after a restart of the countdown.
    factor->IncrementTime(5, 3.0f);
    Advance(6);
    EXPECT_EQ(factor->GetFactor().Value(), 0.0f);
    // While paused: no sample lands on the end second itself.
    factor->IncrementTime(10, 2.0f);
    SetPaused(true);
    Advance(100);
    SetPaused(false);
    Advance(1);
    EXPECT_EQ(factor->GetFactor().Value(), 0.0f);
    // While the game was closed.
    factor->IncrementTime(10, 2.0f);
    Quit();
    factor.reset();
    StartAgain(100);
    factor = MakeFactor();
    // The passed factorValue of 1 does not show, because the saved countdown ended while the game
    // was closed.
    EXPECT_EQ(factor->GetFactor().Value(), 0.0f);
}

TEST_F(TimedFactorTest, APermanentFactorStaysAndTheCancelStreamEndsTheWatch) {
    auto factor = MakeFactor();
    factor->SetIsPermanent(true, 4.0f);
    EXPECT_EQ(factor->GetFactor().Value(), 4.0f);
    // The countdown runs out after 5 seconds, but a permanent factor ignores that. Once permanence
    // is taken away below, nothing holds the factor and it drops to 0.
    factor->IncrementTime(5, 4.0f);
    Advance(10);
    EXPECT_EQ(factor->GetFactor().Value(), 4.0f);
    factor->SetIsPermanent(false, 4.0f);
    EXPECT_EQ(factor->GetFactor().Value(), 0.0f);

    // After the cancel signal nobody watches the countdown any more, so the factor keeps 2
    // although its 5 seconds are over.
    cancel.OnNext(true);
    factor->IncrementTime(5, 2.0f);
    Advance(10);
    EXPECT_EQ(factor->GetFactor().Value(), 2.0f);
}

TEST_F(TimedFactorTest, ItsValuesLiveUnderTheOwnersKey) {
    auto factor = MakeFactor();
    factor->IncrementTime(60, 1.5f);
    const int64_t end = Clock().UtcNowSeconds() + 60;
    Store().Save();
    // timeSpan holds the absolute end second, not the 60 seconds that were added.
    EXPECT_EQ(Store().Data()["beach"]["TimedFactor"], (Json{{"timeSpan", static_cast<double>(end)}, {"factor", 1.5}}));
}

}  // namespace
}  // namespace game
