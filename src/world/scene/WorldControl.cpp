#include "world/scene/WorldControl.h"

#include "ui/hud/ScrollingHandler.h"

namespace game {

namespace {
constexpr int32_t SCROLL_BAR_MODE_SECONDS = 2;
}

void WorldControl::ScrollToEntity(EntityPosition position, int32_t index, const PcId& /*pcId*/) {
    ScrollingHandler* gate = ScrollingHandler::Instance();
    if (!gate) return;
    engine::Forget(gate->DeactivateHandleSlowDownMovementForSeconds(SCROLL_BAR_MODE_SECONDS),
                   "WorldControl.ScrollToEntity");
    gate->ScrollToPosition(GetPositionForCamera(position, index));
}

}  // namespace game
