/*
 * Steps the upgrade dialog from one producing entity to the next and moves the camera along. The
 * entity handler picks the target, the scene turns it into a camera position, and the scrolling
 * handler makes the jump.
 */
#include "world/scene/WorldLogic.h"

#include "chain/ProductiveEntityControl.h"
#include "chain/UpgradeDialogSignals.h"
#include "engine/Task.h"
#include "ui/hud/ScrollingHandler.h"
#include "world/scene/WorldControl.h"

namespace game {

namespace {
// The scroll bar drives the camera this long, so the glide of a release does not fight the jump.
constexpr int32_t SCROLL_BAR_MODE_SECONDS = 2;

// Forget starts the task without waiting for it, so the jump follows at once instead of after the
// 2 seconds.
void jumpCamera(const engine::Vector3& target) {
    ScrollingHandler* gate = ScrollingHandler::Instance();
    if (!gate) return;
    engine::Forget(gate->DeactivateHandleSlowDownMovementForSeconds(SCROLL_BAR_MODE_SECONDS), "WorldLogic.ScrollToEntity");
    gate->ScrollToPosition(target);
}
}  // namespace

WorldLogic::WorldLogic(WorldControl& worldControl, ProducingEntityHandler producingEntityHandler)
    : producingEntityHandler(std::move(producingEntityHandler)), worldControl(worldControl) {}

ProductiveEntityControl* WorldLogic::ScrollEntitiesUpDown(WorldControlTypes::Direction direction,
                                                          ProductiveEntityControl* current) {
    if (!current) return nullptr;
    ProductiveEntityControl* next = direction == WorldControlTypes::Direction::UP
                                        ? producingEntityHandler.GetNextEntity(current)
                                        : producingEntityHandler.GetPreviousEntity(current);
    // A walk that finds nothing or comes back to its start leaves the dialog open and the camera
    // still.
    if (!next || next == current) return current;
    UpgradeDialogSignals* dialog = UpgradeDialogSignals::IfListened();
    // Sent before the close, so that listeners know the dialog is changing its content when it
    // closes.
    if (dialog) dialog->contentChanging.OnNext(true);
    current->CloseUpgradeModal(DialogTypes::CloseType::NOT_DEFINED);
    // Only a step between different types, such as from a floor to the factory, also forces the
    // modal shut.
    if (current->GetEntityType() != next->GetEntityType()) current->ForceCloseModal();
    scrollToEntity(*next);
    next->OnEntityStatusButton();
    // The swipe is requested after the next entity has opened its dialog, and skipped when nobody
    // listens.
    if (dialog) {
        dialog->swipeRequested.OnNext(direction == WorldControlTypes::Direction::UP ? UpgradeDialogSignals::Swipe::Left
                                                                                   : UpgradeDialogSignals::Swipe::Right);
    }
    return next;
}

void WorldLogic::ScrollToEntity(WorldControlTypes::EntityPosition position, int32_t index) {
    jumpCamera(worldControl.GetPositionForCamera(position, index));
}

void WorldLogic::scrollToEntity(const ProductiveEntityControl& entity) {
    jumpCamera(worldControl.GetPositionForCamera(entity.GetEntityType(), entity.GetEntityNumber()));
}

}  // namespace game
