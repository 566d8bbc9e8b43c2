#include "engine/Settings.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

Settings MakeDefaults() {
    Settings s;
    if (const char* home = std::getenv("HOME")) {
        s.persistentDataPath = (std::filesystem::path(home) / ".local/share/quenchola").string();
    } else {
        s.persistentDataPath = ".";
    }
    if (const char* assets = std::getenv("QUENCHOLA_ASSETS")) {
        s.assetsPath = assets;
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
