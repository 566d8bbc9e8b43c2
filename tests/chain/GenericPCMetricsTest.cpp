#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "chain/GenericPCMetrics.h"
#include "core/savegame/PersistentSavegame.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace game {
namespace {

class GenericPCMetricsTest : public ::testing::Test {
protected:
    GenericPCMetricsTest() {
        dir = std::filesystem::temp_directory_path() / ("quenchola-metrics-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
    }
    ~GenericPCMetricsTest() override {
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
    const std::vector<float> factors = {1.0f, 2.0f, 4.0f};
    struct Case {
        double stored;
        int32_t level;
        float multiplicator;  // the base factor 0.5 times the level's factor
        bool max;
    };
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
        EXPECT_EQ(PersistentSavegame::Instance()->Data()["pc"]["prestigeLevel"], static_cast<double>(c.level));
    }
}

TEST_F(GenericPCMetricsTest, ATableThatFailedToLoadBoundsNoLevel) {
    PersistentSavegame::Instance()->SetItem("pc.prestigeLevel", 7.0);
    GenericPCMetrics metrics("pc", PcId(), nullptr, GigaNumber(10), 0.5f, {});
    EXPECT_EQ(metrics.prestigeLevel->Value(), 7);
    EXPECT_FLOAT_EQ(metrics.performanceMultiplicator.Value(), 0.5f);
}

}  // namespace game
