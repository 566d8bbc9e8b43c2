/*
 * Each close call just records its own name through ServiceCalls; no state is kept here.
 */
#include "world/map/WorldModalHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

void WorldModalHandler::CloseWorldModal() {
    ServiceCalls::Record("WorldModalHandler.CloseWorldModal");
}

void WorldModalHandler::CloseModal() {
    ServiceCalls::Record("WorldModalHandler.CloseModal");
}

}  // namespace game
