// Headless runner: plays the game on virtual time as fast as it can, then quits as a player would;
// with --plays it starts it again, the clock moved on, as often as told.
#include <charconv>
#include <cinttypes>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <system_error>
#include <vector>

#include "ads/AdManager.h"
#include "ads/AdNetworkSdk.h"
#include "app/common/GameStartup.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/CallRecord.h"
#include "economy/wallets/MoneyCounter.h"
#include "services/views/HeadlessPlays.h"
#include "services/testmode/ScriptedFirstMoves.h"
#include "services/views/ScriptedPlayer.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace {

struct Options {
    app::StartupOptions startup;
    // One play of 60 s unless told otherwise; --seconds N is one play of N seconds.
    double seconds = 60;
    int32_t plays = 1;
    double awaySeconds = 0;
    // The random source's seed (each play adds its number); the device's randomness without one.
    std::optional<uint64_t> seed;
    // Asks the mediator for one rewarded ad as soon as it has one (with ads.simulate=true there is).
    bool watchAd = false;
    // The scripted player plays instead of the first moves alone.
    bool autoplay = false;
    // Where the player's report goes as JSON; none without the option.
    std::string reportJson;
};

// The shown chain once it is on screen; null before.
game::StandardProductionChain* ShownChain(game::GameState* root) {
    if (!root || !root->IsLoaded() || !root->worldsHandler) return nullptr;
    game::GenericWorld* world = root->worldsHandler->GetCurrentWorld();
    auto* chain = world ? dynamic_cast<game::StandardProductionChain*>(world->GetCurrentPC()) : nullptr;
    if (!chain || !chain->HasLifeTimeStateReached(game::PcLifetimeHook::LifeTimeState::IsShown)) return nullptr;
    return chain;
}

constexpr const char* USAGE =
    "usage: quenchola-headless --data-dir DIR [--seconds N] [--setting KEY=VALUE]... [--watch-ad] [--autoplay [--report-json FILE]]\n"
    "                          [--seed N] [--log-level L]\n"
    "       quenchola-headless --data-dir DIR --autoplay --plays N --play-seconds S [--away-seconds A] [--seed N]\n"
    "                          [--setting KEY=VALUE]... [--report-json FILE] [--log-level L]\n";

// A wrong command line: the reason and the usage on standard error, exit code 2.
int Usage(const std::string& message) {
    std::fprintf(stderr, "quenchola-headless: %s\n%s(--help lists the options and the settings)\n", message.c_str(), USAGE);
    return 2;
}

int Help() {
    std::printf("quenchola-headless: plays the game without a window on virtual time, as fast as it can, then quits as a\n"
                "player would (the game saves) and prints a report.\n%s"
                "  --data-dir DIR  the data folder (savegame, settings); created when missing\n"
                "  --seconds N     one play of N seconds of game time (60 by default)\n"
                "  --autoplay      a scripted player plays, by taps as a player would\n"
                "  --report-json FILE  the scripted player's report as JSON too\n"
                "  --plays N       plays N times (1 to 10000), the game closed and saved in between\n"
                "  --play-seconds S  the game time of each play (with --plays)\n"
                "  --away-seconds A  the time the game stays closed between plays\n"
                "  --seed N        a repeatable run: the same seed, data and options play the same game\n"
                "  --watch-ad      asks for one rewarded ad as soon as there is one and reports how it ended\n"
                "  --setting KEY=VALUE  a setting of the list below\n"
                "%s",
                USAGE, app::CommonHelp().c_str());
    return 0;
}

// A whole number of plays from 1 to 10000, the whole text.
bool ParseSeed(const char* text, std::optional<uint64_t>& out) {
    const char* end = text + std::strlen(text);
    uint64_t seed = 0;
    auto [ptr, ec] = std::from_chars(text, end, seed);
    if (ec != std::errc() || ptr != end || ptr == text) return false;
    out = seed;
    return true;
}

