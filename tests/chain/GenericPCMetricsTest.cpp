/*
 * Checks how GenericPCMetrics turns a saved prestige level, a table of factors and prices and the
 * chain's boost ledger into multiplicators, upgrade costs and idle income. A level has to be in
 * PersistentSavegame before the metrics are constructed, since they read and bound it there. Tests
 * of running behaviour then go through Load, StartWorker, StopWorker and UnLoad, and move game
 * time with the runtime's loop. The idle income formula is static and needs no fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "chain/ChainValueLookup.h"
#include "chain/GenericPCMetrics.h"
#include "chain/PCStatistics.h"
#include "economy/boosts/BoostItem.h"
#include "economy/boosts/BoostItemGroup.h"
#include "core/savegame/PersistentSavegame.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace game {
namespace {

class GenericPCMetricsTest : public ::testing::Test {
protected:
    GenericPCMetricsTest() {
        // The random suffix keeps test runs at the same time from sharing a savegame.
        dir = std::filesystem::temp_directory_path() / ("quenchola-metrics-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
    }
    ~GenericPCMetricsTest() override {
        // The runtime ends first, while the save path and the directory still exist. The
        // error_code overload below keeps a failed removal from throwing filesystem_error out of
        // the destructor, which would end the whole test program.
        runtime.reset();
        engine::Settings::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
};

}  // namespace

// The level is counted down to an index into the prestige table: a saved -2^31 overflowed that.
TEST_F(GenericPCMetricsTest, ASavedPrestigeLevelIsReadWithinTheTable) {
    // Level n uses factors[n - 1], so level 3 gives 0.5 × 4 = 2 and is the highest this table has.
    const std::vector<float> factors = {1.0f, 2.0f, 4.0f};
    struct Case {
        double stored;
        int32_t level;
        float multiplicator;  // the base factor 0.5 times the level's factor
        bool max;
    };
    // 1e300 does not fit an int32_t, and converting such a double is undefined in C++, so those
    // rows need the bound applied to the double itself. 0 and 4 are the nearest values that get
    // corrected.
    const Case cases[] = {
        {-2147483648.0, 1, 0.5f, false},
        {-1e300, 1, 0.5f, false},
        {0, 1, 0.5f, false},
        {1, 1, 0.5f, false},
        {2, 2, 1.0f, false},
        {3, 3, 2.0f, true},
        {4, 3, 2.0f, true},
        {2147483647.0, 3, 2.0f, true},
        {1e300, 3, 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::LogCapture log;
        PersistentSavegame::Instance()->SetItem("pc.prestigeLevel", c.stored);
        GenericPCMetrics metrics("pc", PcId(), nullptr, GigaNumber(10), 0.5f, factors);
        EXPECT_EQ(metrics.prestigeLevel->Value(), c.level);
        EXPECT_FLOAT_EQ(metrics.performanceMultiplicator.Value(), c.multiplicator);
        EXPECT_EQ(metrics.isMaxPrestige.Value(), c.max);
        EXPECT_EQ(log.Contains("'pc.prestigeLevel' holds"), c.stored < 1 || c.stored > 3);
        // The corrected level is what the next save keeps.
        metrics.prestigeLevel->OnSave();
        // The dotted item key becomes a nested entry, "pc" being the chain's name. The number is
        // kept as a double, hence the cast.
        EXPECT_EQ(PersistentSavegame::Instance()->Data()["pc"]["prestigeLevel"], static_cast<double>(c.level));
    }
}

// With no factors there is no highest level to hold 7 against, so the saved progress survives an
// empty table. The level's factor then counts as 1, which leaves 0.5 × 1 = 0.5.
TEST_F(GenericPCMetricsTest, ATableThatFailedToLoadBoundsNoLevel) {
    PersistentSavegame::Instance()->SetItem("pc.prestigeLevel", 7.0);
    GenericPCMetrics metrics("pc", PcId(), nullptr, GigaNumber(10), 0.5f, {});
    EXPECT_EQ(metrics.prestigeLevel->Value(), 7);
    EXPECT_FLOAT_EQ(metrics.performanceMultiplicator.Value(), 0.5f);
}

TEST(GenericPCMetricsIdleIncome, ATenthOfTheSmallestStableTotalTimesABoostFactorAboveOne) {
    struct Case {
        std::vector<double> totals;
        float boostFactor;
        double income;
    };
    // The rule is smallest total × 0.1 × max(1, factor): 25 × 0.1 × 3 = 7.5. One total of zero
    // stops the income whatever the boost, and an empty list, which has no smallest total, gives
    // zero.
    const Case cases[] = {
        {{40, 25, 90, 60}, 0.0f, 2.5},
        {{40, 25, 90, 60}, 3.0f, 7.5},
        {{40, 25, 90, 60}, 0.5f, 2.5},  // factors below 1 count as 1
        {{40, 25, 25, 60}, 1.0f, 2.5},  // equal smallest totals
        {{0, 25, 90, 60}, 4.0f, 0.0},
        {{}, 2.0f, 0.0},
    };
    for (const Case& c : cases) {
        std::vector<GigaNumber> totals;
        for (double t : c.totals) totals.emplace_back(t);
        EXPECT_EQ(GenericPCMetrics::CalculateIdleIncome(totals, c.boostFactor), GigaNumber(c.income))
            << c.totals.size() << " totals, factor " << c.boostFactor;
    }
}

// A table of eight prestige levels offers six.
class PrestigeTableTest : public GenericPCMetricsTest {
protected:
    PrestigeTableTest() {
        // Coarse frames: a boost runs for two hours of game time here.
        runtime.reset();
        // Without the reset above, the assignment would build the new runtime while the old one
        // was still alive.
        runtime = std::make_unique<engine::Runtime>(0.25);
        row.baseFactor = 2.0f;
        row.buildCosts = GigaNumber(5, "m");
        // Both lists are indexed by level - 1. At level 1 the next step reads index 1: it costs
        // 500k and its multiplicator is 2 × 2 = 4. The entry behind level 6 is still read at the
        // maximum, for the costs and the multiplicator shown as next.
        row.prestigeFactors = {1, 2, 3, 5, 8, 13, 21, 34};
        for (const char* price : {"0", "500k", "50m", "5B", "500B", "50T", "5aa", "500aa"}) {
            row.prestigePrices.emplace_back(std::string_view(price));
        }
    }
    WorldConfigHandler::ProductionChainConfig row;
};

TEST_F(PrestigeTableTest, ANewChainStartsAtLevelOneWithNothingEarned) {
    ChainConfigValues lookup(row);
    GenericPCMetrics metrics("pc", PcId(), nullptr, lookup);
    metrics.Load().Result();
    EXPECT_EQ(metrics.prestigeLevel->Value(), 1);
    EXPECT_EQ(metrics.buildMode->Value(), GenericPCMetrics::PcBuildMode::OnlyLandscape);
    EXPECT_EQ(metrics.idleIncome.Value(), GigaNumber());
    EXPECT_FLOAT_EQ(metrics.boostFactor.Value(), 0.0f);
    EXPECT_FLOAT_EQ(metrics.prestigeFactor.Value(), 1.0f);
    EXPECT_EQ(metrics.prestigeUpgradeCosts.Value(), GigaNumber(500, "k"));
    EXPECT_FLOAT_EQ(metrics.performanceMultiplicator.Value(), 2.0f);
    EXPECT_FLOAT_EQ(metrics.nextPerformanceMultiplicator.Value(), 4.0f);
    EXPECT_EQ(metrics.buildCosts.Value(), GigaNumber(5, "m"));
    EXPECT_FALSE(metrics.isMaxPrestige.Value());
    ASSERT_EQ(metrics.stablePerformances.size(), 4u);
    for (const auto& [type, record] : metrics.pcStatistics->GetAllPerformanceStatistics()) {
        EXPECT_EQ(record.stablePerformance->Value(), GigaNumber());
        EXPECT_EQ(record.currentPerformance->Value(), GigaNumber());
        EXPECT_FALSE(record.isBoosted->Value());
    }
    EXPECT_EQ(metrics.pcStatistics->GetPerformanceStatistic(PCStatistics::ProductiveType::StandardFactory).placement,
              PCStatistics::Placement::UpperLeft);
}

TEST_F(PrestigeTableTest, ALevelAboveTheMaximumIsLoweredAndTheUpgradeStopsThere) {
    ChainConfigValues lookup(row);
    PersistentSavegame::Instance()->SetItem("pc.prestigeLevel", 9.0);
    {
        GenericPCMetrics metrics("pc", PcId(), nullptr, lookup);
        EXPECT_EQ(metrics.prestigeLevel->Value(), 6);
        EXPECT_TRUE(metrics.isMaxPrestige.Value());
        EXPECT_FLOAT_EQ(metrics.prestigeFactor.Value(), 13.0f);
        EXPECT_EQ(metrics.prestigeUpgradeCosts.Value(), GigaNumber(5, "aa"));
    }

    // The block above has destroyed its metrics, so no second object under the name "pc" is alive
    // when level 5 is stored and read.
    PersistentSavegame::Instance()->SetItem("pc.prestigeLevel", 5.0);
    GenericPCMetrics metrics("pc", PcId(), nullptr, lookup);
    metrics.Load().Result();
    metrics.UpgradePrestigeLevel();
    EXPECT_EQ(metrics.prestigeLevel->Value(), 6);
    EXPECT_FLOAT_EQ(metrics.prestigeFactor.Value(), 13.0f);
    EXPECT_EQ(metrics.prestigeUpgradeCosts.Value(), GigaNumber(5, "aa"));  // the price of level 7, as listed
    EXPECT_FLOAT_EQ(metrics.performanceMultiplicator.Value(), 26.0f);
    EXPECT_FLOAT_EQ(metrics.nextPerformanceMultiplicator.Value(), 42.0f);
    // The flag follows only when the next upgrade is refused.
    EXPECT_FALSE(metrics.isMaxPrestige.Value());
    metrics.UpgradePrestigeLevel();
    EXPECT_EQ(metrics.prestigeLevel->Value(), 6);
    EXPECT_FLOAT_EQ(metrics.prestigeFactor.Value(), 13.0f);
    EXPECT_TRUE(metrics.isMaxPrestige.Value());
}

TEST_F(PrestigeTableTest, IdleIncomeFollowsOnlyWhileTheWorkerRunsTheBoostFactorAlways) {
    ChainConfigValues lookup(row);
    GenericPCMetrics metrics("pc", PcId(), nullptr, lookup);
    metrics.Load().Result();
    const auto setTotals = [&](std::vector<double> totals) {
        for (size_t i = 0; i < totals.size(); ++i) metrics.stablePerformances[i]->SetValue(GigaNumber(totals[i]));
    };
    setTotals({40, 25, 90, 60});
    EXPECT_EQ(metrics.idleIncome.Value(), GigaNumber());  // not yet on screen

    metrics.StartWorker().Result();
    EXPECT_EQ(metrics.idleIncome.Value(), GigaNumber(2.5));  // computed once at the start
    // Set by hand while the ledger is empty; the checks follow without advancing time, so the
    // ledger cannot overwrite the 3 yet.
    metrics.boostFactor.SetValue(3.0f);
    EXPECT_EQ(metrics.idleIncome.Value(), GigaNumber(7.5));
    setTotals({40, 50, 90, 60});
    // 40 is now the smallest total: 40 × 0.1 × 3 = 12.
    EXPECT_EQ(metrics.idleIncome.Value(), GigaNumber(12.0));

    // The running ledger's factor arrives within a second.
    metrics.boosts->AddBoostItem(BoostItemFactory::NewAdBoostItem());
    runtime->Loop().Advance(1.1);
    EXPECT_FLOAT_EQ(metrics.boostFactor.Value(), 2.0f);
    EXPECT_EQ(metrics.idleIncome.Value(), GigaNumber(8.0));

    // Off screen the income stays, also when totals change and the boost runs out.
    metrics.StopWorker().Result();
    // A running worker would answer these totals with 400 × 0.1 × 2 = 80. The ledger itself keeps
    // counting down, and the 7300 seconds outlast the boost's 7200.
    setTotals({400, 500, 900, 600});
    runtime->Loop().Advance(7300);
    EXPECT_FLOAT_EQ(metrics.boostFactor.Value(), 0.0f);
    EXPECT_TRUE(metrics.boosts->Entries().empty());
    EXPECT_EQ(metrics.idleIncome.Value(), GigaNumber(8.0));

    // Unloaded, the ledger is no longer followed.
    metrics.UnLoad().Result();
    metrics.boosts->AddBoostItem(BoostItemFactory::NewAdBoostItem());
    // Longer than the second a loaded chain needs, so a factor still at 0 shows that the new boost
    // was not picked up.
    runtime->Loop().Advance(2);
    EXPECT_FLOAT_EQ(metrics.boostFactor.Value(), 0.0f);
}

}  // namespace game
