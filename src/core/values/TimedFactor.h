#pragma once

#include <cstdint>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/TickerFromSavegame.h"
#include "engine/Rx.h"

namespace game {

// A factor that is active while its countdown runs, optionally for good. Both are bound to the
// savegame under the owner's key + ".TimedFactor". Once the countdown has run out the factor falls
// to 0 (unless permanent), also when it ran out while the game was paused or closed.
class TimedFactor {
public:
    // The countdown defaults to `seconds` and the factor to factorValue; stored values win. The
    // countdown is watched once a second until the cancel stream emits.
    TimedFactor(const std::string& key, int64_t seconds, engine::rx::Observable<bool> cancel, float factorValue);

    // Sets the factor and extends a running countdown by the seconds, or restarts an expired one
    // from now.
    void IncrementTime(int64_t seconds, float factorValue);
    // The factor becomes factorValue when permanent, else 0. The countdown is left as it is.
    void SetIsPermanent(bool isPermanent, float factorValue);

    GameTickerFromSaveGame& GetWorkingTicker() { return workingTicker; }
    FloatNumberFromSavegame& GetFactor() { return factor; }
    bool IsPermanent() const { return isPermanent; }

private:
    void OnSample(int64_t remaining);
    void onZeroTime();

    std::string baseKey;
    GameTickerFromSaveGame workingTicker;
    FloatNumberFromSavegame factor;
    bool isPermanent = false;
    // The countdown's end was handled; cleared when the countdown runs again.
    bool endHandled = false;
    engine::rx::Subscription sampling;
};

}  // namespace game
