#pragma once

namespace game {

// Game-wide feature switches with their built-in defaults; a fresh game starts from the defaults.
// Still lacks every switch but the daily reward, the observable run-time switches and Initialize.
class FeatureToggles {
public:
    // Whether the daily reward calendar exists (read once by the start-up).
    bool ENABLE_DAILY_REWARD = true;

    static FeatureToggles& Instance();
};

}  // namespace game
