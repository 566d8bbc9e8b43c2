#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Rx.h"

namespace game {

// A timer in whole seconds that stores an absolute instant instead of a remaining time, so it keeps
// running while the game is closed: a UTC second since 1970 (GameTicker, IdleTicker) or a count of
// play seconds (PlayTicker). Every kind translates between that instant and the seconds its users
// see; every offset from now is clamped to 28 days. Nothing ticks inside: Value is computed afresh
// on every read, and the streams only sample it.
//
// One lock guards the instant of every timer. Timers have identity (streams refer to them): they
// are neither copied nor moved.
class TickerObservableType {
public:
    TickerObservableType() = default;
    virtual ~TickerObservableType() = default;
    TickerObservableType(const TickerObservableType&) = delete;
    TickerObservableType& operator=(const TickerObservableType&) = delete;

    // The value as a time text, short format with at most two units ("1h1m").
    virtual std::string ToString() const;
    // The base reads and writes the stored instant itself; the kinds translate.
    virtual void SetValue(int64_t v);
    virtual int64_t Value() const;

    // The value every tickerSeconds seconds on a main-thread timer, the first at once. Never
    // completes; subscribers end it with a signal of their own. Stops emitting if the timer goes
    // away first.
    engine::rx::Observable<int64_t> ValueAsObservable(int32_t tickerSeconds) const;
    // Samples the value at once and then every second; emits 0 the first time a sample is 0 or less,
    // and nothing more on the same subscription.
    engine::rx::Observable<int64_t> OnZeroAsObservable() const;

    // The stored instant as it is.
    int64_t StoredInstant() const;

protected:
    static std::recursive_mutex& c_lock();

    // A main-thread timer at once and then every period; each tick emits what onTick returns for
    // it, for as long as this timer lives.
    engine::rx::Observable<int64_t> Ticks(int32_t periodSeconds, std::function<int64_t(int64_t)> onTick) const;

    int64_t val = 0;

private:
    // Expires with the timer, so that a stream outliving it stops instead of reading a dead object.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

// A countdown in real time: Value is the seconds until the end, positive while running, 0 in the end
// second, negative afterwards (down to -28 days).
class GameTicker : public TickerObservableType {
public:
    explicit GameTicker(int64_t countdownSeconds);

    // The end becomes now + max(0, v).
    void SetValue(int64_t v) override;
    int64_t Value() const override;

    // The remaining time at another UTC second, clamped.
    int64_t GetValueAt(int64_t utcSeconds) const;
    // The part of the time since the game was last played ("general.lastPlayTime") during which the
    // countdown still ran.
    int64_t GetIdleSpan() const;

    // The stored end second as a JSON number.
    nlohmann::ordered_json ToJson() const;
    // A countdown whose end is the node read as a 64-bit second (not re-based on the current time).
    static std::unique_ptr<GameTicker> FromJson(const nlohmann::ordered_json& node);
};

// Elapsed real time: Value is the seconds since the start, 0 to 28 days, 0 while the start lies in
// the future (the device clock was moved back).
class IdleTicker : public TickerObservableType {
public:
    explicit IdleTicker(int64_t idleSeconds);

    // The start becomes now - max(0, v).
    void SetValue(int64_t v) override;
    int64_t Value() const override;

    // Restarts the count from now.
    void KeepAlive() { SetValue(0); }
    // A timer at once and then every second that restarts the count before passing each tick on.
    engine::rx::Observable<int64_t> KeepAliveAsObservable();
};

// A countdown in play time ("general.playTimeCtr"), which only advances while the game runs: it
// stands still while the game is closed. Never below 0.
class PlayTicker : public TickerObservableType {
public:
    explicit PlayTicker(int64_t countdownSeconds);

    // The end becomes the play counter + max(0, v).
    void SetValue(int64_t v) override;
    int64_t Value() const override;
};

}  // namespace game
