/*
 * Counts the marked fruits that hit the target and shows the finish at the limit.
 */
#include "entities/views/TargetCollision.h"

#include "engine/Log.h"

namespace game {

void TargetCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other && collision.otherCollider) other = &collision.otherCollider->gameObject();
    if (!other) return;
    if (other->GetComponent<GlimberryCollision>()) {
        engine::Log::Info("GLIMBERRY COLLISION");
        ++glimberrys;
        // Hits 3, 4 and later all pass this test; an empty FinishStuff skips the activation while
        // the count still rises.
        if (glimberrys >= HITS_TO_FINISH) {
            if (engine::GameObject* finish = FinishStuff.get()) finish->SetActive(true);
        }
    }
    other->SetActive(false);
}

}  // namespace game
