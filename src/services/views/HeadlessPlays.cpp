/*
 * Plays the game several times in a row, each time in a fresh runtime on a virtual clock, to check
 * that what was reached survives a restart. Four things pass from play to play: the clock time,
 * the game time played so far, the state read at the last close and the growing result. A play
 * starts the game, advances it in steps, reads its state and then closes it.
 */
#include "services/views/HeadlessPlays.h"

#include "engine/ui/Screen.h"

#include <memory>

#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/ui/WeakRef.h"
#include "services/views/ReachedState.h"
#include "world/views/GameScenes.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

GameState* Root(engine::Runtime& runtime) { return runtime.Scenes().FindObjectOfType<GameState>(true); }

// The game is back for the player once a chain is on screen.
bool ChainShown(GameState* root) {
    if (!root || !root->IsLoaded() || !root->worldsHandler) return false;
    GenericWorld* world = root->worldsHandler->GetCurrentWorld();
    GenericProductionChain* chain = world ? world->GetCurrentPC() : nullptr;
    return chain && chain->HasLifeTimeStateReached(PcLifetimeHook::LifeTimeState::IsShown);
}

}  // namespace

// playedEnd is the game time of the whole run at the end of this play, and awayBefore all the time
// the game was closed before it.
void AddPlay(ScriptedPlayerReport& run, const ScriptedPlayerReport& play, double playedEnd, double awayBefore) {
    run.taps += play.taps;
    run.workerTaps += play.workerTaps;
    run.builds += play.builds;
    run.upgrades += play.upgrades;
    run.hires += play.hires;
    run.boosts += play.boosts;
    run.treesBought += play.treesBought;
    run.idleCollects += play.idleCollects;
    run.sellerRewards += play.sellerRewards;
    run.dailyRewards += play.dailyRewards;
    run.prestiges += play.prestiges;
    // A restarted player meets again what was reached before (the built floors): the first time counts.
    for (const ScriptedPlayerReport::Milestone& m : play.milestones) {
        // With plays of 60 s and 3600 s away, a milestone at game time 75 falls in the second play
        // and gets the total time 75 + 3600 = 3675.
        if (!run.TimeOf(m.name)) run.milestones.push_back({m.name, m.gameTime, m.gameTime + awayBefore});
    }
    // These are states rather than counts, so the latest play replaces them; adding would count
    // the same caps once per play.
    run.worlds = play.worlds;
    run.bottleCaps = play.bottleCaps;
    run.gameTime = playedEnd;
    run.totalTime = playedEnd + awayBefore;
    ScriptedPlayerReport::Play end{playedEnd, playedEnd + awayBefore, {}};
    for (const ScriptedPlayerReport::World& world : play.worlds) {
        for (const ScriptedPlayerReport::Chain& chain : world.chains) {
            if (chain.buildMode == "Bought") end.lands.push_back({world.theme, chain.theme, chain.prestigeLevel});
        }
    }
    run.plays.push_back(std::move(end));
}

HeadlessPlays::Result HeadlessPlays::Run(const Hooks& hooks) const {
    Result result;
    double utc = startUtc;
    double played = 0;
    std::optional<ReachedState> closed;
    for (int32_t play = 0; play < plays; ++play) {
        const double awayBefore = awaySeconds * play;
        // Set before the runtime is made, so startup draws from it too. Seed 7 over three plays
        // gives 7, 8 and 9: repeatable, yet different in each play.
        if (seed) engine::Random::SetCurrent(std::make_unique<engine::Random>(*seed + static_cast<uint64_t>(play)));
        // Lives for one pass of the loop. The player and the weak reference are declared after it
        // and so are destroyed before it.
        engine::Runtime runtime(std::make_unique<engine::VirtualClock>(utc, localOffsetSeconds), true);
        engine::Log::Info("Headless play " + std::to_string(play + 1) + " of " + std::to_string(plays) + " for " +
                          std::to_string(playSeconds) + " s of game time");
        // The window's screen, so the scripted player taps where a player in the window would.
        engine::Screen::SetResolution(engine::Screen::PHONE_WIDTH, engine::Screen::PHONE_HEIGHT);
        auto& loop = runtime.Loop();
        if (hooks.start) {
            hooks.start(runtime);
        } else {
            GameScenes::StartGame(runtime.Scenes());
        }
        std::unique_ptr<ScriptedPlayer> player;
        double left = playSeconds;
        double inPlay = 0;
        // Found once: a search of the whole scene every second cost a played game a tenth of its time.
        engine::WeakRef<GameState> found;
        while (left > 0 && !loop.IsQuitting()) {
            // The last step takes the remainder: 2.5 s runs as 1, 1 and 0.5. The hook and the
            // player then get 2.5 as the time in this play.
            const double step = left < 1.0 ? left : 1.0;
            loop.Advance(step);
            left -= step;
            inPlay += step;
            // Searched again on each step until the GameState exists, and also if the found one
            // goes away.
            if (!found) found = Root(runtime);
            GameState* root = found.get();
            // What the last play reached, compared once the game is back on screen, before anyone acts.
            if (closed && ChainShown(root)) {
                for (const std::string& line : ReachedState::Differences(*closed, ReachedState::Read(*root)))
                    result.restartFaults.push_back("play " + std::to_string(play + 1) + ": " + line);
                ++result.restartsChecked;
                // Emptied so that each restart is compared once; later steps would report the
                // player's own progress as differences.
                closed.reset();
            }
            if (autoplay) {
                if (!player && root) player = std::make_unique<ScriptedPlayer>(*root);
                if (player) player->Play(played + inPlay);
            }
            if (hooks.second) hooks.second(runtime, play, inPlay);
        }
        // Still set means that no chain was shown during the whole play. That is one fault and not
        // a checked restart, and the old state must not be carried into the next play's
        // comparison.
        if (closed) {
            result.restartFaults.push_back("play " + std::to_string(play + 1) +
                                           ": the game did not come back to a chain on screen, nothing reached could be compared");
            closed.reset();
        }
        // Adds the time really played, which is shorter than playSeconds when the game quits
        // early.
        played += inPlay;
        if (player) {
            if (!result.report) result.report.emplace();
            AddPlay(*result.report, player->Report(), played, awayBefore);
        }
        GameState* root = Root(runtime);
        // Read while the game still runs, before the close below. The last play's state is never
        // compared, so three plays check two restarts at most.
        if (root && root->IsLoaded()) closed = ReachedState::Read(*root);
        // Asked before the close, which quits the loop itself; afterwards a normal end would look
        // like the game's own quit.
        const bool quitByItself = loop.IsQuitting();
        if (hooks.close) {
            hooks.close(runtime, play);
        } else {
            loop.Quit();
        }
        ++result.playsDone;
        // Taken after the close, so any time the close hook lets pass on the clock counts before
        // the time away is added.
        utc = runtime.TimeSource().UtcNow() + awaySeconds;
        // A game that quit on its own is not started again.
        if (quitByItself) break;
    }
    return result;
}

}  // namespace game
