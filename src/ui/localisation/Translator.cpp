/*
 * Finds the text for an English key in one locale's JSON table, picks the plural form from the
 * first argument and fills in the numbered placeholders. The table is read on the first lookup
 * unless init did so before. When it can't be read it stays an empty object, so lookups fall back
 * to the key itself. The instance sits in a slot that a reset empties, while the record of
 * requested keys lives outside it. Core's texts reach the same instance through a hook installed
 * during static initialization.
 */
#include "ui/localisation/Translator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>

#include "core/values/TextTranslation.h"
#include "engine/FileSystem.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/ui/CallRecord.h"
#include "engine/StaticState.h"

namespace game {
namespace {

std::map<std::string, bool>& RequestedKeys() {
    static std::map<std::string, bool> keys;
    return keys;
}

std::unique_ptr<Translator>& Slot() {
    static std::unique_ptr<Translator> instance;
    return instance;
}

// A double in its shortest exact form, with the device culture's decimal separator.
std::string DoubleText(double v) {
    // std::to_chars would write "nan" and "inf", so these values are spelled out first.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, ec == std::errc() ? end : buf);
    // std::to_chars writes a point whatever the C locale, so 1.5 becomes "1,5" where the separator
    // is a comma.
    char sep = engine::Settings::Current().decimalSeparator;
    for (char& c : s) {
        if (c == '.') c = sep;
    }
    return s;
}

// Replaces "{digits}" when the index has an argument and copies everything else as it stands: with
// two arguments, "{0} of {2}" keeps its "{2}".
std::string FillPlaceholders(const std::string& text, const std::vector<Translator::Arg>& args) {
    if (args.empty()) return text;
    // One pass, so an argument's own text is never read as a placeholder.
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            size_t j = i + 1;
            size_t index = 0;
            // At most nine digits are read, so index stays below 1,000,000,000 and can't overflow.
            // A tenth digit stands where the closing brace is expected, and the text is then
            // copied literally.
            while (j < text.size() && j - i <= 9 && text[j] >= '0' && text[j] <= '9') {
                index = index * 10 + static_cast<size_t>(text[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < text.size() && text[j] == '}' && index < args.size()) {
                out += args[index].Text();
                i = j + 1;
                continue;
            }
        }
        // Only the brace itself is copied before scanning goes on, so "{{0}" still has its inner
        // placeholder filled.
        out += text[i++];
    }
    return out;
}

}  // namespace

std::optional<double> Translator::Arg::Count() const {
    if (auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
    if (auto* u = std::get_if<uint64_t>(&value)) return static_cast<double>(*u);
    if (auto* d = std::get_if<double>(&value)) return *d;
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
    return std::nullopt;
}

std::string Translator::Arg::Text() const {
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (auto* u = std::get_if<uint64_t>(&value)) return std::to_string(*u);
    if (auto* d = std::get_if<double>(&value)) {
        return isFloat ? DoubleText(static_cast<double>(static_cast<float>(*d))) : DoubleText(*d);
    }
    if (auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    // The other five alternatives have been ruled out above, so this std::get finds the kind it
    // asks for.
    return std::get<Uncounted>(value).text;
}

// Core's texts go through the translator in every program that links it.
[[maybe_unused]] const bool INSTALLED_FOR_CORE = [] {
    // The instance is fetched on each call and not captured, since a reset destroys it. Core's
    // arguments arrive as strings, which are not counted, so a core text with plural forms takes
    // its "zero" form.
    TextTranslation::Install([](const std::string& key, const std::vector<std::string>& args) {
        return Translator::Instance().T(key, std::vector<Translator::Arg>(args.begin(), args.end()));
    });
    return true;
}();

// The reference holds only until the next reset, so callers should ask again instead of keeping
// it.
Translator& Translator::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<Translator>();
        engine::StaticState::RegisterReset([] { Slot().reset(); });
    }
    return *slot;
}

void Translator::Reset() { Slot().reset(); }

const std::map<std::string, bool>& Translator::Requested() { return RequestedKeys(); }

const std::vector<std::string>& Translator::SupportedLocales() {
    static const std::vector<std::string> locales = {
        "en-US", "de-DE", "fr-FR", "es-ES", "pt-BR", "pl-PL", "sv-SE", "nb-NO", "ru-RU", "ja-JA", "it-IT",
        "uk-UA", "tr-TR", "nl-NL", "da-DK", "ro-RO", "lt-LT", "fi-FI", "cs-CZ", "bg-BG", "id-ID"};
    return locales;
}

// Languages without an entry get the default locale. Japanese is one of them: "ja-JA" is
// supported, but only the setting can choose it.
std::string Translator::GetI18NLocale() {
    static const std::map<std::string, std::string> byLanguage = {
        {"Bulgarian", "bg-BG"}, {"Czech", "cs-CZ"},      {"Danish", "da-DK"},    {"Dutch", "nl-NL"},
        {"Finnish", "fi-FI"},   {"French", "fr-FR"},     {"German", "de-DE"},    {"Indonesian", "id-ID"},
        {"Italian", "it-IT"},   {"Lithuanian", "lt-LT"}, {"Norwegian", "nb-NO"}, {"Polish", "pl-PL"},
        {"Portuguese", "pt-BR"}, {"Romanian", "ro-RO"},  {"Russian", "ru-RU"},   {"Spanish", "es-ES"},
        {"Swedish", "sv-SE"},   {"Turkish", "tr-TR"},    {"Ukrainian", "uk-UA"},
    };
    auto it = byLanguage.find(engine::Settings::Current().deviceLanguage);
    return it == byLanguage.end() ? DEFAULT_LOCALE : it->second;
}

bool Translator::IsSupportedLocale(const std::string& locale) {
    const auto& supported = SupportedLocales();
    return std::find(supported.begin(), supported.end(), locale) != supported.end();
}

// Each path returns a supported locale, since the values of GetI18NLocale are all in the supported
// list. A bad setting costs a warning, not the translation.
std::string Translator::ChosenLocale() {
    const std::string forced = engine::Settings::Current().Get(LOCALE_SETTING);
    if (forced.empty()) return GetI18NLocale();
    if (IsSupportedLocale(forced)) return forced;
    engine::Log::Warning(std::string("The setting ") + LOCALE_SETTING + "=" + forced +
                         " names no supported locale; the device language's is used");
    return GetI18NLocale();
}

void Translator::init() {
    if (!initialized) loadTranslationFiles();
}

// Unlike init, this reads the setting and the table again even when the translator is already
// initialized.
void Translator::loadTranslationFiles() {
    Configure(ChosenLocale());
    initialized = true;
}

// The old table is dropped before loading, so a failed load leaves English texts and not those of
// the previous locale.
void Translator::Configure(const std::string& locale) {
    currentLocale = locale;
    tableLoaded = false;
    table = nlohmann::json::object();
    LoadTable();
}

void Translator::LoadTable() {
    if (!IsSupportedLocale(currentLocale)) {
        engine::Log::Warning("Missing: locale [" + currentLocale + "] not found in supported list");
        return;
    }
    // Set before the file is read, so a missing or broken table is logged once and not tried again
    // on each lookup.
    tableLoaded = true;
    std::string path = engine::Settings::Current().assetsPath + "/" + PATH_PREFIX + currentLocale + ".json";
    const engine::ReadBytesResult file =
        engine::FileSystem::Current().ReadAllBytes(path, engine::Settings::Current().maxTextAssetBytes);
    if (!file.Ok()) {
        engine::Log::Error("Translation table " + path + " could not be read (" + file.message +
                           "); texts stay in English");
        return;
    }
    std::string error = "its root is no object";
    auto parsed = engine::JsonText::Parse<nlohmann::json>(file.Text(), &error);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("Translation table " + path + " is not a JSON object (" + error + "); texts stay in English");
        return;
    }
    table = std::move(*parsed);
}

