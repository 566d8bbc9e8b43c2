#pragma once

#include <filesystem>
#include <string>

#include "core/state/GameState.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "world/views/GameScenes.h"
#include "world/startup/Loading.h"

namespace fuzz {

// The real start as the headless runner makes it (loading scene, consent, game scene, start-up) on
// virtual time with the files in dataDir, played for a while, then quit as a player would. The
// shipped assets unless another folder is given.
inline void PlayGame(const std::filesystem::path& dataDir, double seconds, const std::string& assetsPath = "") {
    engine::Settings::Reset();
    engine::Settings& settings = engine::Settings::Current();
    settings.persistentDataPath = dataDir.string();
    if (!assetsPath.empty()) settings.assetsPath = assetsPath;
    settings.values[game::Loading::AUTO_ACCEPT_SETTING] = "true";
    {
        // Coarse frames: the start-up needs a few seconds of game time, not their frames.
        engine::Runtime runtime(0.25);
        game::GameScenes::StartGame(runtime.Scenes());
        auto& loop = runtime.Loop();
        for (double left = seconds; left > 0 && !loop.IsQuitting(); left -= 1.0) loop.Advance(1.0);
        loop.Quit();
    }
    engine::Settings::Reset();
}

}  // namespace fuzz
