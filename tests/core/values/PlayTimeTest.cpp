/*
 * Runs the play clock and the playtime statistics through simulated starts, pauses, quits and
 * restarts, and compares their values with a virtual device clock. The fixture's Advance lets the
 * game run for a while, Clock().Advance moves the device clock alone, and Quit followed by
 * StartAgain(seconds) stands for a closed game whose savegame is read again. PlayTimeSingleton
 * holds the play counter, install time, last play time and fraud counter, and TotalPlaytime adds
 * idle, session and new-day values; both keep their values under "general" in the same store.
 * Objects of one run are dropped before the next run begins, so each start reads what the quit
 * saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/SavegameNode.h"
#include "core/savegame/TestGame.h"
#include "core/values/PlayTimeSingleton.h"
#include "core/values/TickerObservableType.h"
#include "core/values/TotalPlaytime.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/StatisticsTracking.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
constexpr int64_t DAY = 86400;
// 28 days in seconds, 28 * 86400 = 2419200; offsets are cut to this size in both directions.
constexpr int64_t MAX_OFFSET = PlayTimeSingleton::TIME_MAX_OFFSET_SECONDS;

class PlayTimeTest : public testing::TestGame {
protected:
    // Calling this is enough to start the play clock, which is why some tests call it and ignore
    // the result. After a restart it has to be called again rather than kept in a variable across
    // the quit.
    PlayTimeSingleton& Clockwork() { return *PlayTimeSingleton::Instance(); }
    int64_t Now() { return Clock().UtcNowSeconds(); }
    // The app goes to the background and comes back; meanwhile the device clock moves by `seconds`.
    void PauseFor(double seconds) {
        // The pause comes before the clock moves and the resume after it, so the whole jump falls
        // into the time away. A negative value sets the clock back.
        SetPaused(true);
        Clock().Advance(seconds);
        SetPaused(false);
    }
};

TEST_F(PlayTimeTest, AFirstStartTakesTheCurrentSecondAndCountsItAtOnce) {
    const int64_t now = Now();
    EXPECT_EQ(Clockwork().GetPlayTime().Value(), 1);
    EXPECT_EQ(Clockwork().GetInstallTime().Value(), now);
    EXPECT_EQ(Clockwork().GetLastPlayTime().Value(), now);
    EXPECT_EQ(Clockwork().GetTimeFraudCounter().Value(), 0);
}

TEST_F(PlayTimeTest, ThePlayCounterTicksOnceASecondInTheForegroundOnly) {
    Clockwork();
    Advance(10);
    // 1 for the start itself plus 10 ticks. The 100 paused seconds below add nothing, and 5 more
    // in the foreground give 16.
    EXPECT_EQ(Clockwork().GetPlayTime().Value(), 11);
    EXPECT_EQ(Clockwork().GetLastPlayTime().Value(), Now());
    SetPaused(true);
    Advance(100);
    EXPECT_EQ(Clockwork().GetPlayTime().Value(), 11);
    SetPaused(false);
    Advance(5);
    EXPECT_EQ(Clockwork().GetPlayTime().Value(), 16);
}

TEST_F(PlayTimeTest, ThePlayClockGoesOnAfterARestartAndKeepsTheInstallTime) {
    const int64_t installed = Now();
    Clockwork();
    Advance(9);
    Quit();
    StartAgain(3600);
    // 1 for the first start, 9 played seconds and 1 for the second start make 11; the 3600 closed
    // seconds are not played time.
    EXPECT_EQ(Clockwork().GetPlayTime().Value(), 11);
    EXPECT_EQ(Clockwork().GetInstallTime().Value(), installed);
    EXPECT_EQ(Clockwork().GetLastPlayTime().Value(), Now());
}

TEST_F(PlayTimeTest, AResumeWithTheClockMoreThan10SecondsBackCountsAsFraud) {
    struct Row {
        int64_t clockBack;
        bool counted;
    };
    // The limit itself is still tolerated: 10 seconds back is no fraud, 11 is. Two rows count, so
    // the counter ends at 2.
    const std::vector<Row> rows = {{0, false}, {10, false}, {11, true}, {3600, true}};
    Clockwork();
    int32_t expected = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clockBack);
        // One played second brings the last play time up to the current clock, so each row's step
        // back is measured from a known point. The assertion below checks that precondition.
        Advance(1);
        ASSERT_EQ(Clockwork().GetLastPlayTime().Value(), Now());
        PauseFor(-static_cast<double>(row.clockBack));
        if (row.counted) ++expected;
        EXPECT_EQ(Clockwork().GetTimeFraudCounter().Value(), expected);
        // The check reports a detected fraud once and clears that flag, so the second call returns
        // false. The counter is separate and keeps its total.
        EXPECT_EQ(Clockwork().CheckAndForgetFraud(), row.counted);
        EXPECT_FALSE(Clockwork().CheckAndForgetFraud());
        // Undoes the step back, so the rows do not add up to a larger one.
        Clock().Advance(static_cast<double>(row.clockBack));
    }
    Store().Save();
    EXPECT_EQ(Store().Data()["general"]["timeFraudCtr"], Json(2.0));
}

// A savegame written ahead of this clock (a faster clock, or this one set back while closed): the
// start counts it as a resume would, and no idle time comes out negative, in play or in the file.
TEST_F(PlayTimeTest, AStartOnASavegameDatedAheadOfTheClockIsAClockSetBackAndNoTimeAway) {
    struct Row {
        double closedSeconds;
        int32_t fraud;
        int64_t idle;
    };
    // An hour back is fraud, 9 seconds back stays within the 10 second tolerance, and both give an
    // idle time of 0 instead of a negative one. 600 seconds forward is ordinary time away.
    for (const Row row : {Row{-3600, 1, 0}, Row{-9, 0, 0}, Row{600, 0, 600}}) {
        SCOPED_TRACE(row.closedSeconds);
        {
            // The block ends the life of this run's TotalPlaytime after the quit and before the
            // next start, where a new one is built from the savegame.
            Clockwork();
            TotalPlaytime playtime("general");
            (void)playtime.OnLoaded();
            Advance(5);
            Quit();
        }
        // The three rows share one savegame, so its totals grow from row to row. Reading them here
        // lets the checks below compare just what this restart adds.
        const int64_t fraudBefore = SavegameNode::ToLong(Store().GetValueOrDefault(PlayTimeSingleton::TIME_FRAUD_KEY, 0));
        const int64_t idleBefore = SavegameNode::ToLong(Store().GetValueOrDefault("general.totalIdleTime", 0));
        StartAgain(row.closedSeconds);
        // Has to be read before Clockwork() is called in this run, because a start moves the last
        // play time to the current second.
        const int64_t savedLastPlay = SavegameNode::ToLong(Store().GetValueOrDefault(PlayTimeSingleton::LAST_PLAY_TIME_KEY, 0));
        EXPECT_EQ(GameTicker(0).GetIdleSpan(), std::max<int64_t>(0, Now() - savedLastPlay));
        EXPECT_GE(GameTicker(0).GetIdleSpan(), 0);
        EXPECT_EQ(Clockwork().GetTimeFraudCounter().Value(), fraudBefore + row.fraud);
        EXPECT_EQ(Clockwork().CheckAndForgetFraud(), row.fraud == 1);
        TotalPlaytime playtime("general");
        EXPECT_EQ(playtime.GetTotalIdleSecondsSinceLastPause(), row.idle);
        EXPECT_EQ(playtime.GetTotalIdleTime().Value(), idleBefore + row.idle);
        Store().Save();
        EXPECT_EQ(Store().Data()["general"]["totalIdleTime"], Json(static_cast<double>(idleBefore + row.idle)));
        // The start writes the current second even when that lies before the saved one, so the
        // same step back is not counted again by the next start.
        EXPECT_EQ(Store().Data()["general"]["lastPlayTime"], Json(static_cast<double>(Now())));
    }
}

TEST_F(PlayTimeTest, TimeOffsetsAreClampedTo28Days) {
    Clockwork();
    const int64_t now = Now();
    const int64_t played = Clockwork().GetPlayTime().Value();
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    constexpr int64_t highest = std::numeric_limits<int64_t>::max();
    // The offset is the given time minus now, positive for the future: now + 100 gives 100, and 40
    // days ahead is cut to 28.
    EXPECT_EQ(PlayTimeSingleton::GetUTCTimeOffset(now + 100), 100);
    EXPECT_EQ(PlayTimeSingleton::GetUTCTimeOffset(now + 40 * DAY), MAX_OFFSET);
    // Subtracting now from the lowest int64 would leave the range of the type, so the result has
    // to be limited without a plain subtraction wrapping to the other sign.
    EXPECT_EQ(PlayTimeSingleton::GetUTCTimeOffset(lowest), -MAX_OFFSET);
    // The difference is the second argument minus the first: 4 - 10 = -6. With the extreme values
    // below, the exact difference does not fit into int64 and the limit with the right sign is
    // expected.
    EXPECT_EQ(PlayTimeSingleton::GetUTCTimeDifference(10, 4), -6);
    EXPECT_EQ(PlayTimeSingleton::GetUTCTimeDifference(lowest, highest), MAX_OFFSET);
    EXPECT_EQ(PlayTimeSingleton::GetUTCTimeDifference(highest, lowest), -MAX_OFFSET);
    EXPECT_EQ(PlayTimeSingleton::keepTimeOffsetInBounds(-MAX_OFFSET - 1), -MAX_OFFSET);
    // Measured against the play counter instead of the UTC clock, with the same limits.
    EXPECT_EQ(Clockwork().GetPlayTimeOffset(played + 5), 5);
    EXPECT_EQ(Clockwork().GetPlayTimeOffset(highest), MAX_OFFSET);
}

TEST_F(PlayTimeTest, ASoftDeleteOfGeneralKeepsThePlayClockButNotThePlayStatistics) {
    Clockwork();
    TotalPlaytime playtime("general");
    (void)playtime.OnLoaded();
    Advance(5);
    Store().Save();
    // Makes sure the value was there before, so that its absence after the delete proves
    // something.
    ASSERT_TRUE(Store().Item("general.totalPlayedTime").Exists());
    Store().DeleteParameterAndChildsSoftly("general").Result();
    // 1 for the start plus 5 played seconds, unchanged by the delete.
    EXPECT_EQ(Store().Item("general.playTimeCtr").AsLong(), 6);
    for (const char* kept : {"general.installTime", "general.lastPlayTime", "general.timeFraudCtr"}) {
        EXPECT_TRUE(Store().Item(kept).Exists()) << kept;
    }
    EXPECT_FALSE(Store().Item("general.totalPlayedTime").Exists());
    EXPECT_FALSE(Store().Item("general.totalIdleTime").Exists());
}

// --- TotalPlaytime ---

TEST_F(PlayTimeTest, AFirstStartHasNoIdleTimeAndNoNewDay) {
    TotalPlaytime playtime("general");
    EXPECT_EQ(playtime.GetTotalIdleTime().Value(), 0);
    EXPECT_EQ(playtime.GetTotalIdleSecondsSinceLastPause(), 0);
    EXPECT_FALSE(playtime.isNewDay.Value());
}

struct RestartCase {
    const char* name;
    double startUtc;  // of the first run
    // Time between quit and next start on the device clock; negative when the clock was set back.
    double closedSeconds;
    int64_t idleTotal;
    // Differs from idleTotal for long absences, because this value is capped and the total is not.
    int64_t idleSinceLastPause;
    bool newDay;
};

class TotalPlaytimeRestartTest : public PlayTimeTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(TotalPlaytimeRestartTest, TheNextStartCountsTheTimeAwayAndTheNewDay) {
    const RestartCase& c = GetParam();
    // The start time is set before the first TotalPlaytime exists, so the first run belongs to the
    // day the case names.
    Clock().SetUtc(c.startUtc);
    auto playtime = std::make_unique<TotalPlaytime>("general");
    // The quit happens while the object is still alive, and the object is gone before the next
    // start.
    Quit();
    playtime.reset();
    StartAgain(c.closedSeconds);
    playtime = std::make_unique<TotalPlaytime>("general");
    EXPECT_EQ(playtime->GetTotalIdleTime().Value(), c.idleTotal);
    EXPECT_EQ(playtime->GetTotalIdleSecondsSinceLastPause(), c.idleSinceLastPause);
    EXPECT_EQ(playtime->isNewDay.Value(), c.newDay);
}

// A day boundary in UTC as long as DEFAULT_START is one too; the new-day cases below depend on
// that.
constexpr double MIDNIGHT = engine::VirtualClock::DEFAULT_START + DAY;

// The second case goes from 02:00 back to 01:00 on the same day, so there is neither idle time nor
// a new day. The third quits 60 seconds before midnight and returns 60 seconds after it. After 40
// days the total grows by the full 3456000 seconds, while the time since the last pause stops at
// 2592000, which is 30 days.
INSTANTIATE_TEST_SUITE_P(
    Restarts, TotalPlaytimeRestartTest,
    ::testing::Values(RestartCase{"TenMinutesAway", MIDNIGHT + 3600, 600, 600, 600, false},
                      RestartCase{"ClockSetBackAnHour", MIDNIGHT + 7200, -3600, 0, 0, false},
                      RestartCase{"OneMinuteAfterMidnight", MIDNIGHT - 60, 120, 120, 120, true},
                      RestartCase{"FortyDaysAway", MIDNIGHT, 40.0 * DAY, 40 * DAY, 2592000, true}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

TEST_F(PlayTimeTest, MidnightPassingWhilePlayingMakesANewDayWithinASecond) {
    // Local time is an hour ahead of UTC: 23:59:58 local.
    Clock().SetLocalOffset(3600);
    // 22:59:58 UTC. One second later it is 23:59:59 local and still the old day; two more seconds
    // reach 00:00:01, though in UTC the day has not changed.
    Clock().SetUtc(MIDNIGHT - 3600 - 2);
    TotalPlaytime playtime("general");
    (void)playtime.OnLoaded();
    std::vector<bool> published;
    // Subscribing with true delivers the current value at once, hence the leading false in the
    // expected list.
    auto subscription = playtime.isNewDay.ChangeAsObservable(true).Subscribe([&](const bool& v) { published.push_back(v); });
    Advance(1);
    EXPECT_FALSE(playtime.isNewDay.Value());
    Advance(2);
    EXPECT_TRUE(playtime.isNewDay.Value());
    EXPECT_EQ(published, (std::vector<bool>{false, true}));
}

TEST_F(PlayTimeTest, ResumesResetTheSessionButNeverStartASecondPlaySecondCounter) {
    TotalPlaytime playtime("general");
    (void)playtime.OnLoaded();
    Advance(5);
    EXPECT_EQ(playtime.GetSessionTime(), 5);
    EXPECT_EQ(playtime.GetTotalPlayedTime().Value(), 5);
    // Two resumes in a row: the idle total adds up to 30 + 40 = 70, the time since the last pause
    // is just the latest 40, and the session starts again at 0.
    PauseFor(30);
    PauseFor(40);
    EXPECT_EQ(playtime.GetSessionTime(), 0);
    EXPECT_EQ(playtime.GetTotalIdleSecondsSinceLastPause(), 40);
    EXPECT_EQ(playtime.GetTotalIdleTime().Value(), 70);
    Advance(3);
    EXPECT_EQ(playtime.GetSessionTime(), 3);
    // 5 + 3 = 8. If each resume had started another counter, the last three seconds would have
    // been added several times.
    EXPECT_EQ(playtime.GetTotalPlayedTime().Value(), 8);
}

TEST_F(PlayTimeTest, SavesAndResumesReachAnalyticsOnlyOnceItIsSwitchedOn) {
    auto service = std::make_shared<FakeAnalyticsService>();
    Analytics::SetCurrent(service);
    TotalPlaytime playtime("general");
    StatisticsTracking& analytics = *StatisticsTracking::Instance();
    // A full pause and resume while Firebase is off; it must neither be sent nor be kept for
    // later, as the exact list below shows.
    PauseFor(10);
    EXPECT_TRUE(service->events.empty());

    analytics.SetFirebaseEnabled(true);
    PauseFor(10);
    // The save on pausing is reported as a quit and the return as a resume, in this order.
    EXPECT_EQ(service->events, (std::vector<std::string>{"OnQuitGame", "OnResumeGame"}));
    // The close time is kept as local ticks, a plain number.
    EXPECT_TRUE(Store().Item("general.dateTimeOnClose").Get().is_number_float());
}

// Quitting saves, and the store saves once more as it is destroyed: one quit is one report.
TEST_F(PlayTimeTest, AQuitReachesAnalyticsOnce) {
    auto service = std::make_shared<FakeAnalyticsService>();
    Analytics::SetCurrent(service);
    TotalPlaytime playtime("general");
    StatisticsTracking::Instance()->SetFirebaseEnabled(true);
    Advance(5);
    Quit();
    // Counts just this event, so other events may appear in the list, which is printed on failure.
    EXPECT_EQ(std::count(service->events.begin(), service->events.end(), "OnQuitGame"), 1)
        << ::testing::PrintToString(service->events);
}

}  // namespace
}  // namespace game
