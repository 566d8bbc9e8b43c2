/*
 * Checks how parts registered under a step number are run: in the order added, for the requested
 * step alone, stopping at the first failure. Recording parts append their name to the fixture's
 * calls list, which the tests compare afterwards. The fixture supplies an empty registry, a fresh
 * data directory and a runtime.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/state/GameState.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Task.h"
#include "startup/ViewStartupSteps.h"

namespace game {
namespace {

// The registry is program-wide: every test starts and ends with it empty, so the fixtures that
// start the game register the views' parts afresh.
class ViewStartupStepsTest : public ::testing::Test {
protected:
    ViewStartupStepsTest() {
        ViewStartupSteps::Clear();
        dir = std::filesystem::temp_directory_path() /
              ("viewstartup-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
    }
    ~ViewStartupStepsTest() override {
        ViewStartupSteps::Clear();
        // Members are destroyed only after this body, so without the reset the runtime would
        // outlive its data directory.
        runtime.reset();
        std::filesystem::remove_all(dir);
        engine::Settings::Reset();
    }

    ViewStartupSteps::Part Recording(const std::string& name) {
        return [this, name](GameState&) -> engine::Task<void> {
            // The coroutine reads name and this through the closure, not from its own frame, so
            // the registered part must outlive the run.
            calls.push_back(name);
            co_return;
        };
    }

    GameState& Root() { return *GameState::Instance(); }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    std::vector<std::string> calls;
};

TEST_F(ViewStartupStepsTest, AStepRunsOnlyItsOwnPartsInTheOrderTheyCame) {
    ViewStartupSteps::Add(14, Recording("a"));
    ViewStartupSteps::Add(16, Recording("other step"));
    ViewStartupSteps::Add(14, Recording("b"));
    ViewStartupSteps::Run(14, Root()).Result();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    // Nothing is registered for 15, so the run completes and adds no call.
    ViewStartupSteps::Run(15, Root()).Result();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ViewStartupStepsTest, AFailingPartEndsItsStepWithTheError) {
    ViewStartupSteps::Add(9, Recording("a"));
    // Without co_return this is a plain lambda that throws before a task exists; Run must still
    // hand back a faulted task.
    ViewStartupSteps::Add(9, [](GameState&) -> engine::Task<void> { throw std::runtime_error("no handler"); });
    ViewStartupSteps::Add(9, Recording("after"));
    engine::Task<void> step = ViewStartupSteps::Run(9, Root());
    EXPECT_TRUE(step.IsFaulted());
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace game
