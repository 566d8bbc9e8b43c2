/*
 * Turns a locale code into the English language name by which the translator picks its table. The
 * environment reader settles on one variable and hands its value to the code parser. An empty
 * result means that no language was named, which a caller can tell apart from the "English" given
 * for an unknown one.
 */
#include "ui/localisation/DeviceLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace game::DeviceLanguage {

std::optional<std::string> OfLocaleCode(std::string_view code) {
    // "de_DE.UTF-8@euro": the language is what comes before the territory, codeset and modifier.
    const std::string_view language = code.substr(0, std::min(code.find_first_of("_-.@"), code.size()));
    // Both forms are tested because "C.UTF-8" is cut down to "C" only in language.
    if (language.empty() || code == "C" || code == "POSIX" || language == "C" || language == "POSIX") {
        return std::nullopt;
    }
    std::string lower(language);
    // The lambda takes unsigned char because std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::map<std::string, std::string, std::less<>> names = {
        {"bg", "Bulgarian"}, {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},     {"en", "English"},
        {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},     {"id", "Indonesian"}, {"in", "Indonesian"},
        {"it", "Italian"},   {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"}, {"no", "Norwegian"},
        {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"es", "Spanish"},
        {"sv", "Swedish"},   {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"ja", "Japanese"},  {"zh", "Chinese"},
        {"hu", "Hungarian"}, {"ko", "Korean"},     {"el", "Greek"},      {"he", "Hebrew"},    {"ar", "Arabic"},
    };
    const auto found = names.find(lower);
    return found == names.end() ? std::string("English") : found->second;
}

std::optional<std::string> FromEnvironment(const std::function<const char*(const char*)>& getenv) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(variable);
        // The first non-empty variable ends the search even if it names no language: LC_ALL=C with
        // LANG=de_DE gives none, not German.
        if (value && *value) return OfLocaleCode(value);
    }
    return std::nullopt;
}

std::optional<std::string> FromEnvironment() {
    return FromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace game::DeviceLanguage