bool ParsePlays(const char* text, int32_t& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && out >= 1 && out <= 10000;
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing here reads what animators were told: a month of play would keep it all.
    engine::SetCallRecordsKept(false);
    Options options;
    bool haveDir = false;
    bool haveSeconds = false;
    bool havePlaySeconds = false;
    bool havePlays = false;
    bool haveAway = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return Help();
        if ((arg == "--data-dir" || arg == "--seconds" || arg == "--setting" || arg == "--report-json" || arg == "--plays" ||
             arg == "--play-seconds" || arg == "--away-seconds" || arg == "--seed" || arg == "--log-level") && i + 1 >= argc)
            return Usage(("missing value for " + arg).c_str());
        if (arg == "--data-dir") {
            options.startup.dataDir = argv[++i];
            haveDir = true;
        } else if (arg == "--seconds" || arg == "--play-seconds") {
            if (!app::ParseSeconds(argv[++i], options.seconds)) return Usage((arg + " needs a number from 0 to 1e9").c_str());
            (arg == "--seconds" ? haveSeconds : havePlaySeconds) = true;
        } else if (arg == "--plays") {
            if (!ParsePlays(argv[++i], options.plays)) return Usage("--plays needs a whole number from 1 to 10000");
            havePlays = true;
        } else if (arg == "--seed") {
            if (!ParseSeed(argv[++i], options.seed)) return Usage("--seed needs a whole number from 0");
        } else if (arg == "--away-seconds") {
            if (!app::ParseSeconds(argv[++i], options.awaySeconds)) return Usage("--away-seconds needs a number from 0 to 1e9");
            haveAway = true;
        } else if (arg == "--setting") {
            if (std::string error; !app::ParseSetting(argv[++i], options.startup, error)) return Usage(error);
        } else if (arg == "--log-level") {
            if (!app::ApplyLogLevel(argv[++i])) return Usage("--log-level needs error, warn, info or trace");
        } else if (arg == "--watch-ad") {
            options.watchAd = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--report-json") {
            options.reportJson = argv[++i];
            if (options.reportJson.empty()) return Usage("--report-json needs a file name");
        } else {
            return Usage("unknown option " + arg);
        }
    }
    if (!haveDir || options.startup.dataDir.empty()) return Usage("--data-dir is required");
    if (!options.reportJson.empty() && !options.autoplay) return Usage("--report-json needs --autoplay");
    if (haveSeconds && havePlaySeconds) return Usage("--seconds and --play-seconds say the same: give one");
    if ((havePlays || havePlaySeconds || haveAway) && !options.autoplay)
        return Usage("--plays, --play-seconds and --away-seconds need --autoplay");
    if (!app::PrepareDataFolder(options.startup.dataDir)) return Usage("--data-dir is not a usable folder");
    if (!app::LockDataFolder("quenchola-headless", options.startup.dataDir)) return 1;

    // Nobody is there to tap "Accept": the runner gives the consent, unless told otherwise.
    app::ApplySettings(options.startup, true);
    // A player on a device finds ads to watch, and the tutorial waits for one before its boost
    // lesson: the scripted player gets stand-in ads, unless told otherwise.
    if (options.autoplay)
        engine::Settings::Current().values.try_emplace(game::LocalAdNetworkSdk::SIMULATE_SETTING, "true");

    // Virtual time starts at the real present, so saved instants mean what they would on a device.
    engine::RealClock real;
    game::HeadlessPlays plays;
    plays.plays = options.plays;
    plays.playSeconds = options.seconds;
    plays.awaySeconds = options.awaySeconds;
    // From a whole second, so a seeded run meets the same second boundaries every time.
    plays.startUtc = std::floor(real.UtcNow());
    plays.seed = options.seed;
    plays.localOffsetSeconds = real.LocalOffsetSeconds();
    plays.autoplay = options.autoplay;

    // Over all plays: the times, frames and saves summed; a failed play fails the run.
    app::RunReport report;
    double gameTime = 0;
    int64_t frames = 0;
    int32_t saves = 0;
    bool playFailed = false;
    bool adRequested = false;
    int32_t adCallbacks = 0;
    bool adRewarded = false;
    int32_t watchedAds = 0;
    std::vector<std::pair<std::string, std::string>> cash;
    // Nobody taps: without the scripted player the runner builds the first floor, the one the
    // tutorial offers for free; supervisors cost what they cost, so none is hired.
    engine::Task<void> firstMoves;
    bool firstMovesStarted = false;

    game::HeadlessPlays::Hooks hooks;
    hooks.start = [](engine::Runtime& runtime) { app::StartGame(runtime); };
    hooks.second = [&](engine::Runtime& runtime, int32_t, double) {
        if (!options.autoplay && !firstMovesStarted) {
            if (auto* chain = ShownChain(runtime.Scenes().FindObjectOfType<game::GameState>(true))) {
                firstMovesStarted = true;
                firstMoves = game::ScriptedFirstMoves::Play(*chain, false);
            }
        }
        if (options.watchAd && !adRequested) {
            auto* root = runtime.Scenes().FindObjectOfType<game::GameState>(true);
            if (root && root->IsLoaded() && root->AdManager && root->AdManager->GetIsAdAvailable().Value()) {
                adRequested = true;
                root->AdManager->UserChoseToWatchAd(
                    [&](bool rewarded) {
                        ++adCallbacks;
                        adRewarded = rewarded;
                    },
                    game::AdManager::AdContext::AdBoostIncome);
            }
        }
    };
    hooks.close = [&](engine::Runtime& runtime, int32_t) {
        cash.clear();
        if (auto* root = runtime.Scenes().FindObjectOfType<game::GameState>(true)) {
            if (root->numberOfWatchedAds) watchedAds = root->numberOfWatchedAds->Value();
            if (root->worldsHandler) {
                for (const auto& [theme, world] : root->worldsHandler->GetAllWorlds()) {
                    if (!world || !world->worldMetrics || !world->worldMetrics->moneyCounter) continue;
                    cash.emplace_back(game::EnumToString(theme), world->worldMetrics->moneyCounter->Value().ToString());
                }
            }
        }
        report = app::EndRun(runtime, options.startup.dataDir);
        firstMoves = {};
        playFailed = playFailed || app::Failed(report);
        gameTime += report.gameTime;
        frames += report.frames;
        saves += report.savesWritten;
    };
    const game::HeadlessPlays::Result result = plays.Run(hooks);
    report.gameTime = gameTime;
    report.frames = frames;
    report.savesWritten = saves;

    app::PrintReport("quenchola-headless", report);
    if (options.plays > 1) {
        std::printf("  plays:       %d of %d, %.0f s each, the game closed for %.0f s in between\n",
                    static_cast<int>(result.playsDone), static_cast<int>(options.plays), options.seconds, options.awaySeconds);
    }
    for (const auto& [world, amount] : cash) std::printf("  cash:        %s %s\n", world.c_str(), amount.c_str());
    bool reportFailed = false;
    if (const std::optional<game::ScriptedPlayerReport>& played = result.report) {
        std::printf("  bottle caps: %" PRId64 "\n", played->bottleCaps);
        for (const auto& world : played->worlds) {
            std::printf("  world:       %s %d lands bought\n", world.theme.c_str(), static_cast<int>(world.landsBought));
            for (const auto& chain : world.chains) {
                std::printf("  chain:       %s %s floors %d caves %d trees %d prestige %d (next at %s)\n",
                            world.theme.c_str(), chain.theme.c_str(), static_cast<int>(chain.floorsBuilt),
                            static_cast<int>(chain.cavesBuilt), static_cast<int>(chain.trees),
                            static_cast<int>(chain.prestigeLevel), chain.prestigePrice.c_str());
            }
        }
        std::printf("  played:      %d taps (%d on idle workers), %d builds, %d upgrades, %d hires, %d boosts, %d prestiges, %d trees bought, %d idle cash, %d seller rewards\n",
                    static_cast<int>(played->taps), static_cast<int>(played->workerTaps), static_cast<int>(played->builds),
                    static_cast<int>(played->upgrades),
                    static_cast<int>(played->hires), static_cast<int>(played->boosts), static_cast<int>(played->prestiges),
                    static_cast<int>(played->treesBought),
                    static_cast<int>(played->idleCollects), static_cast<int>(played->sellerRewards));
        // Milestone times are game time played; with plays, the total with the time away follows.
        for (const auto& milestone : played->milestones) {
            if (options.plays > 1) {
                std::printf("  milestone:   %.0f s %s (%.0f s with the time away)\n", milestone.gameTime, milestone.name.c_str(),
                            milestone.totalTime);
            } else {
                std::printf("  milestone:   %.0f s %s\n", milestone.gameTime, milestone.name.c_str());
            }
        }
        if (options.plays > 1) {
            for (size_t i = 0; i < played->plays.size(); ++i) {
                const auto& play = played->plays[i];
                std::string lands;
                for (const auto& land : play.lands)
                    lands += " " + land.world + " " + land.chain + " prestige " + std::to_string(land.prestigeLevel) + ";";
                if (!lands.empty()) lands.pop_back();
                std::printf("  play %-7s ends at %.0f s (%.0f s with the time away), lands:%s\n", (std::to_string(i + 1) + ":").c_str(),
                            play.gameTime, play.totalTime, lands.empty() ? " none" : lands.c_str());
            }
        }
        if (!options.reportJson.empty()) {
            std::ofstream out(options.reportJson, std::ios::binary | std::ios::trunc);
            out << played->ToJson() << "\n";
            if (!out) {
                std::fprintf(stderr, "quenchola-headless: could not write %s\n", options.reportJson.c_str());
                reportFailed = true;
            }
        }
    }
    if (options.plays > 1) {
        if (result.restartFaults.empty()) {
            std::printf("  restarts:    %d checked, everything reached came back\n", static_cast<int>(result.restartsChecked));
        }
        for (const std::string& fault : result.restartFaults) std::printf("  restart:     FAILED %s\n", fault.c_str());
    }
    if (options.watchAd) {
        if (!adRequested) {
            std::printf("  ad:          none became available\n");
        } else {
            std::printf("  ad:          requested, callback %s; watched ads: %d\n",
                        adCallbacks == 0 ? "not called" : (adRewarded ? "rewarded" : "not rewarded"),
                        static_cast<int>(watchedAds));
        }
    }
    app::PrintSaves(report);
    const bool adFailed = options.watchAd && !adRewarded;
    const bool restartFailed = !result.restartFaults.empty();
    return playFailed || app::Failed(report) || adFailed || reportFailed || restartFailed ? 1 : 0;
}
