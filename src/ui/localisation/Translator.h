#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// Every visible text is written in English and translated when shown: the key is the English text,
// the result the device locale's text with "{0}", "{1}", ... filled in.
class Translator {
public:
    // An argument keeps its kind, since the plural form depends on it: integers of 16 bits and more
    // (signed or not: the chip wallet is unsigned), floats and booleans are counted; 8-bit integers and
    // texts are not.
    class Arg {
    public:
        Arg(int16_t v) : value(static_cast<int64_t>(v)) {}
        Arg(int32_t v) : value(static_cast<int64_t>(v)) {}
        Arg(int64_t v) : value(v) {}
        Arg(float v) : value(static_cast<double>(v)), isFloat(true) {}
        Arg(double v) : value(v) {}
        Arg(bool v) : value(v) {}
        Arg(int8_t v) : value(Uncounted{std::to_string(v)}) {}
        Arg(uint8_t v) : value(Uncounted{std::to_string(v)}) {}
        Arg(uint16_t v) : value(static_cast<int64_t>(v)) {}
        Arg(uint32_t v) : value(static_cast<int64_t>(v)) {}
        Arg(uint64_t v) : value(v), isUnsigned64(true) {}
        Arg(const char* v) : value(std::string(v)) {}
        Arg(std::string v) : value(std::move(v)) {}

        // The number that chooses the plural form; none for uncounted kinds.
        std::optional<double> Count() const;
        std::string Text() const;

    private:
        struct Uncounted {
            std::string text;
        };
        std::variant<int64_t, uint64_t, double, bool, std::string, Uncounted> value;
        bool isFloat = false;
        bool isUnsigned64 = false;
    };

    static constexpr const char* PATH_PREFIX = "Locales/";
    static constexpr const char* DEFAULT_LOCALE = "en-US";
    // Forces a supported locale ("de-DE", also "ja-JA") over the device language's.
    static constexpr const char* LOCALE_SETTING = "locale";

    static Translator& Instance();

    // The text of key in the current locale, placeholders filled; a key without a translation is
    // shown in English, with its placeholders filled too.
    std::string T(const std::string& key, std::initializer_list<Arg> args = {});
    std::string T(const std::string& key, const std::vector<Arg>& args);

    void init();
    void loadTranslationFiles();
    static std::string GetI18NLocale();
    static const std::vector<std::string>& SupportedLocales();
    static bool IsSupportedLocale(const std::string& locale);
    // The locale the table is loaded for: the setting's when it names a supported one, else the
    // device language's.
    static std::string ChosenLocale();
    // The locale whose table is in use ("en-US" until configured).
    const std::string& CurrentLocale() const { return currentLocale; }
    bool IsInitialized() const { return initialized; }

    // Replaces the translator by a fresh one (tests; a new device language takes effect).
    static void Reset();

    // Every key asked for since the program started (kept across Reset), each with whether it was
    // ever asked with a counted first argument: the key list's tool finds keys built at run time so.
    static const std::map<std::string, bool>& Requested();

private:
    void Configure(const std::string& locale);
    void LoadTable();

    bool initialized = false;
    std::string currentLocale = DEFAULT_LOCALE;
    bool tableLoaded = false;
    nlohmann::json table = nlohmann::json::object();
};

}  // namespace game
