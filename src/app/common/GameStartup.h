#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

// What both front ends are started with: the data folder and device settings (--setting KEY=VALUE).
struct StartupOptions {
    std::string dataDir;
    std::map<std::string, std::string> settings;
};

// A number of seconds from 0 to 1e9, the whole text.
bool ParseSeconds(const char* text, double& out);
// "KEY=VALUE" into the options; false, with the reason in error, for a text without a key or
// without '=', or a key the game does not read (a misspelt one would be taken silently).
bool ParseSetting(const std::string& pair, StartupOptions& options, std::string& error);
// --log-level's value ("error", "warn", "info" or "trace") as the least level standard error shows;
// false for any other text.
bool ApplyLogLevel(const std::string& text);
// What the help adds after each program's own flags: the log levels and every setting with its
// default.
std::string CommonHelp();
// Creates the folder when needed; false when it is no usable folder.
bool PrepareDataFolder(const std::string& dir);
// The user's data folder for the game: $XDG_DATA_HOME/quenchola, else ~/.local/share/quenchola; empty
// when neither variable is set.
std::string DefaultDataFolder();

// The file in the data folder whose lock keeps a second game off the folder.
inline constexpr const char* LOCK_FILE = "quenchola.lock";
// Takes the data folder's lock for the rest of the process; call it before anything in the folder
// is read. False, with one line on standard error under the program's name, when another game holds
// it or the lock file is not safe to use (a symbolic link, no regular file).
bool LockDataFolder(const char* program, const std::string& dir);

// The device settings for this run. autoAcceptConsent stands in for a player tapping "Accept" when
// nobody is there to do it (a setting given on the command line still wins). The device language is
// the one given (the window's, from the system's preferred locales), else the environment's
// (LC_ALL, LC_MESSAGES, LANG), else it stays as it is.
void ApplySettings(const StartupOptions& options, bool autoAcceptConsent,
                   const std::optional<std::string>& deviceLanguage = std::nullopt);
// The real start: the loading scene, consent, the game scene, its bootstrap, the start-up.
void StartGame(engine::Runtime& runtime);

// How far a run got, read while the game still runs.
struct RunReport {
    std::string dataDir;
    std::string assetsDir;
    double gameTime = 0;
    int64_t frames = 0;
    std::string scene;
    int32_t startupStep = 0;
    bool loaded = false;
    bool startupFailed = false;
    std::string loadingError;
    int32_t savesWritten = 0;
};
// Reads the report, then quits as a player would; the quit save is counted in.
RunReport EndRun(engine::Runtime& runtime, const std::string& dataDir);
// The short report on stdout, under the program's name; the saves line comes last, after what the
// program adds.
void PrintReport(const char* program, const RunReport& report);
void PrintSaves(const RunReport& report);
// Whether the run failed as the exit code tells: the start-up failed, loading failed or nothing was saved.
bool Failed(const RunReport& report);

}  // namespace app
