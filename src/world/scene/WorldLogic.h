#pragma once

#include <cstdint>

#include "world/scene/ProducingEntityHandler.h"
#include "world/scene/WorldControlTypes.h"

namespace game {

class WorldControl;

// Moves the upgrade dialog and the camera between the producing entities of a chain scene.
class WorldLogic {
public:
    WorldLogic(WorldControl& worldControl, ProducingEntityHandler producingEntityHandler);

    // UP from the dialog's left button, DOWN from its right one. Returns the entity now shown.
    // Still lacks: the upgrade dialog moves around the jump (UpgradeModalHandler.ChangeModalContent,
    // CloseUpgradeModal with NOT_DEFINED, ForceCloseModal across entity types, OnEntityStatusButton
    // on the next entity, and the SwipeLeft / SwipeRight of UpgradeModalControl); only the walk and
    // the camera jump happen.
    ProductiveEntityControl* ScrollEntitiesUpDown(WorldControlTypes::Direction direction,
                                                  ProductiveEntityControl* current);
    // The scroll bar's jumps.
    void ScrollToEntity(WorldControlTypes::EntityPosition position, int32_t index);
    ProducingEntityHandler& GetProducingEntityHandler() { return producingEntityHandler; }

private:
    void scrollToEntity(const ProductiveEntityControl& entity);

    ProducingEntityHandler producingEntityHandler;
    WorldControl& worldControl;
};

}  // namespace game
