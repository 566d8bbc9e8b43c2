#pragma once

#include <cstdint>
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
    // Files from the device larger than these are refused as damaged ones are, before they are read.
    // The savegame's limits follow from what its tree may cost in memory at load: a node takes up
    // to about 64 bytes (an object entry with its key), a text byte one, so a savegame within both
    // costs at most some 80 MB, twice that while a migration keeps the tree as read.
    std::uint64_t maxSavegameBytes = std::uint64_t{16} << 20;
    std::uint64_t maxSavegameNodes = 1000000;
    std::uint64_t maxTextAssetBytes = std::uint64_t{8} << 20;       // data bundle assets, translation tables
    std::uint64_t maxRemoteOverrideBytes = std::uint64_t{1} << 20;  // the local remote-configuration overrides
    std::map<std::string, std::string> values;

    // A named value, or the fallback when it is not set.
    std::string Get(const std::string& key, const std::string& fallback = "") const;

    static Settings& Current();
    // Back to the defaults (tests start from a fresh device).
    static void Reset();
};

}  // namespace engine
