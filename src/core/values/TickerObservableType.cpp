/*
 * Turns the seconds callers use into an absolute second and back: a setter combines its argument
 * with the current clock and stores the sum or difference in the base, and a read compares that
 * instant with the clock again. GameTicker and IdleTicker use the UTC clock, PlayTicker the play
 * counter. The streams all go through Ticks, which calls back into the virtual Value or KeepAlive.
 * Qualified calls to the base class bypass the translation and reach the raw instant.
 */
#include "core/values/TickerObservableType.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/SavegameNode.h"
#include "core/values/Calculations.h"
#include "core/values/PlayTimeSingleton.h"
#include "core/values/SaturatingMath.h"
#include "engine/Log.h"
#include "engine/RxTime.h"

namespace game {
namespace {

int64_t UtcNow() { return PlayTimeSingleton::GetUTCTime(); }

int64_t Clamped(int64_t offset) { return PlayTimeSingleton::keepTimeOffsetInBounds(offset); }

}  // namespace

std::recursive_mutex& TickerObservableType::c_lock() {
    static std::recursive_mutex lock;
    return lock;
}

std::string TickerObservableType::ToString() const { return Calculations::ToTimeString(Value()); }

void TickerObservableType::SetValue(int64_t v) {
    std::lock_guard<std::recursive_mutex> lock(c_lock());
    val = v;
}

int64_t TickerObservableType::Value() const {
    std::lock_guard<std::recursive_mutex> lock(c_lock());
    return val;
}

// The qualified call skips the overrides, so a GameTicker answers its end second here and not its
// remaining time.
int64_t TickerObservableType::StoredInstant() const { return TickerObservableType::Value(); }

engine::rx::Observable<int64_t> TickerObservableType::Ticks(int32_t periodSeconds,
                                                            std::function<int64_t(int64_t)> onTick) const {
    if (periodSeconds < 1) {
        engine::Log::Warning("[TickerObservableType] A period of " + std::to_string(periodSeconds) +
                             " s cannot be sampled; using 1 s.");
        periodSeconds = 1;
    }
    // The stream holds only a weak reference, so it doesn't keep the timer alive. Where has to
    // stand before Select, because the callbacks passed in capture a raw this.
    std::weak_ptr<const bool> living = alive;
    return engine::rx::Timer(0.0, periodSeconds)
        .Where([living](const int64_t&) { return !living.expired(); })
        .Select([onTick = std::move(onTick)](const int64_t& tick) { return onTick(tick); });
}

engine::rx::Observable<int64_t> TickerObservableType::ValueAsObservable(int32_t tickerSeconds) const {
    return Ticks(tickerSeconds, [this](int64_t) { return Value(); });
}

engine::rx::Observable<int64_t> TickerObservableType::OnZeroAsObservable() const {
    auto samples = ValueAsObservable(1);
    return engine::rx::Observable<int64_t>([samples](engine::rx::Observer<int64_t> down) {
        // Created inside the subscribe function, so each subscription has its own flag and one
        // that has fired doesn't silence another.
        auto fired = std::make_shared<bool>(false);
        return samples.Subscribe([down, fired](const int64_t& value) {
            if (*fired || value > 0) return;
            *fired = true;
            down.Next(0);
        });
    });
}

// --- GameTicker ---

GameTicker::GameTicker(int64_t countdownSeconds) { GameTicker::SetValue(countdownSeconds); }

void GameTicker::SetValue(int64_t v) { TickerObservableType::SetValue(SaturatingAdd(UtcNow(), std::max<int64_t>(0, v))); }

int64_t GameTicker::Value() const { return GetValueAt(UtcNow()); }

int64_t GameTicker::GetValueAt(int64_t utcSeconds) const {
    // With a stored end of 1000, asking at 1060 gives -60. The difference saturates before it is
    // clamped, so an extreme stored end can't wrap round to the other sign.
    return Clamped(SaturatingSub(TickerObservableType::Value(), utcSeconds));
}

int64_t GameTicker::GetIdleSpan() const {
    const int64_t lastPlayTime =
        SavegameNode::ToLong(PersistentSavegame::Instance()->GetValueOrDefault(PlayTimeSingleton::LAST_PLAY_TIME_KEY, 0.0));
    const int64_t remaining = Value();
    // A last play second ahead of the clock (a clock set back, a savegame from a faster clock) is
    // no time away; the span is never negative.
    const int64_t away = std::max<int64_t>(0, SaturatingSub(UtcNow(), lastPlayTime));
    // Time after the end is taken off the time away: 100 s away with remaining at -30 gives 70,
    // with remaining at 20 the full 100. A countdown that ended before the game was left gives 0.
    return std::max<int64_t>(0, SaturatingAdd(away, std::min<int64_t>(0, remaining)));
}

nlohmann::ordered_json GameTicker::ToJson() const {
    return nlohmann::ordered_json(static_cast<double>(TickerObservableType::Value()));
}

std::unique_ptr<GameTicker> GameTicker::FromJson(const nlohmann::ordered_json& node) {
    auto ticker = std::make_unique<GameTicker>(0);
    // Writes the instant through the base; the override would add the current time to an end that
    // is already absolute.
    ticker->TickerObservableType::SetValue(SavegameNode::ToLong(node));
    return ticker;
}

// --- IdleTicker ---

IdleTicker::IdleTicker(int64_t idleSeconds) { IdleTicker::SetValue(idleSeconds); }

// Dating the start back by v makes Value read v at once and grow from there.
void IdleTicker::SetValue(int64_t v) { TickerObservableType::SetValue(SaturatingSub(UtcNow(), std::max<int64_t>(0, v))); }

int64_t IdleTicker::Value() const {
    return std::max<int64_t>(0, Clamped(SaturatingSub(UtcNow(), TickerObservableType::Value())));
}

engine::rx::Observable<int64_t> IdleTicker::KeepAliveAsObservable() {
    return Ticks(1, [this](int64_t tick) {
        KeepAlive();
        return tick;
    });
}

// --- PlayTicker ---

PlayTicker::PlayTicker(int64_t countdownSeconds) { PlayTicker::SetValue(countdownSeconds); }

void PlayTicker::SetValue(int64_t v) {
    TickerObservableType::SetValue(SaturatingAdd(PlayTimeSingleton::CurrentPlaySeconds(), std::max<int64_t>(0, v)));
}

int64_t PlayTicker::Value() const {
    // Unlike GameTicker, an end that has passed reads 0: end 500 at counter 520 gives 0, not -20.
    return std::max<int64_t>(0, Clamped(SaturatingSub(TickerObservableType::Value(), PlayTimeSingleton::CurrentPlaySeconds())));
}

}  // namespace game
