/*
 * Writes small world tables as text, lets WorldDataLoader read them, and checks its getters, raw
 * lookup and error text. Load stores the text and runs the loader's start step; Restart has to
 * come before a second read in the same test, because a loader reads its table once. Row gives 20
 * semicolon-separated fields by default: 0 to 7 describe world and chain, 8 is the build cost, 9
 * the base factor, 10 to 17 the prestige factors, and the prestige prices start at 18. Its last
 * argument replaces everything from field 8 on, and so sets the field count.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "chain/GenericProductionChain.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldTableFixture.h"

namespace game {
namespace {

using testing::HEADER;
using testing::Row;
using Strings = std::vector<std::string>;

class WorldDataLoaderTest : public testing::WorldTableTest {};

// The line end also follows the last row, so a text without a final line feed has to be joined by
// hand. An empty string in rows becomes an empty line, which is how a case ends the table early.
std::string Lines(const Strings& rows, const std::string& end = "\n") {
    std::string text;
    for (const auto& row : rows) text += row + end;
    return text;
}

// Four valid rows of one world with different chains, so the list of chain themes tells exactly
// which rows were read.
const std::string GLIM = Row("Quenchola", "GlimberryQuenchola", "1");
const std::string RASP = Row("Quenchola", "RaspberryQuenchola", "2");
const std::string CHER = Row("Quenchola", "CherryQuenchola", "3");
const std::string ORAN = Row("Quenchola", "OrangeQuenchola", "4");

// The first line counts as the header whatever it holds: with GLIM first, just RASP is left as a
// chain. An empty line, a lone CRLF included, ends the table without failing it, so ORAN behind it
// is not read. An empty text or an empty first line therefore gives a loaded table without worlds.
TEST_F(WorldDataLoaderTest, LinesAreReadUpToTheFirstEmptyLine) {
    struct Case {
        const char* name;
        std::string text;
        Strings chains;  // of world "Quenchola"; none when the world is absent
    };
    const std::vector<Case> cases = {
        {"ends with a line feed",
         HEADER + Lines({GLIM, RASP, CHER}),
         {"GlimberryQuenchola", "RaspberryQuenchola", "CherryQuenchola"}},
        {"no line feed after the last row",
         std::string(HEADER) + GLIM + "\n" + RASP,
         {"GlimberryQuenchola", "RaspberryQuenchola"}},
        {"empty line after the third row",
         HEADER + Lines({GLIM, RASP, CHER, "", ORAN}),
         {"GlimberryQuenchola", "RaspberryQuenchola", "CherryQuenchola"}},
        {"header that looks like a row", Lines({GLIM, RASP}), {"RaspberryQuenchola"}},
        {"CRLF line ends",
         std::string(HEADER) + Lines({GLIM, RASP}, "\r\n") + "\r\n" + ORAN,
         {"GlimberryQuenchola", "RaspberryQuenchola"}},
        {"empty first line", "\n" + Lines({GLIM, RASP}), {}},
        {"empty text", "", {}},
        {"header only", "worldTheme;worldName", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture; without a new runtime the loader would keep the table of
        // the case before.
        Restart();
        engine::LogCapture log;
        auto& loader = Load(c.text);
        EXPECT_TRUE(loader.IsLoaded());
        EXPECT_FALSE(loader.HasFailed());
        // No expected chains means that the world itself is missing, and GetPcThemes throws for an
        // absent world.
        if (c.chains.empty()) {
            EXPECT_EQ(loader.GetWorldThemes(), Strings{});
        } else {
            EXPECT_EQ(loader.GetWorldThemes(), Strings{"Quenchola"});
            EXPECT_EQ(loader.GetPcThemes("Quenchola"), c.chains);
        }
    }
}

// A carriage return left on a line would become part of its last field, here a price, and "1m"
// plus that character no longer ends in the suffix m. Both rows therefore end in a price with a
// suffix.
TEST_F(WorldDataLoaderTest, CrlfTableKeepsSuffixedLastPrices) {
    auto& loader = Load(
        std::string(HEADER) + Row("Quenchola", "GlimberryQuenchola") + "\r\n" +
        Row("Quenchola", "CherryQuenchola", "2", "1", "Quenchola", "1.5aa;1;1;1;1;1;1;1;1;1;0;5m") + "\r\n");
    ASSERT_TRUE(loader.IsLoaded());
    EXPECT_EQ(loader.GetPrestigePrices("Quenchola", "GlimberryQuenchola"),
              (std::vector<GigaNumber>{GigaNumber(0), GigaNumber(1.0, "m")}));
    EXPECT_EQ(loader.GetPrestigePrices("Quenchola", "CherryQuenchola")[1], GigaNumber(5.0, "m"));
    EXPECT_EQ(loader.GetBuildCosts("Quenchola", "CherryQuenchola"), GigaNumber(1.5, "aa"));
    // The lookup keeps a price as the text from the table; GetPrestigePrices is what turns it into
    // a number.
    EXPECT_EQ(
        loader.GetWorldLookup()["Quenchola"]["productionChains"]["CherryQuenchola"]["prestigePrices"][1],
        "5m");
}

TEST_F(WorldDataLoaderTest, LaterRowsReplaceWorldFieldsAndWholeChains) {
    auto& loader =
        Load(HEADER + Lines({
                          Row("Quenchola", "GlimberryQuenchola", "1", "1", "Old"),
                          Row("Milkshake", "CherryQuenchola", "1", "2", "Shake"),
                          Row("Quenchola", "CherryQuenchola", "2", "3", "New"),
                          Row("Quenchola", "GlimberryQuenchola", "5", "1", "Newer", "7B;2.5;9;9;9;9;9;9;9;9"),
                      }));
    ASSERT_TRUE(loader.IsLoaded());
    // Worlds and chains keep the order of their first appearance: GlimberryQuenchola stays in
    // front although the row that replaces it comes last.
    EXPECT_EQ(loader.GetWorldThemes(), (Strings{"Quenchola", "Milkshake"}));
    EXPECT_EQ(loader.GetPcThemes("Quenchola"), (Strings{"GlimberryQuenchola", "CherryQuenchola"}));
    // The last row of a world wins: the name goes Old, New, Newer and the index 1, 3, 1. The
    // Milkshake row in between touches neither.
    EXPECT_EQ(loader.GetWorldName("Quenchola"), "Newer");
    EXPECT_EQ(loader.GetWorldIndex("Quenchola"), 1);
    EXPECT_EQ(loader.GetWorldName("Milkshake"), "Shake");
    EXPECT_EQ(loader.GetWorldType("Milkshake"), GenericWorld::WorldType::StandardWorld);
    // The replaced chain takes every field of its last row, its lists included.
    EXPECT_EQ(loader.GetPcIndex("Quenchola", "GlimberryQuenchola"), 5);
    EXPECT_EQ(loader.GetBuildCosts("Quenchola", "GlimberryQuenchola"), GigaNumber(7.0, "B"));
    EXPECT_FLOAT_EQ(loader.GetBaseFactor("Quenchola", "GlimberryQuenchola"), 2.5f);
    EXPECT_EQ(loader.GetPrestigeFactors("Quenchola", "GlimberryQuenchola"), std::vector<float>(8, 9.0f));
    // The replacing row has 18 fields and so no prices. The 0 and 1m of the first row must not
    // survive it.
    EXPECT_TRUE(loader.GetPrestigePrices("Quenchola", "GlimberryQuenchola").empty());
    EXPECT_EQ(loader.GetPcName("Quenchola", "CherryQuenchola"), "Cherry");
    EXPECT_EQ(loader.GetPcType("Quenchola", "CherryQuenchola"), GenericProductionChain::Type::Standard);
}

TEST_F(WorldDataLoaderTest, NumbersReadWithEnUsRulesAndHalvesToEven) {
    // Whatever the device culture: en-US only.
    engine::Settings::Current().cultureName = "de-DE";
    engine::Settings::Current().decimalSeparator = ',';
    struct Case {
        const char* pcIndex;
        int32_t expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. A comma is a
    // group separator wherever it stands between digits, so "1,5" is 15. The range check applies
    // after rounding, which lets 2147483647.4 through as the largest int32_t.
    const std::vector<Case> wholeNumbers = {
        {"2.5", 2},  {"3.5", 4}, {"-0.5", 0}, {"-1.5", -2}, {"1,000", 1000}, {"1,5", 15},
        {"1e1", 10}, {"+7", 7},  {" 7 ", 7},  {".5", 0},    {"2.", 2},       {"2147483647.4", 2147483647}};
    std::string text = HEADER;
    const char* themes[] = {"GlimberryQuenchola", "CherryQuenchola", "RaspberryQuenchola", "OrangeQuenchola",
                            "DragonfruitQuenchola"};
    for (size_t i = 0; i < wholeNumbers.size(); ++i) {
        // One world per case, so that the chain rows do not replace each other.
        text += Row("W" + std::to_string(i), themes[i % 5], wholeNumbers[i].pcIndex) + "\n";
    }
    // Semicolons part the fields, so 3,000.5 is a single one. The cost 1k and the base factor 1.5
    // come first, then the eight prestige factors, with the exponent letter in both cases.
    text += Row("Floats", "GlimberryQuenchola", "1", "1", "F", "1k;1.5;1.5;-2.25;1E2;0.1;3,000.5;1e-3;7;8") +
            "\n";
    auto& loader = Load(text);
    ASSERT_TRUE(loader.IsLoaded()) << loader.GetLoadError();
    for (size_t i = 0; i < wholeNumbers.size(); ++i) {
        EXPECT_EQ(loader.GetPcIndex("W" + std::to_string(i), themes[i % 5]), wholeNumbers[i].expected)
            << wholeNumbers[i].pcIndex;
    }
    EXPECT_EQ(loader.GetBaseFactor("Floats", "GlimberryQuenchola"), 1.5f);
    // The comparison is exact: 0.1 has to parse to the very float that the literal 0.1f gives.
    EXPECT_EQ(loader.GetPrestigeFactors("Floats", "GlimberryQuenchola"),
              (std::vector<float>{1.5f, -2.25f, 100.0f, 0.1f, 3000.5f, 0.001f, 7.0f, 8.0f}));
    // Unlike the prices, the base factor is stored in the lookup as a number.
    EXPECT_EQ(loader.GetWorldLookup()["Floats"]["productionChains"]["GlimberryQuenchola"]["baseFactor"], 1.5);
}

// The first row ends at field 17, the shortest row that is accepted, and has no prices. The second
// has five more fields, which all become prices.
TEST_F(WorldDataLoaderTest, PrestigePricesAreEveryFieldFrom18On) {
    auto& loader =
        Load(HEADER +
             Lines({
                 Row("Quenchola", "GlimberryQuenchola", "1", "1", "Q", "1k;1;1;1;1;1;1;1;1;1"),
                 Row("Quenchola", "CherryQuenchola", "2", "1", "Q", "1k;1;1;1;1;1;1;1;1;1;0;2.5k;;1,5k;3b"),
             }));
    ASSERT_TRUE(loader.IsLoaded());
    EXPECT_TRUE(loader.GetPrestigePrices("Quenchola", "GlimberryQuenchola").empty());
    // An empty field keeps its place in the list, so the prices behind it do not move to a lower
    // index.
    EXPECT_EQ(loader.GetWorldLookup()["Quenchola"]["productionChains"]["CherryQuenchola"]["prestigePrices"],
              nlohmann::ordered_json({"0", "2.5k", "", "1,5k", "3b"}));
    // Texts that are no big numbers read as zero; an unknown suffix counts as none.
    EXPECT_EQ(loader.GetPrestigePrices("Quenchola", "CherryQuenchola"),
              (std::vector<GigaNumber>{GigaNumber(0), GigaNumber(2.5, "k"), GigaNumber(0), GigaNumber(0),
                                       GigaNumber(3)}));
}

// One bad row fails the table as a whole, yet reading goes on: IsLoaded is false while the getters
// still serve the good rows. Callers therefore cannot take readable data as a sign of success.
TEST_F(WorldDataLoaderTest, MalformedRowIsLoggedWithItsLineAndSkippedAndTheTableFails) {
    struct Case {
        const char* name;
        std::string row;
        const char* reason;
    };
    // Field numbers in the reasons count from 0, so pcIndex is field 6. The factor 1e39 is a valid
    // number but above the largest float, about 3.4e38. A line of spaces is not an empty line: it
    // does not end the table but counts as a row with one field.
    const std::vector<Case> cases = {
        {"17 fields", Row("Quenchola", "CherryQuenchola", "2", "1", "Q", "1k;1;1;1;1;1;1;1;1"), "found 17"},
        {"world index is text", Row("Quenchola", "CherryQuenchola", "2", "one"), "field 2 (worldIndex)"},
        {"chain index is empty", Row("Quenchola", "CherryQuenchola", ""), "field 6 (pcIndex)"},
        {"chain index beyond int", Row("Quenchola", "CherryQuenchola", "3000000000"), "out of range"},
        {"decimal comma first", Row("Quenchola", "CherryQuenchola", ",5"), "field 6 (pcIndex)"},
        {"base factor NaN", Row("Quenchola", "CherryQuenchola", "2", "1", "Q", "1k;NaN;1;1;1;1;1;1;1;1"),
         "field 9 (baseFactor)"},
        {"factor beyond float", Row("Quenchola", "CherryQuenchola", "2", "1", "Q", "1k;1;1;1e39;1;1;1;1;1;1"),
         "field 11 (prestigeFactors)"},
        {"exponent without digits",
         Row("Quenchola", "CherryQuenchola", "2", "1", "Q", "1k;1e;1;1;1;1;1;1;1;1"), "field 9"},
        {"two points", Row("Quenchola", "CherryQuenchola", "2", "1", "Q", "1k;1.2.3;1;1;1;1;1;1;1;1"),
         "field 9"},
        {"spaces only", "   ", "found 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        engine::LogCapture log;
        auto& loader = Load(HEADER + Lines({GLIM, c.row, RASP}));
        EXPECT_FALSE(loader.IsLoaded());
        EXPECT_TRUE(loader.HasFailed());
        // Lines count from 1 with the header included: header 1, GLIM 2, the bad row 3.
        EXPECT_NE(loader.GetLoadError().find("line 3"), std::string::npos) << loader.GetLoadError();
        EXPECT_NE(loader.GetLoadError().find(c.reason), std::string::npos) << loader.GetLoadError();
        EXPECT_TRUE(log.Contains("line 3: "));
        EXPECT_TRUE(log.Contains("the world table could not be read"));
        // The rows around it are read; the bad one leaves no trace.
        EXPECT_EQ(loader.GetPcThemes("Quenchola"), (Strings{"GlimberryQuenchola", "RaspberryQuenchola"}));
    }
}

// The two failures are told apart: first the bundle folder is missing, then the folder exists
// without the "worlds" file. Start is used instead of Load because Load would create both.
TEST_F(WorldDataLoaderTest, MissingBundleOrAssetFailsWithALogLine) {
    {
        engine::LogCapture log;
        auto& loader = Start();
        EXPECT_FALSE(loader.IsLoaded());
        EXPECT_TRUE(loader.HasFailed());
        EXPECT_NE(loader.GetLoadError().find("data bundle \"worldinputdata\" not found"), std::string::npos)
            << loader.GetLoadError();
        EXPECT_TRUE(log.Contains("ERROR: world table"));
        // After a failure the lookup is an empty object, not null, so it can still be searched.
        EXPECT_EQ(loader.GetWorldLookup(), nlohmann::ordered_json::object());
    }
    Restart();
    std::filesystem::create_directories(dir / "worldinputdata");
    engine::LogCapture log;
    auto& loader = Start();
    EXPECT_TRUE(loader.HasFailed());
    EXPECT_NE(loader.GetLoadError().find("text asset \"worlds\" not found"), std::string::npos)
        << loader.GetLoadError();
}

TEST_F(WorldDataLoaderTest, ThemesAndTypesParseByNameIgnoringCase) {
    EXPECT_EQ(WorldDataLoader::ParseWorldTheme("quenchola"), GenericWorld::WorldTheme::Quenchola);
    EXPECT_EQ(WorldDataLoader::ParseWorldTheme("MILKSHAKE"), GenericWorld::WorldTheme::Milkshake);
    EXPECT_EQ(WorldDataLoader::ParsePcTheme("dragonfruitQuenchola"),
              GenericProductionChain::PcTheme::DragonfruitQuenchola);
    EXPECT_EQ(WorldDataLoader::ParseWorldType("eventworld"), GenericWorld::WorldType::EventWorld);
    EXPECT_EQ(WorldDataLoader::ParsePcType("standard"), GenericProductionChain::Type::Standard);
    // Only whole names parse. Numbers, a trailing blank and the beginning of a name are refused,
    // where a lenient enum parser might accept "0" or "1".
    for (const char* text : {"", "0", "1", "Quenchola ", "Banana", "Quench"}) {
        EXPECT_THROW(WorldDataLoader::ParseWorldTheme(text), std::invalid_argument) << text;
        EXPECT_THROW(WorldDataLoader::ParsePcTheme(text), std::invalid_argument) << text;
    }
}

// An absent key throws and does not yield an empty value. The getters compare the text exactly as
// the table spells it, unlike the Parse functions, which ignore case.
TEST_F(WorldDataLoaderTest, GettersOfAnAbsentWorldOrChainThrow) {
    auto& loader = Load(HEADER + GLIM + "\n");
    EXPECT_THROW(loader.GetPcThemes("Milkshake"), std::out_of_range);
    EXPECT_THROW(loader.GetWorldName("quenchola"), std::out_of_range);  // grouping is case-sensitive
    EXPECT_THROW(loader.GetPcIndex("Quenchola", "CherryQuenchola"), std::out_of_range);
}

}  // namespace
}  // namespace game
