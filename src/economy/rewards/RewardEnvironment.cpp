/*
 * Connects the daily rewards to the running game by looking up the state root or service afresh on
 * each call. Each lookup may come back null, and every method has its own quiet answer to that:
 * empty text, a stream that never publishes, or a call that does nothing. RewardHandler can
 * therefore subscribe and log without checking what exists.
 */
#include "economy/rewards/RewardEnvironment.h"

#include "ads/AdManager.h"
#include "core/state/GameState.h"
#include "core/values/TotalPlaytime.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "services/analytics/StatisticsTracking.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

std::string GameRewardEnvironment::CalendarText() const {
    FRCHandler* frc = FRCHandler::Instance();
    // Empty text is not valid JSON, so the handler's parse fails and it falls back to the calendar
    // it has or the built-in one.
    return frc ? frc->GetConfigValue("DAILY_REWARDS").StringValue : std::string();
}

engine::rx::Observable<GigaNumber> GameRewardEnvironment::IdleIncomeOnScreen() const {
    GameState* state = GameState::InstanceIfExists();
    GenericWorld* world = state && state->worldsHandler ? state->worldsHandler->GetCurrentWorld() : nullptr;
    // With Never the handler's income subscription stays silent, so onboarding is not reached
    // through it.
    if (!world || !world->worldMetrics) return engine::rx::Observable<GigaNumber>::Never();
    return world->worldMetrics->idleIncome.ChangeAsObservable(true);
}

engine::rx::Observable<bool> GameRewardEnvironment::NewDay() const {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->trackedPlaytime) return engine::rx::Observable<bool>::Never();
    return state->trackedPlaytime->isNewDay.ChangeAsObservable(true);
}

void GameRewardEnvironment::LogDailyReward(int32_t day) {
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogDailyReward(day);
}

void GameRewardEnvironment::LogClickOnObject(const std::string& name) {
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogClickOnObject(name);
}

void GameRewardEnvironment::WatchAd(std::function<void(bool)> onFinished) {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->AdManager) {
        engine::Log::Error("[DailyReward] No ad mediator for the doubled reward");
        // The callback is dropped here, not called with false; no claim follows and the day goes
        // on waiting.
        return;
    }
    state->AdManager->UserChoseToWatchAd(std::move(onFinished), AdManager::AdContext::AdDailyReward);
}

}  // namespace game
