#pragma once

#include <map>
#include <string>

namespace engine {

// Device and installation settings the game reads instead of constants: folders,
// the device's language and number culture, and the endpoints and keys of outside
// services (the `values` table, empty by default).
struct Settings {
    std::string persistentDataPath;  // where the savegame and other files live
    std::string assetsPath;          // read-only data bundles and translations
    std::string deviceLanguage = "English";
    std::string cultureName = "en-US";
    char decimalSeparator = '.';     // of the device culture, used when printing numbers
    std::string appVersion = "0.1.0";
    std::string deviceModel = "Desktop";
    std::string deviceName = "Quenchola Desktop";
    int systemMemorySizeMb = 4096;
    std::map<std::string, std::string> values;

    // A named value, or the fallback when it is not set.
    std::string Get(const std::string& key, const std::string& fallback = "") const;

    static Settings& Current();
    // Back to the defaults (tests start from a fresh device).
    static void Reset();
};

}  // namespace engine
