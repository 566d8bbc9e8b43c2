#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/state/GameState.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "world/views/GameScenes.h"
#include "world/startup/Loading.h"

namespace {

// In memory where the system has such a folder: the minute's autosave then measures the codec, not the
// disk's flush.
std::filesystem::path DataRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// The headless runner's start: a fresh data folder, consent given, the loading scene, then frames
// until the game scene has finished its start-up.
struct HeadlessGame {
    std::filesystem::path dir = DataRoot() / ("quenchola-frame-bench-" + std::to_string(::getpid()));
    engine::Log::Sink previousSink = engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    std::unique_ptr<engine::Runtime> runtime;
    bool ready = false;

    HeadlessGame() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings& settings = engine::Settings::Current();
        settings.persistentDataPath = dir.string();
        settings.values.try_emplace(game::Loading::AUTO_ACCEPT_SETTING, "true");
        engine::RealClock real;
        runtime = std::make_unique<engine::Runtime>(
            std::make_unique<engine::VirtualClock>(real.UtcNow(), real.LocalOffsetSeconds()), true);
        game::GameScenes::StartGame(runtime->Scenes());
        ready = runtime->Loop().AdvanceUntil(
            [this] {
                if (runtime->Scenes().ActiveScene().name() != game::GameScenes::GAME_SCENE_NAME) return false;
                auto* root = runtime->Scenes().FindObjectOfType<game::GameState>(true);
                return root && root->IsLoaded();
            },
            120);
        // Past the frames that settle the first layout.
        runtime->Loop().Advance(1.0);
    }
    ~HeadlessGame() {
        runtime->Loop().Quit();
        runtime.reset();
        engine::Settings::Reset();
        engine::Log::SetSink(previousSink);
        std::filesystem::remove_all(dir);
    }
};

// Steady frames of the first playable scene: nothing changes but time.
void BM_HeadlessSteadyFrame(benchmark::State& state) {
    HeadlessGame game;
    if (!game.ready) {
        state.SkipWithError("the game scene did not finish its start-up");
        return;
    }
    engine::MainLoop& loop = game.runtime->Loop();
    for (auto _ : state) loop.RunFrame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessSteadyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
