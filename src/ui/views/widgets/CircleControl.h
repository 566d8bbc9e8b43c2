#pragma once

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace game {

// A touch feedback circle: plays its animation once and then removes itself.
class CircleControl : public engine::Component {
public:
    static constexpr const char* TOUCH_ANIMATION = "TouchAnimation";
    // How long the circle stays after its animation.
    static constexpr double LINGER_SECONDS = 0.5;

    // The object carrying the circle's animator.
    engine::WeakRef<engine::GameObject> sprite;

    // A copy of this template at the world position.
    CircleControl* NewInstance(engine::Vector3 position) const;

protected:
    void Start() override;
};

// Makes a circle where a single finger or the mouse was lifted.
class VisualHandler : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> parent;
    engine::WeakRef<CircleControl> circleTemplate;

protected:
    void Update() override;

private:
    void MakeCircle(engine::Vector2 screenPosition);
};

}  // namespace game
