#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "chain/StandardProductionChain.h"
#include "core/values/PlayTimeSingleton.h"
#include "economy/boosts/BoostItem.h"
#include "economy/boosts/BoostItemGroup.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace {

using game::BoostItem;
using game::BoostItemGroup;
using Kind = BoostItem::BoostItemType;

// The idle-cash step of a chain off screen: every 5 s, the boost-weighted income of the last 5 s.
// The ledger holds a staged income boost, a staged permanent booster and inventory boosts of distinct
// factors (so nothing merges), some of which end inside the span.
void BM_LedgerTimeRangeSum(benchmark::State& state) {
    const int64_t entries = state.range(0);
    const auto dir = std::filesystem::temp_directory_path() / "quenchola-bench-ledger";
    std::filesystem::create_directories(dir);
    engine::Settings::Current().persistentDataPath = dir.string();
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    {
        engine::Runtime runtime;
        game::StandardProductionChain::RegisterBoostStageTables();
        BoostItemGroup ledger("worlds.WORLD_Quenchola.PC_GlimberryQuenchola.boosts");
        for (int64_t i = 0; i < entries; ++i) {
            if (i == 0) {
                ledger.AddBoostItem(std::make_unique<BoostItem>(2.0f, int64_t{30000}, Kind::IncomeBoost));
            } else if (i == 1) {
                ledger.AddBoostItem(std::make_unique<BoostItem>(0.5f, int64_t{20000}, Kind::PermanentBooster));
            } else {
                ledger.AddBoostItem(std::make_unique<BoostItem>(3.0f + 0.01f * static_cast<float>(i),
                                                                int64_t{2 + (i * 37) % 10000}, Kind::InventoryItem));
            }
        }
        const int64_t now = game::PlayTimeSingleton::GetUTCTime() + 4;
        const game::GigaNumber income(1250.0);
        for (auto _ : state) {
            benchmark::DoNotOptimize(ledger.CalculateBoostFactorInTimeRange(now - 5, now, income));
        }
        ledger.UnsubscribeOnSave();
    }
    engine::Log::SetSink({});
    engine::Settings::Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LedgerTimeRangeSum)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
