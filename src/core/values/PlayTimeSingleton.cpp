/*
 * Counts foreground play seconds and notices when the device clock has been set back. A one-second
 * timer advances the play counter and stamps the last play second; the start and every resume
 * compare that stamp with the clock. A jump found there raises a counter and sets an in-memory
 * flag that is handed out once.
 */
#include "core/values/PlayTimeSingleton.h"

#include <algorithm>

#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/SavegameNode.h"
#include "core/values/LocalDateTime.h"
#include "core/values/SaturatingCast.h"
#include "core/values/SaturatingMath.h"
#include "engine/Clock.h"
#include "engine/RxTime.h"

namespace game {

PlayTimeSingleton::PlayTimeSingleton()
    : totalPlayTime(PLAY_TIME_KEY, 0, true),
      installTime(INSTALL_TIME_KEY, GetUTCTime(), true),
      lastPlayTime(LAST_PLAY_TIME_KEY, GetUTCTime(), true),
      timeFraudCounter(TIME_FRAUD_KEY, 0, true) {}

int64_t PlayTimeSingleton::GetUTCTime() { return DeviceClock().UtcNowSeconds(); }

int64_t PlayTimeSingleton::GetUTCTimeOffset(int64_t utcSeconds) {
    // The subtraction saturates, so an extreme timestamp cannot overflow before the clamp: 40 days
    // ahead gives 2419200, 40 days back -2419200.
    return keepTimeOffsetInBounds(SaturatingSub(utcSeconds, GetUTCTime()));
}

int64_t PlayTimeSingleton::GetUTCTimeDifference(int64_t reference, int64_t other) {
    return keepTimeOffsetInBounds(SaturatingSub(other, reference));
}

int64_t PlayTimeSingleton::GetPlayTimeOffset(int64_t playSeconds) const {
    return keepTimeOffsetInBounds(SaturatingSub(playSeconds, totalPlayTime.Value()));
}

int64_t PlayTimeSingleton::keepTimeOffsetInBounds(int64_t offset) {
    return std::clamp(offset, -TIME_MAX_OFFSET_SECONDS, TIME_MAX_OFFSET_SECONDS);
}

bool PlayTimeSingleton::CheckAndForgetFraud() {
    if (!fraudDetected) return false;
    // Cleared on reading, so further calls answer false until another check finds a jump.
    fraudDetected = false;
    return true;
}

int64_t PlayTimeSingleton::CurrentPlaySeconds() {
    if (!IsShuttingDown()) {
        if (PlayTimeSingleton* clock = Instance()) return clock->totalPlayTime.Value();
    }
    // During shutdown, or without an instance, the count comes from the savegame store, and is 0
    // when there is no store either.
    PersistentSavegame* store = PersistentSavegame::CurrentOrNull();
    return store ? SavegameNode::ToLong(store->GetValueOrDefault(PLAY_TIME_KEY, 0.0)) : 0;
}

void PlayTimeSingleton::onInitialized() {
    // A last play second ahead of the clock at the start (a clock set back while the game was closed,
    // or a savegame from a faster clock) counts as a backward jump, as at a resume.
    CheckClockAgainstLastPlay();
    auto untilShutdown = shutdown.AsObservable();
    PersistentSavegame::Instance()
        ->OnResumeAsObservable()
        .TakeUntil(untilShutdown)
        .Subscribe([this](const bool&) { OnResumed(); })
        .AddTo(subscriptions);
    // Main-loop timers stand still while the app is paused: only foreground seconds count.
    engine::rx::Timer(0.0, 1.0).TakeUntil(untilShutdown).Subscribe([this](const int64_t&) { OnPlayTick(); }).AddTo(subscriptions);
}

void PlayTimeSingleton::OnResumed() { CheckClockAgainstLastPlay(); }

void PlayTimeSingleton::CheckClockAgainstLastPlay() {
    // The comparison is strict: with a last play second of 1000, a clock at 990 passes and one at
    // 989 counts.
    if (GetUTCTime() < SaturatingSub(lastPlayTime.Value(), LAST_PLAY_TIME_CURRENT_DELTA_SECONDS)) {
        // Widened to 64 bits before adding one, so a counter at the int32 maximum stays there
        // instead of overflowing.
        timeFraudCounter.SetValue(SaturatingCast<int32_t>(int64_t{timeFraudCounter.Value()} + 1));
        fraudDetected = true;
    }
}

void PlayTimeSingleton::OnPlayTick() {
    totalPlayTime.SetValue(SaturatingAdd(totalPlayTime.Value(), 1));
    lastPlayTime.SetValue(GetUTCTime());
}

}  // namespace game
