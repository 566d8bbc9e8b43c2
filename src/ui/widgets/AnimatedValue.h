#pragma once

#include <utility>

namespace game {

// A float that glides linearly from its previous target to a new one over a fixed time, on the game
// clock. Callers poll it every frame.
class AnimatedValue {
public:
    // Seconds of game time on the current main loop.
    static double Now();

    AnimatedValue(float durationSeconds, float initialValue)
        : animationDuration(durationSeconds),
          lastValue(initialValue),
          nextValue(initialValue),
          lastReturnedValue(initialValue) {}

    void SetAnimationDuration(float seconds) {
        animationDuration = seconds;
        settled = false;
    }
    // Jumps to v without a move.
    void ResetValue(float v);
    // Starts a move to v from the previous target (not from the value shown at this moment); the current
    // target changes nothing.
    void SetValue(float v);
    // The target.
    float GetValue() const { return nextValue; }
    float GetAnimatedValue() const;
    // (changed, value): changed when the value moved more than 0.0001 since it was last reported.
    std::pair<bool, float> GetAnimatedValueWithChangeInfo();
    // At rest: no move yet, or the move has run its time.
    bool HasEndReached() const;
    // At rest and reported: polls answer no change until the next SetValue, ResetValue or duration.
    bool Settled() const { return settled; }

    float AnimationDuration() const { return animationDuration; }

private:
    static constexpr float CHANGE_EPSILON = 0.0001f;

    float animationDuration;
    double startTime = -1;  // game time the current move started; negative before any move
    float lastValue;
    float nextValue;
    float lastReturnedValue;
    // At rest and reported: until the next change every poll answers (false, settledValue). Bars poll
    // every frame and rest nearly always.
    bool settled = false;
    float settledValue = 0;
};

}  // namespace game
