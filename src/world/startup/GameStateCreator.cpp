/*
 * Creates the game-state root by asking for its instance.
 */
#include "world/startup/GameStateCreator.h"

#include "core/state/GameState.h"

namespace game {

void GameStateCreator::Start() { GameState::Instance(); }

}  // namespace game
