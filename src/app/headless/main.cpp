// Headless runner: plays the game on virtual time as fast as it can, then quits as a player would.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "ads/AdManager.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "world/startup/GameScenes.h"
#include "world/startup/Loading.h"

namespace {

struct Options {
    std::string dataDir;
    double seconds = 60;
    // Device settings given with --setting KEY=VALUE (for example analytics.localLog=true).
    std::map<std::string, std::string> settings;
    // Asks the mediator for one rewarded ad as soon as it has one (with ads.simulate=true there is).
    bool watchAd = false;
};

int Usage(const char* message) {
    std::fprintf(stderr, "quenchola-headless: %s\nusage: quenchola-headless --data-dir DIR --seconds N [--setting KEY=VALUE]... [--watch-ad]\n", message);
    return 2;
}

bool ParseSeconds(const char* text, double& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && out >= 0 && out <= 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool haveDir = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--data-dir" || arg == "--seconds" || arg == "--setting") && i + 1 >= argc) return Usage(("missing value for " + arg).c_str());
        if (arg == "--data-dir") {
            options.dataDir = argv[++i];
            haveDir = true;
        } else if (arg == "--seconds") {
            if (!ParseSeconds(argv[++i], options.seconds)) return Usage("--seconds needs a number from 0 to 1e9");
        } else if (arg == "--setting") {
            std::string pair = argv[++i];
            const size_t equals = pair.find('=');
            if (equals == 0 || equals == std::string::npos) return Usage("--setting needs KEY=VALUE");
            options.settings[pair.substr(0, equals)] = pair.substr(equals + 1);
        } else if (arg == "--watch-ad") {
            options.watchAd = true;
        } else if (arg == "--help" || arg == "-h") {
            Usage("runs the game headless");
            return 0;
        } else {
            return Usage(("unknown argument " + arg).c_str());
        }
    }
    if (!haveDir || options.dataDir.empty()) return Usage("--data-dir is required");
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (!std::filesystem::is_directory(options.dataDir, ec)) return Usage("--data-dir is not a usable folder");

    engine::Settings& settings = engine::Settings::Current();
    settings.persistentDataPath = options.dataDir;
    for (const auto& [key, value] : options.settings) settings.values[key] = value;
    // Nobody is there to tap "Accept": the runner gives the consent, unless told otherwise.
    settings.values.try_emplace(game::Loading::AUTO_ACCEPT_SETTING, "true");

    // Virtual time starts at the real present, so saved instants mean what they would on a device.
    engine::RealClock real;
    int64_t frames = 0;
    double gameTime = 0;
    int32_t startupStep = 0;
    bool loaded = false;
    bool startupFailed = false;
    std::string sceneReached;
    std::string loadingError;
    int32_t savesWritten = 0;
    bool adRequested = false;
    int32_t adCallbacks = 0;
    bool adRewarded = false;
    int32_t watchedAds = 0;
    {
        engine::Runtime runtime(std::make_unique<engine::VirtualClock>(real.UtcNow(), real.LocalOffsetSeconds()), true);
        engine::Log::Info("Headless run for " + std::to_string(options.seconds) + " s of game time");
        auto& loop = runtime.Loop();

        // The real start: the loading scene, consent, the game scene, its bootstrap, the start-up.
        game::GameScenes::StartGame(runtime.Scenes());

        double left = options.seconds;
        while (left > 0 && !loop.IsQuitting()) {
            double step = left < 1.0 ? left : 1.0;
            loop.Advance(step);
            left -= step;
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
        frames = loop.FrameCount();
        gameTime = loop.Time();
        sceneReached = runtime.Scenes().ActiveScene().name();
        if (auto* loading = runtime.Scenes().FindObjectOfType<game::Loading>(true)) loadingError = loading->DataError();
        // Looked up, not created: before the game scene there is no root.
        if (auto* root = runtime.Scenes().FindObjectOfType<game::GameState>(true)) {
            startupStep = root->startupStep.Value();
            loaded = root->IsLoaded();
            startupFailed = root->HasStartupFailed();
            if (root->numberOfWatchedAds) watchedAds = root->numberOfWatchedAds->Value();
        }
        loop.Quit();
        // The quit save included; the store's last save as the scene goes comes too late to tell.
        savesWritten = game::PersistentSavegame::SavesWritten();
    }
    std::printf("quenchola-headless report\n");
    std::printf("  data folder: %s\n", options.dataDir.c_str());
    std::printf("  game time:   %.1f s\n", gameTime);
    std::printf("  frames:      %lld\n", static_cast<long long>(frames));
    std::printf("  scene:       %s\n", sceneReached.c_str());
    std::printf("  start-up:    reached step %d of %d (%s)\n", static_cast<int>(startupStep),
                static_cast<int>(game::GameState::STARTUP_STEP_COUNT),
                loaded ? "loaded" : (startupFailed ? "failed" : "still loading"));
    if (!loadingError.empty()) std::printf("  loading:     failed: %s\n", loadingError.c_str());
    if (options.watchAd) {
        if (!adRequested) {
            std::printf("  ad:          none became available\n");
        } else {
            std::printf("  ad:          requested, callback %s; watched ads: %d\n",
                        adCallbacks == 0 ? "not called" : (adRewarded ? "rewarded" : "not rewarded"),
                        static_cast<int>(watchedAds));
        }
    }
    std::printf("  saves:       %d written%s\n", static_cast<int>(savesWritten),
                savesWritten == 0 ? " (no save could be written: progress of this run is lost)" : "");
    const bool adFailed = options.watchAd && !adRewarded;
    return startupFailed || !loadingError.empty() || savesWritten == 0 || adFailed ? 1 : 0;
}
