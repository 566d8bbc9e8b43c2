#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"
#include "core/values/LocalDateTime.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "engine/Task.h"

namespace game {

class PersistentSavegame;

// Session, play and idle statistics in local date-time, the change of calendar day for the daily
// rewards, and the play-time analytics events. Stores under its base key ("general").
//
// The last save time stands for the moment the game went away: the store saves on every pause and
// every 60 s, so after a forced end the last autosave counts.
class TotalPlaytime {
public:
    static constexpr int64_t MAX_IDLE_SECONDS_SINCE_LAST_PAUSE = 2592000;  // 30 days

    explicit TotalPlaytime(std::string key);
    ~TotalPlaytime();
    TotalPlaytime(const TotalPlaytime&) = delete;
    TotalPlaytime& operator=(const TotalPlaytime&) = delete;

    // Starts the session count and the day check; complete when returned.
    engine::Task<void> OnLoaded();

    LongNumber& GetTotalPlayedTime() { return totalPlayedTime; }
    LongNumber& GetTotalIdleTime() { return totalIdleTime; }
    // The seconds away before the last start or resume: 0 when the clock went back, at most 30 days.
    int64_t GetTotalIdleSecondsSinceLastPause() const;
    int64_t GetSessionTime() const { return sessionTime; }

    // Only ever turns true: a later calendar day was reached (at start or while playing).
    Bool isNewDay{false};

    // Before-save and resume listeners of the store.
    void OnSave();
    void OnResume();

    // What the play statistics report to the analytics, published by every record after its save or
    // resume: the analytics live above core and subscribe.
    enum class Report : int32_t { Saved = 0, Resumed = 1 };
    static engine::rx::Observable<Report> Reports();

private:
    void UpdateSessionTime();
    engine::Task<void> UpdateTimeAndNewDay();
    LocalDateTime ReadDateTimeOnClose() const;

    std::string key;
    std::string keyDateTimeOnClose;
    LocalDateTime dateTimeOnOpen;
    LocalDateTime dateTimeOnClose;
    LocalDateTime currentTime;
    LocalDateTime previousTime;
    LongNumberFromSavegame totalPlayedTime;
    LongNumberFromSavegame totalIdleTime;
    int64_t sessionTime = 0;
    int64_t idleSeconds = 0;
    bool isUpdating = false;

    std::weak_ptr<PersistentSavegame> store;
    engine::rx::Subscription sessionTicks;
    engine::Task<void> dayCheck;
};

}  // namespace game
