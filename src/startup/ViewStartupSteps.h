#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Task.h"

namespace game {

class GameState;

// The start-up's work on the views: the game library never names a view, so the views library
// registers its parts here once before the game starts (RegisterViewStartup). Every step of the
// start-up first does its own work, then awaits the view parts added for it, in the order they came.
class ViewStartupSteps {
public:
    using Part = std::function<engine::Task<void>(GameState&)>;
    using RootPart = std::function<void(GameState&)>;

    // Runs while the root is made, right after its shop manager: the view-level managers it owns.
    static void AddToRoot(RootPart part);
    static void Add(int32_t step, Part part);
    static bool IsEmpty();
    static void Clear();

    static void MakeRootParts(GameState& root);
    // Awaits the parts of one step; an exception of one ends the step there.
    static engine::Task<void> Run(int32_t step, GameState& root);
};

}  // namespace game
