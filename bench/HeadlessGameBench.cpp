#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <time.h>
#include <unistd.h>

#include "app/common/GameStartup.h"
#include "core/state/GameState.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "services/views/ScriptedPlayer.h"

namespace {

constexpr double HOUR = 3600.0;

// The thread's processor time: on a shared machine the wall time also counts the waits for a core.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::filesystem::path DataRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// The headless runner's game with the scripted player: a new savegame on the shipped data, the real
// start-up, then one second of game time and one look of the player at a time. Unlike the runner it
// starts at a fixed date with a seeded random source, so that two runs play the same game and their
// times compare.
class PlayedGame {
public:
    PlayedGame() {
        std::filesystem::remove_all(dir);
        app::StartupOptions options;
        options.dataDir = dir.string();
        app::PrepareDataFolder(options.dataDir);
        app::ApplySettings(options, true);
        engine::Random::SetCurrent(std::make_unique<engine::Random>(20260101));
        runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::VirtualClock>(), true);
        app::StartGame(*runtime);
    }
    ~PlayedGame() {
        player.reset();
        runtime->Loop().Quit();
        runtime.reset();
        engine::Random::SetCurrent(nullptr);
        engine::Settings::Reset();
        engine::Log::SetSink(previousSink);
        std::filesystem::remove_all(dir);
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    void Play(double seconds) {
        engine::MainLoop& loop = runtime->Loop();
        for (double left = seconds; left > 0 && !loop.IsQuitting(); left -= 1.0) {
            const double step = left < 1.0 ? left : 1.0;
            loop.Advance(step);
            played += step;
            if (!player) {
                if (auto* root = runtime->Scenes().FindObjectOfType<game::GameState>(true)) {
                    player = std::make_unique<game::ScriptedPlayer>(*root);
                }
            }
            if (player) player->Play(played);
        }
    }
    int64_t Frames() const { return runtime->Loop().FrameCount(); }
    bool Loaded() const {
        auto* root = runtime->Scenes().FindObjectOfType<game::GameState>(true);
        return root && root->IsLoaded() && !root->HasStartupFailed();
    }
    game::ScriptedPlayerReport Report() const { return player ? player->Report() : game::ScriptedPlayerReport{}; }

private:
    std::filesystem::path dir = DataRoot() / ("quenchola-headless-bench-" + std::to_string(::getpid()));
    engine::Log::Sink previousSink = engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<game::ScriptedPlayer> player;
    double played = 0;
};

// Wall time of the game hour given as the argument (1 = the first, start-up included), after the
// hours before it played untimed; counters: the frames per wall second, the processor seconds the
// hour took and the upgrades bought by its end (the same in every run: the same game was played).
void BM_HeadlessPlayedHour(benchmark::State& state) {
    const int64_t hour = state.range(0);
    for (auto _ : state) {
        PlayedGame game;
        game.Play(static_cast<double>(hour - 1) * HOUR);
        const int64_t framesBefore = game.Frames();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        game.Play(HOUR);
        const double cpu = CpuSeconds() - cpuStart;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        if (!game.Loaded()) {
            state.SkipWithError("the game did not finish its start-up");
            return;
        }
        const auto frames = static_cast<double>(game.Frames() - framesBefore);
        state.counters["frames"] = frames;
        state.counters["fps"] = frames / wall;
        state.counters["cpu_s"] = cpu;
        state.counters["upgrades"] = game.Report().upgrades;
    }
}
BENCHMARK(BM_HeadlessPlayedHour)
    ->ArgName("hour")
    ->Arg(1)
    ->Arg(10)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
