#pragma once

#include "core/state/GameEntity.h"
#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/widgets/GenericButton.h"

namespace game {

// The status button placed above a producing entity in the chain scene.
class StatusButton : public engine::Component {
public:
    // Where a copy sits relative to the point it is made for, in world units.
    static constexpr engine::Vector3 PLACEMENT_OFFSET{-0.8f, -3.5f, -1.0f};

    engine::WeakRef<engine::GameObject> buttonUI;
    engine::WeakRef<SimpleButton> statusButton;

    // A copy of this template, at position + PLACEMENT_OFFSET.
    StatusButton* NewInstance(engine::Vector3 position) const;
    // The transport's button reports TransportStatusButton; other entities keep the scene's type.
    void SetRelatedProducingEntity(GameEntity::EntityType entityType);
    void Show() {
        if (engine::GameObject* ui = buttonUI.get()) ui->SetActive(true);
    }
    void Hide() {
        if (engine::GameObject* ui = buttonUI.get()) ui->SetActive(false);
    }
};

}  // namespace game
