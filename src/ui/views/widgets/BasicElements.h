#pragma once

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace game {

// Small object templates of the game scene, reached through the scene registry.
class BasicElements : public engine::Component {
public:
    // The row of bullet lists; BulletPoint::Template() when the scene sets none.
    engine::Prefab bulletPoint;
    // The supervisor item card (set by the scene that has it).
    engine::Prefab managerItemCard;
    // Where temporary objects are parked.
    engine::WeakRef<engine::GameObject> dump;
    // The world overview cards (set by the scene that has them).
    engine::Prefab islandCard;
    engine::Prefab landCard;
    // The settings row; ToggleRow::Template() by default.
    engine::Prefab toggleRow;

    // The holder with the templates this toolkit knows (bullet point, toggle row) and a dump object.
    static engine::Prefab Template();
};

}  // namespace game
