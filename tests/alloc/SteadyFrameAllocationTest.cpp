// Its own test binary: the global allocation functions are replaced to count every allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include <unistd.h>

#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/AudioSource.h"
#include "services/player/SoundManager.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "world/views/GameScenes.h"
#include "world/startup/Loading.h"

namespace {
thread_local int64_t allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    ++allocations;
    std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

class SteadyFrameAllocationTest : public ::testing::Test {
protected:
    SteadyFrameAllocationTest() {
        dir = std::filesystem::temp_directory_path() / ("quenchola-steady-frame-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
        engine::Settings::Current().values.try_emplace(game::Loading::AUTO_ACCEPT_SETTING, "true");
        // The remote choice of the onboarding character's figure, so that its choosing routine ends.
        std::ofstream(dir / "remote_config.json") << R"({"ON_BOARDING_CONFIG": "{\"is_granny\": true}"})";
    }
    ~SteadyFrameAllocationTest() override {
        runtime.reset();
        engine::Settings::Reset();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    engine::LogCapture log;
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
};

TEST_F(SteadyFrameAllocationTest, TheFirstPlayableSceneRunsWithoutAllocating) {
    game::GameScenes::StartGame(runtime->Scenes());
    engine::MainLoop& loop = runtime->Loop();
    game::GameState* root = nullptr;
    ASSERT_TRUE(loop.AdvanceUntil(
        [&] {
            if (runtime->Scenes().ActiveScene().name() != game::GameScenes::GAME_SCENE_NAME) return false;
            root = runtime->Scenes().FindObjectOfType<game::GameState>(true);
            return root && root->IsLoaded();
        },
        120));
    loop.Advance(1.0);
    // The onboarding character's first line is game work too: the frames measured are those of the
    // scene waiting for the player's tap, with the figure chosen and the line typed out.
    ASSERT_TRUE(loop.AdvanceUntil(
        [&] {
            auto* person = runtime->Scenes().FindObjectOfType<game::QuencholaOnboardingPersonControl>(false);
            return person && person->allowClick && person->RunningCoroutines() == 0;
        },
        60));

    // The internet check comes back twice a second and builds its coroutines anew: game work, not
    // the frame's. Frames it runs in are told apart by its publishing the result.
    bool checked = false;
    auto subscription = root->internetAvailable.ChangeAsObservable(false).Subscribe([&](const bool&) { checked = true; });
    int steadyFrames = 0;
    int64_t steadyAllocations = 0;
    // So does the music, which starts its clip again each time the clip has played through.
    const engine::AudioSource* music = root->SoundManagement ? root->SoundManagement->audioSourceMusic : nullptr;
    auto musicCalls = [&] { return music ? music->Calls().size() : size_t{0}; };
    for (int i = 0; i < 100; ++i) {
        checked = false;
        const size_t musicBefore = musicCalls();
        const int64_t before = allocations;
        loop.RunFrame();
        if (checked || musicCalls() != musicBefore) continue;
        ++steadyFrames;
        steadyAllocations += allocations - before;
    }
    EXPECT_GE(steadyFrames, 90);
    EXPECT_EQ(steadyAllocations, 0) << "allocations over " << steadyFrames << " steady frames";
}

// A binding bound under one key, forgotten when it goes.
class KeyedBinding : public game::FromSavegame {
public:
    KeyedBinding(game::PersistentSavegame& store, std::string key) : store(store), key(std::move(key)) {
        RegisterSavegameKey(false);
    }
    void DeleteFromSavegame() override {}
    void RegisterSavegameKey(bool softPersistent) override { store.RegisterParameter(key, this, softPersistent); }
    void UnsubscribeOnSave() override {}
    void OnSave() override {}

private:
    game::PersistentSavegame& store;
    std::string key;
};

// A world switch forgets hundreds of bindings at once; fresh index nodes made then would land in the
// pages the old world just freed and keep them from going back to the system.
TEST_F(SteadyFrameAllocationTest, ForgettingSavegameBindingsAllocatesNothing) {
    game::PersistentSavegame& store = *game::PersistentSavegame::Instance();
    std::vector<std::unique_ptr<KeyedBinding>> bindings;
    for (int i = 0; i < 300; ++i) {
        bindings.push_back(std::make_unique<KeyedBinding>(store, "worlds.w.pc.entity_" + std::to_string(i) + ".level"));
    }
    const int64_t before = allocations;
    // Every third one first, then the rest from the back: gaps all over the registry.
    for (size_t i = 0; i < bindings.size(); i += 3) bindings[i].reset();
    while (!bindings.empty()) bindings.pop_back();
    EXPECT_EQ(allocations - before, 0);
    EXPECT_EQ(store.GetInstanceFromKey("worlds.w.pc.entity_1.level"), nullptr);
}

}  // namespace
