/*
 * Counts the fill first, so IsReady already holds while the savegame loads.
 */
#include "world/startup/LoadedGameObject.h"

#include "core/state/GameState.h"

namespace game {

void LoadedGameObject::MarkAsReady() {
    ++readyCount;
    GameState::LoadFromSavegame();
}

}  // namespace game
