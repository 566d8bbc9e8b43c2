#pragma once

namespace game {

// The test-mode tools.
// Still lacks: the test-mode dialog and following the current chain's prestige factor.
class TestingModalManager {
public:
    TestingModalManager();
    void OnLoaded();
};

}  // namespace game
