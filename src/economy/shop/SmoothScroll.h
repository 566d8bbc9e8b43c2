#pragma once

namespace game {

// A scroll of the shop's content toward one position, advanced once per frame. The target is
// clamped to the scrollable range, and the scroll ends as soon as the content stops moving, so a
// target the content cannot reach never keeps it driving the scroll view.
class SmoothScroll {
public:
    static constexpr float SPEED = 7000;  // units per second

    // minY..maxY is the scrollable range of the content's position.
    SmoothScroll(float from, float target, float minY, float maxY);

    // The position after dt seconds of a frame whose content stood at `current`; Done() once ended.
    float Step(float current, float dt);
    bool Done() const { return done; }
    float Target() const { return target; }

private:
    float target;
    float speed;
    float lastSeen;
    bool first = true;
    bool done = false;
};

}  // namespace game
