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

    // UP from the upgrade dialog's left button, DOWN from its right one: the dialog closes for the
    // current entity, the camera jumps to the next qualifying one and the dialog opens there with a
    // swipe. Returns the entity now shown; with no other entity to go to nothing changes.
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
