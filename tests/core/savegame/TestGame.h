#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/savegame/PersistentSavegame.h"
#include "engine/Clock.h"
#include "engine/FileSystem.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace game::testing {

// A game on virtual time with its own savegame folder, which can be closed and started again: the
// new run's store reads what the last one saved, and its clock goes on from where the last one
// stopped plus the time the game was closed (negative: the device clock was moved back).
class TestGame : public ::testing::Test {
protected:
    // Coarse frames: these tests play minutes of game time, and nothing here depends on frames.
    static constexpr double FRAME_SECONDS = 0.25;

    TestGame() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir = std::filesystem::temp_directory_path() / ("quenchola-" + std::to_string(std::random_device{}()) + "-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
        runtime = std::make_unique<engine::Runtime>(FRAME_SECONDS);
    }
    ~TestGame() override {
        runtime.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        engine::Settings::Reset();
    }

    PersistentSavegame& Store() { return *PersistentSavegame::Instance(); }
    engine::VirtualClock& Clock() { return runtime->TimeSource(); }
    void Advance(double seconds) { runtime->Loop().Advance(seconds); }
    void SetPaused(bool paused) { runtime->Loop().SetPaused(paused); }

    // The app quits: every component hears of it and the store saves. Objects the test holds that
    // belong to this run should be dropped before StartAgain.
    void Quit() {
        utcAtQuit = Clock().UtcNow();
        runtime->Loop().Quit();
    }
    void StartAgain(double closedSeconds) {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>(FRAME_SECONDS);
        Clock().SetUtc(utcAtQuit + closedSeconds);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    double utcAtQuit = engine::VirtualClock::DEFAULT_START;
};

}  // namespace game::testing
