#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "ui/localisation/Translator.h"
#include "world/worlds/WorldDataLoader.h"

namespace game::testing {

// A fresh game with a temporary assets folder; Load writes a world table into it and lets the
// loader run its start step.
class WorldTableTest : public ::testing::Test {
protected:
    WorldTableTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("world-table-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Locales");
        std::ofstream(dir / "Locales" / "en-US.json") << R"({
            "Quenchola Island": "Isle of Quenchola",
            "Farm": "Field",
            "Glimberry Farm": "Glimberry Field"
        })";
        // The game does not start without the balancing tables: the shipped ones.
        for (const char* bundle : {"farminputdata", "pumpinputdata", "productioninputdata", "elevatorinputdata"}) {
            std::filesystem::copy(std::filesystem::path(engine::Settings::Current().assetsPath) / bundle, dir / bundle,
                                  std::filesystem::copy_options::recursive);
        }
        engine::Settings::Current().assetsPath = dir.string();
    }
    ~WorldTableTest() override {
        runtime.reset();
        Translator::Reset();
        engine::Settings::Reset();
        std::filesystem::remove_all(dir);
    }

    // A new game (each loader reads its table once).
    void Restart() {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
    }

    void WriteTable(const std::string& text) {
        std::filesystem::create_directories(dir / "worldinputdata");
        std::ofstream(dir / "worldinputdata" / "worlds", std::ios::binary) << text;
    }

    WorldDataLoader& Load(const std::string& text) {
        WriteTable(text);
        return Start();
    }

    WorldDataLoader& Start() {
        WorldDataLoader* loader = WorldDataLoader::Instance();
        runtime->Loop().RunFrame();
        return *loader;
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
};

// A chain row with the given world and chain fields; the numbers are plain unless overridden.
inline std::string Row(const std::string& world, const std::string& pc, const std::string& pcIndex = "1",
                       const std::string& worldIndex = "1", const std::string& worldName = "Quenchola",
                       const std::string& tail = "10k;1.5;1;2;3;4;5;6;7;8;0;1m") {
    return world + ";" + worldName + ";" + worldIndex + ";StandardWorld;" + pc + ";" +
           pc.substr(0, pc.find("Quenchola")) + ";" + pcIndex + ";Standard;" + tail;
}

inline const char* HEADER = "worldTheme;worldName;worldIndex;worldType;pcTheme;pcName;pcIndex;pcType;rest\n";

}  // namespace game::testing
