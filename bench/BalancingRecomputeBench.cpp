/*
 * Times a complete parameter recompute for one floor model, using the balancing tables and no
 * running game. The four loaders are loaded and handed to the shared BalancingHandler, whose two
 * lookups by PcId are then replaced with constants. Each iteration puts a level into the model,
 * updates the parameters built on that model and asks the handler for the next boost, its reward
 * and the step limit.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "chain/BalancingDataLoaders.h"
#include "chain/BalancingHandler.h"
#include "chain/GenericParameter.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

using game::BalancingHandler;
using game::GigaNumber;
using game::ProductiveEntityModel;
using P = game::ParameterLookup::ParameterType;

// One farm floor's full recompute from the shipped tables, as it runs on every upgrade and every
// cash change: the price of the selected step, the four table parameters, the performance and its
// upgrade, the next boost with its jump and rewards, and the largest payable step.
void BM_FarmFloorParameterRecompute(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    engine::Runtime runtime;
    BalancingHandler* tables = BalancingHandler::Instance();
    auto* farm = game::FarmDataLoader::Instance();
    auto* pump = game::PumpDataLoader::Instance();
    auto* factory = game::ProductionDataLoader::Instance();
    auto* transport = game::TransportDataLoader::Instance();
    farm->Load();
    pump->Load();
    factory->Load();
    transport->Load();
    // SkipWithError only marks the run as failed and does not leave the function, so the return is
    // what keeps the loop from running.
    if (!farm->IsLoaded()) {
        state.SkipWithError("shipped balancing tables not found");
        return;
    }
    tables->Fill(*farm, *pump, *transport, *factory);
    // Fixed answers for multiplier and cash leave the level as the one input that varies between
    // iterations.
    tables->performanceMultiplicatorOf = [](const game::PcId&) { return 1.5f; };
    const GigaNumber cash(3.0, 4);
    tables->cashOf = [&](const game::PcId&) { return cash; };

    ProductiveEntityModel model(ProductiveEntityModel::ProductiveType::StandardFarm, 4, game::PcId());
    // The model owns its cost parameter, which is itself built from the model, so it can only be
    // attached once the model exists.
    model.upgradeCosts = std::make_unique<game::GigaCostParameter>(model, false, tables);
    model.upgradeCosts->SetBoostValue(0.8f, false);
    game::IntUpgradableParameter workers(P::NumberOfFarmers, model, false, tables);
    game::FloatUpgradableParameter harvestTime(P::HarvestSpeed, model, false, tables);
    game::FloatUpgradableParameter walkingTime(P::WalkingSpeed, model, false, tables);
    game::GigaUpgradableParameter volume(P::HarvestVolume, model, false, tables);
    game::GigaUpgradableParameter performance(P::TotalPerformance, model, false, tables);

    int32_t level = 1;
    for (auto _ : state) {
        // The level reaches the updates through the model alone, as none of the calls below takes
        // it, so it has to be set first.
        model.entityLevel.SetValue(level);
        model.upgradeCosts->UpdateParameter(1);
        workers.UpdateParameter(1);
        volume.UpdateParameter(1.1667f);
        harvestTime.UpdateParameter(1);
        walkingTime.UpdateParameter(1);
        performance.UpdateParameter(1);
        benchmark::DoNotOptimize(tables->GetNextBoostLevelBoost(model));
        benchmark::DoNotOptimize(tables->GetNextBoostLevelBottleCapsReward(model));
        benchmark::DoNotOptimize(tables->GetMaxUpgradeStep(model));
        // Cycles through 1 to 150 and never yields 0: 149 gives 150, and 150 gives 1 again.
        level = level % 150 + 1;
    }
}
BENCHMARK(BM_FarmFloorParameterRecompute);

}  // namespace
