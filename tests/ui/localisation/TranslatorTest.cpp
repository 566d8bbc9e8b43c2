/*
 * Checks how Translator chooses a locale, loads that locale's JSON table and turns an English key
 * plus arguments into text. The fixture writes a small German table into a temporary folder and
 * points the engine settings at it, so tests look up real files. A test that needs another table
 * or a forced locale prepares the file or setting before it first asks Translator::Instance() for
 * text, or calls Translator::Reset() in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "ui/localisation/Translator.h"

namespace game {
namespace {

class TranslatorTest : public ::testing::Test {
protected:
    TranslatorTest() {
        // The running test's name is part of the folder name, so two tests of this fixture never
        // write to the same folder.
        dir = std::filesystem::temp_directory_path() /
              ("translator-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "Locales");
        // The stream is a temporary that closes at the end of the statement, so the table is on
        // disk before it can be read. "{0} caps" has only a "one" form, which gives the plural
        // test its missing form.
        std::ofstream(dir / "Locales" / "de-DE.json") << R"({
            "{0} chips": {"zero": "keine Chips", "one": "ein Chip", "other": "{0} Chips"},
            "{0} caps": {"one": "eine Kapsel"},
            "Collect": "Einsammeln",
            "Hello {0} and {1}": "Hallo {1} und {0}"
        })";
        engine::Settings::Current().assetsPath = dir.string();
        engine::Settings::Current().deviceLanguage = "German";
    }
    ~TranslatorTest() override {
        Translator::Reset();
        engine::Settings::Reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(TranslatorTest, DeviceLanguagePicksTheLocaleAndUnlistedOnesGetEnglish) {
    struct Case {
        const char* language;
        const char* locale;
    };
    for (Case c : {Case{"Japanese", "en-US"}, Case{"Chinese", "en-US"}, Case{"Hungarian", "en-US"},
                   Case{"English", "en-US"}, Case{"Portuguese", "pt-BR"}, Case{"Norwegian", "nb-NO"},
                   Case{"Spanish", "es-ES"}, Case{"German", "de-DE"}}) {
        engine::Settings::Current().deviceLanguage = c.language;
        EXPECT_EQ(Translator::GetI18NLocale(), c.locale) << c.language;
    }
}

// The setting forces a supported table, "ja-JA" too, over the device language; any other value is
// named in the log and the device language's table is used.
TEST_F(TranslatorTest, TheLocaleSettingForcesASupportedTable) {
    std::ofstream(dir / "Locales" / "ja-JA.json") << R"({"Collect": "\u96c6\u3081\u308b"})";
    engine::Settings::Current().values[Translator::LOCALE_SETTING] = "ja-JA";
    EXPECT_EQ(Translator::Instance().T("Collect"), "\u96c6\u3081\u308b");
    EXPECT_EQ(Translator::Instance().CurrentLocale(), "ja-JA");
    // GetI18NLocale() still answers for the device language, German here, even while the setting
    // forces another table.
    EXPECT_EQ(Translator::GetI18NLocale(), "de-DE");

    for (const char* bad : {"de", "xx-XX", "de-de"}) {
        // Without the reset, the table loaded for the previous value would stay in use. The log
        // capture is also new in each pass, so the count of 1 belongs to this value alone.
        Translator::Reset();
        engine::LogCapture log;
        engine::Settings::Current().values[Translator::LOCALE_SETTING] = bad;
        EXPECT_EQ(Translator::Instance().T("Collect"), "Einsammeln") << bad;
        EXPECT_EQ(log.Count(std::string("locale=") + bad + " names no supported locale"), 1) << bad;
    }
}

TEST_F(TranslatorTest, PluralFormsFollowTheFirstArgumentsKindAndValue) {
    auto& t = Translator::Instance();
    EXPECT_EQ(t.T("{0} chips", {5}), "5 Chips");
    EXPECT_EQ(t.T("{0} chips", {1}), "ein Chip");
    EXPECT_EQ(t.T("{0} chips", {0}), "keine Chips");
    EXPECT_EQ(t.T("{0} chips", {1.5}), "1.5 Chips");
    // -1 takes the "one" form, whose text has no placeholder, so the number itself does not show.
    EXPECT_EQ(t.T("{0} chips", {-1}), "ein Chip");
    EXPECT_EQ(t.T("{0} chips"), "keine Chips");
    EXPECT_EQ(t.T("{0} chips", {true}), "ein Chip");
    EXPECT_EQ(t.T("{0} chips", {static_cast<uint32_t>(7)}), "7 Chips");  // unsigned counts too
    EXPECT_EQ(t.T("{0} chips", {static_cast<uint64_t>(1)}), "ein Chip");
    EXPECT_EQ(t.T("{0} chips", {static_cast<int8_t>(1)}), "keine Chips");  // 8-bit is not counted
    EXPECT_EQ(t.T("{0} chips", {"many"}), "keine Chips");
    // A missing form gives the key, with its placeholders filled.
    EXPECT_EQ(t.T("{0} caps", {3}), "3 caps");
}

TEST_F(TranslatorTest, MissingKeysShowInEnglishAndPlaceholdersFillLiterallyByNumber) {
    auto& t = Translator::Instance();
    EXPECT_EQ(t.T("Boosted {0} forever", {2}), "Boosted 2 forever");
    EXPECT_EQ(t.T("Boosted {0} forever"), "Boosted {0} forever");
    // Inserted text is not scanned again: {0} becomes the literal "{1}", and only the key's own
    // {1} becomes "x".
    EXPECT_EQ(t.T("%s %n {0} {1}", {"{1}", "x"}), "%s %n {1} x");
    EXPECT_EQ(t.T("Collect"), "Einsammeln");
    EXPECT_EQ(t.T("Hello {0} and {1}", {"A", "B"}), "Hallo B und A");
    EXPECT_EQ(t.CurrentLocale(), "de-DE");
}

TEST_F(TranslatorTest, UnreadableTableLeavesEnglishAndLogsOnce) {
    // Opening the stream truncates the file, so this replaces the fixture's valid table.
    std::ofstream(dir / "Locales" / "de-DE.json") << "{ not json";
    engine::LogCapture log;
    auto& t = Translator::Instance();
    EXPECT_EQ(t.T("Collect"), "Collect");
    EXPECT_EQ(t.T("Collect"), "Collect");
    EXPECT_EQ(log.Count("is not a JSON object"), 1);
}

}  // namespace game
