#include "economy/shop/SmoothScroll.h"

#include <algorithm>

namespace game {

SmoothScroll::SmoothScroll(float from, float to, float minY, float maxY)
    : target(std::clamp(to, std::min(minY, maxY), std::max(minY, maxY))),
      speed(target >= from ? SPEED : -SPEED),
      lastSeen(from) {
    done = from == target;
}

float SmoothScroll::Step(float current, float dt) {
    if (done) return target;
    const bool reached = speed > 0 ? current >= target : current <= target;
    // Held where it was since the last frame (an edge, a short content): stop driving it.
    const bool stalled = !first && current == lastSeen;
    if (reached || stalled) {
        done = true;
        return reached ? target : current;
    }
    first = false;
    lastSeen = current;
    float next = current + speed * dt;
    next = speed > 0 ? std::min(next, target) : std::max(next, target);
    if (next == target) done = true;
    return next;
}

}  // namespace game
