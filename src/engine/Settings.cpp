/*
 * Fills in one process-wide settings object on first use, taking its folders from the environment
 * and the program's own location. Reset assigns over that same object, so references from Current
 * stay valid.
 */
#include "engine/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// An installed program's assets: <prefix>/share/quenchola beside its <prefix>/bin; empty when the
// program runs from a build.
std::string InstalledAssets() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) return {};
    // A program at /usr/bin/game gives /usr/share/quenchola.
    const std::filesystem::path assets = program.parent_path().parent_path() / "share" / "quenchola";
    // This file marks a real installation; without it the result is empty and MakeDefaults falls
    // through to its next choice.
    if (!std::filesystem::is_regular_file(assets / "remote_config.json", ec)) return {};
    return assets.string();
}

Settings MakeDefaults() {
    Settings s;
    if (const char* home = std::getenv("HOME")) {
        s.persistentDataPath = (std::filesystem::path(home) / ".local/share/quenchola").string();
    } else {
        s.persistentDataPath = ".";
    }
    // The variable wins over an installation, and that over the compiled-in folder; set but empty,
    // it counts as unset.
    if (const char* assets = std::getenv("QUENCHOLA_ASSETS"); assets && assets[0] != '\0') {
        s.assetsPath = assets;
    } else if (std::string installed = InstalledAssets(); !installed.empty()) {
        s.assetsPath = installed;
    } else {
#ifdef QUENCHOLA_ASSETS_DIR
        s.assetsPath = QUENCHOLA_ASSETS_DIR;
#else
        s.assetsPath = "assets";
#endif
    }
    return s;
}

}  // namespace

std::string Settings::Get(const std::string& key, const std::string& fallback) const {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

Settings& Settings::Current() {
    static Settings settings = MakeDefaults();
    return settings;
}

void Settings::Reset() { Current() = MakeDefaults(); }

}  // namespace engine
