/*
 * Starts the component's looping state at a random normalised time on enabling, and does nothing
 * without an animator.
 */
#include "entities/views/CashLauncher.h"

#include "engine/Random.h"
#include "engine/ui/Animator.h"

namespace game {

void LoopingDecoration::OnEnable() {
    engine::Animator* a = animator.get();
    if (!a) a = gameObject().GetComponent<engine::Animator>();
    if (!a) return;
    a->Play(state, 0, static_cast<float>(engine::Random::Current().NextDouble()) * MAX_START_TIME);
}

}  // namespace game
