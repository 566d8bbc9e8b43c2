/*
 * Races the intro's signal against a timer; the first to fire opens the gate and removes the
 * animator.
 */
#include "engine/RxTime.h"
#include "world/scene/GameIsInteractable.h"

#include "engine/Rx.h"

namespace game {

void GameIsInteractable::TriggerAnimatorStateChange() {
    // Arming again drops the earlier race, so its timer can't open the gate.
    armed.Dispose();
    armed = engine::rx::Observable<bool>::Amb(animationTrigger.AsObservable(),
                                              engine::rx::Timer(FALLBACK_SECONDS).Select([](const int64_t&) { return true; }))
                .First()
                .Subscribe([this](const bool&) {
                    triggerInteractable.OnNext(true);
                    if (animator) {
                        animator->SetEnabled(false);
                        engine::GameObject::Destroy(animator);
                        animator = nullptr;
                    }
                });
}

void GameIsInteractable::TriggerAnimationStart() {
    animationTrigger.OnNext(true);
    animationTrigger.OnCompleted();
}

// The subject replays its latest value: the initial false is filtered out, and a subscriber
// arriving after the opening gets true at once.
engine::rx::Observable<bool> GameIsInteractable::IsInteractableAsObservable() const {
    return triggerInteractable.AsObservable().Where([](const bool& v) { return v; }).First();
}

}  // namespace game
