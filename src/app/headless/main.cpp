// Headless runner: plays the game on virtual time as fast as it can, then quits as a player would.
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdManager.h"
#include "app/common/GameStartup.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "economy/wallets/MoneyCounter.h"
#include "services/testmode/ScriptedFirstMoves.h"
#include "services/testmode/ScriptedPlayer.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace {

struct Options {
    app::StartupOptions startup;
    double seconds = 60;
    // Asks the mediator for one rewarded ad as soon as it has one (with ads.simulate=true there is).
    bool watchAd = false;
    // The scripted player plays instead of the first moves alone.
    bool autoplay = false;
    // Where the player's report goes as JSON; none without the option.
    std::string reportJson;
    // Still lacks: --plays N --play-seconds S --away-seconds A (plays with the game closed between).
};

// The shown chain once it is on screen; null before.
game::StandardProductionChain* ShownChain(game::GameState* root) {
    if (!root || !root->IsLoaded() || !root->worldsHandler) return nullptr;
    game::GenericWorld* world = root->worldsHandler->GetCurrentWorld();
    auto* chain = world ? dynamic_cast<game::StandardProductionChain*>(world->GetCurrentPC()) : nullptr;
    if (!chain || !chain->HasLifeTimeStateReached(game::PcLifetimeHook::LifeTimeState::IsShown)) return nullptr;
    return chain;
}

int Usage(const char* message) {
    std::fprintf(stderr, "quenchola-headless: %s\nusage: quenchola-headless --data-dir DIR --seconds N [--setting KEY=VALUE]... [--watch-ad] [--autoplay] [--report-json FILE]\n", message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool haveDir = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--data-dir" || arg == "--seconds" || arg == "--setting" || arg == "--report-json") && i + 1 >= argc) return Usage(("missing value for " + arg).c_str());
        if (arg == "--data-dir") {
            options.startup.dataDir = argv[++i];
            haveDir = true;
        } else if (arg == "--seconds") {
            if (!app::ParseSeconds(argv[++i], options.seconds)) return Usage("--seconds needs a number from 0 to 1e9");
        } else if (arg == "--setting") {
            if (!app::ParseSetting(argv[++i], options.startup)) return Usage("--setting needs KEY=VALUE");
        } else if (arg == "--watch-ad") {
            options.watchAd = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--report-json") {
            options.reportJson = argv[++i];
            if (options.reportJson.empty()) return Usage("--report-json needs a file name");
        } else if (arg == "--help" || arg == "-h") {
            Usage("runs the game headless");
            return 0;
        } else {
            return Usage(("unknown argument " + arg).c_str());
        }
    }
    if (!haveDir || options.startup.dataDir.empty()) return Usage("--data-dir is required");
    if (!options.reportJson.empty() && !options.autoplay) return Usage("--report-json needs --autoplay");
    if (!app::PrepareDataFolder(options.startup.dataDir)) return Usage("--data-dir is not a usable folder");

    // Nobody is there to tap "Accept": the runner gives the consent, unless told otherwise.
    app::ApplySettings(options.startup, true);

    // Virtual time starts at the real present, so saved instants mean what they would on a device.
    engine::RealClock real;
    app::RunReport report;
    bool adRequested = false;
    int32_t adCallbacks = 0;
    bool adRewarded = false;
    int32_t watchedAds = 0;
    std::vector<std::pair<std::string, std::string>> cash;
    std::optional<game::ScriptedPlayerReport> played;
    {
        engine::Runtime runtime(std::make_unique<engine::VirtualClock>(real.UtcNow(), real.LocalOffsetSeconds()), true);
        engine::Log::Info("Headless run for " + std::to_string(options.seconds) + " s of game time");
        auto& loop = runtime.Loop();
        app::StartGame(runtime);

        // Nobody taps: the runner builds the first floor and hires the first supervisors, so that
        // the chain produces on its own.
        engine::Task<void> firstMoves;
        bool firstMovesStarted = false;
        std::unique_ptr<game::ScriptedPlayer> player;
        double left = options.seconds;
        while (left > 0 && !loop.IsQuitting()) {
            double step = left < 1.0 ? left : 1.0;
            loop.Advance(step);
            left -= step;
            if (options.autoplay) {
                if (!player) {
                    if (auto* root = runtime.Scenes().FindObjectOfType<game::GameState>(true)) {
                        player = std::make_unique<game::ScriptedPlayer>(*root);
                    }
                }
                if (player) player->Play(options.seconds - left);
            } else if (!firstMovesStarted) {
                if (auto* chain = ShownChain(runtime.Scenes().FindObjectOfType<game::GameState>(true))) {
                    firstMovesStarted = true;
                    firstMoves = game::ScriptedFirstMoves::Play(*chain);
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
        }
        if (player) played = player->Report();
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
    }
    app::PrintReport("quenchola-headless", report);
    for (const auto& [world, amount] : cash) std::printf("  cash:        %s %s\n", world.c_str(), amount.c_str());
    bool reportFailed = false;
    if (played) {
        std::printf("  bottle caps: %" PRId64 "\n", played->bottleCaps);
        for (const auto& world : played->worlds) {
            for (const auto& chain : world.chains) {
                std::printf("  chain:       %s %s floors %d caves %d trees %d prestige %d (next at %s)\n",
                            world.theme.c_str(), chain.theme.c_str(), static_cast<int>(chain.floorsBuilt),
                            static_cast<int>(chain.cavesBuilt), static_cast<int>(chain.trees),
                            static_cast<int>(chain.prestigeLevel), chain.prestigePrice.c_str());
            }
        }
        std::printf("  played:      %d taps, %d builds, %d upgrades, %d hires, %d boosts, %d trees bought, %d idle cash, %d seller rewards\n",
                    static_cast<int>(played->taps), static_cast<int>(played->builds), static_cast<int>(played->upgrades),
                    static_cast<int>(played->hires), static_cast<int>(played->boosts), static_cast<int>(played->treesBought),
                    static_cast<int>(played->idleCollects), static_cast<int>(played->sellerRewards));
        for (const auto& milestone : played->milestones) {
            std::printf("  milestone:   %.0f s %s\n", milestone.gameTime, milestone.name.c_str());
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
    return app::Failed(report) || adFailed || reportFailed ? 1 : 0;
}
