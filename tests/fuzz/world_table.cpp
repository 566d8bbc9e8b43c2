// The world and chain table (data bundle "worldinputdata", asset "worlds") as any bytes: the loader
// either reads it or fails with its error, every getter on a loaded table either answers or throws
// the errors it documents, and a table the world records accept starts the whole game.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "PlayGame.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "world/worlds/WorldConfigHandler.h"
#include "world/worlds/WorldDataLoader.h"

using game::WorldConfigHandler;
using game::WorldDataLoader;

namespace {

// Unknown type texts throw std::invalid_argument: the callers handle that.
template <class F>
void Tolerating(F&& getter) {
    try {
        getter();
    } catch (const std::invalid_argument&) {
    }
}

void ReadEverything(const WorldDataLoader& loader) {
    for (const std::string& world : loader.GetWorldThemes()) {
        (void)loader.GetWorldName(world);
        (void)loader.GetWorldIndex(world);
        Tolerating([&] { (void)loader.GetWorldType(world); });
        Tolerating([&] { (void)WorldDataLoader::ParseWorldTheme(world); });
        for (const std::string& pc : loader.GetPcThemes(world)) {
            (void)loader.GetPcName(world, pc);
            (void)loader.GetPcIndex(world, pc);
            (void)loader.GetBuildCosts(world, pc).ToString();
            (void)loader.GetBaseFactor(world, pc);
            FUZZ_CHECK(loader.GetPrestigeFactors(world, pc).size() == WorldDataLoader::PRESTIGE_FACTOR_COUNT);
            for (const auto& price : loader.GetPrestigePrices(world, pc)) (void)price.ToString();
            Tolerating([&] { (void)loader.GetPcType(world, pc); });
            Tolerating([&] { (void)WorldDataLoader::ParsePcTheme(pc); });
        }
    }
}

// The records the game builds from the table; false when it refuses the table.
bool BuildRecords() {
    WorldConfigHandler* handler = WorldConfigHandler::Instance();
    const auto populated = handler->Populate();
    if (!populated.IsCompleted() || populated.IsFaulted()) return false;
    (void)handler->GetStartingWorldTheme();
    (void)handler->GetStartingPcTheme();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto assets = fuzz::FreshDir("assets");
    fuzz::WriteFile(assets / WorldDataLoader::BUNDLE_NAME / WorldDataLoader::ASSET_NAME, fuzz::Text(data, size));
    bool accepted = false;
    engine::Settings::Current().assetsPath = assets.string();
    {
        engine::Runtime runtime;
        WorldDataLoader* loader = WorldDataLoader::Instance();
        runtime.Loop().RunFrame();
        FUZZ_CHECK(loader->IsLoaded() != loader->HasFailed());
        FUZZ_CHECK(loader->HasFailed() == !loader->GetLoadError().empty());
        if (loader->IsLoaded()) {
            ReadEverything(*loader);
            accepted = BuildRecords();
        }
    }
    engine::Settings::Reset();
    if (accepted) {
        // The shipped translations and balancing tables, and the fuzzed table.
        const auto shipped = std::filesystem::path(engine::Settings::Current().assetsPath);
        for (const char* folder : {"Locales", "farminputdata", "pumpinputdata", "productioninputdata",
                                   "elevatorinputdata"}) {
            fuzz::CopyFolder(shipped / folder, assets / folder);
        }
        fuzz::PlayGame(fuzz::FreshDir("game"), 3, assets.string());
    }
    return 0;
}
