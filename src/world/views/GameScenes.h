#pragma once

#include "engine/SceneManager.h"

namespace game {

// The scenes of the build, built by code: the loading scene (index 0) and the game scene (index 1).
class GameScenes {
public:
    static constexpr int LOADING_SCENE_INDEX = 0;
    static constexpr int GAME_SCENE_INDEX = 1;
    static constexpr const char* LOADING_SCENE_NAME = "Loading";
    static constexpr const char* GAME_SCENE_NAME = "Game";

    // Registers both scenes with the scene manager.
    static void Register(engine::SceneManager& scenes);
    // Registers both and loads the loading scene: the start of the game.
    static void StartGame(engine::SceneManager& scenes);

    // The builders, for the registration (and for tests that build one scene on its own).
    static void BuildLoadingScene();
    static void BuildGameScene();
};

}  // namespace game
