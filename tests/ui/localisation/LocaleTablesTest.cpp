/*
 * Compares the translation tables on disk with the English one. Load reads a table and reports
 * trouble through an error string, which has to be looked at before the table is used. Faults then
 * walks the English keys and returns one line per fault, so an empty string means that the tables
 * agree. The last test runs Faults on small tables written in place, which keeps the checks
 * themselves covered without the real files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "ui/localisation/Translator.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Without QUENCHOLA_ASSETS the path is relative, so the tests must then run from the folder that
// holds "assets".
fs::path LocalesFolder() {
    const char* assets = std::getenv("QUENCHOLA_ASSETS");
    return (assets ? fs::path(assets) : fs::path("assets")) / "Locales";
}

// A set ignores order and repeats, so "Hallo {1} und {0}" matches "Hello {0} and {1}". Only digits
// in braces count as a placeholder.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// Joins the names in the set's sorted order, so {0} and {2} read "{0}{2}" in a message.
std::string Names(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += n;
    return out.empty() ? "none" : out;
}

// The faults of one table against the English one (the keys the game uses), one line each.
std::string Faults(const nlohmann::json& english, const nlohmann::json& table) {
    std::string faults;
    // Each fault begins with a line break, which keeps the result empty when there is none and
    // sets the list off from the test's own message.
    auto fault = [&](const std::string& key, const std::string& what) { faults += "\n  \"" + key + "\": " + what; };
    for (const auto& item : english.items()) {
        const std::string key = item.key();
        const nlohmann::json& englishValue = item.value();
        const auto found = table.find(key);
        if (found == table.end()) {
            fault(key, "missing");
            continue;
        }
        // The key, not the English value, says which placeholders are needed. That is why
        // comparing the English table with itself still finds a placeholder lost from a value.
        const std::set<std::string> wanted = Placeholders(key);
        auto check = [&](const nlohmann::json& value, const std::string& form) {
            // The type is tested first because get<std::string>() throws on a value that is not a
            // string, such as the number 5.
            if (!value.is_string() || value.get<std::string>().empty()) {
                fault(key, form + "is no text");
                return;
            }
            const std::set<std::string> has = Placeholders(value.get<std::string>());
            if (has != wanted) fault(key, form + "has the placeholders " + Names(has) + ", not " + Names(wanted));
        };
        // The English value decides which shape a translation must have: an object of plural forms
        // or a single text.
        if (englishValue.is_object()) {
            if (!found->is_object()) {
                fault(key, "needs the plural forms zero, one and other");
                continue;
            }
            for (const char* form : {"zero", "one", "other"}) {
                if (!found->contains(form)) {
                    fault(key, std::string("lacks the plural form ") + form);
                } else {
                    check(found->at(form), std::string("the form ") + form + " ");
                }
            }
            // Catches forms beyond the three, such as "few". Extra keys, in contrast, go
            // unreported, since the outer loop walks only the English keys.
            for (const auto& [form, value] : found->items()) {
                if (form != "zero" && form != "one" && form != "other") fault(key, "has the unknown form " + form);
            }
        } else if (found->is_object()) {
            fault(key, "is one text, not plural forms");
        } else {
            check(*found, "");
        }
    }
    return faults;
}

// Writes to error only on failure and never clears it, so the caller must pass an empty string. A
// missing or malformed file gives null; valid JSON that is no object is returned with the error
// set.
nlohmann::json Load(const fs::path& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "missing";
        return nullptr;
    }
    try {
        nlohmann::json table = nlohmann::json::parse(file);
        if (!table.is_object()) error = "no JSON object";
        return table;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return nullptr;
    }
}

// The English table: every value is its key (or the key's plural forms), each form with the key's
// placeholders.
TEST(LocaleTablesTest, TheEnglishTableShowsEveryKeyAsItIs) {
    std::string error;
    const nlohmann::json english = Load(LocalesFolder() / "en-US.json", error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_GT(english.size(), 200u);
    EXPECT_EQ(Faults(english, english), "");
    for (const auto& [key, value] : english.items()) {
        if (value.is_string()) {
            EXPECT_EQ(value.get<std::string>(), key);
        }
        // The "one" form is left out here because it may differ from the key, as "{0} chip" does
        // for "{0} chips". An absent form reads as an empty text and fails the comparison.
        if (value.is_object()) {
            EXPECT_EQ(value.value("zero", ""), key);
            EXPECT_EQ(value.value("other", ""), key);
        }
    }
}

// Every supported locale has its table, with every key of the English one, each translation keeping
// the key's placeholders and a plural key all three forms.
TEST(LocaleTablesTest, EveryLocaleHasEveryKeyWithItsPlaceholdersAndPluralForms) {
    std::string error;
    const nlohmann::json english = Load(LocalesFolder() / "en-US.json", error);
    ASSERT_TRUE(error.empty()) << error;
    for (const std::string& locale : Translator::SupportedLocales()) {
        if (locale == Translator::DEFAULT_LOCALE) continue;
        SCOPED_TRACE(locale);
        // Declared inside the loop so that one locale's error does not carry over to the next.
        std::string loadError;
        const nlohmann::json table = Load(LocalesFolder() / (locale + ".json"), loadError);
        if (!loadError.empty()) {
            // Records the failure and goes on, so that one unreadable table does not hide the
            // faults of the others.
            ADD_FAILURE() << locale << ".json: " << loadError;
            continue;
        }
        EXPECT_EQ(Faults(english, table), "") << locale << ".json";
    }
}

// The checks themselves, on a small table.
TEST(LocaleTablesTest, AMissingKeyAPlaceholderAndAPluralFormAreFaults) {
    const nlohmann::json english = nlohmann::json::parse(R"({
        "Collect": "Collect",
        "Hello {0} and {1}": "Hello {0} and {1}",
        "{0} chips": {"zero": "{0} chips", "one": "{0} chip", "other": "{0} chips"}
    })");
    // Swapped placeholders and the additional key "Extra" must both pass as faultless.
    EXPECT_EQ(Faults(english, nlohmann::json::parse(R"({
        "Collect": "Einsammeln", "Hello {0} and {1}": "Hallo {1} und {0}",
        "{0} chips": {"zero": "{0} Chips", "one": "{0} Chip", "other": "{0} Chips"}, "Extra": "Mehr"
    })")), "");
    // One fault of each kind: "Collect" is absent, {2} replaces {1}, "zero" lost its {0}, "one" is
    // absent, "other" is a number and "few" is unknown.
    const std::string faults = Faults(english, nlohmann::json::parse(R"({
        "Hello {0} and {1}": "Hallo {0} und {2}",
        "{0} chips": {"zero": "keine Chips", "other": 5, "few": "{0} Chipse"}
    })"));
    EXPECT_NE(faults.find("\"Collect\": missing"), std::string::npos) << faults;
    EXPECT_NE(faults.find("\"Hello {0} and {1}\": has the placeholders {0}{2}, not {0}{1}"), std::string::npos) << faults;
    EXPECT_NE(faults.find("the form zero has the placeholders none, not {0}"), std::string::npos) << faults;
    EXPECT_NE(faults.find("lacks the plural form one"), std::string::npos) << faults;
    EXPECT_NE(faults.find("the form other is no text"), std::string::npos) << faults;
    EXPECT_NE(faults.find("has the unknown form few"), std::string::npos) << faults;
    // This table lacks the other keys too, so the test searches for the message instead of
    // comparing the whole result.
    EXPECT_NE(Faults(english, nlohmann::json::parse(R"({"Collect": {"one": "x"}})")).find("is one text, not plural forms"),
              std::string::npos);
}

}  // namespace
}  // namespace game
