/*
 * Loads the game scene through the engine runtime and checks that the registry object holds its
 * references by the time the start-up calls run, then reloads the scene and checks that they were
 * replaced. The fixture gives each test its own data folder, runtime and fake HTTP client. A
 * listener on the service calls looks at the registry during start-up, while the later checks read
 * it after one frame has run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "engine/Http.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Image.h"
#include "onboarding/views/FocusOverlay.h"
#include "services/player/SoundManager.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/BasicElements.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/Icons.h"
#include "world/views/GameScenes.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/Pointer.h"

namespace game {
namespace {

class LoadSomeGameObjectTest : public ::testing::Test {
protected:
    LoadSomeGameObjectTest() {
        // The folder carries the test's name, so tests do not share saved data, and clearing it
        // first removes what an aborted run left behind.
        dir = std::filesystem::temp_directory_path() /
              ("bootstrap-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
    }
    ~LoadSomeGameObjectTest() override {
        // The listener goes first because it refers to locals of the test body, which are gone by
        // now. The runtime is destroyed while its settings and folder still exist.
        ServiceCalls::SetListener(nullptr);
        runtime.reset();
        Translator::Reset();
        engine::Settings::Reset();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    std::shared_ptr<engine::FakeHttpClient> http = std::make_shared<engine::FakeHttpClient>();
    engine::ScopedHttpClient httpScope{http};
};

}  // namespace

TEST_F(LoadSomeGameObjectTest, FillsTheRegistryBeforeTheStartUpAndAgainOnReload) {
    bool registryFilledAtFirstStep = false;
    // The flag starts false, so the test also fails if this call never arrives.
    ServiceCalls::SetListener([&](const std::string& call) {
        if (call != "ScrollingHandler.OnSavegameWasLoaded") return;
        LoadedGameObject* r = LoadedGameObject::Instance();
        registryFilledAtFirstStep = r->modalCollection && r->basicElements && r->worldContainer &&
                                    r->bottleneckPointer && r->pointerTemplate.build && r->uiOverlay &&
                                    r->focusOverlay && r->soundManager && r->icons;
    });
    GameScenes::Register(runtime->Scenes());
    runtime->Scenes().LoadScene(GameScenes::GAME_SCENE_INDEX);
    runtime->Loop().RunFrame();

    LoadedGameObject* registry = LoadedGameObject::Instance();
    EXPECT_TRUE(registryFilledAtFirstStep);
    EXPECT_EQ(registry->ReadyCount(), 1);
    ASSERT_TRUE(registry->bottleneckPointer);
    ASSERT_TRUE(registry->bottleneckPointer->pointerImage);
    ASSERT_TRUE(registry->bottleneckPointer->pointerImage->sprite);
    EXPECT_EQ(registry->bottleneckPointer->pointerImage->sprite->resourcePath, "Icons/bottleneck_2");
    // Every dialog owner finds its template.
    for (const auto& entry : ModalCollection::Entries()) {
        // The entry holds a pointer to member, applied here to the live collection; the entry's
        // name tells which template is missing.
        EXPECT_TRUE((registry->modalCollection.get()->*entry.field).get() != nullptr) << entry.name;
    }
    GameState* root = GameState::Instance();
    EXPECT_GT(root->startupStep.Value(), 0);

    // These addresses serve for comparison only and must not be dereferenced after the reload. The
    // registry itself is expected to survive it, with its ready count going from 1 to 2.
    Pointer* firstPointer = registry->bottleneckPointer.get();
    Icons* firstIcons = registry->icons.get();
    ModalCollection* firstModals = registry->modalCollection.get();
    runtime->Scenes().ReloadActiveScene();
    runtime->Loop().RunFrame();
    EXPECT_EQ(registry->ReadyCount(), 2);
    EXPECT_NE(registry->bottleneckPointer.get(), firstPointer);
    EXPECT_NE(registry->icons.get(), firstIcons);
    EXPECT_NE(registry->modalCollection.get(), firstModals);
    EXPECT_TRUE(registry->modalCollection);
    EXPECT_EQ(GameState::Instance(), root);
}

}  // namespace game
