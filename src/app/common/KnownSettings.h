#pragma once

#include <string>
#include <vector>

namespace app {

// A setting the programs take with --setting KEY=VALUE: its key, its value when not given, and what
// it does in a few words.
struct KnownSetting {
    const char* key;
    const char* defaultValue;
    const char* meaning;
};

// Every setting the game reads, sorted by key; the README's table lists the same.
const std::vector<KnownSetting>& KnownSettings();
bool IsKnownSetting(const std::string& key);
// The keys, separated by ", ", for a message about an unknown one.
std::string KnownSettingKeys();
// The lines of the help that list the settings: "  KEY [DEFAULT]  meaning".
std::string SettingsHelp();

}  // namespace app
