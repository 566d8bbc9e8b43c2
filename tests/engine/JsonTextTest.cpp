#include <gtest/gtest.h>

#include <string>

#include "engine/JsonText.h"

using engine::JsonText;

namespace {

std::string Nested(int depth, const char* open = "[", const char* close = "]") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

}  // namespace

TEST(JsonTextTest, CountsNestingOnTheTextAlone) {
    struct Case {
        std::string text;
        int depth;
    };
    const Case cases[] = {
        {"", 0},
        {"42", 0},
        {R"({"a": [1, {"b": []}]})", 4},
        {R"(["[[[[", "\"{{{{"])", 1},  // brackets inside strings, escaped quotes too
        {R"(["\\", [[]]])", 3},        // an escaped backslash ends before the quote
        {"]]]][[", 2},                 // stray closers do not hide what opens after them
        {Nested(300), JsonText::MAX_DEPTH + 1},  // counting stops past the limit
    };
    for (const Case& c : cases) EXPECT_EQ(JsonText::NestingDepth(c.text), c.depth) << c.text.substr(0, 40);
}

TEST(JsonTextTest, RefusesTextsNestedPastTheSavegameLimitBeforeParsing) {
    std::string error;
    ASSERT_TRUE(JsonText::Parse(Nested(JsonText::MAX_DEPTH), &error).has_value()) << error;
    for (const std::string& deep : {Nested(JsonText::MAX_DEPTH + 1), "{\"a\":" + Nested(50000) + "}"}) {
        error.clear();
        EXPECT_FALSE(JsonText::Parse(deep, &error).has_value());
        EXPECT_EQ(error, "nested deeper than 256 levels");
    }
    // Malformed texts are refused with the parser's reason, never thrown.
    for (const char* bad : {"[1, 2", "{\"a\" 1}", "\"\xff\"", "", "[] []"}) {
        error.clear();
        EXPECT_FALSE(JsonText::Parse(bad, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    const auto ordered = JsonText::Parse(R"({"b": 1, "a": [true, null]})");
    ASSERT_TRUE(ordered.has_value());
    EXPECT_EQ(ordered->dump(), R"({"b":1,"a":[true,null]})");
}
