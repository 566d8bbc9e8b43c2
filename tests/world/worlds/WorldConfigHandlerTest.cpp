/*
 * Feeds small tables to the world data loader, lets the config handler build its records from
 * them, and checks those records, the starting choice, the failures and the entity names. Most
 * tests go through one helper that loads, populates and returns the shared handler; a test that
 * tries several tables calls Restart before each new one. The last test uses the shipped table
 * instead and checks the progression of its chains. Loading has to succeed before the handler is
 * populated, since the handler works from the loaded rows.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "chain/GenericProductionChain.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldConfigHandler.h"
#include "world/worlds/WorldTableFixture.h"

namespace game {
namespace {

using testing::HEADER;
using testing::Row;
using PcTheme = GenericProductionChain::PcTheme;
using WorldTheme = GenericWorld::WorldTheme;
using ProductiveType = ProductiveEntityModel::ProductiveType;

class WorldConfigHandlerTest : public testing::WorldTableTest {
protected:
    // Loads the table and builds the records; the task's fault, if any, is rethrown.
    WorldConfigHandler& Populate(const std::string& table) {
        // A load failure is recorded without stopping the helper, so the loader's error text
        // appears beside whatever follows from it.
        auto& loader = Load(table);
        EXPECT_TRUE(loader.IsLoaded()) << loader.GetLoadError();
        WorldConfigHandler* handler = WorldConfigHandler::Instance();
        auto task = handler->Populate();
        EXPECT_TRUE(task.IsCompleted());
        // Result is called for its side effect: a fault inside the task surfaces here as an
        // exception and fails the calling test.
        task.Result();
        return *handler;
    }
};

// Returns the themes in the container's iteration order, which the tests expect to be table order:
// chain 2 listed before chain 1 stays first.
std::vector<PcTheme> ChainOrder(const WorldConfigHandler::WorldConfig& world) {
    std::vector<PcTheme> themes;
    for (const auto& [theme, chain] : world.productionChainConfigs) themes.push_back(theme);
    return themes;
}

TEST_F(WorldConfigHandlerTest, RecordsFollowTheTableWithNamesAndOnboardingTexts) {
    auto& handler = Populate(
        std::string(HEADER) +
        Row("Quenchola", "RaspberryQuenchola", "2", "1", "Quenchola", "5m;12;1;2;3;5;8;13;21;34;0;5B;500B") +
        "\n" + Row("quenchola", "GlimberryQuenchola", "1") + "\n");
    ASSERT_EQ(handler.GetWorldConfigs().Size(), 1u);  // two texts, one theme: the later record replaces
    const auto world = handler.GetWorldConfig(WorldTheme::Quenchola);
    EXPECT_EQ(world.worldName, "Isle of Quenchola");
    EXPECT_EQ(world.worldIndex, 1);
    EXPECT_EQ(world.worldType, GenericWorld::WorldType::StandardWorld);
    // The replaced record takes its raspberry chain with it; chains are not merged across the two
    // spellings. Below, the same rows with one spelling keep both chains in a single world.
    EXPECT_EQ(ChainOrder(world), std::vector<PcTheme>{PcTheme::GlimberryQuenchola});

    // Drops the state of the first table, so the second one is built from a fresh start.
    Restart();
    auto& again = Populate(
        std::string(HEADER) +
        Row("Quenchola", "RaspberryQuenchola", "2", "1", "Quenchola", "5m;12;1;2;3;5;8;13;21;34;0;5B;500B") +
        "\n" + Row("Quenchola", "GlimberryQuenchola", "1") + "\n");
    const auto chains = again.GetWorldConfig(WorldTheme::Quenchola);
    EXPECT_EQ(ChainOrder(chains),
              (std::vector<PcTheme>{PcTheme::RaspberryQuenchola, PcTheme::GlimberryQuenchola}));
    const auto rasp = again.GetPcConfig(PcId(WorldTheme::Quenchola, PcTheme::RaspberryQuenchola));
    EXPECT_EQ(rasp.type, GenericProductionChain::Type::Standard);
    EXPECT_EQ(rasp.pcTheme, PcTheme::RaspberryQuenchola);
    EXPECT_EQ(rasp.pcName, "Raspberry Land");
    EXPECT_EQ(rasp.productionChainIndex, 2);
    // The economy text splits in order: 5m is the build cost, 12 the base factor, 1 to 34 the
    // eight prestige factors, and 0, 5B and 500B the prices. The price list may thus be shorter
    // than the factor list.
    EXPECT_EQ(rasp.baseFactor, 12.0f);
    EXPECT_EQ(rasp.buildCosts, GigaNumber(5.0, "m"));
    EXPECT_EQ(rasp.prestigeFactors, (std::vector<float>{1, 2, 3, 5, 8, 13, 21, 34}));
    EXPECT_EQ(rasp.prestigePrices,
              (std::vector<GigaNumber>{GigaNumber(0), GigaNumber(5.0, "B"), GigaNumber(500.0, "B")}));
    EXPECT_EQ(rasp.longEntityNames.at(ProductiveType::StandardFarm), "Raspberry Farm");
    EXPECT_EQ(rasp.longEntityNames.at(ProductiveType::StandardPump), "Water Pump");
    EXPECT_EQ(rasp.longEntityNames.at(ProductiveType::StandardFactory), "Quenchola Factory");
    EXPECT_EQ(rasp.longEntityNames.at(ProductiveType::StandardTransport), "Raspberry Carrier");
    EXPECT_EQ(rasp.firstOnboardingTexts,
              (std::vector<std::string>{
                  "Very nice! Let's make raspberry quenchola!",
                  "Buy land, hire workers and let them farm raspberries for your quenchola."}));
    const auto glim = again.GetProductionChainConfig(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);
    // Stops the test before index 1 is read from a list that is too short.
    ASSERT_EQ(glim.firstOnboardingTexts.size(), 3u);
    // This text has a typographic apostrophe, unlike the plain one in the raspberry text, and the
    // comparison is exact.
    EXPECT_EQ(glim.firstOnboardingTexts[1], "Let\u2019s start your quenchola business and get rich!");
    EXPECT_EQ(again.GetPcConfig(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola).pcName, "Glimberry Land");
}

TEST_F(WorldConfigHandlerTest, StartingWorldAndChainAreTheFirstNumberedOne) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        WorldTheme world;
        PcTheme chain;
    };
    // The third Row argument is the chain's number and the fourth the world's. A world numbered 1
    // wins wherever it stands; otherwise the start is Quenchola, even against a lower number, as
    // with Milkshake 2 and Quenchola 3. Within that world the first chain numbered 1 in table
    // order wins, so orange beats raspberry. Without one the answer is GlimberryQuenchola, which
    // the table need not contain, so a starting theme is no promise that a lookup will succeed.
    const std::vector<Case> cases = {
        {"worlds numbered 2 then 1",
         {Row("Quenchola", "GlimberryQuenchola", "1", "2"), Row("Milkshake", "CherryQuenchola", "1", "1")},
         WorldTheme::Milkshake,
         PcTheme::CherryQuenchola},
        {"no world numbered 1",
         {Row("Milkshake", "CherryQuenchola", "1", "2"), Row("Quenchola", "OrangeQuenchola", "1", "3")},
         WorldTheme::Quenchola,
         PcTheme::OrangeQuenchola},
        {"chains numbered 2 then 1",
         {Row("Quenchola", "CherryQuenchola", "2"), Row("Quenchola", "OrangeQuenchola", "1"),
          Row("Quenchola", "RaspberryQuenchola", "1")},
         WorldTheme::Quenchola,
         PcTheme::OrangeQuenchola},
        {"no chain numbered 1",
         {Row("Quenchola", "CherryQuenchola", "2"), Row("Quenchola", "OrangeQuenchola", "3")},
         WorldTheme::Quenchola,
         PcTheme::GlimberryQuenchola},
        {"no world numbered 1 and no Quenchola",
         {Row("Milkshake", "CherryQuenchola", "1", "2")},
         WorldTheme::Quenchola,
         PcTheme::GlimberryQuenchola},
        {"empty table", {}, WorldTheme::Quenchola, PcTheme::GlimberryQuenchola},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The last case adds no rows, so a table with just the header must still load and populate
        // without a fault.
        std::string table = HEADER;
        for (const auto& row : c.rows) table += row + "\n";
        auto& handler = Populate(table);
        EXPECT_EQ(handler.GetStartingWorldTheme(), c.world);
        EXPECT_EQ(handler.GetStartingPcTheme(), c.chain);
    }
}

TEST_F(WorldConfigHandlerTest, UnknownThemeOrTypeFailsPopulateAndKeepsEarlierWorlds) {
    // Each row spoils one column: the world theme, the chain theme, the world type, then the chain
    // type. The last two are spelled out in full to reach the type columns.
    const std::vector<std::string> badRows = {
        Row("Banana", "GlimberryQuenchola"),
        Row("Milkshake", "BananaQuenchola"),
        "Milkshake;M;1;IslandWorld;GlimberryQuenchola;G;1;Standard;1k;1;1;1;1;1;1;1;1;1",
        "Milkshake;M;1;StandardWorld;GlimberryQuenchola;G;1;Deluxe;1k;1;1;1;1;1;1;1;1;1",
    };
    for (const auto& bad : badRows) {
        SCOPED_TRACE(bad);
        Restart();
        // The capture has to be in place before Populate runs, or the error line would be missed.
        engine::LogCapture log;
        auto& loader = Load(std::string(HEADER) + Row("Quenchola", "GlimberryQuenchola") + "\n" + bad + "\n");
        ASSERT_TRUE(loader.IsLoaded());  // the loader keeps texts as they stand
        auto& handler = *WorldConfigHandler::Instance();
        // The Populate helper of the fixture is not used here because it expects completion and
        // rethrows the fault. Populate itself returns a faulted task; the exception appears when
        // Result is called.
        auto task = handler.Populate();
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.Result(), std::invalid_argument);
        EXPECT_TRUE(log.Contains("ERROR: WorldConfigHandler could not build the world records"));
        // The valid row comes first in the table, and its record stays after the fault: populating
        // does not roll back what it has already built.
        EXPECT_TRUE(handler.GetWorldConfigs().Contains(WorldTheme::Quenchola));
    }
}

TEST_F(WorldConfigHandlerTest, LookupsOfThemesTheTableLacksThrow) {
    auto& handler = Populate(std::string(HEADER) + Row("Quenchola", "GlimberryQuenchola") + "\n");
    EXPECT_THROW(handler.GetWorldConfig(WorldTheme::Milkshake), std::out_of_range);
    // Here the world exists and just the chain is missing, while the checks around it use a world
    // that is absent altogether. The name lookup passes the same exception on instead of returning
    // a substitute text.
    EXPECT_THROW(handler.GetPcConfig(PcId(WorldTheme::Quenchola, PcTheme::CherryQuenchola)),
                 std::out_of_range);
    EXPECT_THROW(handler.GetEntityName(PcId(WorldTheme::Milkshake, PcTheme::GlimberryQuenchola),
                                       ProductiveType::StandardFarm),
                 std::out_of_range);
}

TEST_F(WorldConfigHandlerTest, EntityNamesAreTranslatedAndFloorsAndCavesNumbered) {
    auto& handler = Populate(std::string(HEADER) + Row("Quenchola", "GlimberryQuenchola") + "\n");
    const PcId id(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);
    struct Case {
        ProductiveType type;
        const char* shortName;  // entity number 0
        const char* longName;   // entity number 1
        const char* statistics;
    };
    // The two name methods count differently: the short name adds one to the entity number, so 0
    // gives Field #1, while the long name prints the number as it is, so 1 gives Glimberry Field
    // #1. Factory and transport ignore the number.
    for (const Case& c : {
             Case{ProductiveType::StandardFarm, "Field #1", "Glimberry Field #1", "Farms Total Performance"},
             Case{ProductiveType::StandardPump, "Pump #1", "Water Pump #1", "Pumps Total Performance"},
             Case{ProductiveType::StandardFactory, "Factory", "Quenchola Factory",
                  "Factory Total Performance"},
             Case{ProductiveType::StandardTransport, "Carrier", "Glimberry Carrier",
                  "Transport Total Performance"},
         }) {
        SCOPED_TRACE(EnumToString(c.type));
        EXPECT_EQ(handler.GetEntityName(id, c.type, 0), c.shortName);
        EXPECT_EQ(handler.GetLongEntityName(id, c.type, 1), c.longName);
        EXPECT_EQ(handler.GetEntityStatisticsName(id, c.type), c.statistics);
    }
    // Without an entity number the same types get no suffix.
    EXPECT_EQ(handler.GetEntityName(id, ProductiveType::StandardFarm), "Field");
    EXPECT_EQ(handler.GetLongEntityName(id, ProductiveType::StandardFarm), "Glimberry Field");
    // Adding one to the largest 32-bit signed value must not wrap round to a negative number, so
    // the sum needs a wider type.
    EXPECT_EQ(handler.GetEntityName(id, ProductiveType::StandardPump, 2147483647), "Pump #2147483648");
    EXPECT_EQ(handler.GetEntityName(id, static_cast<ProductiveType>(9)), "");
}

TEST_F(WorldConfigHandlerTest, ShippedTableHoldsFiveChainsInAnAscendingProgression) {
    engine::Settings::Reset();  // the shipped assets folder
    // Set up before the loader is first asked for, so that messages from loading and from
    // populating are both captured.
    engine::LogCapture log;
    WorldDataLoader* loader = WorldDataLoader::Instance();
    runtime->Loop().RunFrame();
    ASSERT_TRUE(loader->IsLoaded()) << loader->GetLoadError();
    auto* handler = WorldConfigHandler::Instance();
    handler->Populate().Result();
    // A warning or error fails the test even if the records come out right, and its text is shown.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;

    ASSERT_EQ(handler->GetWorldConfigs().Size(), 1u);
    const auto world = handler->GetWorldConfig(WorldTheme::Quenchola);
    EXPECT_EQ(world.worldIndex, 1);
    EXPECT_EQ(world.worldType, GenericWorld::WorldType::StandardWorld);
    EXPECT_EQ(handler->GetStartingWorldTheme(), WorldTheme::Quenchola);
    EXPECT_EQ(handler->GetStartingPcTheme(), PcTheme::GlimberryQuenchola);
    ASSERT_EQ(world.productionChainConfigs.Size(), 5u);

    // Stays null during the first round, which selects the branch for the starting land; later
    // rounds compare with the chain before.
    const WorldConfigHandler::ProductionChainConfig* previous = nullptr;
    int32_t number = 0;
    for (const auto& [theme, chain] : world.productionChainConfigs) {
        SCOPED_TRACE(EnumToString(theme));
        // Chain numbers must run 1, 2, 3 and so on in table order, without gaps or repeats.
        EXPECT_EQ(chain.productionChainIndex, ++number);
        EXPECT_EQ(chain.type, GenericProductionChain::Type::Standard);
        // A theme without an entry in the text map makes at() throw, which fails the test too.
        EXPECT_EQ(chain.firstOnboardingTexts, handler->firstInfoTexts.at(theme));
        ASSERT_EQ(chain.prestigeFactors.size(), WorldDataLoader::PRESTIGE_FACTOR_COUNT);
        EXPECT_EQ(chain.prestigeFactors.front(), 1.0f);
        // Starts at 1 because each factor is compared with its predecessor; equal neighbours fail
        // as well.
        for (size_t i = 1; i < chain.prestigeFactors.size(); ++i) {
            EXPECT_GT(chain.prestigeFactors[i], chain.prestigeFactors[i - 1]);
        }
        // The shipped table needs one price per factor, which is stricter than what the handler
        // accepts from the small tables above.
        ASSERT_EQ(chain.prestigePrices.size(), chain.prestigeFactors.size());
        for (size_t i = 1; i < chain.prestigePrices.size(); ++i) {
            EXPECT_GT(chain.prestigePrices[i], chain.prestigePrices[i - 1]);
        }
        // The starting land costs zero, and ten times zero is zero, so the cost rule sets its
        // first real bound at the third chain: if the second cost 5m, the third would need at
        // least 50m.
        if (previous) {
            // Each land costs at least ten times the one before and earns more.
            EXPECT_GE(chain.buildCosts, previous->buildCosts * GigaNumber(10));
            EXPECT_GT(chain.baseFactor, previous->baseFactor);
            EXPECT_GT(chain.prestigePrices[1], previous->prestigePrices[1]);
        } else {
            EXPECT_TRUE(chain.buildCosts.IsZero());  // the starting land is given
        }
        previous = &chain;
    }
}

}  // namespace
}  // namespace game
