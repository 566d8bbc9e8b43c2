#include "ui/widgets/AnimatedValue.h"

#include <algorithm>
#include <cmath>

#include "engine/MainLoop.h"

namespace game {

double AnimatedValue::Now() {
    engine::MainLoop* loop = engine::MainLoop::CurrentOrNull();
    return loop ? loop->Time() : 0.0;
}

void AnimatedValue::ResetValue(float v) {
    settled = false;
    lastValue = v;
    nextValue = v;
    startTime = Now();
}

void AnimatedValue::SetValue(float v) {
    if (v == nextValue) return;
    settled = false;
    lastValue = nextValue;
    nextValue = v;
    startTime = Now();
}

float AnimatedValue::GetAnimatedValue() const {
    // A move that starts at game time 0 animates too: only a negative start means "never moved".
    if (startTime >= 0 && animationDuration > 0) {
        double t = std::clamp((Now() - startTime) / animationDuration, 0.0, 1.0);
        return static_cast<float>(lastValue + (static_cast<double>(nextValue) - lastValue) * t);
    }
    return nextValue;
}

std::pair<bool, float> AnimatedValue::GetAnimatedValueWithChangeInfo() {
    if (settled) return {false, settledValue};
    float value = GetAnimatedValue();
    bool changed = std::fabs(value - lastReturnedValue) > CHANGE_EPSILON;
    if (changed) lastReturnedValue = value;
    // A move that has run its time holds its value, so nothing changes until the next move.
    if (!changed && HasEndReached()) {
        settled = true;
        settledValue = value;
    }
    return {changed, value};
}

bool AnimatedValue::HasEndReached() const {
    if (startTime < 0 || animationDuration <= 0) return true;
    return (Now() - startTime) / animationDuration >= 1.0;
}

}  // namespace game
