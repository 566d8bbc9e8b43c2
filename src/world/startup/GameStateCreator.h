#pragma once

#include "engine/GameObject.h"

namespace game {

// Makes the first access of the game-state root in its start step, which runs before the bootstrap's
// start step, so that marking the scene registry ready loads the root that exists.
// The camera controller takes this over once it exists; until then this component stands in for it.
class GameStateCreator : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
