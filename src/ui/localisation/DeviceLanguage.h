#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The device language as the operating system names it, turned into the language names the
// translator chooses its table by ("German", "Portuguese", ...).
namespace DeviceLanguage {

// The language of a locale code: "de", "de-DE", "de_DE.UTF-8" and "de_DE@euro" are "German";
// "nb", "nn" and "no" are "Norwegian"; a language without a table of its own ("ja", "zh", "hu", ...)
// is named too, and anything unknown is "English". None for "C", "POSIX" and an empty code, which
// name no language.
std::optional<std::string> OfLocaleCode(std::string_view code);

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides, as the C library
// reads them; none when none is set or the one that decides names no language.
std::optional<std::string> FromEnvironment(const std::function<const char*(const char*)>& getenv);
std::optional<std::string> FromEnvironment();

}  // namespace DeviceLanguage
}  // namespace game
