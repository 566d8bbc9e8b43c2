#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/TestGame.h"
#include "core/values/PlayTimeSingleton.h"
#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "world/scene/Game.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

class GameStartTest : public testing::TestGame {
protected:
    void StartGameScene() {
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<Game>();
        runtime->Loop().RunFrame();
    }
    int64_t Now() { return Clock().UtcNowSeconds(); }
};

// The camera controller's start brings up the play clock, so its rules run in every game: the play
// counter, the last play and install seconds, and the fraud counter reach the savegame.
TEST_F(GameStartTest, TheGameScenesStartRunsThePlayClockAndItsValuesReachTheSavegame) {
    const int64_t installed = Now();
    StartGameScene();
    ASSERT_NE(PlayTimeSingleton::InstanceIfExists(), nullptr);
    Advance(3);
    Quit();
    const Json& general = Store().Data()["general"];
    EXPECT_EQ(general["installTime"], Json(static_cast<double>(installed)));
    EXPECT_EQ(general["lastPlayTime"], Json(static_cast<double>(Now())));
    EXPECT_EQ(general["playTimeCtr"], Json(4.0));
    EXPECT_EQ(general["timeFraudCtr"], Json(0.0));

    // Started again with the clock an hour behind the last play: counted once, at the start.
    StartAgain(-3600);
    StartGameScene();
    Advance(1);
    Quit();
    EXPECT_EQ(Store().Data()["general"]["timeFraudCtr"], Json(1.0));
    EXPECT_EQ(Store().Data()["general"]["installTime"], Json(static_cast<double>(installed)));
}

}  // namespace
}  // namespace game
