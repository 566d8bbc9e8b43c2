/*
 * Invokes visibleEvent once on start and again whenever the object becomes visible; Awake makes
 * sure the event exists for Start.
 */
#include "world/views/SpineAnimationCallback.h"

namespace game {

void SpineAnimationCallback::Awake() {
    if (!visibleEvent) visibleEvent = std::make_shared<engine::UiEvent<>>();
}

void SpineAnimationCallback::Start() {
    visibleEvent->Invoke();
}

void SpineAnimationCallback::OnBecameVisible() {
    if (visibleEvent) visibleEvent->Invoke();
}

}  // namespace game
