/*
 * Checks how a system locale becomes a language name and then the locale of a translation table.
 * One test passes codes through DeviceLanguage, stores the name in the shared settings and asks
 * Translator for its locale, so the settings must be written between the two calls. The other test
 * replaces the environment with a map to see which variable decides. In both, an empty optional
 * means that no language is named.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Settings.h"
#include "ui/localisation/DeviceLanguage.h"
#include "ui/localisation/Translator.h"

namespace game {
namespace {

// From the system's locale code through the device language to the table the translator loads.
TEST(DeviceLanguageTest, LocaleCodesNameTheLanguageWhoseTableIsLoaded) {
    struct Case {
        const char* code;
        const char* language;
        const char* locale;
    };
    // Letter case, region, charset and modifier do not change the outcome: "pt_PT.UTF-8" still
    // leads to pt-BR. Japanese, Chinese and Hungarian keep their names but end at en-US, whereas
    // "tlh" is already called English.
    for (Case c : {Case{"de", "German", "de-DE"}, Case{"de_DE.UTF-8", "German", "de-DE"},
                   Case{"de-AT", "German", "de-DE"}, Case{"de_DE@euro", "German", "de-DE"},
                   Case{"pt", "Portuguese", "pt-BR"}, Case{"pt_PT.UTF-8", "Portuguese", "pt-BR"},
                   Case{"nb", "Norwegian", "nb-NO"}, Case{"no_NO", "Norwegian", "nb-NO"},
                   Case{"nn_NO.UTF-8", "Norwegian", "nb-NO"}, Case{"es_MX", "Spanish", "es-ES"},
                   Case{"RU_ru", "Russian", "ru-RU"}, Case{"uk_UA.UTF-8", "Ukrainian", "uk-UA"},
                   Case{"id_ID", "Indonesian", "id-ID"}, Case{"ja_JP.UTF-8", "Japanese", "en-US"},
                   Case{"zh_CN", "Chinese", "en-US"}, Case{"hu_HU", "Hungarian", "en-US"},
                   Case{"en_GB", "English", "en-US"}, Case{"tlh", "English", "en-US"}}) {
        SCOPED_TRACE(c.code);
        const auto language = DeviceLanguage::OfLocaleCode(c.code);
        ASSERT_TRUE(language);
        EXPECT_EQ(*language, c.language);
        engine::Settings::Current().deviceLanguage = *language;
        EXPECT_EQ(Translator::GetI18NLocale(), c.locale);
    }
    engine::Settings::Reset();
    // A charset suffix does not turn "C" or an empty name into a language.
    for (const char* none : {"", "C", "POSIX", "C.UTF-8", ".UTF-8"}) {
        EXPECT_FALSE(DeviceLanguage::OfLocaleCode(none)) << none;
    }
}

// As the C library reads them: LC_ALL over LC_MESSAGES over LANG; an empty one does not count, and
// the one that decides may name no language.
TEST(DeviceLanguageTest, TheFirstSetOfLcAllLcMessagesAndLangDecides) {
    struct Case {
        std::map<std::string, std::string> env;
        std::optional<std::string> language;
    };
    // LC_ALL set to "C" ends the search without a language although LANG says French, while an
    // empty LC_ALL lets LANG decide.
    const Case cases[] = {
        {{}, std::nullopt},
        {{{"LANG", "fr_FR.UTF-8"}}, "French"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "sv_SE"}}, "Swedish"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "sv_SE"}, {"LC_ALL", "tr_TR"}}, "Turkish"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", ""}}, "French"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "C"}}, std::nullopt},
        {{{"LANG", "POSIX"}}, std::nullopt},
        {{{"LC_MESSAGES", "cs_CZ.UTF-8"}, {"LANG", "C.UTF-8"}}, "Czech"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.env));
        // Takes the place of the C getenv, with null for a variable that is not set. The pointer
        // belongs to a string in c.env, which outlives the call.
        auto getenv = [&](const char* name) -> const char* {
            auto found = c.env.find(name);
            return found == c.env.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(DeviceLanguage::FromEnvironment(getenv), c.language);
    }
}

}  // namespace
}  // namespace game
