/*
 * Makes copies of the status button and the dynamic content button from templates, and gives a
 * transport's status button its own type.
 */
#include "ui/views/widgets/StatusButton.h"

#include "ui/views/widgets/DynamicContentButton.h"
#include "ui/views/widgets/PrefabSource.h"

namespace game {

StatusButton* StatusButton::NewInstance(engine::Vector3 position) const {
    // The offset is added per axis: a point at (2, 5, 0) puts the copy at (1.2, 1.5, -1).
    return PrefabSource::Clone<StatusButton>(*this, nullptr, position + PLACEMENT_OFFSET);
}

void StatusButton::SetRelatedProducingEntity(GameEntity::EntityType entityType) {
    if (entityType != GameEntity::EntityType::Transport) return;
    if (SimpleButton* button = statusButton.get())
        button->SetButtonType(GenericButton::ButtonType::TransportStatusButton);
}

DynamicContentButton* DynamicContentButton::NewInstance(engine::Vector3 position) const {
    return PrefabSource::Clone<DynamicContentButton>(*this, nullptr, position);
}

}  // namespace game
