#pragma once

#include <cstdint>

#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/Singleton.h"
#include "engine/Rx.h"

namespace game {

// The clock of the timers: the current UTC second, the play seconds counted since install (only
// while the game runs in the foreground), the last play and install seconds, the 28-day clamp of
// time offsets, and a count of resumes at which the device clock stood well before the last play
// second. Its values are soft-persistent, so a soft delete of "general" keeps them.
class PlayTimeSingleton : public Singleton<PlayTimeSingleton> {
public:
    static constexpr int64_t LAST_PLAY_TIME_CURRENT_DELTA_SECONDS = 10;
    static constexpr int64_t TIME_MAX_OFFSET_SECONDS = 2419200;  // 28 days
    static constexpr const char* PLAY_TIME_KEY = "general.playTimeCtr";
    static constexpr const char* INSTALL_TIME_KEY = "general.installTime";
    static constexpr const char* LAST_PLAY_TIME_KEY = "general.lastPlayTime";
    static constexpr const char* TIME_FRAUD_KEY = "general.timeFraudCtr";

    PlayTimeSingleton();

    // Whole seconds since 1970-01-01 00:00 UTC, truncated.
    static int64_t GetUTCTime();
    // utcSeconds - now, clamped to +-28 days.
    static int64_t GetUTCTimeOffset(int64_t utcSeconds);
    // other - reference, clamped to +-28 days.
    static int64_t GetUTCTimeDifference(int64_t reference, int64_t other);
    // playSeconds - the play counter, clamped to +-28 days.
    int64_t GetPlayTimeOffset(int64_t playSeconds) const;
    static int64_t keepTimeOffsetInBounds(int64_t offset);

    LongNumberFromSavegame& GetPlayTime() { return totalPlayTime; }
    LongNumberFromSavegame& GetLastPlayTime() { return lastPlayTime; }
    const LongNumberFromSavegame& GetInstallTime() const { return installTime; }
    const IntNumberFromSavegame& GetTimeFraudCounter() const { return timeFraudCounter; }

    // True once after a backward jump of the clock was seen at a resume.
    bool CheckAndForgetFraud();

    // The play counter for the play-time timers: this clock's while it runs, afterwards the last
    // saved one.
    static int64_t CurrentPlaySeconds();

    // Checks the clock against the saved last play second, then starts the same check at every
    // resume and the one-second play tick.
    void onInitialized() override;

private:
    void OnResumed();
    // Counts a fraud when the clock stands more than 10 seconds before the last play second.
    void CheckClockAgainstLastPlay();
    void OnPlayTick();

    LongNumberFromSavegame totalPlayTime;
    LongNumberFromSavegame installTime;
    LongNumberFromSavegame lastPlayTime;
    IntNumberFromSavegame timeFraudCounter;
    bool fraudDetected = false;
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
