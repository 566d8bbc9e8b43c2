/*
 * Checks how numbered placeholders are filled and how T switches between an installed translation
 * function and the plain English fallback. The installed function is shared by the whole process,
 * so a test that replaces it must put the game's own back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/values/TextTranslation.h"
#include "ui/localisation/Translator.h"

namespace game {
namespace {

TEST(TextTranslationTest, PlaceholdersAreFilledInOnePass) {
    struct Case {
        std::string key;
        std::vector<std::string> args;
        std::string text;
    };
    // Filling one placeholder after the other would turn the third case into "x and x". An index
    // without an argument, and braces without a number, stay as they are.
    const std::vector<Case> cases = {
        {"{0} bottle caps", {"2.5"}, "2.5 bottle caps"},
        {"{1} of {0}", {"a", "b"}, "b of a"},
        // An argument's own braces are text, not a placeholder.
        {"{0} and {1}", {"{1}", "x"}, "{1} and x"},
        {"{0}{0}", {"7"}, "77"},
        {"{2} stays", {"a"}, "{2} stays"},
        {"{x} {} {", {"a"}, "{x} {} {"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextTranslation::Fill(c.key, c.args), c.text) << c.key;
}

TEST(TextTranslationTest, AnInstalledTranslationIsUsedAndWithoutOneTextsReadInEnglish) {
    // Marks its input to show that it receives the raw key and the arguments, not a filled text.
    TextTranslation::Install([](const std::string& key, const std::vector<std::string>& args) {
        return "<" + key + (args.empty() ? "" : ":" + args[0]) + ">";
    });
    EXPECT_EQ(TextTranslation::T("Free"), "<Free>");
    EXPECT_EQ(TextTranslation::T("{0} cash", {"5"}), "<{0} cash:5>");
    // Null removes the translation; T then fills the key itself.
    TextTranslation::Install(nullptr);
    EXPECT_EQ(TextTranslation::T("{0} cash", {"5"}), "5 cash");

    // Back to the game's translator for the tests after this one.
    TextTranslation::Install([](const std::string& key, const std::vector<std::string>& args) {
        return Translator::Instance().T(key, std::vector<Translator::Arg>(args.begin(), args.end()));
    });
}

}  // namespace
}  // namespace game
