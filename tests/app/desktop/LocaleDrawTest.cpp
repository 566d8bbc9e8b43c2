#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "DesktopGameTest.h"
#include "app/desktop/SystemLocale.h"
#include "ui/localisation/Translator.h"

namespace {

namespace fs = std::filesystem;

// The code points of a UTF-8 text (the tables are valid UTF-8: the JSON reader took them).
std::set<char32_t> CodePoints(const std::string& text) {
    std::set<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        }
        points.insert(point);
        i += static_cast<size_t>(length);
    }
    return points;
}

void Collect(const nlohmann::json& value, std::string& into) {
    if (value.is_string()) into += value.get<std::string>();
    if (value.is_object()) {
        for (const auto& [key, inner] : value.items()) Collect(inner, into);
    }
}

// The window's font for each table draws every letter of it: DejaVu Sans the Latin and Cyrillic
// ones, VL Gothic the Japanese one (forced only; without that font installed it is left out).
TEST(LocaleDrawTest, TheWindowsFontHasEveryLetterOfEveryTable) {
    ASSERT_EQ(TTF_Init(), 0);
    int tables = 0;
    for (const std::string& locale : game::Translator::SupportedLocales()) {
        std::ifstream file(fs::path(engine::Settings::Current().assetsPath) / "Locales" / (locale + ".json"));
        if (!file) continue;  // a missing table is the table test's failure
        const std::string path = desktop::FontFor(locale);
        if (locale == "ja-JA" && path != desktop::JAPANESE_FONT) continue;
        ++tables;
        TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
        ASSERT_NE(font, nullptr) << path << ": " << TTF_GetError();
        std::string texts;
        Collect(nlohmann::json::parse(file), texts);
        std::string missing;
        for (char32_t point : CodePoints(texts)) {
            if (point >= 0x20 && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(point))) {
                missing += " U+" + std::to_string(static_cast<uint32_t>(point));
            }
        }
        EXPECT_TRUE(missing.empty()) << locale << " in " << path << ": no glyph for" << missing;
        TTF_CloseFont(font);
    }
    EXPECT_GE(tables, 1);
    TTF_Quit();
}

// The Japanese table is drawn in a font that has its letters (when installed), the others in the
// default one.
TEST(LocaleDrawTest, TheJapaneseTableGetsAFontWithJapaneseLetters) {
    EXPECT_EQ(desktop::FontFor("de-DE"), desktop::DEFAULT_FONT);
    EXPECT_EQ(desktop::FontFor("ru-RU"), desktop::DEFAULT_FONT);
    if (desktop::FontFor("ja-JA") != desktop::JAPANESE_FONT) GTEST_SKIP() << "fonts-vlgothic is not installed";
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(desktop::JAPANESE_FONT, 24);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (char32_t point : CodePoints("\u96c6\u3081\u308b\u30b3\u30a4\u30f3 Level 5")) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(point))) << static_cast<uint32_t>(point);
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

// --setting locale= takes a supported locale (or nothing, for the device language's) and refuses any
// other value before the game starts.
TEST(LocaleDrawTest, TheLocaleSettingTakesOnlyASupportedLocale) {
    for (const char* good : {"locale=de-DE", "locale=ja-JA", "locale=en-US", "locale="}) {
        app::StartupOptions options;
        std::string error;
        EXPECT_TRUE(app::ParseSetting(good, options, error)) << good << ": " << error;
    }
    for (const char* bad : {"locale=de", "locale=ja-JP", "locale=de_DE.UTF-8"}) {
        app::StartupOptions options;
        std::string error;
        EXPECT_FALSE(app::ParseSetting(bad, options, error)) << bad;
        EXPECT_NE(error.find("unsupported locale"), std::string::npos) << error;
        EXPECT_TRUE(options.settings.empty());
    }
}

// The window asks SDL for the system's preferred locales (on Linux SDL reads them from LANGUAGE
// and LANG) and speaks the first one's language.
TEST(LocaleDrawTest, TheWindowTakesTheLanguageOfTheFirstPreferredLocale) {
    const char* before = std::getenv("LANGUAGE");
    const std::string saved = before ? before : "";
    ASSERT_EQ(SDL_Init(0), 0);
    setenv("LANGUAGE", "pt_BR:en", 1);
    EXPECT_EQ(desktop::PreferredLanguage(), std::optional<std::string>("Portuguese"));
    setenv("LANGUAGE", "nb:de", 1);
    EXPECT_EQ(desktop::PreferredLanguage(), std::optional<std::string>("Norwegian"));
    SDL_Quit();
    if (before) {
        setenv("LANGUAGE", saved.c_str(), 1);
    } else {
        unsetenv("LANGUAGE");
    }
}

// The window started in a forced locale shows that locale's texts: a fixture table that marks every
// English text, on a copy of the assets that shares everything else.
class LocaleWindowTest : public desktop_tests::DesktopGameTest {
protected:
    LocaleWindowTest() : DesktopGameTest("locale-window") {}

    void BeforeStart() override {
        game::Translator::Reset();
        const fs::path assets = engine::Settings::Current().assetsPath;
        const fs::path copy = dir / "assets";
        fs::create_directories(copy / "Locales");
        for (const auto& entry : fs::directory_iterator(assets)) {
            if (entry.path().filename() == "Locales") continue;
            const fs::path target = fs::absolute(entry.path());
            if (entry.is_directory()) {
                fs::create_directory_symlink(target, copy / entry.path().filename());
            } else {
                fs::create_symlink(target, copy / entry.path().filename());
            }
        }
        std::ifstream english(assets / "Locales" / "en-US.json");
        nlohmann::json table = nlohmann::json::parse(english);
        for (auto& [key, value] : table.items()) {
            if (value.is_string()) value = MARK + value.get<std::string>();
            if (value.is_object()) {
                for (auto& [form, text] : value.items()) text = MARK + text.get<std::string>();
            }
        }
        std::ofstream(copy / "Locales" / "de-DE.json") << table.dump();
        engine::Settings::Current().assetsPath = copy.string();
        engine::Settings::Current().values[game::Translator::LOCALE_SETTING] = "de-DE";
    }
    void AfterEnd() override { game::Translator::Reset(); }

    static constexpr const char* MARK = "\xC3\x9C";  // "Ü"
};

TEST_F(LocaleWindowTest, AForcedLocaleDrawsItsTableTexts) {
    EXPECT_EQ(game::Translator::Instance().CurrentLocale(), "de-DE");
    int marked = 0;
    std::string shown;
    for (const desktop::DrawItem& item : desktop::CollectDrawList(runtime->Scenes())) {
        if (item.kind != desktop::DrawItem::Kind::Text) continue;
        shown += "\n  " + item.label;
        if (item.label.find(MARK) != std::string::npos) ++marked;
    }
    EXPECT_GE(marked, 2) << "texts drawn:" << shown;
    SavePng("forced-locale.png");
}

}  // namespace
