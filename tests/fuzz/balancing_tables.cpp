// The six balancing tables of the producing entities as any bytes: the first byte picks the table
// the rest replaces, the other five stay the shipped ones. Each loader either reads its tables or
// fails with its error; on tables that all load, every registered lookup answers for levels and
// entity numbers on both sides of the tables (saved values are clamped into them), and the
// parameters of one entity of each kind recompute.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "chain/BalancingDataLoaders.h"
#include "chain/BalancingHandler.h"
#include "chain/GenericParameter.h"
#include "chain/ProductiveEntityControl.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

using game::BalancingHandler;
using game::GigaNumber;
using game::ProductiveEntityModel;
using Type = ProductiveEntityModel::ProductiveType;
using P = game::ParameterLookup::ParameterType;

namespace {

// A shipped table's place: bundle is the folder under the assets path, name the file in it.
struct Asset {
    const char* bundle;
    const char* name;
};
// The order matters twice: the input's first byte selects by index, and ShippedTables holds its
// bytes at the same indices. Reordering or adding entries changes which table an existing input
// replaces.
constexpr Asset ASSETS[] = {{"farminputdata", "farm"},       {"farminputdata", "farm_number"},
                            {"pumpinputdata", "pump"},       {"pumpinputdata", "cave_number"},
                            {"productioninputdata", "production"}, {"elevatorinputdata", "transport"}};

// Exactly one of loaded and failed must hold, and an error text must be there exactly when loading
// failed. A loader that is still pending breaks the first check, so call this after the frame that
// loads.
void CheckOutcome(const game::BalancingDataLoader& loader) {
    FUZZ_CHECK(loader.IsLoaded() != loader.HasFailed());
    FUZZ_CHECK(loader.HasFailed() == !loader.GetLoadError().empty());
}

// Most results are discarded: the lookups just have to return without a crash or an exception.
// Needs a filled handler whose callbacks are set.
void ReadEverything(const BalancingHandler& t) {
    for (Type type : {Type::StandardFarm, Type::StandardPump, Type::StandardFactory, Type::StandardTransport}) {
        const int32_t max = t.GetMaxLevel(type);
        FUZZ_CHECK(max >= 0);
        const int32_t entities = t.GetMaxEntityNumber(type);
        // With 30 entities this tries -1, 0, 29, 30 and 35: below the table, its first and last
        // entries, and past its end.
        for (int32_t n : {-1, 0, entities - 1, entities, entities + 5}) {
            // With a maximum of 100 the levels are -3, 0, 1, 50, 100, 101 and the largest int32.
            for (int32_t level : {-3, 0, 1, max / 2, max, max + 1, INT32_MAX}) {
                // Walks the parameters registered for this type, so no lookup is asked for one the
                // type lacks.
                for (const auto& [parameter, list] : t.gigaDataLookup.at(type)) {
                    (void)t.GetGigaValue(parameter, type, n, level, 1.5f).ToString();
                    (void)t.GetGigaUpgradeValueAdaption(parameter, type, n, level, 3, 1.0f);
                }
                for (const auto& [parameter, list] : t.floatDataLookup.at(type))
                    (void)t.GetFloatUpgradeValueAdaption(parameter, type, n, level, 2);
                for (const auto& [parameter, list] : t.intDataLookup.at(type))
                    (void)t.GetIntUpgradeValueAdaption(parameter, type, n, level, 2);
                for (const auto& [parameter, list] : t.longDataLookup.at(type))
                    (void)t.GetLongUpgradeValueAdaption(parameter, type, n, level, 2);
                // The one result in this loop whose value is checked: costs may not be negative,
                // even for levels and entity numbers outside the tables.
                FUZZ_CHECK(!(t.GetUpgradeCosts(type, n, level, 5) < GigaNumber()));
                (void)t.CalculateLastBoostLevel(type, level);
                if (entities > 0) (void)t.GetIsBarrier(type, n);

                // A new model for each combination, so no state carries over from the previous
                // level. The level is set before the cost parameter is built on the model.
                ProductiveEntityModel model(type, n, game::PcId());
                model.entityLevel.SetValue(level);
                model.upgradeCosts = std::make_unique<game::GigaCostParameter>(model, true, &t);
                (void)t.GetNextBoostLevelBoost(model);
                (void)t.GetNextBoostLevelBottleCapsReward(model);
                (void)t.GetBottleCapsReward(model, level - 7);
                (void)t.GetMaxUpgradeStep(model, GigaNumber(1.0, 3));
                (void)t.GetUpgradeCostsToTargetPerformance(model, GigaNumber(5.0, 2));
                // With an entity count of 0 these calls are skipped, although the numbers in n are
                // still tried on the other lookups.
                if (entities > 0) {
                    (void)t.GetEntityCosts(model);
                    (void)t.GetEntityCostsBottleCaps(model);
                }
                // Declared after the model it is built on, so it is destroyed first.
                game::GigaUpgradableParameter performance(P::TotalPerformance, model, true, &t);
                (void)performance.valueBehaviorSubjectGeneric.Value()->ValueToString();
            }
        }
    }
    (void)t.GetMaxWorkers(game::ProductiveEntityControl(Type::StandardFarm, 0));
}

// The shipped tables, read once: copying files on every input can fail on a signal
// (EINTR from the fuzzer's timers), and the bytes never change.
const std::vector<std::string>& ShippedTables() {
    // Filled on the first call, which must come while assetsPath still names the shipped folder.
    static const std::vector<std::string> tables = [] {
        const auto shipped = std::filesystem::path(engine::Settings::Current().assetsPath);
        std::vector<std::string> bytes;
        for (const Asset& asset : ASSETS) {
            std::ifstream in(shipped / asset.bundle / asset.name, std::ios::binary);
            bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // A file that cannot be opened sets the fail bit without the end-of-file bit and stops
            // the run here. An empty file passes.
            if (!in.good() && !in.eof()) std::abort();
        }
        return bytes;
    }();
    return tables;
}

}  // namespace

