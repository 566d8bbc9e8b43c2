#pragma once

#include <optional>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// The one way a finger reaches the game: a touch for the frame-read input and, for the first finger
// down, the event system's pointer. The desktop front end feeds the mouse and the touches through it,
// and a scripted player presses and releases through it as well, so both hit what the event system's
// ray cast finds at the point.
class Touchscreen {
public:
    static void Press(int touchId, Vector2 screenPoint);
    static void Move(int touchId, Vector2 screenPoint);
    static void Release(int touchId, Vector2 screenPoint);
    // Notches of the wheel (positive scrolls up).
    static void Wheel(float notches);
    // Where a finger taps the object: the centre of its rectangle on screen, or where that is covered
    // a point halfway to an edge, when the event system's ray cast there reaches it first (it is
    // drawn, on the screen, on top and takes the click, itself or through the control above it that
    // handles clicks); none otherwise.
    static std::optional<Vector2> TapPoint(const GameObject& target);
    // The object's rectangle on screen, as its canvas shows it; none outside an enabled canvas.
    static std::optional<Rect> ScreenRect(const GameObject& object);
    // A press and a release at the point.
    static void Tap(Vector2 screenPoint, int touchId = 0);
    // Lets go of every finger without a click (the window lost the input).
    static void Reset();
};

}  // namespace engine
