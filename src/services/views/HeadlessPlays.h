#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "services/views/ScriptedPlayer.h"

namespace engine {
class Runtime;
}

namespace game {

// A headless run of one or more plays. Each play starts the game afresh from the data folder, runs
// playSeconds of game time and quits as a player would (which saves); between two plays the game
// stays closed for awaySeconds on the virtual clock, so the idle income counts as for a player.
struct HeadlessPlays {
    int32_t plays = 1;
    double playSeconds = 60;
    double awaySeconds = 0;
    // Where the virtual clock starts (the headless runner: the real present).
    double startUtc = engine::VirtualClock::DEFAULT_START;
    int64_t localOffsetSeconds = 0;
    // Seeds the game's random source at each start (with the play's number added); the device's
    // randomness without one.
    std::optional<uint64_t> seed;
    // The scripted player plays, re-created at every start.
    bool autoplay = false;

    struct Hooks {
        // Starts the game in a fresh runtime; the real start when empty.
        std::function<void(engine::Runtime&)> start;
        // After each game second of a play (and the scripted player's look), with the play's number
        // from 0 and the seconds of it played.
        std::function<void(engine::Runtime&, int32_t play, double played)> second;
        // Ends a play: reads what it wants of the running game, then quits it as a player would; a
        // plain quit when empty.
        std::function<void(engine::Runtime&, int32_t play)> close;
    };

    struct Result {
        // The scripted player's report over the whole run: counts summed over the plays, the first
        // time of each milestone, worlds and bottle caps of the last play, and each play's lands;
        // none when the player never met a started game.
        std::optional<ScriptedPlayerReport> report;
        int32_t playsDone = 0;
        // One line per thing reached that did not come back at a restart ("play 2: ..."); empty
        // when everything survived.
        std::vector<std::string> restartFaults;
        // Restarts whose state was compared.
        int32_t restartsChecked = 0;
    };

    Result Run(const Hooks& hooks) const;
};

// A later play's report added to the run's: counts summed, the first time of each milestone kept
// with its total time (the play's time away before it added), worlds and bottle caps replaced, and
// the play's lands appended. The play's milestone times are game time played over the whole run.
void AddPlay(ScriptedPlayerReport& run, const ScriptedPlayerReport& play, double playedEnd, double awayBefore);

}  // namespace game
