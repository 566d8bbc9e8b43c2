/*
 * Runs Singleton and SavegameSingleton against a live engine Runtime, from first access through
 * scene loads, quitting and restarting to writing and deleting the save file. Two small services
 * count their hook calls, so the tests read base class behaviour from plain integers. The fixture
 * gives a test its own runtime and data folder, then resets the shared engine settings. Order
 * matters inside the tests: quitting or destroying changes what the next Instance() call returns.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/state/SavegameSingleton.h"
#include "core/state/Singleton.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace game {
namespace {

class SampleService : public Singleton<SampleService> {
public:
    int created = 0, initialized = 0;
    void onCreated() override { ++created; }
    void onInitialized() override { ++initialized; }
};

class SampleRoot : public SavegameSingleton<SampleRoot> {
public:
    int loads = 0;
    void OnSavegameWasLoaded() override { ++loads; }

protected:
    nlohmann::ordered_json SerializableFields() const override { return {{"loads", loads}}; }
};

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() {
        dir = std::filesystem::temp_directory_path() /
              ("singleton-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // Members are built before this body runs, so the runtime already exists; the path only
        // has to be set before a test first asks for a singleton.
        engine::Settings::Current().persistentDataPath = dir.string();
    }
    ~SingletonTest() override {
        // The runtime goes first, so that anything it writes while ending still finds the folder
        // and the path setting in place.
        runtime.reset();
        std::filesystem::remove_all(dir);
        engine::Settings::Reset();
    }
    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
};

}  // namespace

TEST_F(SingletonTest, FirstAccessCreatesOneNamedKeptObjectWithHooksInOrder) {
    SampleService* a = SampleService::Instance();
    SampleService* b = SampleService::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->created, 1);
    EXPECT_EQ(a->initialized, 1);
    EXPECT_EQ(a->gameObject().name(), "SampleService (Singleton)");
    EXPECT_EQ(SampleService::SceneObject(), &a->gameObject());
    // Comparing addresses shows that the kept scene holds this very object and not a namesake.
    EXPECT_EQ(&a->gameObject(), runtime->Scenes().DontDestroyOnLoadScene().FindRoot("SampleService (Singleton)"));
}

TEST_F(SingletonTest, ComponentPlacedInASceneIsAdoptedWithoutHooksAndKept) {
    // The component has to exist before the first Instance() call, which then finds it instead of
    // creating one.
    engine::GameObject* placed = engine::GameObject::Create("placed");
    auto* existing = placed->AddComponent<SampleService>();
    SampleService* got = SampleService::Instance();
    EXPECT_EQ(got, existing);
    EXPECT_EQ(got->created, 0);
    EXPECT_EQ(got->initialized, 0);
    EXPECT_EQ(SampleService::SceneObject(), nullptr);
    runtime->Scenes().RegisterScene(1, "Game", [] {});
    runtime->Scenes().LoadScene(1);
    EXPECT_EQ(SampleService::Instance(), existing);
}

TEST_F(SingletonTest, AfterQuitInstanceIsNullWithTheWarningAndSubscriptionsEnded) {
    SampleService* s = SampleService::Instance();
    engine::rx::Subject<int> ticks;
    int seen = 0;
    bool ended = false;
    auto sub = ticks.AsObservable().TakeUntil(s->shutdown.AsObservable()).Subscribe([&](const int&) { ++seen; },
                                                                                      [&] { ended = true; });
    // The subscription outlives its handle, so only the shutdown signal can end it; the first tick
    // is still counted.
    sub.Detach();
    ticks.OnNext(1);
    engine::LogCapture log;
    runtime->Loop().Quit();
    ticks.OnNext(2);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(SampleService::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[Singleton] Instance 'SampleService' already destroyed. Returning null."));
}

TEST_F(SingletonTest, ResetStartsAFreshGame) {
    SampleService* first = SampleService::Instance();
    runtime->Loop().Quit();
    EXPECT_EQ(SampleService::Instance(), nullptr);
    runtime = std::make_unique<engine::Runtime>();
    SampleService* second = SampleService::Instance();
    ASSERT_NE(second, nullptr);
    // The pointers are not compared, because a new object may reuse the old address; a count of 1
    // shows a single creation on this one.
    EXPECT_EQ(second->created, 1);
    (void)first;
}

TEST_F(SingletonTest, SavegameSingletonLoadsOnlyWhenAskedAndWritesItsFileOnDestroy) {
    SampleRoot* root = SampleRoot::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->loads, 0);
    EXPECT_EQ(root->gameObject().name(), "SampleRoot (Singleton)");
    SampleRoot::LoadFromSavegame();
    EXPECT_EQ(root->loads, 1);
    EXPECT_EQ(SampleRoot::getSavegamePath(), (dir / "SampleRoot_savegame.json").string());

    // Destroy saves at once: the file is checked with no loop step in between.
    engine::GameObject::Destroy(&root->gameObject());
    EXPECT_TRUE(std::filesystem::exists(SampleRoot::getSavegamePath()));
    EXPECT_EQ(SampleRoot::Instance(), nullptr);
}

// The root's own file as a pipe nobody reads: the quit would wait for ever; it is one log line.
TEST_F(SingletonTest, ASavegameSingletonsFileThatIsAPipeIsRefusedWithOneLogLine) {
    // The pipe must stand at the save path before the root is destroyed, since that is when the
    // file is written.
    ASSERT_EQ(::mkfifo(SampleRoot::getSavegamePath().c_str(), 0600), 0);
    engine::LogCapture log;
    SampleRoot* root = SampleRoot::Instance();
    engine::GameObject::Destroy(&root->gameObject());
    EXPECT_EQ(log.Count("[SavegameSingleton] Not saved"), 1);
    EXPECT_EQ(log.Count("not a regular file"), 1);
}

TEST_F(SingletonTest, DeleteSavegameReplacesTheInstanceAndSilencesTheOld) {
    SampleRoot* old = SampleRoot::Instance();
    // Saving first gives DeleteSavegame a real file to remove.
    old->Save();
    ASSERT_TRUE(std::filesystem::exists(SampleRoot::getSavegamePath()));
    SampleRoot::DeleteSavegame();
    SampleRoot* fresh = SampleRoot::Instance();
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(std::filesystem::exists(SampleRoot::getSavegamePath()));
    fresh->ignoreSave = true;  // only the old one's behaviour is under test
    // Destroying a root normally writes its file, so a path that stays empty shows the replaced
    // one no longer saves.
    engine::GameObject::Destroy(&old->gameObject());
    EXPECT_FALSE(std::filesystem::exists(SampleRoot::getSavegamePath()));
}

}  // namespace game
