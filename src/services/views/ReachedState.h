#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class GameState;

// What a player has reached in every world, as the savegame has to bring it back at the next start:
// each chain's build mode and prestige level and, for a loaded chain, its parts' build modes and
// levels and each floor's trees.
struct ReachedState {
    struct Part {
        // "floor 0", "cave 1", "elevator", "factory", "beach".
        std::string name;
        int32_t buildMode = 0;
        int32_t level = 0;
        // A floor's grown trees and the one growing; 0 for other parts.
        int32_t trees = 0;
    };
    struct Chain {
        // "<world> <chain>".
        std::string name;
        int32_t buildMode = 0;
        int32_t prestigeLevel = 0;
        // Only a loaded chain has its parts.
        bool loaded = false;
        std::vector<Part> parts;
    };
    std::vector<std::string> worlds;
    std::vector<Chain> chains;

    static ReachedState Read(const GameState& root);
    // One line per difference between what was reached before a restart and what came back; empty
    // when everything came back. A timed step that ended while the game was closed (a barrier
    // removed) is progress, not a difference. Parts are compared where both sides had the chain loaded.
    static std::vector<std::string> Differences(const ReachedState& before, const ReachedState& after);
};

}  // namespace game