std::string Translator::T(const std::string& key, std::initializer_list<Arg> args) {
    return T(key, std::vector<Arg>(args));
}

std::string Translator::T(const std::string& key, const std::vector<Arg>& args) {
    // Every number shown is a new key: only a program that reads the record keeps it.
    if (engine::CallRecordsKept()) {
        bool& counted = RequestedKeys()[key];
        // Once true, the mark stays true, even if the key is later asked for without a number.
        counted = counted || (!args.empty() && args[0].Count().has_value());
    }
    if (!initialized) loadTranslationFiles();
    if (!tableLoaded) LoadTable();
    auto it = table.find(key);
    // Placeholders are replaced literally: remote texts pass through here too.
    if (it == table.end()) return FillPlaceholders(key, args);
    std::string result;
    if (it->is_object()) {
        // "zero" also serves when there is no argument or the first one is not counted. Otherwise
        // 0 gives "zero", 1 and -1 give "one", and 2 or 1.5 give "other".
        const char* form = "zero";
        if (!args.empty()) {
            if (auto n = args[0].Count()) {
                if (*n == 0) {
                    form = "zero";
                } else if (std::fabs(*n) == 1) {
                    form = "one";
                } else {
                    form = "other";
                }
            }
        }
        auto f = it->find(form);
        // A missing plural form gives the key, still with its placeholders filled.
        result = (f == it->end() || !f->is_string()) ? key : f->get<std::string>();
    } else if (it->is_string()) {
        result = it->get<std::string>();
    } else {
        // An entry that is neither text nor a set of plural forms is treated like a missing
        // translation.
        result = key;
    }
    return args.empty() ? result : FillPlaceholders(std::move(result), args);
}

}  // namespace game
