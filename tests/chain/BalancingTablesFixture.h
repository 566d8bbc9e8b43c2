/*
 * Gives balancing tests an assets folder of their own and a runtime to load it with. A test first
 * fills the folder with CopyShipped or Write, then calls Start, or creates loaders itself and runs
 * a frame. The destructor restores the settings and deletes the folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "chain/BalancingDataLoaders.h"
#include "chain/BalancingHandler.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace game::testing {

// A fresh game whose assets folder is a temporary copy of the shipped balancing bundles (or empty);
// Start lets the four loaders run their start step and fills the lookups from them.
class BalancingTablesTest : public ::testing::Test {
protected:
    static constexpr const char* BUNDLES[] = {"farminputdata", "pumpinputdata", "productioninputdata",
                                              "elevatorinputdata"};

    BalancingTablesTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The shipped path has to be saved before assetsPath is redirected below, as CopyShipped
        // still needs it.
        shipped = engine::Settings::Current().assetsPath;
        dir = std::filesystem::temp_directory_path() /
              ("balancing-" + std::string(info->test_suite_name()) + "-" + info->name());
        // Clears what an aborted earlier run may have left under the same name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings::Current().assetsPath = dir.string();
    }
    ~BalancingTablesTest() override {
        // The runtime goes first, while its settings and files still exist.
        runtime.reset();
        engine::Settings::Reset();
        std::filesystem::remove_all(dir);
    }

    void CopyShipped() {
        for (const char* bundle : BUNDLES) {
            // Call this before Write: existing files are not overwritten, and one already there
            // makes the copy throw.
            std::filesystem::copy(std::filesystem::path(shipped) / bundle, dir / bundle,
                                  std::filesystem::copy_options::recursive);
        }
    }

    void Write(const std::string& bundle, const std::string& asset, const std::string& text) {
        std::filesystem::create_directories(dir / bundle);
        // Binary mode keeps line ends exactly as given, which the carriage return cases rely on.
        // The temporary stream closes at the end of the statement, so the text is written out by
        // then.
        std::ofstream(dir / bundle / asset, std::ios::binary | std::ios::trunc) << text;
    }

    std::string Read(const std::string& bundle, const std::string& asset) const {
        // A missing file reads as an empty string.
        std::ifstream in(dir / bundle / asset, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Starts the four loaders; true when all read their tables (the lookups are then filled).
    bool Start() {
        FarmDataLoader* farm = FarmDataLoader::Instance();
        PumpDataLoader* pump = PumpDataLoader::Instance();
        ProductionDataLoader* factory = ProductionDataLoader::Instance();
        TransportDataLoader* transport = TransportDataLoader::Instance();
        runtime->Loop().RunFrame();
        // On failure tables stays null.
        if (!farm->IsLoaded() || !pump->IsLoaded() || !factory->IsLoaded() || !transport->IsLoaded()) return false;
        tables = BalancingHandler::Instance();
        // Fill takes the transport before the factory, unlike the order above.
        tables->Fill(*farm, *pump, *transport, *factory);
        // The callbacks read the members at each call, so later assignments count.
        tables->performanceMultiplicatorOf = [this](const PcId&) { return multiplicator; };
        tables->cashOf = [this](const PcId&) { return cash; };
        tables->chipsEnabled = [this] { return chips; };
        return true;
    }

    std::string shipped;
    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    BalancingHandler* tables = nullptr;
    float multiplicator = 1.0f;
    GigaNumber cash;
    bool chips = false;
};

}  // namespace game::testing
