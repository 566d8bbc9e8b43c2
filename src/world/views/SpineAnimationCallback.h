#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/UiEvent.h"

namespace game {

// Tells the scene when a skeleton-animated object starts and each time it comes into view, so that
// what the scene hangs on it (a pose, a skin) is set again where a player can see it.
class SpineAnimationCallback : public engine::Component, public engine::VisibilityListener {
public:
    // Set by the scene; an empty one is made when the scene set none.
    std::shared_ptr<engine::UiEvent<>> visibleEvent;

    void OnBecameVisible() override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
