#pragma once

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/Animator.h"

namespace game {

// Tells once that the chain scene may take input: when its intro animation signals it, or 3 seconds
// after the gate was armed at the latest.
class GameIsInteractable : public engine::Component {
public:
    static constexpr double FALLBACK_SECONDS = 3.0;

    engine::Animator* animator = nullptr;
    engine::rx::Subject<bool> animationTrigger;
    engine::rx::BehaviorSubject<bool> triggerInteractable{false};

    // Called by the intro animation when it starts.
    void TriggerAnimatorStateChange();
    // Called by the intro animation when the scene may take input.
    void TriggerAnimationStart();
    engine::rx::Observable<bool> IsInteractableAsObservable() const;

protected:
    void OnDestroy() override { armed.Dispose(); }

private:
    engine::rx::Subscription armed;
};

}  // namespace game
