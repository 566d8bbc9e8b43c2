#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <time.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/common/GameStartup.h"
#include "core/state/GameState.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/ui/CallRecord.h"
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
    // With a saved game's folder, the game goes on from a copy of it, the clock after its last save.
    explicit PlayedGame(bool withPlayer = true, const std::filesystem::path& savedGame = {},
                        double clockStart = engine::VirtualClock::DEFAULT_START)
        : withPlayer(withPlayer) {
        // As the headless runner: nobody reads the animators' call records.
        engine::SetCallRecordsKept(false);
        std::filesystem::remove_all(dir);
        if (!savedGame.empty()) {
            std::filesystem::copy(savedGame, dir, std::filesystem::copy_options::recursive);
            std::filesystem::remove(dir / "quenchola.lock");
        }
        app::StartupOptions options;
        options.dataDir = dir.string();
        app::PrepareDataFolder(options.dataDir);
        app::ApplySettings(options, true);
        engine::Random::SetCurrent(std::make_unique<engine::Random>(20260101));
        runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::VirtualClock>(clockStart), true);
        app::StartGame(*runtime);
    }
    ~PlayedGame() {
        player.reset();
        if (runtime) runtime->Loop().Quit();
        runtime.reset();
        engine::Random::SetCurrent(nullptr);
        engine::Settings::Reset();
        engine::Log::SetSink(previousSink);
        engine::SetCallRecordsKept(true);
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
            if (!player && withPlayer) {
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
    double Played() const { return played; }
    engine::MainLoop& Loop() { return runtime->Loop(); }
    // Quits as a player would: the game saves into its folder, which is kept.
    void QuitInto(const std::filesystem::path& keep) {
        player.reset();
        runtime->Loop().Quit();
        runtime.reset();
        std::filesystem::remove_all(keep);
        std::filesystem::copy(dir, keep, std::filesystem::copy_options::recursive);
    }

private:
    std::filesystem::path dir = DataRoot() / ("quenchola-headless-bench-" + std::to_string(::getpid()));
    engine::Log::Sink previousSink = engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<game::ScriptedPlayer> player;
    bool withPlayer = true;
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

// Resident memory in MB, from /proc (0 where there is none).
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The allocator's view in MB: the bytes in use, and those it holds free (0 where it cannot tell).
// Resident memory moves with the machine's load; these do not, and their difference from it shows
// pages kept by fragmentation rather than by live objects.
struct HeapMegabytes {
    double inUse = 0;
    double heldFree = 0;
};
HeapMegabytes HeapNow() {
    HeapMegabytes heap;
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    heap.inUse = static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
    heap.heldFree = static_cast<double>(info.fordblks) / (1024.0 * 1024.0);
#endif
    return heap;
}

// Objects and components in the loaded scenes: how big the scene is that the memory holds.
struct SceneSize {
    int64_t objects = 0;
    int64_t components = 0;
};
void CountInto(const engine::GameObject& object, SceneSize& size) {
    ++size.objects;
    size.components += static_cast<int64_t>(object.Components().size());
    for (const auto& child : object.Children()) CountInto(*child, size);
}
SceneSize SceneSizeNow() {
    SceneSize size;
    for (engine::Scene* scene : engine::SceneManager::Current().LoadedScenes()) {
        for (const auto& root : scene->Roots()) CountInto(*root, size);
    }
    return size;
}

// The seeded play's resident memory at game hour 2 and at game hour 20: what a long play keeps. Hour 15
// comes after the play's last world switch, so hours 15 to 20 show what a scene that no longer
// changes size keeps adding; the scene's size at each reading tells whether it did change.
void BM_PlayedMemoryGrowth(benchmark::State& state) {
    for (auto _ : state) {
        PlayedGame game;
        game.Play(2 * HOUR);
        const double early = ResidentMegabytes();
        const HeapMegabytes earlyHeap = HeapNow();
        const SceneSize earlyScene = SceneSizeNow();
        game.Play(13 * HOUR);
        const double settled = ResidentMegabytes();
        const HeapMegabytes settledHeap = HeapNow();
        const SceneSize settledScene = SceneSizeNow();
        game.Play(5 * HOUR);
        const double late = ResidentMegabytes();
        const HeapMegabytes lateHeap = HeapNow();
        const SceneSize lateScene = SceneSizeNow();
        state.SetIterationTime(1);
        state.counters["rss_mb_hour2"] = early;
        state.counters["rss_mb_hour15"] = settled;
        state.counters["rss_mb_hour20"] = late;
        state.counters["growth_mb"] = late - early;
        state.counters["growth_mb_hour15_to_20"] = late - settled;
        state.counters["heap_mb_hour2"] = earlyHeap.inUse;
        state.counters["heap_mb_hour15"] = settledHeap.inUse;
        state.counters["heap_mb_hour20"] = lateHeap.inUse;
        state.counters["heap_free_mb_hour20"] = lateHeap.heldFree;
        state.counters["objects_hour2"] = static_cast<double>(earlyScene.objects);
        state.counters["objects_hour15"] = static_cast<double>(settledScene.objects);
        state.counters["objects_hour20"] = static_cast<double>(lateScene.objects);
        state.counters["components_hour2"] = static_cast<double>(earlyScene.components);
        state.counters["components_hour20"] = static_cast<double>(lateScene.components);
    }
}
BENCHMARK(BM_PlayedMemoryGrowth)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first game hour of a new game that nobody plays: start-up, tutorial waiting, the scene as built.
void BM_HeadlessUnplayedHour(benchmark::State& state) {
    for (auto _ : state) {
        PlayedGame game(false);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        game.Play(HOUR);
        const double cpu = CpuSeconds() - cpuStart;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!game.Loaded()) {
            state.SkipWithError("the game did not finish its start-up");
            return;
        }
        state.counters["frames"] = static_cast<double>(game.Frames());
        state.counters["cpu_s"] = cpu;
    }
}
BENCHMARK(BM_HeadlessUnplayedHour)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Frames of a late game, for counting their instructions (bench/late-frame-instructions.sh runs
// callgrind on this function alone). Not inlined, so that callgrind can be told to count only here.
[[gnu::noinline]] void MeasuredLateFrames(PlayedGame& game, double seconds) {
    game.Play(seconds);
}

// The seeded play's game at QUENCHOLA_BENCH_LATE_HOURS (default 10): with QUENCHOLA_BENCH_LATE_DIR
// naming a folder without a game yet, that play is made and kept there; with a game in it, the game
// goes on from it for a minute, then LATE_SECONDS of frames are measured. Skipped without the folder.
void BM_LateFrames(benchmark::State& state) {
    constexpr double SETTLE_SECONDS = 60;
    constexpr double LATE_SECONDS = 10;
    const char* dirText = std::getenv("QUENCHOLA_BENCH_LATE_DIR");
    if (!dirText || !*dirText) {
        state.SkipWithError("QUENCHOLA_BENCH_LATE_DIR is not set (see bench/late-frame-instructions.sh)");
        return;
    }
    const std::filesystem::path keep = dirText;
    const std::filesystem::path playedFile = keep / "bench-played-seconds";
    const char* hoursText = std::getenv("QUENCHOLA_BENCH_LATE_HOURS");
    const double hours = hoursText && *hoursText ? std::atof(hoursText) : 10.0;
    for (auto _ : state) {
        if (!std::filesystem::exists(playedFile)) {
            PlayedGame game;
            game.Play(hours * HOUR);
            const double played = game.Played();
            game.QuitInto(keep);
            std::ofstream(playedFile) << played;
            state.counters["prepared_hours"] = hours;
            continue;
        }
        double played = 0;
        std::ifstream(playedFile) >> played;
        PlayedGame game(true, keep, engine::VirtualClock::DEFAULT_START + played + 1);
        game.Play(SETTLE_SECONDS);
        if (!game.Loaded()) {
            state.SkipWithError("the saved game did not start");
            return;
        }
        const int64_t before = game.Frames();
        const double cpuStart = CpuSeconds();
        MeasuredLateFrames(game, LATE_SECONDS);
        state.counters["cpu_us_per_frame"] = (CpuSeconds() - cpuStart) * 1e6 / static_cast<double>(game.Frames() - before);
        state.counters["frames"] = static_cast<double>(game.Frames() - before);
    }
}
BENCHMARK(BM_LateFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
