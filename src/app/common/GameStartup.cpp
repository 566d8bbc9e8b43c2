/*
 * Carries a program from its command line to its exit code: options are parsed into
 * StartupOptions, the data folder is created and locked, the settings are written to
 * engine::Settings, the game is started, and a RunReport is read and printed at the end. The parse
 * and folder helpers tell of bad input by returning false and leave it to the caller to stop.
 * EndRun quits the game, so it comes after everything that needs it running; PrintSaves and Failed
 * rely on the save count it fills in.
 */
#include "app/common/GameStartup.h"
#include "app/common/KnownSettings.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "engine/FileLock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "startup/views/ViewStartup.h"
#include "ui/localisation/DeviceLanguage.h"
#include "ui/localisation/Translator.h"
#include "world/views/GameScenes.h"
#include "world/startup/Loading.h"

namespace app {

// from_chars takes no leading blank and ignores the locale. ptr must reach the end, so "2.5"
// passes and "2.5s" fails; "nan" parses but fails out >= 0. out may have been written even when
// the result is false.
bool ParseSeconds(const char* text, double& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && out >= 0 && out <= 1e9;
}

bool ParseSetting(const std::string& pair, StartupOptions& options, std::string& error) {
    // The first '=' splits the pair, so "KEY=a=b" gives the value "a=b" and "KEY=" an empty one.
    const size_t equals = pair.find('=');
    if (equals == 0 || equals == std::string::npos) {
        error = "--setting needs KEY=VALUE";
        return false;
    }
    const std::string key = pair.substr(0, equals);
    if (!IsKnownSetting(key)) {
        error = "unknown setting " + key + "; the settings are " + KnownSettingKeys();
        return false;
    }
    const std::string value = pair.substr(equals + 1);
    // An empty value skips the locale check: it forces no table, like the setting's default.
    if (key == game::Translator::LOCALE_SETTING && !value.empty() && !game::Translator::IsSupportedLocale(value)) {
        std::string locales;
        for (const std::string& l : game::Translator::SupportedLocales()) locales += (locales.empty() ? "" : ", ") + l;
        error = "unsupported locale " + value + "; the locales are " + locales;
        return false;
    }
    // A key given twice keeps its last value.
    options.settings[key] = value;
    return true;
}

bool ApplyLogLevel(const std::string& text) {
    engine::LogLevel level = engine::LogLevel::Info;
    // The level is set only after a successful parse, so a bad text leaves the current one as it
    // was.
    if (!engine::Log::ParseLevel(text, level)) return false;
    engine::Log::SetLevel(level);
    return true;
}

std::string CommonHelp() {
    return "  --log-level L   the least level of the log lines on standard error: error, warn, info (the default)\n"
           "                  or trace\n"
           "  --help, -h      this help\n"
           "settings (--setting KEY=VALUE; the default in brackets):\n" +
           SettingsHelp();
}

bool PrepareDataFolder(const std::string& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories also returns false for a folder that already exists, so its result is not
    // used; this check accepts new and old folders alike.
    return std::filesystem::is_directory(dir, ec);
}

std::string DefaultDataFolder() {
    // XDG wants an absolute path there; a relative one is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/quenchola";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. The empty result below is one PrepareDataFolder refuses.
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/quenchola";
    return {};
}

bool LockDataFolder(const char* program, const std::string& dir) {
    // Held until the process ends.
    static engine::FileLock lock;
    const std::string path = (std::filesystem::path(dir) / LOCK_FILE).string();
    lock = engine::FileLock::TryLock(path);
    // Held and NotPermitted let the game start; Busy and Refused do not.
    switch (lock.GetState()) {
        case engine::FileLock::State::Held:
            return true;
        case engine::FileLock::State::Busy:
            std::fprintf(stderr, "%s: another game is running on the data folder %s (it holds %s); quit it first\n", program,
                         dir.c_str(), path.c_str());
            return false;
        case engine::FileLock::State::NotPermitted:
            // A folder that may not be written takes no save of either game, so neither can undo the
            // other's; the game still starts and tells that its progress is not kept.
            std::fprintf(stderr, "%s: the data folder %s cannot be locked (%s: %s); playing without the lock\n", program,
                         dir.c_str(), path.c_str(), lock.Message().c_str());
            return true;
        case engine::FileLock::State::Refused:
            break;
    }
    std::fprintf(stderr, "%s: the data folder %s cannot be locked (%s: %s)\n", program, dir.c_str(), path.c_str(),
                 lock.Message().c_str());
    return false;
}

void ApplySettings(const StartupOptions& options, bool autoAcceptConsent, const std::optional<std::string>& deviceLanguage) {
    engine::Settings& settings = engine::Settings::Current();
    if (auto language = deviceLanguage ? deviceLanguage : game::DeviceLanguage::FromEnvironment()) {
        settings.deviceLanguage = *language;
    }
    settings.persistentDataPath = options.dataDir;
    for (const auto& [key, value] : options.settings) settings.values[key] = value;
    // try_emplace adds the key only when it is absent, so it must follow the loop: a "false" given
    // with --setting is then kept.
    if (autoAcceptConsent) settings.values.try_emplace(game::Loading::AUTO_ACCEPT_SETTING, "true");
}

void StartGame(engine::Runtime& runtime) {
    game::RegisterViewStartup();
    game::GameScenes::StartGame(runtime.Scenes());
}

RunReport EndRun(engine::Runtime& runtime, const std::string& dataDir) {
    RunReport report;
    report.dataDir = dataDir;
    report.assetsDir = engine::Settings::Current().assetsPath;
    report.frames = runtime.Loop().FrameCount();
    report.gameTime = runtime.Loop().Time();
    report.scene = runtime.Scenes().ActiveScene().name();
    // An object that is not found leaves its fields at their defaults, so a run stopped before the
    // game scene reports step 0, neither loaded nor failed, and PrintReport shows "still loading".
    if (auto* loading = runtime.Scenes().FindObjectOfType<game::Loading>(true)) {
        report.loadingError = loading->DataError();
    }
    // Looked up, not created: before the game scene there is no root.
    if (auto* root = runtime.Scenes().FindObjectOfType<game::GameState>(true)) {
        report.startupStep = root->startupStep.Value();
        report.loaded = root->IsLoaded();
        report.startupFailed = root->HasStartupFailed();
    }
    // The scene's objects are read before Quit, while they still exist; only the save count is
    // read after it.
    runtime.Loop().Quit();
    // The quit save included; the store's last save as the scene goes comes too late to tell.
    report.savesWritten = game::PersistentSavegame::SavesWritten();
    return report;
}

void PrintReport(const char* program, const RunReport& report) {
    std::printf("%s report\n", program);
    std::printf("  data folder: %s\n", report.dataDir.c_str());
    std::printf("  assets:      %s\n", report.assetsDir.c_str());
    std::printf("  game time:   %.1f s\n", report.gameTime);
    std::printf("  frames:      %lld\n", static_cast<long long>(report.frames));
    std::printf("  scene:       %s\n", report.scene.c_str());
    std::printf("  start-up:    reached step %d of %d (%s)\n", static_cast<int>(report.startupStep),
                static_cast<int>(game::GameState::STARTUP_STEP_COUNT),
                report.loaded ? "loaded" : (report.startupFailed ? "failed" : "still loading"));
    if (!report.loadingError.empty()) std::printf("  loading:     failed: %s\n", report.loadingError.c_str());
}

void PrintSaves(const RunReport& report) {
    std::printf("  saves:       %d written%s\n", static_cast<int>(report.savesWritten),
                report.savesWritten == 0 ? " (no save could be written: progress of this run is lost)" : "");
}

// A run that ended while still loading is no failure by itself, as long as loading gave no error
// and at least one save was written. A report that did not come from EndRun has a count of 0 and
// so counts as failed.
bool Failed(const RunReport& report) {
    return report.startupFailed || !report.loadingError.empty() || report.savesWritten == 0;
}

}  // namespace app
