/*
 * Supplies the default behaviour of a chain scene: entity scrolling and list updates go to
 * worldLogic once that exists, and each call has its own answer for the time before.
 */
#include "world/scene/WorldControl.h"

#include "ui/hud/ScrollingHandler.h"

namespace game {

// The error travels inside the task, so the caller meets it when awaiting, not at the call.
engine::Task<EntityViewPort<StandardFarmHandler>*> WorldControl::AddFarmPort() {
    return engine::Task<EntityViewPort<StandardFarmHandler>*>::FromException(
        std::make_exception_ptr(std::logic_error("WorldControl.AddFarm is not implemented")));
}

namespace {
constexpr int32_t SCROLL_BAR_MODE_SECONDS = 2;
}

void WorldControl::ScrollToEntity(EntityPosition position, int32_t index, const PcId& /*pcId*/) {
    if (worldLogic) {
        worldLogic->ScrollToEntity(position, index);
        return;
    }
    // Without navigation the scene moves the camera itself; with no scrolling handler either, the
    // request is dropped.
    ScrollingHandler* gate = ScrollingHandler::Instance();
    if (!gate) return;
    engine::Forget(gate->DeactivateHandleSlowDownMovementForSeconds(SCROLL_BAR_MODE_SECONDS),
                   "WorldControl.ScrollToEntity");
    gate->ScrollToPosition(GetPositionForCamera(position, index));
}

ProductiveEntityControl* WorldControl::ScrollEntitiesUpDown(Direction direction, ProductiveEntityControl* current) {
    return worldLogic ? worldLogic->ScrollEntitiesUpDown(direction, current) : current;
}

void WorldControl::UpdateEntityList(ProductiveEntityModel::ProductiveType type,
                                    const ProducingEntityHandler::EntityList& list) {
    // A list that arrives before worldLogic is built is dropped, not kept for later.
    if (worldLogic) worldLogic->GetProducingEntityHandler().UpdateList(type, list);
}

}  // namespace game
