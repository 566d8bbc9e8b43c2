/*
 * Feeds small hand-written tables to the farm, pump, production and transport loaders and checks
 * what they keep and how they fail. A test writes its files first, asks for the loaders through
 * Instance and then runs one frame, in which the tables are read; values and errors are looked at
 * after that. Tests that loop over cases replace the runtime for each case, so that no loader
 * carries results over from the case before.
 */
#include <string>

#include "BalancingTablesFixture.h"
#include "engine/Log.h"

namespace game::testing {
namespace {

using BalancingDataLoadersTest = BalancingTablesTest;

// The loaders skip the first line whatever it holds. H is a plain pointer, so it can be added to
// FarmRow's string, but in front of DEPTH_ROW, another pointer, it has to be wrapped in a
// std::string.
constexpr const char* H = "header;whatever\n";
// Farm level row: performance, cost, cumulated, caps, chips, next boost, farmers, times, volume.
std::string FarmRow(const std::string& level, const std::string& performance = "100;0") {
    // A large number takes two fields, a value and a power of 1000, so the default "100;0" means
    // 100 and fills fields 1 and 2. The row has 15 fields, with indexes 0 to 14.
    return level + ";" + performance + ";10;0;20;0;1;0;10;3;2;3;10;0";
}
// The farm loader accepts the x in field 8, so it does not read that field as a number.
constexpr const char* DEPTH_ROW = "0;1;0;1.5;0;100;0;5;x;30;12.9;2;1;7";

TEST_F(BalancingDataLoadersTest, FarmTablesFollowTheLineRules) {
    struct Case {
        const char* name;
        std::string levels;
        int32_t maxLevel;
    };
    const Case cases[] = {
        {"header that looks like data is skipped", FarmRow("h") + "\n" + FarmRow("0") + "\n" + FarmRow("1"), 1},
        {"trailing line feed ends cleanly", H + FarmRow("0") + "\n" + FarmRow("1") + "\n", 1},
        {"blank line ends the table", H + FarmRow("0") + "\n\n" + FarmRow("1") + "\n", 0},
        {"carriage return before the line feed", H + FarmRow("0") + "\r\n" + FarmRow("1") + "\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime = std::make_unique<engine::Runtime>();
        Write("farminputdata", "farm", c.levels);
        Write("farminputdata", "farm_number", std::string(H) + DEPTH_ROW + "\n" + DEPTH_ROW);
        FarmDataLoader* farm = FarmDataLoader::Instance();
        runtime->Loop().RunFrame();
        ASSERT_TRUE(farm->IsLoaded()) << farm->GetLoadError();
        EXPECT_EQ(farm->maxLevel, c.maxLevel);
        // Both depth rows carry number 0, yet the result is 2: this value counts rows, while
        // maxLevel is the index of the last level row.
        EXPECT_EQ(farm->maxEntityNumber, 2);
        EXPECT_EQ(farm->totalPerformance1x.size(), static_cast<std::size_t>(c.maxLevel + 1));
        EXPECT_EQ(farm->harvestVolume1x.size(), farm->totalPerformance1x.size());
    }
}

TEST_F(BalancingDataLoadersTest, FieldsAreReadInTheirFormsWhateverTheLocale) {
    // Under these settings a reader that followed the locale would take "2,500" as 2.5. The
    // fixture's destructor resets them for the next test.
    engine::Settings::Current().cultureName = "de-DE";
    engine::Settings::Current().decimalSeparator = ',';
    Write("farminputdata", "farm",
          std::string(H) + "0; 2500 ;1;1.5e3;0;2,500;0;-3;4;10;3;2.5;3;2.5;2\n");
    Write("farminputdata", "farm_number", std::string(H) + DEPTH_ROW + "\n" + "1;0;0;2;0;0;0;0;;0;-12.9;0;0;0\n");
    FarmDataLoader* farm = FarmDataLoader::Instance();
    runtime->Loop().RunFrame();
    ASSERT_TRUE(farm->IsLoaded()) << farm->GetLoadError();
    // The file has 2500 with power 1 here and 2.5 with power 2 for the volume: both are 2,500,000
    // and must compare equal.
    EXPECT_EQ(farm->totalPerformance1x[0], GigaNumber(2.5, 2));
    EXPECT_EQ(farm->harvestVolume1x[0], GigaNumber(2.5, 2));
    EXPECT_EQ(farm->cost1x[0], GigaNumber(1500));
    EXPECT_EQ(farm->cumulatedCosts[0], GigaNumber(2500));  // group separator
    EXPECT_EQ(farm->superCashReward1x[0], -3);
    EXPECT_FLOAT_EQ(farm->timePerHarvest1x[0], 2.5f);
    // Field 9 is kept multiplied by 60: 30 becomes 1800.
    EXPECT_EQ(farm->barrierTime, (std::vector<int64_t>{1800, 0}));
    EXPECT_EQ(farm->barrierCostsSuperCash, (std::vector<int64_t>{12, -12}));  // cut towards zero
    EXPECT_EQ(farm->costDepthFactors[1], GigaNumber());
    EXPECT_EQ(farm->performanceDepthFactors[0], GigaNumber(1.5));
    EXPECT_EQ(farm->barrierSuperCashForTimeReduction[0], 7);
}

// A faulty line stops the loader there with the line number in its error; the loading scene shows it.
TEST_F(BalancingDataLoadersTest, FaultyLinesFailTheLoaderWithTheirLineNumber) {
    struct Case {
        const char* name;
        const char* bundle;
        const char* asset;
        std::string text;
        const char* error;
    };
    const std::string pumpRow = "0;10;0;1;0;1;0;0;0;1;4;20;0";
    const std::string depth = std::string(H) + DEPTH_ROW + "\n";
    const Case cases[] = {
        {"carriage-return line", "farminputdata", "farm", H + FarmRow("0") + "\n\r\n", "line 3: expected at least"},
        {"too few fields", "farminputdata", "farm", H + FarmRow("0") + "\n1;2;0\n", "line 3: expected at least"},
        {"integer with a fraction", "pumpinputdata", "pump", H + pumpRow + "\n0;1;0;1;0;1;0;0;0;1.5;4;20;0",
         "line 3: field 9 \"1.5\" is not a 32-bit integer"},
        {"pump barrier price is an integer", "pumpinputdata", "cave_number", depth,
         "pumpinputdata/cave_number: line 2: field 10 \"12.9\""},
        {"integer beyond 32 bits", "elevatorinputdata", "transport",
         std::string(H) + "0;1;0;1;0;1;0;2147483648;0;1;2;100;0;10;0", "line 2: field 7"},
        {"not a number", "productioninputdata", "production",
         std::string(H) + "0;1;0;1;0;1;0;0;0;1;1;0;1;0;two;3;40;0", "line 2: field 14 \"two\""},
        {"no data lines", "productioninputdata", "production", H, "no data lines"},
        {"missing asset", "farminputdata", "farm_number", "", "farminputdata/farm_number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime = std::make_unique<engine::Runtime>();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Each case starts from valid tables for the four loaders and then spoils one asset, so
        // that a failure can only come from that asset.
        Write("farminputdata", "farm", H + FarmRow("0") + "\n");
        Write("farminputdata", "farm_number", depth);
        Write("pumpinputdata", "pump", H + pumpRow + "\n");
        Write("pumpinputdata", "cave_number", "h\n0;1;0;1;0;0;0;0;0;0;3;0;0;0\n");
        Write("productioninputdata", "production", std::string(H) + "0;1;0;1;0;1;0;0;0;1;1;0;1;0;2;3;40;0");
        Write("elevatorinputdata", "transport", std::string(H) + "0;1;0;1;0;1;0;0;0;1;2;100;0;10;0");
        // The asset is removed because writing the case's empty text would leave an empty file
        // rather than none. The std::string makes this compare characters, not pointers.
        if (std::string(c.name) == "missing asset") {
            std::filesystem::remove(dir / c.bundle / c.asset);
        } else {
            Write(c.bundle, c.asset, c.text);
        }
        // The capture has to exist before the frame runs, since the errors are logged while the
        // tables load.
        engine::LogCapture log;
        const BalancingDataLoader* loaders[] = {FarmDataLoader::Instance(), PumpDataLoader::Instance(),
                                                ProductionDataLoader::Instance(), TransportDataLoader::Instance()};
        runtime->Loop().RunFrame();
        int failed = 0;
        for (const BalancingDataLoader* loader : loaders) {
            if (!loader->HasFailed()) {
                EXPECT_TRUE(loader->IsLoaded()) << loader->GetLoadError();
                continue;
            }
            ++failed;
            EXPECT_FALSE(loader->IsLoaded());
            EXPECT_NE(loader->GetLoadError().find(c.error), std::string::npos) << loader->GetLoadError();
        }
        // One faulty table fails its own loader only, and the error is logged once.
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(log.Count("ERROR: balancing table"), 1);
    }
}

TEST_F(BalancingDataLoadersTest, AFailingDepthTableKeepsTheLevelsAndLeavesTheFlagUnset) {
    Write("farminputdata", "farm", H + FarmRow("0") + "\n" + FarmRow("1") + "\n" + FarmRow("2") + "\n");
    // The second row has three fields, so reading stops there and the valid third row is not
    // reached. The level table was already complete with levels 0 to 2.
    Write("farminputdata", "farm_number", std::string(H) + DEPTH_ROW + "\n1;1;0\n" + DEPTH_ROW + "\n");
    FarmDataLoader* farm = FarmDataLoader::Instance();
    runtime->Loop().RunFrame();
    EXPECT_FALSE(farm->IsLoaded());
    EXPECT_TRUE(farm->HasFailed());
    EXPECT_EQ(farm->maxLevel, 2);
    EXPECT_EQ(farm->totalPerformance1x.size(), 3u);
    EXPECT_EQ(farm->costDepthFactors.size(), 1u);  // the faulty row is not kept
    EXPECT_EQ(farm->barrierTime.size(), 1u);
}

}  // namespace
}  // namespace game::testing
