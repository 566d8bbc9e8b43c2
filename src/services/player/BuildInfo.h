#pragma once

#include <string>

namespace game {

// What the build says about itself, filled when the game is built and read-only while it runs.
struct BuildInfo {
    // The version identifier of the build's source.
    std::string buildCommitHash;
    // True for builds made for testing.
    bool testBuild = false;

    static const BuildInfo& Current();
};

}  // namespace game
