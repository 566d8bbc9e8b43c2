#pragma once

#include <optional>
#include <string>

namespace desktop {

// The device language of the system's first preferred locale as SDL reports it ("German" for "de");
// none when SDL knows no preferred locale or it names no language.
std::optional<std::string> PreferredLanguage();

}  // namespace desktop