// Runs once before the first input, so the shipped tables are in memory before any input redirects
// assetsPath.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    (void)ShippedTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The modulo makes every byte value valid: 8 % 6 = 2 selects the pump table. An input of one
    // byte replaces its table with an empty file.
    const Asset& fuzzed = ASSETS[data[0] % std::size(ASSETS)];
    const auto assets = fuzz::FreshDir("assets");
    for (std::size_t i = 0; i < std::size(ASSETS); ++i) {
        const Asset& asset = ASSETS[i];
        // Comparing addresses works because both references point into ASSETS.
        if (&asset == &fuzzed) continue;
        fuzz::WriteFile(assets / asset.bundle / asset.name, ShippedTables()[i]);
    }
    fuzz::WriteFile(assets / fuzzed.bundle / fuzzed.name, fuzz::Text(data + 1, size - 1));
    // Has to precede the loaders below, which are to read the scratch folder.
    engine::Settings::Current().assetsPath = assets.string();
    {
        engine::Runtime runtime;
        auto* farm = game::FarmDataLoader::Instance();
        auto* pump = game::PumpDataLoader::Instance();
        auto* factory = game::ProductionDataLoader::Instance();
        auto* transport = game::TransportDataLoader::Instance();
        // All four loaders are requested before this single frame, and each must have reached its
        // outcome by the end of it.
        runtime.Loop().RunFrame();
        CheckOutcome(*farm);
        CheckOutcome(*pump);
        CheckOutcome(*factory);
        CheckOutcome(*transport);
        // Fill takes all four loaders, so one refused table ends the input after the outcome
        // checks.
        if (farm->IsLoaded() && pump->IsLoaded() && factory->IsLoaded() && transport->IsLoaded()) {
            BalancingHandler* tables = BalancingHandler::Instance();
            // Transport comes before factory here, unlike in the calls above.
            tables->Fill(*farm, *pump, *transport, *factory);
            // Fixed answers for what the handler asks through callbacks, set before any lookup
            // runs, so that results depend on the tables alone.
            tables->performanceMultiplicatorOf = [](const game::PcId&) { return 2.0f; };
            tables->cashOf = [](const game::PcId&) { return GigaNumber(1.0, 2); };
            tables->chipsEnabled = [] { return true; };
            ReadEverything(*tables);
        }
    }
    // Comes after the inner block, so the runtime is gone before the settings return to their
    // defaults for the next input.
    engine::Settings::Reset();
    return 0;
}
