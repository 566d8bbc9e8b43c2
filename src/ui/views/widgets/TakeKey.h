#pragma once

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/widgets/GenericButton.h"

namespace game {

// A draggable object: moved sideways with the finger or mouse when the drag starts on its own
// collider, between 0.5 world units left and 2 right of where it started. Clicking it hides it.
class TakeKey : public engine::Component {
public:
    static constexpr float MAX_LEFT = 0.5f;
    static constexpr float MAX_RIGHT = 2.0f;

    engine::WeakRef<SimpleButton> button;
    float worldWidth = 0;
    bool clicked = false;
    engine::Vector3 initialPosition{};
    engine::Vector3 mouseDownPosition{};

    // Ends a drag.
    void stopMovement(engine::Vector3 /*point*/) { clicked = false; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartDrag(engine::Vector3 screenPoint);
    void MoveTo(engine::Vector3 screenPoint);

    engine::rx::Subscription buttonSubscription;
};

}  // namespace game
