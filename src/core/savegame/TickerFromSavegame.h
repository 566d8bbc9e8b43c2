#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/savegame/SavegameBinding.h"
#include "core/savegame/SavegameNode.h"
#include "core/values/TickerObservableType.h"

namespace game {

namespace detail {

// A timer bound to a savegame key, stored as its absolute instant: the kind computes the instant
// for the given seconds, that instant is the default, and a stored instant is taken as it is (no
// conversion of seconds), so the timer runs on while the game is closed. Timers publish nothing
// and fire no cancel signal.
template <class Ticker>
class TickerFromSaveGame : public Ticker, public SavegameBinding {
public:
    TickerFromSaveGame(std::string key, int64_t seconds, bool softPersistent)
        : Ticker(seconds), SavegameBinding(std::move(key)) {
        this->val = SavegameNode::ToLong(ReadStored(Json(static_cast<double>(this->val))));
        SubscribeAndRegister(softPersistent);
    }

protected:
    Json SavedNode() const override { return Json(static_cast<double>(this->StoredInstant())); }
};

}  // namespace detail

// Stored as the end second (UTC).
class GameTickerFromSaveGame : public detail::TickerFromSaveGame<GameTicker> {
public:
    using TickerFromSaveGame::TickerFromSaveGame;
};

// Stored as the start second (UTC).
class IdleTickerFromSaveGame : public detail::TickerFromSaveGame<IdleTicker> {
public:
    using TickerFromSaveGame::TickerFromSaveGame;
};

// Stored as the end in play seconds.
class PlayTickerFromSaveGame : public detail::TickerFromSaveGame<PlayTicker> {
public:
    using TickerFromSaveGame::TickerFromSaveGame;
};

}  // namespace game
