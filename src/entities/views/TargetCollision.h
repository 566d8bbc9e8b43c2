#pragma once

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/ui/Physics2D.h"
#include "engine/ui/WeakRef.h"

namespace game {

// Marks a thrown fruit for the targets it hits; it reacts to nothing itself.
class GlimberryCollision final : public engine::Component {};

// A target for thrown fruit: every object that touches it disappears; the third fruit that hits it
// shows the finish.
class TargetCollision : public engine::Component, public engine::CollisionListener2D {
public:
    static constexpr int32_t HITS_TO_FINISH = 3;

    engine::WeakRef<engine::GameObject> FinishStuff;
    int32_t glimberrys = 0;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
